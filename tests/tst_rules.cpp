// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The rules on a plain GameState, with no window: the day's roll, the truck's
// bookkeeping, and the game's order of events with a front end that answers
// at once and records what it was asked. Qt Core alone.
#include <QtTest>

#include "HeadlessGame.h"
#include "core/Catalogue.h"
#include "core/DailyEvents.h"
#include "core/Game.h"
#include "core/Journal.h"
#include "core/Rules.h"
#include "core/Truck.h"
#include "scores/HighScoreList.h"

Q_DECLARE_METATYPE(DailyEvent)
Q_DECLARE_METATYPE(Game::Chaser)
Q_DECLARE_METATYPE(Game::Undoable)

namespace {

// A game laid out, its records cleared: quiet trips draw the top price of
// every food.
struct Rules : HeadlessGame {
    Rules()
    {
        // Past the scripted numbers, the platform's own keep coming.
        fx.strictRandom = false;
        newGame();
        fx.clearRecords();
    }

    // A trip on which the day's roll is `roll` and the prices bring no news.
    void travel(int roll) { HeadlessGame::travel(Store::Maxi, roll, every(0.9999999)); }
    qint16 day() const { return game.day(); }
};

// Everything of the game a player could see change, in one line.
QString standing(const Game& game)
{
    const GameState& s = game.state();
    QString text = QStringLiteral("day %1 cash %2 debt %3 health %4 items %5/%6 free %7 sold %8 journal %9 place %10")
                       .arg(game.day())
                       .arg(s.Cash, 0, 'f', 2)
                       .arg(s.Debit)
                       .arg(s.Health)
                       .arg(s.ItemsHeld)
                       .arg(s.Capacity)
                       .arg(s.FreeSpace)
                       .arg(s.HasSold)
                       .arg(game.journal().entries().size())
                       .arg(int(game.place()));
    for (int food = 1; food <= kFoodCount; ++food)
        text +=
            QStringLiteral(" %1:%2@%3/%4").arg(food).arg(s.FoodQty[food]).arg(s.FoodCost[food]).arg(s.FoodPrices[food]);
    for (int weapon = 1; weapon <= kWeaponCount; ++weapon)
        text += s.WeaponOwned[weapon] ? QStringLiteral(" W") : QStringLiteral(" -");
    return text + QStringLiteral(" last: ") + game.journal().lines().value(int(game.journal().entries().size()) - 1);
}

// The actions Undo takes back, each taken at rest on day 1 of a rich game.
enum class Action { Purchase, Sale, Loan, Payment, Weapon, Treatment };

bool act(Game& game, Action action)
{
    switch (action) {
    case Action::Purchase:
        return game.buy(3, 5.0);
    case Action::Sale:
        return game.sell(3, 2.0);
    case Action::Loan:
        return game.borrow(1500);
    case Action::Payment:
        return game.pay(700);
    case Action::Weapon:
        return game.buyWeapon(2) == Game::WeaponPurchase::Bought;
    case Action::Treatment:
        return game.treat(4.0);
    }
    return false;
}

GameState withEverythingAllowed(qint16 capacity)
{
    GameState s;
    s.Cash = 600000;
    s.Capacity = capacity;
    s.FreeSpace = capacity;
    s.HasSold = true;
    s.HasFought = true;
    return s;
}

} // namespace

Q_DECLARE_METATYPE(Action)

class tst_rules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachRollBringsItsEvent_data();
    void eachRollBringsItsEvent();
    void theRollTableHasItsOdds();
    void truckKeepsTheAverageAndTheCounts_data();
    void truckKeepsTheAverageAndTheCounts();
    void aTripHearsTheBankThenTheDayThenThePrices();
    void theBankAsksUntilTheDebtIsPaid();
    void aBankruptPlayerStartsAgainOrQuits();
    void theEndRanksTheFlooredCash_data();
    void theEndRanksTheFlooredCash();
    void deathIsDealtWithBeforeItIsAnnounced();
    void aPurchaseShowsTheCashBeforeTheTruck();
    void everyWeaponHitsWithItsOdds_data();
    void everyWeaponHitsWithItsOdds();
    void aWaitingGameTakesOnlyItsAnswer();
    void aTripWaitsForItsChaseAndGoesOnAfter();
    void decisionsAreTakenWhereTheyFit();
    void undoTakesBackWhatDrewNothing_data();
    void undoTakesBackWhatDrewNothing();
    void nothingBeforeADrawIsTakenBack_data();
    void nothingBeforeADrawIsTakenBack();
    void aGameLeftForANewOneComesBackUntilTheFirstTrip();
};

