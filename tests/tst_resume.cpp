// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// Keeping the game in progress: when it is written, what ends it, how a
// continued game looks, and that a game killed in the middle of a trip comes
// back to exactly the same end as the game that was never interrupted.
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
#include "app/KeptWindow.h"
#include "app/frmMain.h"
#include "controls/ProgBar.h"
#include "core/DailyEvents.h"
#include "core/Game.h"
#include "core/Journal.h"
#include "core/Numbers.h"
#include "core/Rules.h"
#include "save/GameKeeper.h"
#include "save/SavedGame.h"

using Script = std::function<void(FakeServices&)>;
using Action = std::function<void(struct Kept&)>;
Q_DECLARE_METATYPE(Action)

namespace {

const char* const kStoreButtons[] = {"cmdColes", "cmdMaxi", "cmdSafeway", "cmdIGA", "cmdFranklins", "cmdBILO"};

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

std::optional<SavedGame> onDisk(const QString& path)
{
    return SavedGame::readFile(path).game;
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
// the saved game at every moment the game asks something of it: each copy is
// what killing the program at that moment would leave.
struct Recording : FakeServices {
    // The file as it was at a moment, and how many messages had been shown.
    struct Moment {
        QByteArray file;
        int messagesShown;
    };
    QString file;
    bool recording = false;
    QList<Moment> moments;

    void snap()
    {
        if (!recording)
            return;
        const QByteArray now = readBytes(file);
        if (!now.isEmpty() && (moments.isEmpty() || moments.last().file != now))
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
        return FakeServices::Random01();
    }
};

// A kept game on the real main window, put together as the program does: the
// keeper between the window and the scripted platform.
struct Kept {
    Recording fx;
    GameState state;
    std::unique_ptr<frmMain> main;
    GameKeeper* keeper = nullptr;
    bool continued = false;
    QString file;

    explicit Kept(const QString& savedGameFile, const Script& script = {})
        : file(savedGameFile)
    {
        fx.file = savedGameFile;
        fx.programFolder = QFileInfo(savedGameFile).absolutePath();
        fx.savedGameFile = savedGameFile;
        if (script)
            script(fx);
        keeper = new GameKeeper(state, fx);
        continued = keeper->offerKeptGame();
        main.reset(OpenKeptGame(state, *keeper, continued));
    }

    // Takes up the move a continued game was in, as the program does once
    // the window shows.
    void resume() const { keeper->resumeMove(); }
    Game& game() const { return main->game(); }
    void click(const char* name) const { press(*main, name); }
    void travel(Store store) const { click(kStoreButtons[int(store)]); }
    // A quiet trip to whichever of two supermarkets the player is not in.
    void quietTrip()
    {
        queueQuietTrip(fx);
        travel(game().storeHere() == Store::Maxi ? Store::IGA : Store::Maxi);
    }
    // The game once it is at rest after the last action.
    void rest() const { QCoreApplication::processEvents(); }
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
    Journal& journal() const { return *main->findChild<Journal*>(QStringLiteral("journal")); }
    bool kept() const { return QFileInfo::exists(file); }
};

class tst_resume : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aKeptGamePlaysExactlyAsAPlainOne();
    void everyActionIsKept_data();
    void everyActionIsKept();
    void aTripIsKeptAsTakenBeforeItsFirstDraw();
    void anEndedGameLeavesNoSave_data();
    void anEndedGameLeavesNoSave();
    void aContinuedGameShowsTheWindowAsItWas_data();
    void aContinuedGameShowsTheWindowAsItWas();
    void newDiscardsTheKeptGame();
    void closingTheWindowKeepsTheSelectedRows();
    void aTripKilledAtAnyMomentResumesToTheSameEnd_data();
    void aTripKilledAtAnyMomentResumesToTheSameEnd();
    void aRecordTheChaseDoesNotAllowPlaysOnLive();
    void endingBeforeTheKeptMoveIsTakenUpKeepsIt();
    void aGameKilledInAChaseTellsEachShotOnce();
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
    Kept kept(dir.filePath(QStringLiteral("SavedGame.json")),
              [](FakeServices& fx) { fx.programFolder = QStringLiteral("/nowhere"); });
    play(kept.fx, *kept.main);

    QCOMPARE(kept.fx.messageTexts(), plainFx.messageTexts());
    QCOMPARE(kept.fx.soundPaths(), plainFx.soundPaths());
    QCOMPARE(kept.fx.modals, plainFx.modals);
    QCOMPARE(kept.fx.randomDraws, plainFx.randomDraws);
    QCOMPARE(kept.fx.reseeds, plainFx.reseeds);
    QCOMPARE(picture(*kept.main), picture(plain));
    QVERIFY(kept.kept());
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
        k.rest();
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
        k.rest();
        k.game().buyWeapon(2);
    });
    QTest::addRow("the doctor") << Action([](Kept& k) {
        k.state.Health = 60;
        k.game().borrow(100000);
        k.rest();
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

// Once the game is at rest after the action, the file holds the game as it is.
void tst_resume::everyActionIsKept()
{
    QFETCH(Action, action);
    QTemporaryDir dir;
    Kept k(dir.filePath(QStringLiteral("SavedGame.json")));
    QVERIFY(!k.kept());
    action(k);
    k.rest();
    const std::optional<SavedGame> saved = onDisk(k.file);
    QVERIFY(saved);
    QVERIFY(!saved->move);
    QVERIFY(*saved == k.now());
}

void tst_resume::aTripIsKeptAsTakenBeforeItsFirstDraw()
{
    QTemporaryDir dir;
    Kept k(dir.filePath(QStringLiteral("SavedGame.json")));
    k.game().buy(5, 2);
    k.rest();
    const SavedGame before = k.now();

    std::optional<SavedGame> atTheStart;
    int drawsAtTheStart = -1;
    // Told after the keeper, which was connected first.
    connect(&k.game(), &Game::moveTaken, this, [&] {
        atTheStart = onDisk(k.file);
        drawsAtTheStart = k.fx.randomDraws;
    });
    std::optional<SavedGame> atTheMessage;
    k.fx.onMessage = [&](const FakeServices::Message&) { atTheMessage = onDisk(k.file); };
    const int drawsBefore = k.fx.randomDraws;
    k.fx.messages.clear();
    k.fx.queueRandom((30 + 0.5) / kDailyRollSides); // muggers
    for (int i = 0; i <= kFoodCount; ++i)
        k.fx.queueRandom(0.0);
    k.travel(Store::Safeway);

    QVERIFY(atTheStart && atTheStart->move);
    QCOMPARE(drawsAtTheStart, drawsBefore);
    QVERIFY(atTheStart->move->move.kind == Game::Move::Kind::Trip);
    QCOMPARE(atTheStart->move->move.target, int(Store::Safeway));
    QCOMPARE(k.fx.drawKeys.front(), std::optional<quint64>(atTheStart->move->key));
    SavedGame figures = *atTheStart;
    figures.move.reset();
    QVERIFY(figures == before);
    QVERIFY(atTheMessage && atTheMessage->move);
    QVERIFY(k.fx.messageTexts().first().startsWith(QStringLiteral("Two guys attacked you")));

    // Done: the game as it is now, and the draws back on the clock.
    QVERIFY(!onDisk(k.file)->move);
    QCOMPARE(k.fx.drawKeys.back(), std::optional<quint64>());
    QVERIFY(*onDisk(k.file) == k.now());
}

void tst_resume::anEndedGameLeavesNoSave_data()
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
        QVERIFY(k.kept());
        k.main->findChild<QAction*>(QStringLiteral("mnuNew"))->trigger();
    }) << false;
}

