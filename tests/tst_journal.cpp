// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The journal of the game: what the rules did, in order, with its figures,
// from a played game on the real main window and from plain games; its
// window; and a new game starting it afresh.
#include <QAction>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeView>
#include <QtTest>
#include <functional>

#include "HeadlessGame.h"
#include "TestGame.h"
#include "core/Journal.h"

using Action = std::function<void(HeadlessGame&)>;
Q_DECLARE_METATYPE(Action)

namespace {

Journal& journalOf(TestGame& g)
{
    return *g.main->findChild<Journal*>(QStringLiteral("journal"));
}

void trade(TestGame& g, const QString& window, const QString& quantity)
{
    g.fx.onModal(window, [&](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("txtQty"))->setText(quantity);
        d.findChild<QPushButton*>(QStringLiteral("cmd") + window.mid(3))->click();
    });
    g.click(QStringLiteral("cmd") + window.mid(3));
}

// A new game whose prices are all drawn from `r`, with no news.
void newGame(TestGame& g, double r)
{
    for (int i = 0; i < kFoodCount; ++i)
        g.fx.queueRandom(r);
    g.fx.queueRandom(0.0);
    g.main->mnuNew_Click();
}

// Whether the journal window shows its last row.
bool lastRowInView(QTreeView& view)
{
    const QModelIndex last = view.model()->index(view.model()->rowCount() - 1, Journal::WhatColumn);
    const QRect shown = view.visualRect(last);
    return shown.isValid() && view.viewport()->rect().contains(shown.center());
}

} // namespace

class tst_journal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void aPlayedGameIsToldInOrder();
    void everyShotOfAPoliceFightIsTold();
    void eachEventOfTheDayIsTold_data();
    void eachEventOfTheDayIsTold();
    void tradesAndServicesAreToldWithTheirFigures_data();
    void tradesAndServicesAreToldWithTheirFigures();
    void theWindowShowsTheNewestLine();
};

// A purchase, a sale, a loan, a trip with a manager chase and price news, and
// a sale at a profit, played through the real windows.
void tst_journal::aPlayedGameIsToldInOrder()
{
    TestGame g;
    newGame(g, 0.5);
    g.selectFood(1);
    trade(g, QStringLiteral("frmBuy"), QStringLiteral("10"));
    trade(g, QStringLiteral("frmSell"), QStringLiteral("4"));
    g.fx.onModal(QStringLiteral("frmFinances"), [&](QDialog& d) {
        g.fx.queueText(QStringLiteral("1000"));
        d.findChild<QPushButton*>(QStringLiteral("cmdLoan"))->click();
        d.reject();
    });
    g.click(QStringLiteral("cmdFinances"));

    // The trip: the manager's roll, then his chainsaw hits for 12 and the
    // player gets away at the second run; then the prices, with a jump on Butter.
    g.fx.queueRandom((9 + 0.5) / 70);
    g.fx.queueRandom({0.25, 2.5 / 7, 11.5 / 15});
    g.fx.queueRandom({0.25, 1.5 / 7, 0.99});
    g.fx.queueRandom(0.9);
    for (int i = 2; i <= kFoodCount; ++i)
        g.fx.queueRandom(0.5);
    g.fx.queueRandom({1.5 / 6, 3.5 / 17});
    g.fx.onModal(QStringLiteral("frmManager"), [](QDialog& d) {
        d.findChild<QPushButton*>(QStringLiteral("cmdRun"))->click();
        d.findChild<QPushButton*>(QStringLiteral("cmdRun"))->click();
    });
    g.click(QStringLiteral("cmdMaxi"));
    trade(g, QStringLiteral("frmSell"), QStringLiteral("6"));

    QCOMPARE(journalOf(g).lines(),
             (QStringList{
                 "Day 1: A new game in Coles with 1,000 in cash and a debt of 3,000",
                 "Day 1: Bought 10 Apricots at 72 each: 720",
                 "Day 1: Sold 4 Apricots at 72 each: 288, no profit on the 72 paid each",
                 "Day 1: Borrowed 1,000: the debt is now 4,000",
                 "Day 2: Drove from Coles to Maxi: interest 600, the debt is now 4,600",
                 "Day 2: The manager chases you from the supermarket",
                 "Day 2: You run",
                 "Day 2: \"The chainsaw got you!\" -12 health, 88 left",
                 "Day 2: You run",
                 "Day 2: \"You lost him behind a parked car!\"",
                 "Day 2: News: the price of Butter jumped from 308 to 1,540",
                 "Day 2: Sold 6 Apricots at 129 each: 774, a profit of 342 on the 72 paid each",
             }));
    // The game itself played as it always does.
    QCOMPARE(g.state.Health, qint16(88));
    QCOMPARE(g.state.FoodPrices[4], 1540);
    QCOMPARE(g.fx.pendingRandoms(), 0);

    // A new game starts the journal afresh.
    newGame(g, 0.5);
    QCOMPARE(journalOf(g).lines(), QStringList{"Day 1: A new game in Coles with 1,000 in cash and a debt of 3,000"});
}