void tst_rules::eachRollBringsItsEvent_data()
{
    QTest::addColumn<int>("roll");
    QTest::addColumn<double>("cash");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("chocolates");
    QTest::addColumn<int>("freeSpace");
    QTest::addColumn<bool>("sold");
    QTest::addColumn<bool>("fought");
    QTest::addColumn<bool>("stole");
    QTest::addColumn<DailyEvent>("event");

    QTest::addRow("truck 400 above 200,000")
        << 18 << 200000.01 << 200 << 0 << 200 << false << false << false << DailyEvent::BigTruck;
    QTest::addRow("truck 400 at 200,000")
        << 18 << 200000.0 << 200 << 0 << 200 << false << false << false << DailyEvent::None;
    QTest::addRow("truck 400 already big")
        << 32 << 300000.0 << 400 << 0 << 400 << false << false << false << DailyEvent::None;
    QTest::addRow("truck 600 above 500,000")
        << 41 << 500000.01 << 400 << 0 << 400 << false << false << false << DailyEvent::BiggestTruck;
    QTest::addRow("truck 600 with a small truck")
        << 41 << 900000.0 << 200 << 0 << 200 << false << false << false << DailyEvent::None;
    QTest::addRow("chocolates") << 13 << 0.0 << 200 << 0 << 10 << false << false << false << DailyEvent::Chocolates;
    QTest::addRow("chocolates with 9 free")
        << 13 << 0.0 << 200 << 0 << 9 << false << false << false << DailyEvent::None;
    QTest::addRow("chocolates held") << 13 << 0.0 << 200 << 1 << 199 << false << false << false << DailyEvent::None;
    QTest::addRow("muggers at 10") << 30 << 10.0 << 200 << 0 << 200 << false << false << false << DailyEvent::Muggers;
    QTest::addRow("muggers below 10") << 30 << 9.99 << 200 << 0 << 200 << false << false << false << DailyEvent::None;
    QTest::addRow("bike fine at 10") << 53 << 10.0 << 200 << 0 << 200 << false << false << false
                                     << DailyEvent::BikeFine;
    QTest::addRow("manager after a sale")
        << 68 << 0.0 << 200 << 0 << 200 << true << false << false << DailyEvent::Manager;
    QTest::addRow("manager without one") << 9 << 0.0 << 200 << 0 << 200 << false << true << true << DailyEvent::None;
    QTest::addRow("police after a fight")
        << 1 << 0.0 << 200 << 0 << 200 << false << true << false << DailyEvent::Police;
    QTest::addRow("police after a theft")
        << 59 << 0.0 << 200 << 0 << 200 << false << false << true << DailyEvent::Police;
    QTest::addRow("police for the honest")
        << 59 << 0.0 << 200 << 0 << 200 << true << false << false << DailyEvent::None;
}

void tst_rules::eachRollBringsItsEvent()
{
    QFETCH(int, roll);
    QFETCH(double, cash);
    QFETCH(int, capacity);
    QFETCH(int, chocolates);
    QFETCH(int, freeSpace);
    QFETCH(bool, sold);
    QFETCH(bool, fought);
    QFETCH(bool, stole);
    QFETCH(DailyEvent, event);
    GameState s;
    s.Cash = cash;
    s.Capacity = qint16(capacity);
    s.FoodQty[kChocolates] = qint16(chocolates);
    s.FreeSpace = qint16(freeSpace);
    s.HasSold = sold;
    s.HasFought = fought;
    s.HasStolen = stole;
    QCOMPARE(EventOfRoll(roll, s), event);
}

