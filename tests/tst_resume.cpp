// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// Keeping the game in progress, on the real main window: every decision is
// in the log before anything of it is drawn or shown, what ends a game, how a
// continued game looks, that a game killed at any moment of a trip comes back
// to exactly the same end as the game that was never interrupted, and that a
// game kept by the first version of the game continues.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>

#include "FakeServices.h"
#include "OldSavedGame.h"
#include "app/KeptWindow.h"
#include "app/frmMain.h"
#include "controls/ProgBar.h"
#include "core/DailyEvents.h"
#include "core/Game.h"
#include "core/Journal.h"
#include "core/Numbers.h"
#include "core/Rules.h"
#include "save/GameKeeper.h"
#include "save/GameLog.h"
#include "save/LogFile.h"
#include "save/SavedGame.h"

using Script = std::function<void(FakeServices&)>;
using Action = std::function<void(struct Kept&)>;
Q_DECLARE_METATYPE(Action)

namespace {

const char* const kStoreButtons[] = {"cmdColes", "cmdMaxi", "cmdSafeway", "cmdIGA", "cmdFranklins", "cmdBILO"};

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The newest log of the saved game's folder, as the keeper reads it.
QByteArray logOf(const QString& folder)
{
    return LogFile(folder).newest().bytes;
}

QString newestLogPath(const QString& folder)
{
    return LogFile(folder).newest().path;
}

// A game the next start offers to continue.
bool offered(const QString& folder)
{
    const QByteArray log = logOf(folder);
    if (!log.isEmpty())
        return GameLog::read(log).found == GameLog::Reading::Found::Game;
    return QFileInfo::exists(folder + QStringLiteral("/SavedGame.json"));
}

// The lines of a log after its first, as they are written.
QList<QByteArray> linesAfterTheFirst(const QByteArray& log)
{
    QList<QByteArray> lines = log.split('\n');
    if (!lines.isEmpty())
        lines.removeFirst();
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A quiet day: no event, every price at the top of its range, no news.
void queueQuietTrip(FakeServices& fx)
{
    fx.queueRandom(0.0);
    for (int i = 0; i < kFoodCount; ++i)
        fx.queueRandom(0.9999999);
    fx.queueRandom(0.0);
}

void press(QWidget& window, const char* name)
{
    window.findChild<QPushButton*>(QString::fromLatin1(name))->click();
}

void typeQuantity(QDialog& d, const QString& text)
{
    d.findChild<QLineEdit*>(QStringLiteral("txtQty"))->setText(text);
}

// What the player sees of the main window: every label, button, command,
// list row with its icon, the current rows and the health bar.
QStringList picture(frmMain& main)
{
    QStringList seen;
    seen << main.windowTitle();
    for (QLabel* label : main.findChildren<QLabel*>())
        seen << label->objectName() + QStringLiteral(": ") + label->text();
    for (QPushButton* button : main.findChildren<QPushButton*>())
        seen << button->objectName() + QStringLiteral(": ") + button->text()
                + (button->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
    for (QAction* action : main.findChildren<QAction*>())
        if (!action->objectName().isEmpty())
            seen << action->objectName() + (action->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"))
                    + (action->isChecked() ? QStringLiteral(" checked") : QString());
    for (QTreeWidget* list : {&main.foodList(), &main.truckList()}) {
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* row = list->topLevelItem(r);
            QString line = list->objectName() + QStringLiteral(" row");
            for (int c = 0; c < list->columnCount(); ++c)
                line += QLatin1Char('|') + row->text(c);
            seen << line + QStringLiteral(" icon ") + QString::number(row->icon(0).cacheKey());
        }
        seen << list->objectName() + QStringLiteral(" current ")
                + QString::number(list->indexOfTopLevelItem(list->currentItem()));
    }
    seen << QStringLiteral("health ") + QString::number(main.healthBar().Value());
    return seen;
}

} // namespace

// The platform of a kept game in the tests. While recording, it also copies
// the newest log at every moment the game asks something of it: each copy is
// what killing the program at that moment would leave.
struct Recording : FakeServices {
    // The log as it was at a moment, and how many messages had been shown.
    struct Moment {
        QByteArray log;
        int messagesShown;
    };
    QString folder;
    bool recording = false;
    QList<Moment> moments;
    // Every number drawn, in order: a game played again from its log draws
    // them again, in the same order.
    QList<double> drawn;

    void snap()
    {
        if (!recording)
            return;
        const QByteArray now = logOf(folder);
        if (!now.isEmpty() && (moments.isEmpty() || moments.last().log != now))
            moments.append({now, int(messages.size())});
    }
    MessageAnswer ShowMessage(const QString& text, MessageIcon icon, MessageButtons buttons,
                              const QString& title) override
    {
        snap();
        return FakeServices::ShowMessage(text, icon, buttons, title);
    }
    QString AskText(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        snap();
        return FakeServices::AskText(prompt, title, defaultText);
    }
    int ShowModal(QDialog& dialog) override
    {
        snap();
        return FakeServices::ShowModal(dialog);
    }
    void PlaySoundFile(const QString& path) override
    {
        snap();
        FakeServices::PlaySoundFile(path);
    }
    void PlaySoundAndWait(const QString& path) override
    {
        snap();
        FakeServices::PlaySoundAndWait(path);
    }
    void Reseed() override
    {
        snap();
        FakeServices::Reseed();
    }
    double Random01() override
    {
        snap();
        drawn.append(FakeServices::Random01());
        return drawn.last();
    }
};

// A kept game on the real main window, put together as the program does: the
// keeper between the window and the scripted platform, the saved game's
// files in `folder`.
struct Kept {
    Recording fx;
    GameState state;
    std::unique_ptr<frmMain> main;
    GameKeeper* keeper = nullptr;
    bool continued = false;
    QString folder;

    explicit Kept(const QString& savedGameFolder, const Script& script = {})
        : folder(savedGameFolder)
    {
        fx.folder = folder;
        fx.programFolder = folder;
        fx.savedGameFile = folder + QStringLiteral("/SavedGame.json");
        if (script)
            script(fx);
        keeper = new GameKeeper(state, fx);
        main.reset(OpenKeptGame(state, *keeper));
        continued = keeper->continuing();
    }

    // Takes up the move a continued game was in, as the program does once
    // the window shows.
    void resume() const
    {
        keeper->resumeMove();
        QCoreApplication::processEvents();
    }
    Game& game() const { return main->game(); }
    void click(const char* name) const { press(*main, name); }
    void travel(Store store) const { click(kStoreButtons[int(store)]); }
    // A quiet trip to whichever of two supermarkets the player is not in.
    void quietTrip()
    {
        queueQuietTrip(fx);
        travel(game().storeHere() == Store::Maxi ? Store::IGA : Store::Maxi);
    }
    // The game once everything written is safe on the disk.
    void rest() const
    {
        QCoreApplication::processEvents();
        keeper->settle();
    }
    SavedGame now() const
    {
        SavedGame g = SavedGame::of(state, main->Day, game().scene());
        const auto food = [](QTreeWidget& list) {
            return list.currentItem() ? list.currentItem()->data(0, Qt::UserRole).toInt() : 0;
        };
        g.marketFood = food(main->foodList());
        g.truckFood = food(main->truckList());
        g.journal = journal().entries();
        return g;
    }
    Journal& journal() const { return game().journal(); }
    bool offered() const { return ::offered(folder); }
    QByteArray log() const { return logOf(folder); }
};

class tst_resume : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aKeptGamePlaysExactlyAsAPlainOne();
    void everyActionIsKept_data();
    void everyActionIsKept();
    void aTripIsKeptAsTakenBeforeItsFirstDraw();
    void anEndedGameIsNotOffered_data();
    void anEndedGameIsNotOffered();
    void aContinuedGameShowsTheWindowAsItWas_data();
    void aContinuedGameShowsTheWindowAsItWas();
    void noLeavesTheKeptGameBehind();
    void closingTheWindowKeepsTheSelectedRows();
    void aTripKilledAtAnyMomentResumesToTheSameEnd_data();
    void aTripKilledAtAnyMomentResumesToTheSameEnd();
    void aLogTheChaseDoesNotAllowPlaysOnLive();
    void endingBeforeTheKeptMoveIsTakenUpKeepsIt();
    void aGameKilledInAChaseTellsEachShotOnce();
    void aFirstVersionSaveContinues_data();
    void aFirstVersionSaveContinues();
    void cleanup();
};

void tst_resume::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The same days, purchases, events and chase, with and without a keeper: the
// same messages, sounds, windows, draws and game.
void tst_resume::aKeptGamePlaysExactlyAsAPlainOne()
{
    auto play = [](FakeServices& fx, frmMain& main) {
        fx.strictRandom = true;
        fx.onModal(
            "frmBuy",
            [](QDialog& d) {
                typeQuantity(d, QStringLiteral("3"));
                press(d, "cmdBuy");
            },
            -1);
        fx.onModal(
            "frmSell",
            [](QDialog& d) {
                typeQuantity(d, QStringLiteral("1"));
                press(d, "cmdSell");
            },
            -1);
        fx.onModal("frmManager", [](QDialog& d) { press(d, "cmdRun"); });
        auto trip = [&](int roll, const char* store, std::initializer_list<double> event) {
            fx.queueRandom((roll + 0.5) / kDailyRollSides);
            fx.queueRandom(event);
            for (int i = 0; i < kFoodCount; ++i)
                fx.queueRandom(0.5);
            fx.queueRandom({0.2, 0.0}); // a price jump on Apricots
            press(main, store);
        };
        press(main, "cmdBuy");
        trip(30, "cmdMaxi", {}); // muggers
        press(main, "cmdSell");
        trip(13, "cmdIGA", {}); // chocolates
        trip(9, "cmdMaxi", {0.0, 1.5 / 7, 0.99}); // the manager, who loses the player
        trip(53, "cmdColes", {}); // the bike fine
    };

    FakeServices plainFx;
    plainFx.programFolder = QStringLiteral("/nowhere");
    GameState plainState;
    frmMain plain(plainState, plainFx);
    play(plainFx, plain);

    QTemporaryDir dir;
    Kept kept(dir.path(), [](FakeServices& fx) { fx.programFolder = QStringLiteral("/nowhere"); });
    play(kept.fx, *kept.main);

    QCOMPARE(kept.fx.messageTexts(), plainFx.messageTexts());
    QCOMPARE(kept.fx.soundPaths(), plainFx.soundPaths());
    QCOMPARE(kept.fx.modals, plainFx.modals);
    QCOMPARE(kept.fx.randomDraws, plainFx.randomDraws);
    QCOMPARE(kept.fx.reseeds, plainFx.reseeds);
    QCOMPARE(picture(*kept.main), picture(plain));
    QVERIFY(kept.offered());
}

void tst_resume::everyActionIsKept_data()
{
    QTest::addColumn<Action>("action");
    QTest::addRow("a purchase") << Action([](Kept& k) {
        k.fx.onModal("frmBuy", [](QDialog& d) {
            typeQuantity(d, QStringLiteral("4"));
            press(d, "cmdBuy");
        });
        k.click("cmdBuy");
    });
    QTest::addRow("a sale") << Action([](Kept& k) {
        k.game().buy(2, 5);
        k.fx.onModal("frmSell", [](QDialog& d) {
            typeQuantity(d, QStringLiteral("2"));
            press(d, "cmdSell");
        });
        k.click("cmdSell");
    });
    QTest::addRow("a loan") << Action([](Kept& k) { k.game().borrow(5000); });
    QTest::addRow("a payment") << Action([](Kept& k) { k.game().pay(300); });
    QTest::addRow("a weapon") << Action([](Kept& k) {
        k.game().borrow(100000);
        k.game().buyWeapon(2);
    });
    QTest::addRow("the doctor") << Action([](Kept& k) {
        k.state.Health = 60;
        k.game().borrow(100000);
        k.game().treat(3);
    });
    QTest::addRow("a trip") << Action([](Kept& k) { k.quietTrip(); });
    QTest::addRow("a theft") << Action([](Kept& k) {
        for (int t = 0; t < 19; ++t)
            k.quietTrip();
        k.fx.queueRandom(0.0);
        k.fx.onModal("frmSteal", [](QDialog& d) { press(d, "cmdSteal"); });
        k.click("cmdSteal");
        QCOMPARE(k.state.StealCount, quint8(1));
    });
    QTest::addRow("a selection, then a purchase") << Action([](Kept& k) {
        k.main->foodList().setCurrentItem(k.main->foodList().topLevelItem(6));
        k.game().buy(7, 1);
    });
}

// Killed once the action is done, the game continues as it stood: played
// again from its log, it is the same game, to its journal.
void tst_resume::everyActionIsKept()
{
    QFETCH(Action, action);
    QTemporaryDir dir;
    SavedGame played;
    QList<double> drawn;
    {
        Kept k(dir.path());
        QVERIFY(!k.offered());
        const qsizetype before = k.fx.drawn.size();
        action(k);
        k.rest();
        QVERIFY(k.offered());
        played = k.now();
        drawn = k.fx.drawn.mid(before);
        k.main->close();
    }
    // The numbers the action drew come again, in the same order.
    Kept again(dir.path(), [&](FakeServices& fx) {
        fx.queueAnswer(MessageAnswer::Yes);
        for (double r : drawn)
            fx.queueRandom(r);
    });
    QVERIFY(again.continued);
    again.resume();
    QVERIFY(again.now() == played);
}

// The trip's decision is in the log before its first draw, and the move's end
// once it is done; its draws come from the game's own key.
void tst_resume::aTripIsKeptAsTakenBeforeItsFirstDraw()
{
    QTemporaryDir dir;
    Kept k(dir.path());
    k.game().buy(5, 2);
    k.rest();
    QByteArray atTheFirstDraw;
    k.fx.recording = true;
    k.fx.moments.clear();
    k.fx.queueRandom((30 + 0.5) / kDailyRollSides); // muggers
    for (int i = 0; i <= kFoodCount; ++i)
        k.fx.queueRandom(0.0);
    const int drawsBefore = k.fx.randomDraws;
    QByteArray logAtFirstDraw;
    k.fx.onMessage = [&](const FakeServices::Message&) {
        if (logAtFirstDraw.isEmpty())
            logAtFirstDraw = k.log();
    };
    k.travel(Store::Safeway);
    k.fx.recording = false;
    QVERIFY(k.fx.randomDraws > drawsBefore);
    QVERIFY(!k.fx.moments.isEmpty());
    // The first moment the game asked anything of the platform after the
    // click: the trip is written already, and nothing of its end.
    const QList<QByteArray> first = linesAfterTheFirst(k.fx.moments.first().log);
    QCOMPARE(first.last(), QByteArray(R"({"trip":"Safeway"})"));
    QVERIFY(linesAfterTheFirst(logAtFirstDraw).endsWith(QByteArray(R"({"trip":"Safeway"})")));
    QVERIFY(k.fx.messageTexts().last().startsWith(QStringLiteral("Two guys attacked you")));
    // Done, and the draws back with the platform.
    QCOMPARE(linesAfterTheFirst(k.log()).last(), QByteArray(R"({"done":true})"));
    QVERIFY(k.fx.drawKeys.size() >= 2);
    QCOMPARE(k.fx.drawKeys.back(), std::optional<quint64>());
}

void tst_resume::anEndedGameIsNotOffered_data()
{
    QTest::addColumn<Action>("end");
    QTest::addColumn<bool>("programEnds");
    QTest::addRow("won on the last day") << Action([](Kept& k) {
        for (int t = 0; t < 34; ++t)
            k.quietTrip();
        k.fx.onModal("frmScores", [](QDialog&) {});
        k.travel(Store::Coles);
        QVERIFY(k.game().isOver());
    }) << false;
    QTest::addRow("dead in a chase") << Action([](Kept& k) {
        k.state.HasSold = true;
        k.state.Health = 5;
        k.fx.queueRandom({(9 + 0.5) / kDailyRollSides, 0.0, 2.5 / 7, 0.99});
        k.fx.onModal("frmManager", [](QDialog& d) { press(d, "cmdRun"); });
        k.travel(Store::Maxi);
    }) << true;
    QTest::addRow("dead, then a new game") << Action([](Kept& k) {
        k.state.HasSold = true;
        k.state.Health = 5;
        k.fx.queueRandom({(9 + 0.5) / kDailyRollSides, 0.0, 2.5 / 7, 0.99});
        k.fx.queueAnswer(MessageAnswer::Yes);
        k.fx.onModal("frmManager", [](QDialog& d) { press(d, "cmdRun"); });
        k.travel(Store::Maxi);
        QCOMPARE(k.main->Day, qint16(1));
    }) << false;
    QTest::addRow("bankrupt") << Action([](Kept& k) {
        k.state.Debit = 3900000;
        k.travel(Store::Maxi);
    }) << true;
    QTest::addRow("arrested") << Action([](Kept& k) {
        for (int t = 0; t < 19; ++t)
            k.quietTrip();
        k.state.HasStolen = true;
        k.state.StealCount = kFinesBeforeArrest;
        k.fx.queueRandom(0.0);
        k.fx.onModal("frmSteal", [](QDialog& d) { press(d, "cmdSteal"); });
        k.click("cmdSteal");
    }) << true;
    QTest::addRow("New Game") << Action([](Kept& k) {
        for (int t = 0; t < 15; ++t)
            k.quietTrip();
        k.rest();
        QVERIFY(k.offered());
        k.main->findChild<QAction*>(QStringLiteral("mnuNew"))->trigger();
    }) << false;
}

// A game that is over is not offered again; a new game is, once the player
// acts in it.
void tst_resume::anEndedGameIsNotOffered()
{
    QFETCH(Action, end);
    QFETCH(bool, programEnds);
    QTemporaryDir dir;
    Kept k(dir.path());
    k.game().borrow(1000);
    k.rest();
    QVERIFY(k.offered());
    if (programEnds) {
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, end(k));
        k.rest();
        QVERIFY(!k.offered());
        return;
    }
    end(k);
    k.rest();
    QVERIFY(!k.offered());
    k.main->close();
    QVERIFY(!k.offered());
    if (k.game().isOver())
        return;
    k.game().buy(2, 1);
    k.rest();
    QVERIFY(k.offered());
}