// A game that is over is not kept; a new game is, once the player acts in it.
void tst_resume::anEndedGameLeavesNoSave()
{
    QFETCH(Action, end);
    QFETCH(bool, programEnds);
    QTemporaryDir dir;
    Kept k(dir.filePath(QStringLiteral("SavedGame.json")));
    k.game().borrow(1000);
    k.rest();
    QVERIFY(k.kept());
    if (programEnds) {
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, end(k));
        QVERIFY(!k.kept());
        return;
    }
    end(k);
    k.rest();
    QVERIFY(!k.kept());
    k.main->close();
    QVERIFY(!k.kept());
    if (k.game().isOver())
        return;
    k.game().buy(2, 1);
    k.rest();
    QVERIFY(k.kept());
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
        k.state.Health = 71;
        k.game().showHealth();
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
// current rows: all as they were. The new game the window lays out while it
// is built stays out of sight, price news included.
void tst_resume::aContinuedGameShowsTheWindowAsItWas()
{
    QFETCH(Action, play);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("SavedGame.json"));
    QStringList before;
    QMap<QString, QString> settings;
    SavedGame figures;
    {
        Kept first(file);
        play(first);
        first.rest();
        before = picture(*first.main);
        figures = first.now();
        settings = first.fx.settings;
        first.main->close();
    }
    Kept second(file, [&](FakeServices& fx) {
        fx.settings = settings;
        fx.queueAnswer(MessageAnswer::Yes);
        // The first prices of the window's own new game, with a jump.
        for (int i = 0; i < kFoodCount; ++i)
            fx.queueRandom(0.3);
        fx.queueRandom({0.2, 0.0});
    });
    QVERIFY(second.continued);
    second.resume();
    QCOMPARE(second.fx.messageTexts(),
             QStringList{QStringLiteral("Do you want to continue your game on day %1 with %2 in cash? "
                                        "No starts a new game.")
                             .arg(figures.day)
                             .arg(MoneyText(figures.cash))});
    QCOMPARE(second.fx.messages.front().buttons, MessageButtons::YesNo);
    QCOMPARE(picture(*second.main), before);
    QVERIFY(second.now() == figures);
    second.main->show();
    QCOMPARE(picture(*second.main), before);
}