// Out of 70 rolls: 3 for the first truck, 1 each for chocolates, muggers, the
// second truck and the fine, 9 for the manager, 11 for the police, 43 quiet.
void tst_rules::theRollTableHasItsOdds()
{
    QMap<DailyEvent, int> counts;
    const GameState small = withEverythingAllowed(kSmallTruck);
    const GameState big = withEverythingAllowed(kBigTruck);
    for (int roll = 0; roll < kDailyRollSides; ++roll) {
        const DailyEvent event = EventOfRoll(roll, small);
        ++counts[event == DailyEvent::None ? EventOfRoll(roll, big) : event];
    }
    QCOMPARE(counts.value(DailyEvent::BigTruck), 3);
    QCOMPARE(counts.value(DailyEvent::Chocolates), 1);
    QCOMPARE(counts.value(DailyEvent::Muggers), 1);
    QCOMPARE(counts.value(DailyEvent::BiggestTruck), 1);
    QCOMPARE(counts.value(DailyEvent::BikeFine), 1);
    QCOMPARE(counts.value(DailyEvent::Manager), 9);
    QCOMPARE(counts.value(DailyEvent::Police), 11);
    QCOMPARE(counts.value(DailyEvent::None), 43);
}

void tst_rules::truckKeepsTheAverageAndTheCounts_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<double>("cost");
    QTest::addColumn<double>("loaded");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("unloaded");
    QTest::addColumn<int>("qty");
    QTest::addColumn<double>("average");

    QTest::addRow("first purchase costs its price") << 0 << 99.0 << 3.0 << 70.0 << 0.0 << 3 << 70.0;
    QTest::addRow("old units weigh at their average") << 10 << 50.0 << 30.0 << 70.0 << 0.0 << 40 << 65.0;
    QTest::addRow("stolen units cost nothing") << 10 << 60.0 << 10.0 << 0.0 << 0.0 << 20 << 30.0;
    QTest::addRow("selling keeps the average") << 40 << 65.0 << 0.0 << 0.0 << 15.0 << 25 << 65.0;
    QTest::addRow("an emptied food costs 0") << 4 << 11.0 << 0.0 << 0.0 << 4.0 << 0 << 0.0;
}

void tst_rules::truckKeepsTheAverageAndTheCounts()
{
    QFETCH(int, held);
    QFETCH(double, cost);
    QFETCH(double, loaded);
    QFETCH(double, price);
    QFETCH(double, unloaded);
    QFETCH(int, qty);
    QFETCH(double, average);
    GameState s;
    s.Capacity = kSmallTruck;
    s.FoodQty[5] = qint16(held);
    s.FoodCost[5] = cost;
    s.ItemsHeld = qint16(held);
    s.FreeSpace = qint16(kSmallTruck - held);
    if (loaded > 0)
        LoadTruck(s, 5, loaded, price);
    if (unloaded > 0)
        UnloadTruck(s, 5, unloaded);
    QCOMPARE(s.FoodQty[5], qint16(qty));
    QCOMPARE(s.FoodCost[5], average);
    QCOMPARE(s.ItemsHeld, qint16(qty));
    QCOMPARE(s.FreeSpace + s.ItemsHeld, int(s.Capacity));
    QCOMPARE(CarriesFood(s), qty > 0);
}