void tst_resume::aContinuedGameShowsTheWindowAsItWas_data()
{
    QTest::addColumn<Action>("play");
    QTest::addRow("day 1, touched") << Action([](Kept& k) { k.game().buy(16, 2); });
    QTest::addRow("mid-game") << Action([](Kept& k) {
        k.game().borrow(300000);
        k.game().buyWeapon(1);
        k.game().buyWeapon(2);
        for (int t = 0; t < 16; ++t)
            k.quietTrip();
        k.game().buy(3, 20);
        k.game().buy(9, 3);
        k.game().buy(12, 8);
        k.main->foodList().setCurrentItem(k.main->foodList().topLevelItem(11));
        k.main->truckList().setCurrentItem(k.main->truckList().topLevelItem(2));
        k.game().pay(1000);
    });
    QTest::addRow("the last day") << Action([](Kept& k) {
        for (int t = 0; t < 34; ++t)
            k.quietTrip();
        k.game().buy(2, 1);
    });
    QTest::addRow("sounds off") << Action([](Kept& k) {
        k.main->findChild<QAction*>(QStringLiteral("mnuTruck"))->trigger();
        k.game().buy(4, 1);
    });
}

// Labels, lists with their icons, buttons and captions, the place, the
// current rows: all as they were. Nothing of the game played again is seen
// or heard: the question to continue is the one message.
void tst_resume::aContinuedGameShowsTheWindowAsItWas()
{
    QFETCH(Action, play);
    QTemporaryDir dir;
    QStringList before;
    QMap<QString, QString> settings;
    SavedGame figures;
    QList<double> drawn;
    {
        Kept first(dir.path());
        const qsizetype start = first.fx.drawn.size();
        play(first);
        drawn = first.fx.drawn.mid(start);
        first.rest();
        first.main->close();
        before = picture(*first.main);
        figures = first.now();
        settings = first.fx.settings;
    }
    Kept second(dir.path(), [&](FakeServices& fx) {
        fx.settings = settings;
        fx.queueAnswer(MessageAnswer::Yes);
        for (double r : drawn)
            fx.queueRandom(r);
    });
    QVERIFY(second.continued);
    second.resume();
    QCOMPARE(second.fx.messageTexts(),
             QStringList{QStringLiteral("Do you want to continue your game on day %1 with %2 in cash and %3 in debt? "
                                        "No starts a new game.")
                             .arg(figures.day)
                             .arg(MoneyText(figures.cash), MoneyText(figures.debit))});
    // Escape continues: one key never throws a game away.
    QCOMPARE(second.fx.messages.front().buttons, MessageButtons::YesNoEscapeIsYes);
    QVERIFY(second.fx.sounds.empty());
    QCOMPARE(picture(*second.main), before);
    QVERIFY(second.now() == figures);
    second.main->show();
    QCOMPARE(picture(*second.main), before);
}