// Each shot of a fight with the police, the cops' too, with its damage; the
// last kill pays the reward.
void tst_journal::everyShotOfAPoliceFightIsTold()
{
    HeadlessGame g;
    Journal& journal = g.game.journal();
    g.newGame();
    g.state.HasStolen = true;
    g.state.WeaponOwned[2] = true;
    QStringList told;
    QObject::connect(&g.game, &Game::chaseAnnounced, [&](const QString& text, const QString&, bool) { told << text; });
    QObject::connect(&g.game, &Game::copsChanged, [&](qint16 cops) { told << QString::number(cops) + " cops"; });
    g.onChase = [](Game& game) {
        game.chaseMove(Game::ChaseMove::Fight, 2);
        game.chaseMove(Game::ChaseMove::Fight, 2);
    };
    // Two cops; a hit (reward drawn, 101), the cops hit back for 15; a hit
    // (reward 181) that ends the chase.
    g.travel(Store::Safeway, 1, HeadlessGame::every(0.5), {}, {0.15, 0.75, 0.5, 0.1, 14.5 / 20, 0.75, 0.9});

    QCOMPARE(journal.lines(),
             (QStringList{
                 "Day 1: A new game in Coles with 1,000 in cash and a debt of 3,000",
                 "Day 2: Drove from Coles to Safeway: interest 450, the debt is now 3,450",
                 "Day 2: Police chase: 2 cops after you",
                 "Day 2: You fire the Magnum",
                 "Day 2: \"You killed one!\"",
                 "Day 2: 1 cop left",
                 "Day 2: \"One cop took a shot and got you!\" -15 health, 85 left",
                 "Day 2: You fire the Magnum",
                 "Day 2: \"You killed one!\"",
                 "Day 2: Won the chase: 181 from the cops",
             }));
    QCOMPARE(told, (QStringList{"You killed one!", "1 cops", "One cop took a shot and got you!", "You killed one!"}));
    QCOMPARE(g.state.Health, qint16(85));
    QCOMPARE(g.state.Cash, 1181.0);
}

void tst_journal::eachEventOfTheDayIsTold_data()
{
    QTest::addColumn<int>("roll");
    QTest::addColumn<double>("cash");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("told");
    QTest::addRow("muggers take a third") << 30 << 1000.0 << 200 << false << "Mugged: lost 333";
    QTest::addRow("a fine for a bike") << 53 << 1000.0 << 200 << false << "Fined 100 for a bike you did not steal";
    QTest::addRow("chocolates") << 13 << 1000.0 << 200 << false << "Found 10 Chocolates for nothing";
    QTest::addRow("a bigger truck bought")
        << 18 << 300000.0 << 200 << true << "Offered a truck for 400 items at 200,000: bought it";
    QTest::addRow("a bigger truck turned down")
        << 18 << 300000.0 << 200 << false << "Offered a truck for 400 items at 200,000: turned it down";
    QTest::addRow("the biggest truck") << 41 << 600000.0 << 400 << true
                                       << "Offered a truck for 600 items at 500,000: bought it";
}

void tst_journal::eachEventOfTheDayIsTold()
{
    QFETCH(int, roll);
    QFETCH(double, cash);
    QFETCH(int, capacity);
    QFETCH(bool, yes);
    QFETCH(QString, told);
    HeadlessGame g;
    Journal& journal = g.game.journal();
    g.newGame();
    g.state.Cash = cash;
    g.state.Capacity = qint16(capacity);
    g.state.FreeSpace = qint16(capacity);
    g.fx.queueAnswer(yes ? MessageAnswer::Yes : MessageAnswer::No);
    g.travel(Store::IGA, roll);
    QCOMPARE(journal.lines(),
             (QStringList{"Day 1: A new game in Coles with 1,000 in cash and a debt of 3,000",
                          "Day 2: Drove from Coles to IGA: interest 450, the debt is now 3,450", "Day 2: " + told}));
}