// The bank speaks first, then the day's event, then the day's price news.
void tst_rules::aTripHearsTheBankThenTheDayThenThePrices()
{
    Rules r;
    r.state.Debit = 3100000; // 15 % more is in the warning band
    r.state.Cash = 900;
    r.fx.queueRandom((30 + 0.5) / kDailyRollSides); // muggers
    for (int i = 0; i < kFoodCount; ++i)
        r.fx.queueRandom(0.9999999);
    r.fx.queueRandom({1.5 / 6, 0.5 / 17}); // a jump on Apricots
    QStringList shown;
    QObject::connect(&r.game, &Game::debitChanged, [&] { shown << QStringLiteral("debit"); });
    QObject::connect(&r.game, &Game::placeChanged, [&] { shown << QStringLiteral("place"); });
    QObject::connect(&r.game, &Game::dayChanged, [&] { shown << QStringLiteral("day"); });
    QObject::connect(&r.game, &Game::cashChanged, [&] { shown << QStringLiteral("cash"); });
    QObject::connect(&r.game, &Game::buttonsChanged, [&] { shown << QStringLiteral("buttons"); });
    QObject::connect(&r.game, &Game::pricesChanged, [&] { shown << QStringLiteral("prices"); });
    r.fx.onMessage = [&](const ScriptedServices::Message& m) { shown << m.text.left(12); };

    r.game.travelTo(Store::Maxi);

    QCOMPARE(r.day(), qint16(2));
    QCOMPARE(r.state.Debit, 3565000);
    QCOMPARE(shown,
             (QStringList{"debit", "The bank wan", "place", "day", "Two guys att", "cash", "buttons", "The price of",
                          "prices"}));
    QCOMPARE(r.game.place(), Store::Maxi);
    QCOMPARE(r.game.storeHere(), Store::Maxi);
    QVERIFY(r.asked.isEmpty());
}

void tst_rules::theBankAsksUntilTheDebtIsPaid()
{
    Rules r;
    r.state.Cash = 9000000;
    r.state.Debit = 4000001;
    r.payments = {1000000, 500000};
    r.game.ShowDebit();
    // Each showing pays part; the third pays the rest (4,000,001 less 1,500,000).
    QCOMPARE(r.asked, (QStringList{"bank", "bank", "bank"}));
    QCOMPARE(r.state.Debit, 0);
    QCOMPARE(r.state.Cash, 9000000.0 - 4000001.0);
    QCOMPARE(r.fx.messageTexts().first(),
             QStringLiteral("The bank wants their money, you have enough money to pay off this loan. You have to pay "
                            "it now"));
}

void tst_rules::aBankruptPlayerStartsAgainOrQuits()
{
    Rules r;
    r.state.Cash = 10;
    r.state.Debit = 4000001;
    r.fx.queueAnswer(MessageAnswer::Yes);
    r.game.ShowDebit();
    QCOMPARE(r.fx.messageTexts().mid(0, 2),
             (QStringList{"You don't have enough money to pay of this loan. Next time try to keep track of your debit",
                          "Do you want to play again?"}));
    QCOMPARE(r.state.Debit, kStartDebit);
    QCOMPARE(r.state.Cash, kStartCash);
    QCOMPARE(r.day(), kFirstDay);

    r.state.Debit = 4000001;
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, r.game.ShowDebit());
}

void tst_rules::theEndRanksTheFlooredCash_data()
{
    QTest::addColumn<double>("cash");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QStringList>("messages");
    QTest::addRow("entered") << 999.9 << 0 << "999" << QStringList{};
    QTest::addRow("not entered") << 12.5 << 100 << QString()
                                 << QStringList{"Your time has run out. You can play a new game or quit?"};
    QTest::addRow("equal to the last") << 100.0 << 100 << QString()
                                       << QStringList{"Your time has run out. You can play a new game or quit?"};
    QTest::addRow("beyond 32 bits") << 1e12 << 100 << "2147483647" << QStringList{};
}