// No to the question: a new game, and the kept one is not offered again.
void tst_resume::noLeavesTheKeptGameBehind()
{
    QTemporaryDir dir;
    {
        Kept first(dir.path());
        first.quietTrip();
        first.rest();
    }
    QVERIFY(offered(dir.path()));
    {
        Kept second(dir.path(), [](FakeServices& fx) { fx.queueAnswer(MessageAnswer::No); });
        QVERIFY(!second.continued);
        QCOMPARE(second.main->Day, qint16(1));
        QVERIFY(
            second.fx.messageTexts().first().startsWith(QStringLiteral("Do you want to continue your game on day 2")));
        second.rest();
        QVERIFY(!second.offered());
    }
    Kept third(dir.path());
    QVERIFY(!third.continued);
    QVERIFY(third.fx.messageTexts().filter(QStringLiteral("continue your game")).isEmpty());
}

// Exit, Ctrl+Q and the close box close the window: the rows the player
// looked at last are kept too.
void tst_resume::closingTheWindowKeepsTheSelectedRows()
{
    QTemporaryDir dir;
    {
        Kept k(dir.path());
        k.game().buy(5, 1);
        k.game().buy(8, 1);
        k.rest();
        k.main->foodList().setCurrentItem(k.main->foodList().topLevelItem(14));
        k.main->truckList().setCurrentItem(k.main->truckList().topLevelItem(1));
        k.main->close();
    }
    Kept again(dir.path(), [](FakeServices& fx) { fx.queueAnswer(MessageAnswer::Yes); });
    QCOMPARE(again.now().marketFood, 15);
    QCOMPARE(again.now().truckFood, 8);
}