void tst_resume::newDiscardsTheKeptGame()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("SavedGame.json"));
    {
        Kept first(file);
        first.quietTrip();
        first.rest();
    }
    QVERIFY(QFileInfo::exists(file));
    Kept second(file, [](FakeServices& fx) { fx.queueAnswer(MessageAnswer::No); });
    QVERIFY(!second.continued);
    QVERIFY(!second.kept());
    QCOMPARE(second.main->Day, qint16(1));
    QVERIFY(second.fx.messageTexts().first().startsWith(QStringLiteral("Do you want to continue your game on day 2")));
}

// Exit, Ctrl+Q and the close box close the window: what changed since the
// last action (the rows the player looked at) is kept too.
void tst_resume::closingTheWindowKeepsTheSelectedRows()
{
    QTemporaryDir dir;
    Kept k(dir.filePath(QStringLiteral("SavedGame.json")));
    k.game().buy(5, 1);
    k.game().buy(8, 1);
    k.rest();
    k.main->foodList().setCurrentItem(k.main->foodList().topLevelItem(14));
    k.main->truckList().setCurrentItem(k.main->truckList().topLevelItem(1));
    QCOMPARE(onDisk(k.file)->marketFood, 1);
    k.main->close();
    QCOMPARE(onDisk(k.file)->marketFood, 15);
    QCOMPARE(onDisk(k.file)->truckFood, 8);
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
// moves a continued game has on record are not the player's to make again:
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

// Plays the trip on the platform given, counting the chase moves taken. With
// a record, the decisions in it are answered the other way.
void script(FakeServices& fx, const Trip& trip, int& taken, const QVector<SavedGame::Decision>& record = {})
{
    const auto kept = [&record](bool chase) {
        return int(std::count_if(record.begin(), record.end(),
                                 [chase](const SavedGame::Decision& d) { return d.chase.has_value() == chase; }));
    };
    const int keptAnswers = kept(false);
    for (int i = 0; i < trip.answers.size(); ++i) {
        const bool yes = trip.answers[i] == MessageAnswer::Yes;
        fx.queueAnswer(i < keptAnswers ? (yes ? MessageAnswer::No : MessageAnswer::Yes) : trip.answers[i]);
    }
    const int keptMoves = kept(true);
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

// The game is copied at every moment of an uninterrupted trip; each copy,
// continued, meets the same events and comes to the same end, to the byte of
// the file, however the player would now play the moves already made.
void tst_resume::aTripKilledAtAnyMomentResumesToTheSameEnd()
{
    QFETCH(Trip, trip);
    QTemporaryDir dir;

    // The game before the trip, as far as the day's event looks at it.
    GameState probeState;
    probeState.Cash = kStartCash;
    probeState.Capacity = kSmallTruck;
    probeState.FreeSpace = kSmallTruck;
    trip.before(probeState);

    struct Uninterrupted {
        QByteArray end;
        QStringList messages;
        QList<Recording::Moment> moments;
        int decisions;
    };
    // The first key whose trip brings the event, and, when there is a chase,
    // at least three moves in it and no death.
    std::optional<Uninterrupted> played;
    for (quint64 key = 1; key < 5000 && !played; ++key) {
        FakeServices probe;
        probe.SeedDrawsFrom(key);
        probe.Reseed();
        if (EventOfRoll(int(std::floor(probe.Random01() * kDailyRollSides)), probeState) != trip.event)
            continue;

        Kept a(dir.filePath(QStringLiteral("uninterrupted%1.json").arg(key)));
        int taken = 0;
        countChaseMoves(a.game(), taken);
        script(a.fx, trip, taken);
        trip.before(a.state);
        a.game().resume(a.game().scene());
        a.fx.queueDrawKey(key);
        a.fx.recording = true;
        a.fx.messages.clear();
        try {
            a.travel(Store::Maxi);
        } catch (const ProgramEnded&) {
            continue;
        }
        if (!trip.chaseMoves.isEmpty() && taken < 3)
            continue;
        QCOMPARE(a.main->Day, qint16(2));
        const auto questions = std::count_if(a.fx.messages.begin(), a.fx.messages.end(),
                                             [](const auto& m) { return m.buttons == MessageButtons::YesNo; });
        played = Uninterrupted{readBytes(a.file), a.fx.messageTexts(), a.fx.moments, taken + int(questions)};
    }
    QVERIFY(played);

    int continuedMidTrip = 0;
    for (const Recording::Moment& moment : played->moments) {
        const std::optional<SavedGame> copy = SavedGame::fromJson(moment.file);
        QVERIFY(copy);
        if (!copy->move)
            continue;
        ++continuedMidTrip;
        const QString file = dir.filePath(QStringLiteral("continued%1.json").arg(continuedMidTrip));
        writeBytes(file, moment.file);
        int taken = 0;
        Kept b(file, [&](FakeServices& fx) {
            fx.queueAnswer(MessageAnswer::Yes);
            script(fx, trip, taken, copy->move->then);
        });
        QVERIFY(b.continued);
        countChaseMoves(b.game(), taken);
        b.fx.messages.clear();
        b.resume();
        QCOMPARE(readBytes(file), played->end);
        // The continued game shows what the uninterrupted one showed from
        // that moment on, and nothing the player had seen before it.
        QCOMPARE(b.fx.messageTexts(), played->messages.mid(moment.messagesShown));
    }
    // A copy as the trip is taken, and one after each decision.
    QCOMPARE(continuedMidTrip, 1 + played->decisions);
    QVERIFY(played->decisions >= (trip.chaseMoves.isEmpty() ? int(trip.answers.size()) : 3));
}

// A record that the chase window does not allow (a hand-edited file: the
// police cannot be stood up to) is dropped where it goes wrong, and the trip
// plays on, live.
void tst_resume::aRecordTheChaseDoesNotAllowPlaysOnLive()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("SavedGame.json"));
    quint64 key = 1;
    for (GameState probeState;; ++key) {
        probeState.HasStolen = true;
        FakeServices probe;
        probe.SeedDrawsFrom(key);
        probe.Reseed();
        if (EventOfRoll(int(std::floor(probe.Random01() * kDailyRollSides)), probeState) == DailyEvent::Police)
            break;
    }
    {
        Kept first(file);
        first.state.HasStolen = true;
        first.game().borrow(1000);
        first.rest();
    }
    SavedGame kept = *onDisk(file);
    kept.move = SavedGame::MoveUnderWay{{Kind::Trip, int(Store::Safeway), std::nullopt}, key, {}};
    kept.move->then.resize(2);
    kept.move->then[0].chase = Game::Move{Kind::Stay, 0, std::nullopt};
    kept.move->then[1].chase = Game::Move{Kind::Run, 0, std::nullopt};
    QVERIFY(kept.writeFile(file));

    bool chaseShown = false;
    Kept k(file, [&](FakeServices& fx) {
        fx.queueAnswer(MessageAnswer::Yes);
        fx.onModal("frmPolice", [&chaseShown](QDialog& d) {
            chaseShown = true;
            int none = 0;
            playTheChase(d, {}, none);
        });
    });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("went its own way")));
    k.resume();
    QVERIFY(chaseShown);
    QCOMPARE(k.main->Day, qint16(2));
    QVERIFY(*onDisk(file) == k.now());
}