// The last trip ends the game: the floored cash is ranked into the high-score
// list and its file, and the list is shown only when the score entered it.
void tst_rules::theEndRanksTheFlooredCash()
{
    QFETCH(double, cash);
    QFETCH(int, listed);
    QFETCH(QString, entered);
    QFETCH(QStringList, messages);
    Rules r;
    HighScoreList& scores = *r.state.ScoreList;
    scores.fill();
    for (int i = 0; i < kHighScoreEntries && listed > 0; ++i)
        QVERIFY(scores.add(QStringLiteral("Bob"), listed));
    int shown = 0;
    QObject::connect(&r.game, &Game::highScoreEntered, [&] { ++shown; });
    r.state.PlayerName = QStringLiteral("Ann");
    r.game.dayVariable() = kLastDay;
    r.state.Cash = cash;
    r.game.travelTo(Store::IGA);

    QCOMPARE(r.fx.messageTexts(), messages);
    QVERIFY(r.game.isOver());
    QCOMPARE(r.day(), kLastDay);
    QCOMPARE(r.state.FinalScore, cash);
    QCOMPARE(shown, entered.isEmpty() ? 0 : 1);
    // What the file holds, read afresh.
    HighScoreList reread(r.fx);
    reread.SetListCount(kHighScoreEntries);
    reread.FileName(scores.DefaultFileName());
    reread.fill();
    const QStringList rows = reread.rows();
    QCOMPARE(rows.size(), int(kHighScoreEntries));
    if (entered.isEmpty()) {
        QVERIFY(!rows.join(QLatin1Char('\n')).contains(QLatin1String("Ann")));
    } else {
        QVERIFY2(rows[0].startsWith(QStringLiteral("1. Ann")), qPrintable(rows[0]));
        QVERIFY2(rows[0].endsWith(QLatin1Char('\t') + entered), qPrintable(rows[0]));
    }
}

// A chase that is still open learns of a death only once the new game has
// begun, as the police window closes after it.
void tst_rules::deathIsDealtWithBeforeItIsAnnounced()
{
    Rules r;
    r.travel(0);
    r.state.Health = -3;
    qint16 dayWhenAnnounced = 0;
    QObject::connect(&r.game, &Game::died, [&] { dayWhenAnnounced = r.day(); });
    r.fx.queueAnswer(MessageAnswer::Yes);
    r.game.Dead();
    QCOMPARE(r.fx.messageTexts().first(), QStringLiteral("You're dead, begin new game?"));
    QCOMPARE(dayWhenAnnounced, kFirstDay);
    QCOMPARE(r.state.Health, kFullHealth);
}

// The cash label changes before the truck's, as the player sees a purchase.
void tst_rules::aPurchaseShowsTheCashBeforeTheTruck()
{
    Rules r;
    r.state.FoodPrices[2] = 40;
    QStringList shown;
    QObject::connect(&r.game, &Game::cashChanged, [&] { shown << QStringLiteral("cash"); });
    QObject::connect(&r.game, &Game::truckChanged, [&] { shown << QStringLiteral("truck"); });
    QObject::connect(&r.game, &Game::itemsChanged, [&] { shown << QStringLiteral("items"); });
    QVERIFY(!r.game.buy(2, 26.0)); // 26 x 40 is more than 1,000
    QVERIFY(!r.game.buy(2, std::nullopt));
    QVERIFY(shown.isEmpty());
    QVERIFY(r.game.buy(2, 25.0));
    QCOMPARE(shown, (QStringList{"cash", "truck", "items"}));
    QCOMPARE(r.state.Cash, 0.0);
    QCOMPARE(r.fx.soundPaths(), QStringList{r.state.SoundPath + QStringLiteral("cashreg.wav")});
}

void tst_rules::everyWeaponHitsWithItsOdds_data()
{
    QTest::addColumn<int>("weapon");
    QTest::addColumn<Game::Chaser>("chaser");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("outOf");
    QTest::addRow("9mm on cops") << 1 << Game::Chaser::Police << 1 << 5;
    QTest::addRow("9mm on the manager") << 1 << Game::Chaser::Manager << 1 << 5;
    QTest::addRow("Magnum on cops") << 2 << Game::Chaser::Police << 1 << 2;
    QTest::addRow("Magnum on the manager") << 2 << Game::Chaser::Manager << 1 << 3;
    QTest::addRow("machine gun on cops") << 3 << Game::Chaser::Police << 4 << 5;
    QTest::addRow("machine gun on the manager") << 3 << Game::Chaser::Manager << 4 << 5;
    QTest::addRow("rocket launcher on cops") << 4 << Game::Chaser::Police << 6 << 7;
    QTest::addRow("rocket launcher on the manager") << 4 << Game::Chaser::Manager << 6 << 7;
}

