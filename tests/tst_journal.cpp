// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The journal of the game: what the rules did, in order, with its figures,
// from games played by the rules alone, and a new game starting it afresh.
// Qt Core alone; the journal's window is tested with the views.
#include <QtTest>
#include <functional>

#include "HeadlessGame.h"
#include "core/GameSummary.h"
#include "core/Journal.h"

using Action = std::function<void(HeadlessGame&)>;
// Qt Test keeps table cells in a QVariant, so the function type must be known to the meta-type
// system before addColumn and QFETCH can carry it. The "act" and "end" columns below rely on this.
Q_DECLARE_METATYPE(Action)

class tst_journal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyShotOfAPoliceFightIsTold();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs the test once
    // for each row added there, so the two names must change together.
    void eachEventOfTheDayIsTold_data();
    void eachEventOfTheDayIsTold();
    void tradesAndServicesAreToldWithTheirFigures_data();
    void tradesAndServicesAreToldWithTheirFigures();
    void aGameIsSummedUpFromItsJournal_data();
    void aGameIsSummedUpFromItsJournal();
    void theEndedGameStaysUntilTheNextGamesFirstMove_data();
    void theEndedGameStaysUntilTheNextGamesFirstMove();
};

// Each shot of a fight with the police, the cops' too, with its damage; the
// last kill pays the reward.
void tst_journal::everyShotOfAPoliceFightIsTold()
{
    HeadlessGame g;
    // The reference is taken before the new game and read after it, so a new game has to refill
    // this same journal, not put another in its place.
    Journal& journal = g.game.journal();
    g.newGame();
    g.state.HasStolen = true;
    g.state.WeaponOwned[2] = true;
    QStringList told;
    // Connected after newGame, so the list holds what the trip and its chase announce and nothing
    // from the start of the game.
    QObject::connect(&g.game, &Game::chaseAnnounced, [&](const QString& text, const QString&, bool) { told << text; });
    QObject::connect(&g.game, &Game::copsChanged, [&](qint16 cops) { told << QString::number(cops) + " cops"; });
    // The chase is played out inside travel, so the answers to it must be in place before the
    // trip. Two shots are fired, one for each cop, with weapon 2, the one marked as owned above.
    g.onChase = [](Game& game) {
        game.chaseMove(Game::ChaseMove::Fight, 2);
        game.chaseMove(Game::ChaseMove::Fight, 2);
    };
    // Two cops; a hit (reward drawn, 101), the cops hit back for 15; a hit
    // (reward 181) that ends the chase.
    g.travel(Store::Safeway, 1, HeadlessGame::every(0.5), {}, {0.15, 0.75, 0.5, 0.1, 14.5 / 20, 0.75, 0.9});

    // The whole list is compared, so an extra, missing or reordered line fails. The interest is
    // 15% of 3,000, which is 450 and makes the debt 3,450.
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
    // The signals say less than the journal: the count of cops comes after the first kill alone,
    // with no "2 cops" at the start and no "0 cops" at the end.
    QCOMPARE(told, (QStringList{"You killed one!", "1 cops", "One cop took a shot and got you!", "You killed one!"}));
    QCOMPARE(g.state.Health, qint16(85));
    // 1,000 to start with plus the 181 of the last kill. The 101 drawn at the first kill is not
    // paid, since a cop was still standing.
    QCOMPARE(g.state.Cash, 1181.0);
}