// Asked to end in the instant between the window showing and the kept move
// being taken up: the move stays on record.
void tst_resume::endingBeforeTheKeptMoveIsTakenUpKeepsIt()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("SavedGame.json"));
    {
        Kept first(file);
        first.game().borrow(1000);
        first.rest();
    }
    SavedGame kept = *onDisk(file);
    kept.move = SavedGame::MoveUnderWay{{Kind::Trip, int(Store::IGA), std::nullopt}, 42, {}};
    QVERIFY(kept.writeFile(file));
    {
        Kept second(file, [](FakeServices& fx) { fx.queueAnswer(MessageAnswer::Yes); });
        QVERIFY(second.continued);
        second.keeper->keepBeforeEnding();
        second.main->close();
    }
    QVERIFY(*onDisk(file) == kept);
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
    GameState probeState;
    trip.before(probeState);

    // The first key that brings the police, at least three shots and no death.
    QByteArray atTheSecondShot;
    QStringList told;
    QByteArray end;
    for (quint64 key = 1; key < 5000 && told.isEmpty(); ++key) {
        FakeServices probe;
        probe.SeedDrawsFrom(key);
        probe.Reseed();
        if (EventOfRoll(int(std::floor(probe.Random01() * kDailyRollSides)), probeState) != DailyEvent::Police)
            continue;
        Kept a(dir.filePath(QStringLiteral("uninterrupted%1.json").arg(key)));
        a.game().borrow(1000);
        a.rest();
        int taken = 0;
        countChaseMoves(a.game(), taken);
        script(a.fx, trip, taken);
        trip.before(a.state);
        a.game().resume(a.game().scene());
        a.fx.queueDrawKey(key);
        int shots = 0;
        QByteArray killed;
        connect(&a.game(), &Game::happened, this, [&](const Happening& h) {
            if (std::holds_alternative<Happened::Shot>(h.what) && ++shots == 2)
                killed = readBytes(a.file);
        });
        try {
            a.travel(Store::Maxi);
        } catch (const ProgramEnded&) {
            continue;
        }
        if (shots < 3)
            continue;
        atTheSecondShot = killed;
        told = a.journal().lines();
        end = readBytes(a.file);
    }
    QVERIFY(!told.isEmpty());
    QCOMPARE(told.filter(QStringLiteral("Drove from Coles to Maxi")).size(), 1);
    const QStringList shots = told.filter(QRegularExpression(QStringLiteral("^Day 2: \"")));
    QVERIFY(shots.size() >= 3);

    const std::optional<SavedGame> copy = SavedGame::fromJson(atTheSecondShot);
    QVERIFY(copy && copy->move && !copy->move->then.isEmpty());
    const QString file = dir.filePath(QStringLiteral("continued.json"));
    writeBytes(file, atTheSecondShot);
    int taken = 0;
    Kept b(file, [&](FakeServices& fx) {
        fx.queueAnswer(MessageAnswer::Yes);
        script(fx, trip, taken, copy->move->then);
    });
    QVERIFY(b.continued);
    countChaseMoves(b.game(), taken);
    // The journal as the trip began, the new game the window laid out gone.
    const QStringList beforeTheTrip = told.mid(0, told.indexOf(QRegularExpression(QStringLiteral("Day 2: Drove.*"))));
    QVERIFY(beforeTheTrip.last().startsWith(QStringLiteral("Day 1: Borrowed 1,000")));
    QCOMPARE(b.journal().lines(), beforeTheTrip);
    b.resume();
    QCOMPARE(b.journal().lines(), told);
    QCOMPARE(readBytes(file), end);
}

QTEST_MAIN(tst_resume)
#include "tst_resume.moc"