// A shot fired with each of `outOf` evenly spread draws: as many hit as the
// weapon's odds in that chase say, and no draw beyond them.
void tst_rules::everyWeaponHitsWithItsOdds()
{
    QFETCH(int, weapon);
    QFETCH(Game::Chaser, chaser);
    QFETCH(int, hits);
    QFETCH(int, outOf);
    int hit = 0;
    for (int h = 1; h <= outOf; ++h) {
        Rules r;
        r.state.WeaponOwned[weapon] = true;
        QStringList told;
        QObject::connect(&r.game, &Game::chaseAnnounced,
                         [&](const QString& text, const QString&, bool) { told << text; });
        r.onChase = [&](Game& game) {
            r.queueDraw(h, outOf);
            game.chaseMove(Game::ChaseMove::Fight, weapon);
        };
        if (chaser == Game::Chaser::Police)
            r.queueDraw(10, 10); // ten cops
        r.game.startChase(chaser);
        QVERIFY(!told.isEmpty());
        hit += told.first().startsWith(QLatin1String("You killed")) ? 1 : 0;
    }
    QCOMPARE(hit, hits);
}

// While the game waits for a chase move, nothing else is taken: no trip, no
// trade, no answer; a move the chase does not allow changes nothing.
void tst_rules::aWaitingGameTakesOnlyItsAnswer()
{
    Rules r;
    r.answerAtOnce = false;
    r.state.Cash = 5000;
    r.state.FoodPrices[2] = 40;
    r.queueDraw(3, 10);
    r.game.startChase(Game::Chaser::Police);
    QCOMPARE(r.game.waitingFor(), Game::Waiting::Chase);
    QCOMPARE(r.game.chase()->copCount(), qint16(3));
    const int draws = r.fx.randomDraws;
    r.game.travelTo(Store::IGA);
    QVERIFY(!r.game.buy(2, 1.0));
    QVERIFY(!r.game.sell(2, 1.0));
    QVERIFY(!r.game.borrow(100));
    r.game.answer(true);
    r.game.chaseMove(Game::ChaseMove::Stay);
    r.game.chaseMove(Game::ChaseMove::Fight, 1); // no 9mm owned
    QCOMPARE(r.fx.randomDraws, draws);
    QCOMPARE(r.game.day(), kFirstDay);
    QCOMPARE(r.state.Cash, 5000.0);
    QCOMPARE(r.game.waitingFor(), Game::Waiting::Chase);

    // Running away ends the wait.
    r.queueDraw(4, 4);
    r.queueDraw(13, 20);
    r.game.chaseMove(Game::ChaseMove::Run);
    QCOMPARE(r.game.waitingFor(), Game::Waiting::Nothing);
    QVERIFY(!r.game.chase());
    QVERIFY(r.game.buy(2, 1.0));
}

// A trip whose chase is answered later: the rest of the trip (the buttons,
// the prices) waits for the chase to end, then goes on in the same order.
void tst_rules::aTripWaitsForItsChaseAndGoesOnAfter()
{
    Rules r;
    r.answerAtOnce = false;
    r.state.HasStolen = true;
    QStringList shown;
    QObject::connect(&r.game, &Game::pricesChanged, [&] { shown << QStringLiteral("prices"); });
    QObject::connect(&r.game, &Game::chaseEnded, [&] { shown << QStringLiteral("chase over"); });
    QObject::connect(&r.game, &Game::moveDone, [&] { shown << QStringLiteral("trip done"); });
    r.fx.queueRandom((1 + 0.5) / kDailyRollSides); // the police
    r.queueDraw(2, 10);
    r.game.travelTo(Store::Maxi);
    QCOMPARE(r.game.day(), qint16(2));
    QCOMPARE(r.game.waitingFor(), Game::Waiting::Chase);
    QVERIFY(shown.isEmpty());
    QCOMPARE(r.game.storeHere(), Store::Coles);

    r.queueDraw(4, 4); // they lose the player
    r.queueDraw(13, 20);
    r.queuePrices(HeadlessGame::every(0.5));
    r.game.chaseMove(Game::ChaseMove::Run);
    QCOMPARE(shown, (QStringList{"chase over", "prices", "trip done"}));
    QCOMPARE(r.game.storeHere(), Store::Maxi);
    QCOMPARE(r.game.waitingFor(), Game::Waiting::Nothing);
}