void tst_journal::tradesAndServicesAreToldWithTheirFigures_data()
{
    QTest::addColumn<Action>("act");
    QTest::addColumn<QString>("told");
    QTest::addRow("a sale at a loss") << Action([](HeadlessGame& g) {
        g.state.FoodQty[1] = 10;
        g.state.FoodCost[1] = 100.5;
        g.state.ItemsHeld = 10;
        g.game.sell(1, 10);
    }) << "Sold 10 Apricots at 72 each: 720, a loss of 285 on the 100 paid each";
    QTest::addRow("a theft that works") << Action([](HeadlessGame& g) {
        g.queueDraw(2, 5);
        g.game.steal(3, 5);
    }) << "Stole 5 Bread and got away";
    QTest::addRow("a theft that is fined") << Action([](HeadlessGame& g) {
        g.queueDraw(1, 5);
        g.game.steal(3, 5);
    }) << "Caught stealing 5 Bread: fined 900";
    QTest::addRow("a third catch") << Action([](HeadlessGame& g) {
        g.state.StealCount = 2;
        g.queueDraw(4, 5);
        // Asked whether to play again, the player says no.
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, g.game.steal(3, 5));
    }) << "Caught stealing 5 Bread a third time: arrested";
    QTest::addRow("a payment") << Action([](HeadlessGame& g) { g.game.pay(500.9); })
                               << "Paid back 500: the debt is now 2,500";
    QTest::addRow("a weapon") << Action([](HeadlessGame& g) {
        g.state.Cash = 100000;
        g.game.buyWeapon(1);
    }) << "Bought a 9mm for 60,000";
    QTest::addRow("the doctor") << Action([](HeadlessGame& g) {
        g.state.Cash = 100000;
        g.state.Health = 90;
        g.game.treat(5);
    }) << "The doctor gave you 5 health for 50,000: health 95";
    QTest::addRow("the bank's warning") << Action([](HeadlessGame& g) {
        g.state.Debit = 3600000;
        g.game.ShowDebit();
    }) << "The bank warned you about the debt of 3,600,000";
}

void tst_journal::tradesAndServicesAreToldWithTheirFigures()
{
    QFETCH(Action, act);
    QFETCH(QString, told);
    HeadlessGame g;
    Journal& journal = g.game.journal();
    g.newGame();
    act(g);
    QCOMPARE(journal.rowCount(), 2);
    QCOMPARE(journal.line(1), "Day 1: " + told);
}

void tst_journal::theWindowShowsTheNewestLine()
{
    TestGame g;
    newGame(g, 0.5);
    g.main->findChild<QAction*>(QStringLiteral("mnuJournal"))->trigger();
    auto* window = g.main->findChild<QDialog*>(QStringLiteral("frmJournal"));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    auto* view = window->findChild<QTreeView*>(QStringLiteral("lvJournal"));
    QCOMPARE(view->model(), &journalOf(g));
    QCOMPARE(view->model()->index(0, Journal::DayColumn).data().toString(), QStringLiteral("Day 1"));
    QVERIFY(view->model()->index(0, Journal::DayColumn).data(Journal::DayOpensRole).toBool());

    // Many quiet trips later the newest line is in view, each day's first
    // row carrying its day.
    for (int day = 2; day <= 30; ++day) {
        g.fx.queueRandom(0.0);
        for (int i = 0; i <= kFoodCount; ++i)
            g.fx.queueRandom(i < kFoodCount ? 0.5 : 0.0);
        g.click(day % 2 ? QStringLiteral("cmdColes") : QStringLiteral("cmdMaxi"));
    }
    QCOMPARE(view->model()->rowCount(), 30);
    QCOMPARE(view->model()->index(29, Journal::DayColumn).data().toString(), QStringLiteral("Day 30"));
    QCOMPARE(view->model()->index(29, Journal::DayColumn).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Day 30"));
    QTRY_VERIFY(lastRowInView(*view));
    QVERIFY(view->verticalScrollBar()->value() > 0);

    // The menu command brings the one window forward.
    g.main->findChild<QAction*>(QStringLiteral("mnuJournal"))->trigger();
    QCOMPARE(g.main->findChildren<QDialog*>(QStringLiteral("frmJournal")).size(), 1);
    window->close();
    QTRY_VERIFY(!g.main->findChild<QDialog*>(QStringLiteral("frmJournal")));
}

QTEST_MAIN(tst_journal)
#include "tst_journal.moc"