namespace {

using Kind = Game::Move::Kind;

// A trip with something in it: how the game stands before it, the event
// the day must bring, and how the player plays it.
struct Trip {
    std::function<void(GameState&)> before;
    DailyEvent event;
    QList<Game::Move> chaseMoves;
    QList<MessageAnswer> answers;
};

} // namespace
Q_DECLARE_METATYPE(Trip)

namespace {

// The player's plan in a chase: the next move of the plan, then Run. The
// moves a continued game has in its log are not the player's to make again:
// were the game to ask for them, it would get other moves.
void playTheChase(QDialog& chase, const QList<Game::Move>& plan, const int& taken, int kept = 0)
{
    bool closed = false;
    QObject::connect(&chase, &QDialog::finished, &chase, [&closed] { closed = true; });
    // A continued game takes its last kept move again once the window is open.
    QCoreApplication::processEvents();
    for (int guard = 0; !closed && guard < 100; ++guard) {
        Game::Move move = taken < plan.size() ? plan[taken] : Game::Move{Kind::Run, 0, std::nullopt};
        if (taken < kept)
            move = move.kind == Kind::Run ? Game::Move{Kind::Fight, 1, std::nullopt}
                                          : Game::Move{Kind::Run, 0, std::nullopt};
        if (move.kind == Kind::Fight) {
            auto* weapons = chase.findChild<QTreeWidget*>(QStringLiteral("lstWeapons"));
            for (int r = 0; r < weapons->topLevelItemCount(); ++r)
                if (weapons->topLevelItem(r)->data(0, Qt::UserRole).toInt() == move.target)
                    weapons->setCurrentItem(weapons->topLevelItem(r));
        }
        press(chase, move.kind == Kind::Run ? "cmdRun" : move.kind == Kind::Stay ? "cmdStay" : "cmdFight");
    }
}

// The decisions of the trip a log holds: its chase moves and its answers.
struct Taken {
    int chaseMoves = 0;
    int answers = 0;
    int payments = 0;
};
Taken takenIn(const QByteArray& log)
{
    Taken taken;
    const GameLog::Reading reading = GameLog::read(log);
    bool inTrip = false;
    for (const GameLog::Line& line : reading.lines) {
        if (line.kind != GameLog::Line::Kind::Decision)
            continue;
        inTrip = inTrip || line.decision.kind == Decision::Kind::Trip;
        if (!inTrip)
            continue;
        taken.chaseMoves += line.decision.kind == Decision::Kind::Chase ? 1 : 0;
        taken.answers += line.decision.kind == Decision::Kind::Answer ? 1 : 0;
        taken.payments += line.decision.kind == Decision::Kind::LeaveBank ? 1 : 0;
    }
    return taken;
}

// Plays the trip on the platform given, counting the chase moves taken. With
// the decisions a log holds already, those are answered the other way.
void script(FakeServices& fx, const Trip& trip, int& taken, const Taken& logged = {})
{
    for (int i = 0; i < trip.answers.size(); ++i) {
        const bool yes = trip.answers[i] == MessageAnswer::Yes;
        fx.queueAnswer(i < logged.answers ? (yes ? MessageAnswer::No : MessageAnswer::Yes) : trip.answers[i]);
    }
    const int keptMoves = logged.chaseMoves;
    for (const char* chase : {"frmPolice", "frmManager"})
        fx.onModal(
            chase, [&trip, &taken, keptMoves](QDialog& d) { playTheChase(d, trip.chaseMoves, taken, keptMoves); }, -1);
    fx.onModal(
        "frmFinances",
        [&fx](QDialog& d) {
            fx.queueText(d.findChild<QLineEdit*>(QStringLiteral("txtDebit"))->text().remove(QLatin1Char(',')));
            press(d, "cmdPay");
            press(d, "cmdExit");
        },
        -1);
}

void countChaseMoves(Game& game, int& taken)
{
    QObject::connect(&game, &Game::moveTaken, &game, [&taken](const Game::Move& m) {
        if (m.kind != Kind::Trip && m.kind != Kind::Theft)
            ++taken;
    });
}

// The first game key whose trip to Maxi on day 2 brings `event` to a game
// that stands as `before` leaves it; the trip plays on a headless game.
quint64 keyBringing(DailyEvent event, const std::function<void(GameState&)>& before)
{
    for (quint64 key = 1; key < 20000; ++key) {
        ScriptedServices fx;
        fx.programFolder = QStringLiteral("/nowhere");
        GameState state;
        Game game(state, fx);
        game.Init();
        before(state);
        game.useDrawKeys(true);
        game.setGameKey(key);
        bool met = false;
        QObject::connect(&game, &Game::happened, [&](const Happening& h) {
            met = met
                || (event == DailyEvent::Police && std::holds_alternative<Happened::ChaseBegins>(h.what)
                    && std::get<Happened::ChaseBegins>(h.what).police)
                || (event == DailyEvent::Manager && std::holds_alternative<Happened::ChaseBegins>(h.what)
                    && !std::get<Happened::ChaseBegins>(h.what).police)
                || (event == DailyEvent::Muggers && std::holds_alternative<Happened::Mugged>(h.what))
                || (event == DailyEvent::BigTruck && std::holds_alternative<Happened::TruckOffer>(h.what));
        });
        QObject::connect(&game, &Game::asked, [&] {
            if (game.waitingFor() == Game::Waiting::Chase)
                game.leaveChase();
            else if (game.waitingFor() == Game::Waiting::Answer)
                game.answer(false);
            else if (game.waitingFor() == Game::Waiting::Payment) {
                game.pay(state.Debit);
                game.leaveBank();
            }
        });
        game.travelTo(Store::Maxi);
        if (met)
            return key;
    }
    return 0;
}

} // namespace