// A decision handed over is taken when the game can take it, and told once,
// before anything of it is drawn; what does not fit where the game is, is
// refused and told not at all.
void tst_rules::decisionsAreTakenWhereTheyFit()
{
    Rules r;
    r.answerAtOnce = false;
    r.state.HasSold = true;
    QList<Decision::Kind> told;
    int drawsWhenTold = -1;
    QObject::connect(&r.game, &Game::decided, [&](const Decision& d) {
        told << d.kind;
        drawsWhenTold = r.fx.randomDraws;
    });
    const int drawsBefore = r.fx.randomDraws;
    QVERIFY(!r.game.take(Decision(Decision::Kind::Chase)));
    QVERIFY(!r.game.take(Decision::answer(true)));
    QVERIFY(!r.game.take(Decision(Decision::Kind::Buy, 2, 100000.0)));
    QVERIFY(told.isEmpty());

    // A trip to the manager: the trip is told before its first draw.
    r.fx.queueRandom((9 + 0.5) / kDailyRollSides);
    QVERIFY(r.game.take(Decision(Decision::Kind::Trip, int(Store::IGA))));
    QCOMPARE(told, QList<Decision::Kind>{Decision::Kind::Trip});
    QCOMPARE(drawsWhenTold, drawsBefore);
    QCOMPARE(r.game.waitingFor(), Game::Waiting::Chase);
    QVERIFY(!r.game.take(Decision(Decision::Kind::Trip, int(Store::Maxi))));
    QVERIFY(!r.game.take(Decision(Decision::Kind::Buy, 2, 1.0)));

    // Standing still with nothing on the truck: let off; the trip goes on.
    Decision stay(Decision::Kind::Chase);
    stay.chaseMove = ChaseMove::Stay;
    r.queuePrices(HeadlessGame::every(0.5));
    QVERIFY(r.game.take(stay));
    QCOMPARE(told, (QList<Decision::Kind>{Decision::Kind::Trip, Decision::Kind::Chase}));
    QVERIFY(r.game.atRest());
    QCOMPARE(r.game.day(), qint16(2));
}

void tst_rules::undoTakesBackWhatDrewNothing_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<Game::Undoable>("undoable");
    QTest::addRow("a purchase") << Action::Purchase << Game::Undoable::Purchase;
    QTest::addRow("a sale") << Action::Sale << Game::Undoable::Sale;
    QTest::addRow("a loan") << Action::Loan << Game::Undoable::Loan;
    QTest::addRow("a payment") << Action::Payment << Game::Undoable::Payment;
    QTest::addRow("a weapon") << Action::Weapon << Game::Undoable::Weapon;
    QTest::addRow("the doctor") << Action::Treatment << Game::Undoable::Treatment;
}