void tst_journal::eachEventOfTheDayIsTold_data()
{
    // The number handed to travel that picks the event of the day. Cash and capacity are set as
    // well because the same roll can depend on them.
    QTest::addColumn<int>("roll");
    QTest::addColumn<double>("cash");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("told");
    // A third of 1,000 is 333.33; the journal tells it in whole dollars.
    QTest::addRow("muggers take a third") << 30 << 1000.0 << 200 << false << "Mugged: lost 333";
    QTest::addRow("a fine for a bike") << 53 << 1000.0 << 200 << false << "Fined 100 for a bike you did not steal";
    QTest::addRow("chocolates") << 13 << 1000.0 << 200 << false << "Found 10 Chocolates for nothing";
    QTest::addRow("a bigger truck bought")
        << 18 << 300000.0 << 200 << true << "Offered a truck for 400 items at 200,000: bought it";
    // The same offer as the row above with the other answer: offer and answer share one line, so a
    // refusal is told too.
    QTest::addRow("a bigger truck turned down")
        << 18 << 300000.0 << 200 << false << "Offered a truck for 400 items at 200,000: turned it down";
    // Starts from the 400 truck, so the offer is the next size up, and the cash has to cover
    // 500,000 for the yes to count.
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
    // Set after newGame, which deals out its own 1,000. The first journal line still says 1,000
    // for that reason, whatever cash the row asks for.
    g.state.Cash = cash;
    g.state.Capacity = qint16(capacity);
    // Free space equal to the capacity means an empty truck, which leaves room for goods that are
    // found.
    g.state.FreeSpace = qint16(capacity);
    // Queued before the trip, because the question is asked and answered while travel runs.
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
        // Ten units at 100.5 cost 1,005 and bring 720, a loss of 285. The loss is worked out from
        // the exact average, while the line shows that average without its fraction, as 100.
        g.state.FoodCost[1] = 100.5;
        g.state.ItemsHeld = 10;
        g.game.sell(1, 10);
    }) << "Sold 10 Apricots at 72 each: 720, a loss of 285 on the 100 paid each";
    QTest::addRow("a theft that works") << Action([](HeadlessGame& g) {
        // The draw settles the theft, so it has to be queued before steal asks for it: 2 gets away
        // here, 1 in the next row is caught.
        g.queueDraw(2, 5);
        g.game.steal(3, 5);
    }) << "Stole 5 Bread and got away";
    QTest::addRow("a theft that is fined") << Action([](HeadlessGame& g) {
        g.queueDraw(1, 5);
        g.game.steal(3, 5);
    }) << "Caught stealing 5 Bread: fined 900";
    QTest::addRow("a third catch") << Action([](HeadlessGame& g) {
        // Two earlier catches make this one the third, which ends the game with an arrest where
        // the row above ends with a fine.
        g.state.StealCount = 2;
        g.queueDraw(4, 5);
        // Asked whether to play again, the player says no.
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, g.game.steal(3, 5));
    }) << "Caught stealing 5 Bread a third time: arrested";
    // The fraction of the payment is dropped: 500.9 pays 500, and 3,000 less 500 leaves 2,500. It
    // is still day 1, so no interest has been added.
    QTest::addRow("a payment") << Action([](HeadlessGame& g) { g.game.pay(500.9); })
                               << "Paid back 500: the debt is now 2,500";
    QTest::addRow("a weapon") << Action([](HeadlessGame& g) {
        g.state.Cash = 100000;
        g.game.buyWeapon(1);
    }) << "Bought a 9mm for 60,000";
    QTest::addRow("the doctor") << Action([](HeadlessGame& g) {
        // The 1,000 of a new game would not cover 5 health at 10,000 each.
        g.state.Cash = 100000;
        g.state.Health = 90;
        g.game.treat(5);
    }) << "The doctor gave you 5 health for 50,000: health 95";
    QTest::addRow("the bank's warning") << Action([](HeadlessGame& g) {
        // High enough for a warning and below the debt that ends the game: the bankruptcy row
        // further down calls the same ShowDebit with 4,000,001.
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

using Entries = std::vector<Journal::Entry>;
Q_DECLARE_METATYPE(Entries)

namespace {

// Wraps one happening as a journal entry of the given day. The happening holds a variant in its
// own member `what`, which is why the test below reads `e.what.what`.
Journal::Entry on(qint16 day, Happening what)
{
    return {day, std::move(what)};
}

// The last argument is the average paid for a unit; 0 stands for stolen goods. The gain expected
// in the rows is quantity times (price - averagePaid).
Journal::Entry sale(int food, double quantity, qint32 price, double averagePaid)
{
    return on(3, {Happened::Sale{food, quantity, price, averagePaid}});
}

Journal::Entry chaseMove(Happened::ChaseMove::Move how)
{
    return on(4, {Happened::ChaseMove{how, how == Happened::ChaseMove::Move::Fight ? 1 : 0}});
}

// The text and the damage are the same for every shot; what the rows vary is the health left after
// it. A health of 0 means the player died.
Journal::Entry shot(qint16 health)
{
    return on(4, {Happened::Shot{QStringLiteral("bang"), 10, health}});
}

const Journal::Entry kPoliceChase = on(4, {Happened::ChaseBegins{true, 2}});
const Journal::Entry kManagerChase = on(4, {Happened::ChaseBegins{false, 0}});
// A trip on the following day, used to put an end to a chase that came before it.
const Journal::Entry kNextTrip = on(5, {Happened::Trip{Store::Coles, Store::IGA, 10, 100}});
const Journal::Entry kPriceNews = on(4, {Happened::PriceNews{2, 40, 200}});

} // namespace

// The best and the worst sale (gain: units times the price over the average
// paid) and how each chase ended, from the journal alone; the money and the
// days from the state as it stands.
void tst_journal::aGameIsSummedUpFromItsJournal_data()
{
    using Move = Happened::ChaseMove::Move;
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<int>("sales");
    // The best and the worst sale's food and gain (food 0: none).
    QTest::addColumn<int>("bestFood");
    QTest::addColumn<double>("bestGain");
    QTest::addColumn<int>("worstFood");
    QTest::addColumn<double>("worstGain");
    // Every chase met is counted here, so a chase that kills the player makes this larger than won
    // and escaped together.
    QTest::addColumn<int>("chases");
    QTest::addColumn<int>("won");
    QTest::addColumn<int>("escaped");

    QTest::addRow("nothing done") << Entries{} << 0 << 0 << 0.0 << 0 << 0.0 << 0 << 0 << 0;
    // 10 x (120 - 100) = 200. A lone sale fills the best and leaves the worst empty, which the
    // table writes as food 0.
    QTest::addRow("one sale is the best, and no worst")
        << Entries{sale(1, 10, 120, 100)} << 1 << 1 << 200.0 << 0 << 0.0 << 0 << 0 << 0;
    // The gains are 200, -650 and 100. The third sale moves the most units and is still neither
    // best nor worst, since the total gain decides.
    QTest::addRow("a gain and a loss") << Entries{sale(1, 10, 120, 100), sale(4, 5, 300, 430), sale(2, 100, 41, 40)}
                                       << 3 << 1 << 200.0 << 4 << -650.0 << 0 << 0 << 0;
    QTest::addRow("stolen units cost nothing")
        << Entries{sale(3, 5, 70, 0), sale(1, 1, 99, 100)} << 2 << 3 << 350.0 << 1 << -1.0 << 0 << 0 << 0;
    // The gains are 2 x 10, 4 x 5 and 1 x 20, all 20. A later sale must be strictly better or
    // worse to take the place, so food 1 stays as both.
    QTest::addRow("the first of equal sales stands")
        << Entries{sale(1, 2, 110, 100), sale(2, 4, 45, 40), sale(3, 1, 80, 60)} << 3 << 1 << 20.0 << 1 << 20.0 << 0
        << 0 << 0;
    // Two runs in one chase count as one escape. The price news falls on the same day as the chase
    // and must not change how it ended.
    QTest::addRow("police run away from")
        << Entries{kPoliceChase, chaseMove(Move::Run), shot(90), chaseMove(Move::Run), shot(90), kPriceNews} << 0 << 0
        << 0.0 << 0 << 0.0 << 1 << 0 << 1;
    QTest::addRow("police shot down to the last cop")
        << Entries{kPoliceChase, chaseMove(Move::Fight), shot(100), on(4, {Happened::CopsLeft{1}}),
                   shot(85),     chaseMove(Move::Fight), shot(85),  on(4, {Happened::Reward{181}}),
                   kNextTrip}
        << 0 << 0 << 0.0 << 0 << 0.0 << 1 << 1 << 0;
    // No trip follows, so the chase has to be settled when the entries run out. The last move was
    // a fight and the player lives, which makes it won.
    QTest::addRow("the manager shot, at the journal's end")
        << Entries{kManagerChase, chaseMove(Move::Fight), shot(100)} << 0 << 0 << 0.0 << 0 << 0.0 << 1 << 1 << 0;
    // The player neither ran nor fought, yet being let off counts as an escape.
    QTest::addRow("the manager lets an empty truck off")
        << Entries{kManagerChase, chaseMove(Move::Stay), on(4, {Happened::LetOff{}}), kNextTrip} << 0 << 0 << 0.0 << 0
        << 0.0 << 1 << 0 << 1;
    // The last move decides: the fight did not end the chase and the run did, so it is escaped and
    // not won.
    QTest::addRow("a fight lost, then a run")
        << Entries{kManagerChase, chaseMove(Move::Fight), shot(100), chaseMove(Move::Run), shot(92), kNextTrip} << 0
        << 0 << 0.0 << 0 << 0.0 << 1 << 0 << 1;
    // The last move is a fight, which would otherwise count as won; the health of 0 overrides it.
    QTest::addRow("killed in a chase: met, neither won nor escaped")
        << Entries{kManagerChase, chaseMove(Move::Stay), shot(40), chaseMove(Move::Fight), shot(0)} << 0 << 0 << 0.0
        << 0 << 0.0 << 1 << 0 << 0;
    // The first chase is run from and the second fought, so a move credited to the wrong chase
    // would upset the counts. The sales gain 50 and 10 x (30 - 40) = -100.
    QTest::addRow("two chases, one after the other, and sales around them")
        << Entries{sale(1, 1, 150, 100),   kPoliceChase, chaseMove(Move::Run), kNextTrip, kManagerChase,
                   chaseMove(Move::Fight), kNextTrip,    sale(2, 10, 30, 40)}
        << 2 << 1 << 50.0 << 2 << -100.0 << 2 << 1 << 1;
}

void tst_journal::aGameIsSummedUpFromItsJournal()
{
    QFETCH(Entries, entries);
    QFETCH(int, sales);
    QFETCH(int, bestFood);
    QFETCH(double, bestGain);
    QFETCH(int, worstFood);
    QFETCH(double, worstGain);
    QFETCH(int, chases);
    QFETCH(int, won);
    QFETCH(int, escaped);
    GameState state;
    state.Cash = 12500;
    state.Debit = 20000;
    Journal journal;
    // Puts the row's entries straight into the journal, so no rules are played and the summary can
    // draw on nothing but these entries and the state.
    journal.restore(entries);
    const GameSummary summary = SummariseGame(journal, state, 17);

    QCOMPARE(summary.cash, 12500.0);
    QCOMPARE(summary.debt, 20000);
    // Cash less debt, 12,500 - 20,000, so the worth can be negative.
    QCOMPARE(summary.worth, -7500.0);
    // The day is the one passed in; the entries themselves lie on days 3 to 5.
    QCOMPARE(summary.days, qint16(17));
    QCOMPARE(summary.sales, sales);
    // Food numbers start at 1, so 0 is free to stand for "no sale" on both sides of the
    // comparison.
    QCOMPARE(summary.best ? summary.best->food : 0, bestFood);
    QCOMPARE(summary.best ? summary.best->gain : 0.0, bestGain);
    QCOMPARE(summary.worst ? summary.worst->food : 0, worstFood);
    QCOMPARE(summary.worst ? summary.worst->gain : 0.0, worstGain);
    QCOMPARE(summary.chases, chases);
    QCOMPARE(summary.chasesWon, won);
    QCOMPARE(summary.chasesEscaped, escaped);
    if (summary.best) {
        // Looks the sale up by its food, which works because no row sells the same food twice. The
        // search cannot run off the end: the comparison of bestFood above has already returned if
        // the foods differ.
        const Happened::Sale& best =
            std::get<Happened::Sale>(std::find_if(entries.begin(), entries.end(), [&](const Journal::Entry& e) {
                                         const auto* s = std::get_if<Happened::Sale>(&e.what.what);
                                         return s && s->food == bestFood;
                                     })->what.what);
        QCOMPARE(summary.best->boughtAt, best.averagePaid);
        QCOMPARE(summary.best->soldAt, best.price);
        QCOMPARE(summary.best->quantity, best.quantity);
    }
}

// Every way a game ends leaves its summary, with the figures at its end,
// until the next game's first move; a new game alone does not take it away.
void tst_journal::theEndedGameStaysUntilTheNextGamesFirstMove_data()
{
    QTest::addColumn<Action>("end");
    QTest::addColumn<qint16>("days");
    QTest::addColumn<double>("cash");
    QTest::addRow("the last day's trip") << Action([](HeadlessGame& g) {
        // On the last day the trip ends the game instead of starting another day, so the cash
        // stays at 2,500. The new game is then started by hand, unlike in the two rows below.
        g.game.dayVariable() = kLastDay;
        g.state.Cash = 2500;
        g.game.travelTo(Store::IGA);
        QVERIFY(g.game.isOver());
        g.newGame();
    }) << qint16(kLastDay) << 2500.0;
    QTest::addRow("death") << Action([](HeadlessGame& g) {
        g.game.dayVariable() = 12;
        g.state.Cash = 700;
        // The yes is the answer to playing again, so a new game starts inside Dead itself. Its
        // answer and its market prices must both be queued beforehand.
        g.fx.queueAnswer(MessageAnswer::Yes);
        g.queuePrices(HeadlessGame::every(0.5));
        g.game.Dead();
    }) << qint16(12) << 700.0;
    QTest::addRow("bankruptcy") << Action([](HeadlessGame& g) {
        g.game.dayVariable() = 8;
        g.state.Cash = 10;
        // Just past 4,000,000, where ShowDebit ends the game and asks about another.
        g.state.Debit = 4000001;
        g.fx.queueAnswer(MessageAnswer::Yes);
        g.queuePrices(HeadlessGame::every(0.5));
        g.game.ShowDebit();
    }) << qint16(8) << 10.0;
}

void tst_journal::theEndedGameStaysUntilTheNextGamesFirstMove()
{
    QFETCH(Action, end);
    QFETCH(qint16, days);
    QFETCH(double, cash);
    HeadlessGame g;
    g.newGame();
    // Starting a game when none has ended leaves no summary.
    QVERIFY(!g.game.endedGame());
    int changes = 0;
    QObject::connect(&g.game, &Game::endedGameChanged, [&] { ++changes; });
    end(g);

    QVERIFY(g.game.endedGame());
    QCOMPARE(g.game.endedGame()->days, days);
    QCOMPARE(g.game.endedGame()->cash, cash);
    // The new game is already running on its first day while the summary keeps the day and cash of
    // the old one, so the summary must be taken before the state is reset.
    QCOMPARE(g.game.day(), kFirstDay);
    QCOMPARE(changes, 1);
    // The new game's first move.
    QVERIFY(g.game.pay(1));
    QVERIFY(!g.game.endedGame());
    // One signal when the summary appears and one when it goes. The new game started in between
    // sends none.
    QCOMPARE(changes, 2);
}

// Runs the tests under a QCoreApplication, so no display or GUI platform is needed.
QTEST_GUILESS_MAIN(tst_journal)
#include "tst_journal.moc"