void tst_resume::aTripKilledAtAnyMomentResumesToTheSameEnd_data()
{
    QTest::addColumn<Trip>("trip");
    const Game::Move run{Kind::Run, 0, std::nullopt};
    const Game::Move stay{Kind::Stay, 0, std::nullopt};
    const Game::Move nineMillimetre{Kind::Fight, 1, std::nullopt};
    const Game::Move magnum{Kind::Fight, 2, std::nullopt};
    QTest::addRow("the bank's forced payment, then a police chase") << Trip{[](GameState& s) {
                                                                                s.HasStolen = true;
                                                                                s.WeaponOwned[1] = true;
                                                                                s.WeaponOwned[2] = true;
                                                                                s.Cash = 10000000;
                                                                                s.Debit = 3600000;
                                                                            },
                                                                            DailyEvent::Police,
                                                                            {magnum, run, nineMillimetre, magnum, run},
                                                                            {}};
    QTest::addRow("a manager chase") << Trip{[](GameState& s) {
                                                 s.HasSold = true;
                                                 s.WeaponOwned[1] = true;
                                                 s.FoodQty[4] = 3;
                                                 s.ItemsHeld = 3;
                                                 s.FreeSpace = 197;
                                             },
                                             DailyEvent::Manager,
                                             {stay, nineMillimetre, stay, run},
                                             {}};
    QTest::addRow("a truck offer taken") << Trip{
        [](GameState& s) { s.Cash = 300000; }, DailyEvent::BigTruck, {}, {MessageAnswer::Yes}};
    QTest::addRow("muggers") << Trip{[](GameState&) {}, DailyEvent::Muggers, {}, {}};
}

