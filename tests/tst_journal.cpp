// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The journal of the game: what the rules did, in order, with its figures,
// from games played by the rules alone, and a new game starting it afresh.
// Qt Core alone; the journal's window is tested with the views.
#include <QtTest>
#include <functional>

#include "HeadlessGame.h"
#include "core/Journal.h"

using Action = std::function<void(HeadlessGame&)>;
Q_DECLARE_METATYPE(Action)

class tst_journal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyShotOfAPoliceFightIsTold();
    void eachEventOfTheDayIsTold_data();
    void eachEventOfTheDayIsTold();
    void tradesAndServicesAreToldWithTheirFigures_data();
    void tradesAndServicesAreToldWithTheirFigures();
};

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

QTEST_GUILESS_MAIN(tst_journal)
#include "tst_journal.moc"