// Each action is taken back whole (figures, truck, weapons, health, the
// journal's line) and told to whoever keeps a record, without a draw; an
// earlier action stays taken until it is undone in its turn.
void tst_rules::undoTakesBackWhatDrewNothing()
{
    QFETCH(Action, action);
    QFETCH(Game::Undoable, undoable);
    Rules r;
    r.state.Cash = 500000;
    r.state.Health = 20;
    QVERIFY(r.game.buy(3, 10.0));
    const QString before = standing(r.game);
    QList<Decision::Kind> told;
    QObject::connect(&r.game, &Game::decided, [&](const Decision& d) { told << d.kind; });
    const int draws = r.fx.randomDraws;

    QVERIFY(act(r.game, action));
    QVERIFY(standing(r.game) != before);
    QCOMPARE(r.game.undoable(), undoable);
    QVERIFY(r.game.undo());
    QCOMPARE(standing(r.game), before);
    QCOMPARE(told.last(), Decision::Kind::Undo);
    QCOMPARE(r.fx.randomDraws, draws);
    QCOMPARE(r.game.undoable(), Game::Undoable::Purchase);
    QVERIFY(r.game.undo());
    QCOMPARE(r.state.FoodQty[3], qint16(0));
    QCOMPARE(r.game.undoable(), Game::Undoable::Nothing);
    QVERIFY(!r.game.undo());
    QVERIFY(!r.game.take(Decision(Decision::Kind::Undo)));
}

void tst_rules::nothingBeforeADrawIsTakenBack_data()
{
    QTest::addColumn<bool>("trip");
    QTest::addRow("a trip") << true;
    QTest::addRow("a theft") << false;
}

// A trip or a theft draws: neither it nor anything before it is taken back,
// and a record's undo after it is refused.
void tst_rules::nothingBeforeADrawIsTakenBack()
{
    QFETCH(bool, trip);
    Rules r;
    r.state.Cash = 50000;
    QVERIFY(r.game.buy(3, 10.0));
    QVERIFY(r.game.borrow(100));
    if (trip) {
        r.travel(0);
    } else {
        // Caught and fined.
        r.fx.queueRandom(0.99);
        QCOMPARE(r.game.steal(4, 1.0), Game::StealOutcome::Fined);
    }
    const QString after = standing(r.game);
    QCOMPARE(r.game.undoable(), Game::Undoable::Nothing);
    QVERIFY(!r.game.undo());
    QVERIFY(!r.game.take(Decision(Decision::Kind::Undo)));
    QCOMPARE(standing(r.game), after);
}

// New Game keeps the game left aside: Undo brings it back as it stood (day,
// figures, place, journal), after taking back the new game's own actions
// first; the new game's first trip forgets it, and so does a game that ended.
void tst_rules::aGameLeftForANewOneComesBackUntilTheFirstTrip()
{
    Rules r;
    r.state.Cash = 50000;
    r.travel(0);
    QVERIFY(r.game.buy(3, 10.0));
    const QString left = standing(r.game);
    QCOMPARE(r.game.day(), qint16(2));

    int restored = 0;
    QObject::connect(&r.game, &Game::restored, [&] { ++restored; });
    r.queuePrices(HeadlessGame::every(0.5));
    r.game.newGameKeepingAside();
    QCOMPARE(r.game.day(), qint16(1));
    QCOMPARE(r.game.undoable(), Game::Undoable::NewGame);
    QVERIFY(r.game.buy(1, 1.0));
    QCOMPARE(r.game.undoable(), Game::Undoable::Purchase);
    QVERIFY(r.game.undo());
    QCOMPARE(r.game.undoable(), Game::Undoable::NewGame);
    // A record never takes a game back: it begins afresh with it.
    QVERIFY(!r.game.take(Decision(Decision::Kind::Undo)));
    QVERIFY(r.game.undo());
    QCOMPARE(standing(r.game), left);
    QCOMPARE(restored, 1);
    QCOMPARE(r.game.undoable(), Game::Undoable::Nothing);

    // Left again, then a trip in the new game: the old one is gone.
    r.queuePrices(HeadlessGame::every(0.5));
    r.game.newGameKeepingAside();
    r.travel(0);
    QCOMPARE(r.game.undoable(), Game::Undoable::Nothing);

    // A new game that the game itself begins (play again) keeps nothing aside.
    r.queuePrices(HeadlessGame::every(0.5));
    r.game.Init();
    QCOMPARE(r.game.undoable(), Game::Undoable::Nothing);
}

QTEST_GUILESS_MAIN(tst_rules)
#include "tst_rules.moc"