// The log is copied at every moment of an uninterrupted trip; each copy,
// continued, meets the same events and comes to the same end, to the byte of
// the log, however the player would now play the moves already made.
void tst_resume::aTripKilledAtAnyMomentResumesToTheSameEnd()
{
    QFETCH(Trip, trip);
    QTemporaryDir dir;

    struct Uninterrupted {
        QByteArray end;
        QStringList messages;
        QList<Recording::Moment> moments;
        int decisions;
    };
    std::optional<Uninterrupted> played;
    // The game's keys in turn, from the first whose trip brings the event:
    // one with, when there is a chase, at least three moves in it and no death.
    for (quint64 key = keyBringing(trip.event, trip.before); key != 0 && key < 20000 && !played; ++key) {
        const QString folder = dir.filePath(QStringLiteral("uninterrupted%1").arg(key));
        QDir().mkpath(folder);
        Kept a(folder, [key](FakeServices& fx) { fx.queueDrawKey(key); });
        int taken = 0;
        countChaseMoves(a.game(), taken);
        script(a.fx, trip, taken);
        // The game as the trip finds it, kept as the log's first line.
        trip.before(a.state);
        a.game().resume(a.game().scene());
        a.game().borrow(1);
        a.rest();
        a.fx.recording = true;
        a.fx.messages.clear();
        try {
            a.travel(Store::Maxi);
        } catch (const ProgramEnded&) {
            continue;
        }
        a.rest();
        if (a.main->Day != 2 || (!trip.chaseMoves.isEmpty() && taken < 3))
            continue;
        const auto questions = std::count_if(a.fx.messages.begin(), a.fx.messages.end(),
                                             [](const auto& m) { return m.buttons == MessageButtons::YesNo; });
        played = Uninterrupted{a.log(), a.fx.messageTexts(), a.fx.moments, taken + int(questions)};
    }
    QVERIFY(played);

    int continuedMidTrip = 0;
    for (const Recording::Moment& moment : played->moments) {
        const QList<QByteArray> lines = linesAfterTheFirst(moment.log);
        if (lines.last().startsWith(R"({"done")"))
            continue;
        ++continuedMidTrip;
        const QString folder = dir.filePath(QStringLiteral("continued%1").arg(continuedMidTrip));
        QDir().mkpath(folder);
        writeBytes(folder + QStringLiteral("/SavedGame-1.log"), moment.log);
        // The chase moves played again quietly are not counted as they are
        // taken; the last, taken in front of the player, is.
        const Taken logged = takenIn(moment.log);
        int taken = logged.chaseMoves - (lines.last().startsWith(R"({"chase")") ? 1 : 0);
        Kept b(folder, [&](FakeServices& fx) {
            fx.queueAnswer(MessageAnswer::Yes);
            script(fx, trip, taken, logged);
        });
        QVERIFY(b.continued);
        countChaseMoves(b.game(), taken);
        b.fx.messages.clear();
        b.main->show();
        b.resume();
        QTRY_VERIFY(b.game().atRest());
        b.rest();
        b.main->close();
        if (b.log() != played->end)
            qWarning() << "moment" << linesAfterTheFirst(moment.log) << "\ncontinued" << linesAfterTheFirst(b.log())
                       << "\nplayed" << linesAfterTheFirst(played->end);
        QCOMPARE(b.log(), played->end);
        // The continued game shows what the uninterrupted one showed from
        // that moment on, and nothing the player had seen before it.
        QCOMPARE(b.fx.messageTexts(), played->messages.mid(moment.messagesShown));
    }
    // A copy as the trip is taken, and one after each chase move and answer
    // (the bank's window is paid and left without the platform being asked
    // anything in between).
    QVERIFY(continuedMidTrip >= 1 + played->decisions);
    QVERIFY(played->decisions >= (trip.chaseMoves.isEmpty() ? int(trip.answers.size()) : 3));
}

// A log that the chase does not allow (a hand-edited file: the police cannot
// be stood up to) is played no further than it fits, and the trip plays on,
// live; the game is kept again from the next decision at rest.
void tst_resume::aLogTheChaseDoesNotAllowPlaysOnLive()
{
    QTemporaryDir dir;
    const quint64 key = keyBringing(DailyEvent::Police, [](GameState& s) { s.HasStolen = true; });
    QVERIFY(key != 0);
    {
        Kept first(dir.path(), [key](FakeServices& fx) { fx.queueDrawKey(key); });
        first.state.HasStolen = true;
        first.game().borrow(1000);
        first.rest();
        first.main->close();
    }
    QByteArray log = logOf(dir.path());
    log += R"({"trip":"Maxi"})"
           "\n"
           R"({"chase":"stay"})"
           "\n"
           R"({"chase":"run"})"
           "\n";
    writeBytes(newestLogPath(dir.path()), log);

    bool chaseShown = false;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("went its own way")));
    Kept k(dir.path(), [&](FakeServices& fx) {
        fx.queueAnswer(MessageAnswer::Yes);
        fx.onModal("frmPolice", [&chaseShown](QDialog& d) {
            chaseShown = true;
            int none = 0;
            playTheChase(d, {}, none);
        });
    });
    QVERIFY(k.continued);
    k.main->show();
    k.resume();
    QTRY_VERIFY(chaseShown);
    QTRY_VERIFY(k.game().atRest());
    QCOMPARE(k.main->Day, qint16(2));
    const SavedGame standing = k.now();
    k.game().buy(1, 1);
    k.rest();
    k.main->close();
    Kept again(dir.path(), [](FakeServices& fx) { fx.queueAnswer(MessageAnswer::Yes); });
    QCOMPARE(again.main->Day, qint16(2));
    QCOMPARE(again.state.FoodQty[1], qint16(1));
    Q_UNUSED(standing);
}

// Asked to end in the instant between the window showing and the kept move
// being taken up: the move stays in the log, to be taken up next time.
void tst_resume::endingBeforeTheKeptMoveIsTakenUpKeepsIt()
{
    QTemporaryDir dir;
    {
        Kept first(dir.path());
        first.game().borrow(1000);
        first.rest();
        first.main->close();
    }
    QByteArray log = logOf(dir.path())
        + R"({"trip":"IGA"})"
          "\n";
    writeBytes(newestLogPath(dir.path()), log);
    {
        Kept second(dir.path(), [](FakeServices& fx) { fx.queueAnswer(MessageAnswer::Yes); });
        QVERIFY(second.continued);
        QCOMPARE(second.main->Day, qint16(1));
        second.keeper->keepBeforeEnding();
        second.main->close();
        second.rest();
    }
    QCOMPARE(logOf(dir.path()), log);
}

// Killed in a police chase after its second shot and continued, the game
// shows the journal of the game that was never killed: what came before the
// trip, then the trip and each shot once.
void tst_resume::aGameKilledInAChaseTellsEachShotOnce()
{
    QTemporaryDir dir;
    const Game::Move magnum{Kind::Fight, 2, std::nullopt};
    const Trip trip{[](GameState& s) {
                        s.HasStolen = true;
                        s.WeaponOwned[2] = true;
                    },
                    DailyEvent::Police,
                    {magnum, magnum, magnum, magnum},
                    {}};

    QByteArray atTheSecondShot;
    QStringList told;
    QByteArray end;
    for (quint64 key = keyBringing(trip.event, trip.before); key != 0 && key < 20000 && told.isEmpty(); ++key) {
        const QString folder = dir.filePath(QStringLiteral("uninterrupted%1").arg(key));
        QDir().mkpath(folder);
        Kept a(folder, [key](FakeServices& fx) { fx.queueDrawKey(key); });
        trip.before(a.state);
        a.game().resume(a.game().scene());
        a.game().borrow(1000);
        a.rest();
        int taken = 0;
        countChaseMoves(a.game(), taken);
        script(a.fx, trip, taken);
        int shots = 0;
        QByteArray killed;
        connect(&a.game(), &Game::happened, this, [&](const Happening& h) {
            if (std::holds_alternative<Happened::Shot>(h.what) && ++shots == 2)
                killed = a.log();
        });
        try {
            a.travel(Store::Maxi);
        } catch (const ProgramEnded&) {
            continue;
        }
        if (shots < 3 || a.main->Day != 2)
            continue;
        a.rest();
        atTheSecondShot = killed;
        told = a.journal().lines();
        end = a.log();
    }
    QVERIFY(!told.isEmpty());
    QCOMPARE(told.filter(QStringLiteral("Drove from Coles to Maxi")).size(), 1);
    const QStringList shots = told.filter(QRegularExpression(QStringLiteral("^Day 2: \"")));
    QVERIFY(shots.size() >= 3);

    const QString folder = dir.filePath(QStringLiteral("continued"));
    QDir().mkpath(folder);
    writeBytes(folder + QStringLiteral("/SavedGame-1.log"), atTheSecondShot);
    const QList<QByteArray> atTheShot = linesAfterTheFirst(atTheSecondShot);
    int taken = takenIn(atTheSecondShot).chaseMoves - (atTheShot.last().startsWith(R"({"chase")") ? 1 : 0);
    Kept b(folder, [&](FakeServices& fx) {
        fx.queueAnswer(MessageAnswer::Yes);
        script(fx, trip, taken, takenIn(atTheSecondShot));
    });
    QVERIFY(b.continued);
    countChaseMoves(b.game(), taken);
    b.main->show();
    b.resume();
    QTRY_VERIFY(b.game().atRest());
    QCOMPARE(b.journal().lines(), told);
    b.rest();
    b.main->close();
    QCOMPARE(b.log(), end);
}

void tst_resume::aFirstVersionSaveContinues_data()
{
    QTest::addColumn<int>("chaseMoves");
    QTest::addRow("at rest") << -1;
    QTest::addRow("a trip just taken") << 0;
    QTest::addRow("two moves into a chase") << 2;
}

// A game kept by the first version of the game (one file, its move under way
// drawn from a key of its own) continues as it always did: the move taken
// again under its key, the moves kept given again, the last in front of the
// player. From then on it is kept as a log, and the old file goes.
void tst_resume::aFirstVersionSaveContinues()
{
    QFETCH(int, chaseMoves);
    QTemporaryDir dir;
    // The first key whose draws, as the first version drew them, bring the
    // police to a player who stole.
    GameState probeState;
    probeState.HasStolen = true;
    quint64 key = 1;
    for (;; ++key) {
        FakeServices probe;
        probe.SeedDrawsFrom(key);
        probe.Reseed();
        if (EventOfRoll(int(std::floor(probe.Random01() * kDailyRollSides)), probeState) == DailyEvent::Police)
            break;
    }
    SavedGame kept;
    {
        Kept first(dir.path());
        first.state.HasStolen = true;
        first.game().borrow(1000);
        first.rest();
        kept = first.now();
        first.main->close();
    }
    for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("*.log")}))
        QFile::remove(dir.filePath(name));
    if (chaseMoves >= 0) {
        kept.move = SavedGame::MoveUnderWay{{Kind::Trip, int(Store::Maxi), std::nullopt}, key, {}};
        for (int m = 0; m < chaseMoves; ++m)
            kept.move->then.append({Game::Move{Kind::Run, 0, std::nullopt}, false});
    }
    const QString firstVersion = dir.filePath(QStringLiteral("SavedGame.json"));
    QVERIFY(WriteOldSavedGame(kept, firstVersion));

    int taken = 0;
    Kept k(dir.path(), [&](FakeServices& fx) {
        fx.queueAnswer(MessageAnswer::Yes);
        fx.onModal(
            "frmPolice",
            [&taken](QDialog& d) {
                int none = 0;
                playTheChase(d, {}, none);
                Q_UNUSED(taken);
            },
            -1);
    });
    QVERIFY(k.continued);
    // The day the game will show: a trip under way is taken again first.
    // And where it stands: in a chase when moves of one were kept.
    QCOMPARE(k.fx.messageTexts().first(),
             QStringLiteral("%1Do you want to continue your game on day %2 with %3 in cash and %4 in debt? "
                            "No starts a new game.")
                 .arg(chaseMoves >= 1 ? QStringLiteral("Your game stopped in the middle of a chase. ") : QString())
                 .arg(chaseMoves >= 0 ? 2 : 1)
                 .arg(MoneyText(k.state.Cash), MoneyText(k.state.Debit)));
    k.main->show();
    k.resume();
    QTRY_VERIFY(k.game().atRest());
    QCOMPARE(k.main->Day, qint16(chaseMoves >= 0 ? 2 : 1));
    k.rest();
    QVERIFY(!QFileInfo::exists(firstVersion));
    const GameLog::Reading log = GameLog::read(k.log());
    QCOMPARE(log.found, GameLog::Reading::Found::Game);
    QCOMPARE(log.start.move.has_value(), chaseMoves >= 0);
    if (chaseMoves >= 0)
        QCOMPARE(log.start.move->key, key);

    // Killed now and continued: the same game, from the log.
    const SavedGame standing = k.now();
    k.main->close();
    Kept again(dir.path(), [](FakeServices& fx) { fx.queueAnswer(MessageAnswer::Yes); });
    QVERIFY(again.now() == standing);
}

QTEST_MAIN(tst_resume)
#include "tst_resume.moc"
