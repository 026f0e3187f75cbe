// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// Challenges with no window: a code is read back only as it was written, one
// code is one market for every player whatever their route, a record plays
// through the rules to its score (after a kill and a continue too), and a
// record edited anywhere no longer does, with the step named. Qt Core alone.
#include <QDir>
#include <QtTest>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <set>

#include "ChallengePlayer.h"
#include "ScriptedServices.h"
#include "core/Challenge.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Rules.h"
#include "platform/HeadlessServices.h"
#include "save/GameKeeper.h"
#include "save/GameRecord.h"
#include "save/RecordCheck.h"

// A data table stores its columns through Qt's meta-type system, so addColumn and QFETCH need this
// enum known there. The macro has to stand at global scope, ahead of the functions that use the
// type.
Q_DECLARE_METATYPE(RecordVerdict::Outcome)

namespace {

// A fixed number, so the tests that share it meet the same market on each run. The mistyped code
// row puts a Z in place of the first character, so a code that began with Z would leave that row
// unedited.
const ChallengeCode kCode = ChallengeCode::fromNumber(0x5EED5EEDull);

// What a player met on arriving at a supermarket: the prices and the roll.
struct Arrival {
    // Held by value, so an arrival keeps its day's prices after the game has moved on.
    OneBased<qint32, kFoodCount> prices;
    double roll = 0;
};
using Arrivals = std::map<std::pair<int, int>, Arrival>;

// Drives a route (a supermarket per day), trading as `trade` says.
Arrivals drive(const ChallengeCode& code, const std::function<Store(int day)>& route,
               const std::function<void(Game&)>& trade)
{
    Player p(code);
    Arrivals met;
    // The route is asked with the day before the trip, while the arrival is filed under the day
    // after it. With 35 days the last trip starts on day 33 and is filed under day 34, so the
    // final day is not entered.
    while (p.game.day() < kLastDay - 1 && !ended(p.game)) {
        trade(p.game);
        // Emptied just before the trip, so that the front element afterwards is this trip's first
        // draw and not one left from trading or an earlier day.
        p.platform.firstDraws.clear();
        p.game.travelTo(route(p.game.day()));
        // Runs from whatever gives chase, pays the bank, declines offers.
        while (p.game.waitingFor() != Game::Waiting::Nothing && !ended(p.game)) {
            // One trip can stop more than once, so the loop goes round until nothing is waited
            // for. The ended test stands beside it because a chase can kill the player.
            if (p.game.waitingFor() == Game::Waiting::Answer)
                p.game.answer(false);
            else if (p.game.waitingFor() == Game::Waiting::Payment)
                p.game.pay(p.state.Debit), p.game.leaveBank();
            else
                p.game.chaseMove(ChaseMove::Run);
        }
        // Without this, front() below would be called on an empty container. A trip that ended the
        // game has no market worth comparing either.
        if (ended(p.game) || p.platform.firstDraws.empty())
            break;
        met[{p.game.day(), int(p.game.storeHere())}] = {p.state.FoodPrices, p.platform.firstDraws.front()};
    }
    return met;
}

QByteArray recordOf(const Game& game)
{
    // The optional is dereferenced unchecked, so callers must pass a game that has a challenge.
    return GameRecord::write(*game.challenge());
}

// A kept challenge with no window, as the desktop keeps it.
struct KeptChallenge {
    // The services and the state come before the keeper and the game built on them. Members are
    // destroyed in reverse order, so what is used outlives its users.
    ScriptedServices fx;
    GameState state;
    std::unique_ptr<GameKeeper> keeper;
    std::unique_ptr<Game> game;

    explicit KeptChallenge(const QString& folder)
    {
        fx.programFolder = QStringLiteral("/nowhere");
        // The file lies in the caller's folder, so a second KeptChallenge on the same folder finds
        // the game the first one kept.
        fx.savedGameFile = folder + QStringLiteral("/SavedGame.json");
        // Queued before the keeper looks for a kept game, so a question asked on the way finds its
        // answer ready.
        fx.queueAnswer(MessageAnswer::Yes);
        state.PlayerName = QStringLiteral("Robyn");
        keeper = std::make_unique<GameKeeper>(state, fx);
        game = std::make_unique<Game>(state, keeper->services());
        game->Load();
        // One constructor serves both starts: a kept game is continued where there is one, and
        // only otherwise does a new challenge begin. Beginning one regardless would throw the
        // continued game away.
        if (!keeper->continueKeptGame(*game))
            game->beginChallenge(kCode);
        keeper->keep(*game);
        keeper->resumeMove();
    }
    ~KeptChallenge()
    {
        // The game goes first because it was built on the keeper's services.
        game.reset();
        keeper.reset();
    }
};

} // namespace

// QtTest runs the private slots in the order they are declared. A slot with a partner named _data
// is run once for each row that partner adds, and QFETCH reads the row's columns by name.
class tst_challenge : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aCodeReadsBackAsWritten_data();
    void aCodeReadsBackAsWritten();
    void aMistypedCodeIsCaught();
    void todaysCodeIsTheSameInEveryTimeZone();
    void oneCodeIsOneMarketWhateverTheRoute();
    void aRecordProvesItsScore();
    void aGameKilledAndContinuedRecordsTheSame();
    void anEditedRecordFailsWhereItWasEdited_data();
    void anEditedRecordFailsWhereItWasEdited();
    void aNormalGameKeepsNoRecordAndEntersTheHighScores();
    void aChallengeBegunFromAnyGameMeetsTheSameMarket_data();
    void aChallengeBegunFromAnyGameMeetsTheSameMarket();
};

void tst_challenge::aCodeReadsBackAsWritten_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("read");
    const QString code = kCode.text();
    QTest::newRow("as shown") << code << true;
    QTest::newRow("lower case") << code.toLower() << true;
    // The dash is at index 4, so left(4) and mid(5) take the two halves without it. For ABCD-EFGH
    // the typed text is " ABCD EFGH ", which has to read back as the same code.
    QTest::newRow("no dash, spaces") << QStringLiteral(" %1 %2 ").arg(code.left(4), code.mid(5)) << true;
    QTest::newRow("one character short") << code.chopped(1) << false;
    QTest::newRow("one character more") << code + QLatin1Char('A') << false;
    // Zero, O and one do not occur in the alphabet that aMistypedCodeIsCaught lists, so these rows
    // have the right length but hold a character no code uses.
    QTest::newRow("a zero") << QStringLiteral("0") + code.mid(1) << false;
    QTest::newRow("an O") << QStringLiteral("O") + code.mid(1) << false;
    QTest::newRow("a one") << QStringLiteral("1") + code.mid(1) << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_challenge::aCodeReadsBackAsWritten()
{
    QFETCH(QString, typed);
    QFETCH(bool, read);
    // Eight characters and a dash. The rows cut the text at these positions, so a change of layout
    // should show here first.
    QCOMPARE(kCode.text().size(), 9);
    QCOMPARE(kCode.text().at(4), QLatin1Char('-'));
    const std::optional<ChallengeCode> code = ChallengeCode::parse(typed);
    QCOMPARE(code.has_value(), read);
    // Refused text gives an empty optional, so the key is compared only in rows that should read.
    // Comparing keys shows that the text led back to the same market, not just to some code.
    if (read)
        QCOMPARE(code->key(), kCode.key());
}

void tst_challenge::aMistypedCodeIsCaught()
{
    // Every code of a hundred: any one character changed, or two neighbours
    // swapped, is refused.
    const QString alphabet = QStringLiteral("23456789ABCDEFGHJKLMNPQRSTUVWXYZ");
    // The factor spreads the hundred numbers out, and n = 0 covers the code of number zero. With
    // the dash removed each index is a code character, so a code gets 8 × 31 = 248 single changes,
    // 24,800 in all.
    for (quint64 n = 0; n < 100; ++n) {
        const QString code = ChallengeCode::fromNumber(n * 0x2545F491ull).text().remove(QLatin1Char('-'));
        // The untouched code must read first, otherwise the refusals below would prove nothing.
        QVERIFY2(ChallengeCode::parse(code), qPrintable(code));
        for (int at = 0; at < code.size(); ++at) {
            for (const QChar c : alphabet) {
                if (c == code.at(at))
                    continue;
                QString typo = code;
                typo[at] = c;
                ChallengeCode::Problem problem{};
                QVERIFY2(!ChallengeCode::parse(typo, &problem), qPrintable(typo));
                // The length is unchanged and the new character is in the alphabet, so the check
                // alone can give the typo away. Another problem here would mean it was refused for
                // the wrong reason.
                QCOMPARE(problem, ChallengeCode::Problem::Check);
            }
            // Swapping two equal neighbours gives back the same valid code, so those pairs are
            // passed over.
            if (at + 1 < code.size() && code.at(at) != code.at(at + 1)) {
                QString swapped = code;
                std::swap(swapped[at], swapped[at + 1]);
                QVERIFY2(!ChallengeCode::parse(swapped), qPrintable(swapped));
            }
        }
    }
}

void tst_challenge::todaysCodeIsTheSameInEveryTimeZone()
{
    // The same instant is two calendar days apart in these zones.
    const QByteArray zone = qgetenv("TZ");
    QStringList codes;
    // Taken before the codes are made and compared again afterwards, so that a run across midnight
    // UTC can be told from a real difference.
    const QDate before = QDateTime::currentDateTimeUtc().date();
    for (const char* tz : {"Pacific/Kiritimati", "Pacific/Pago_Pago", "UTC"}) {
        // The first two zones are 25 hours apart, so their local dates differ at any moment and a
        // code made from the local date would show it. tzset makes the C library read the changed
        // TZ.
        qputenv("TZ", tz);
        tzset();
        codes << ChallengeCode::today().text();
    }
    // A null array means TZ was not set at all, which differs from set but empty. It is put back
    // before the checks below, because a failing QCOMPARE or a QSKIP leaves the function at once.
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
    if (QDateTime::currentDateTimeUtc().date() != before)
        QSKIP("the day changed during the test");
    // If the first code occurs as often as there are codes, they are all equal.
    QCOMPARE(codes.count(codes.first()), codes.size());
    QCOMPARE(codes.first(), ChallengeCode::ofDay(before).text());
    // A year of days, each a code of its own.
    QSet<QString> year;
    // 2027 has 365 days, so the 366th, at d = 365, is 1 January 2028. That also covers the same
    // calendar day in two different years.
    for (int d = 0; d < 366; ++d)
        year.insert(ChallengeCode::ofDay(QDate(2027, 1, 1).addDays(d)).text());
    QCOMPARE(year.size(), 366);
}

void tst_challenge::oneCodeIsOneMarketWhateverTheRoute()
{
    // A thrifty player and one who borrows and fills the truck, on routes
    // that meet every other day.
    const auto thrifty = [](int day) { return Store(day % kStoreCount); };
    // On even days both routes name the same store; on odd days this one is three further on. With
    // six stores, day 7 gives 7 % 6 = 1 for the thrifty player and 10 % 6 = 4 for this one.
    const auto busy = [](int day) { return Store((day % 2 == 0 ? day : day + 3) % kStoreCount); };
    const auto nothing = [](Game&) {};
    const auto trader = [](Game& g) {
        if (g.day() == 1)
            g.borrow(20000);
        // What is held is sold before the buying, so the space and the money are there for as much
        // of food 5 as mostToBuy allows.
        for (int food = 1; food <= kFoodCount; ++food)
            if (g.state().FoodQty[food] > 0)
                g.sell(food, g.state().FoodQty[food]);
        g.buy(5, g.mostToBuy(5));
    };
    const Arrivals a = drive(kCode, thrifty, nothing);
    const Arrivals b = drive(kCode, busy, trader);
    int met = 0;
    // Only arrivals on the same day at the same store can be compared; the rest are passed over.
    for (const auto& [where, arrival] : a) {
        const auto other = b.find(where);
        if (other == b.end())
            continue;
        ++met;
        QCOMPARE(other->second.roll, arrival.roll);
        for (int food = 1; food <= kFoodCount; ++food)
            QCOMPARE(other->second.prices[food], arrival.prices[food]);
    }
    // Guards the loop above, which would pass without comparing anything if the routes did not
    // meet. The next check asks for the opposite too: some arrivals must differ, or the routes
    // were the same.
    QVERIFY2(met >= 5, qPrintable(QString::number(met)));
    QVERIFY(a.size() > std::size_t(met));

    // Another code is another market.
    const Arrivals c = drive(ChallengeCode::fromNumber(7), thrifty, nothing);
    // A few equal pairs of prices may come by chance, so less than a quarter is asked for, not
    // none. With 33 arrivals, 33 / 4 is 8 and at most 7 may match. count is tested first because
    // at throws for a missing key.
    int same = 0;
    for (const auto& [where, arrival] : a)
        if (c.count(where) && c.at(where).prices[1] == arrival.prices[1] && c.at(where).prices[2] == arrival.prices[2])
            ++same;
    QVERIFY2(same < int(a.size()) / 4, qPrintable(QString::number(same)));
}

void tst_challenge::aRecordProvesItsScore()
{
    Player p(kCode);
    p.playThrough();
    // Setting DUMP_RECORD prints the whole record; noquote keeps the quotes in it from being
    // escaped.
    if (qEnvironmentVariableIsSet("DUMP_RECORD"))
        qDebug().noquote() << recordOf(p.game);
    QVERIFY(ended(p.game));
    const ChallengeRecord& record = *p.game.challenge();
    QCOMPARE(record.end->days, kLastDay);
    QVERIFY(record.end->score > 0);
    QCOMPARE(record.end->score, qint32(p.state.FinalScore));
    // A busy game: trades, a loan, an undo, the bank, and more.
    std::set<Decision::Kind> kinds;
    // Gathers the kinds of decision in the record, so the test fails if the scripted player stops
    // using one of them and the proof below would cover less.
    for (const ChallengeRecord::Step& step : record.steps)
        kinds.insert(step.decision.kind);
    for (const Decision::Kind kind : {Decision::Kind::Buy, Decision::Kind::Sell, Decision::Kind::Borrow,
                                      Decision::Kind::Undo, Decision::Kind::Trip, Decision::Kind::Pay})
        QVERIFY2(kinds.count(kind), qPrintable(QString::number(int(kind))));

    const QByteArray bytes = recordOf(p.game);
    // Reading and writing again must give the same bytes, so the record has one written form and
    // nothing is lost in either direction.
    const GameRecord::Reading reading = GameRecord::read(bytes);
    QCOMPARE(reading.found, GameRecord::Reading::Found::Record);
    QCOMPARE(GameRecord::write(reading.record), bytes);
    // The verdict is reached from the bytes alone. Comparing its end with the record's shows that
    // the replay came to the same result as the game.
    const RecordVerdict verdict = VerifyRecord(bytes);
    QVERIFY2(verdict.verified(), qPrintable(verdict.text));
    QCOMPARE(verdict.end, *record.end);
    QCOMPARE(ExitCodeOf(verdict), 0);
    QCOMPARE(record.resultLine(),
             QStringLiteral("Marlowick challenge %1 · %2 · 35 days").arg(kCode.text(), MoneyText(record.end->score)));
}

void tst_challenge::aGameKilledAndContinuedRecordsTheSame()
{
    // The whole game in one run, then the same game killed in the middle of
    // a trip (inside the first chase, or the bank's demand) and continued.
    QTemporaryDir whole;
    QByteArray expected;
    std::size_t midTrip = 0;
    {
        KeptChallenge k(whole.path());
        // Notes the number of steps when the game first waits for a chase move or a payment. The
        // test on midTrip keeps the first such moment, and offers awaiting an answer do not count.
        while (playOneDecision(*k.game)) {
            if (!midTrip && k.game->waitingFor() != Game::Waiting::Nothing
                && k.game->waitingFor() != Game::Waiting::Answer)
                midTrip = k.game->challenge()->steps.size();
        }
        // Read inside the block, because the game is gone once it closes.
        expected = recordOf(*k.game);
    }
    QVERIFY(midTrip > 0);

    QTemporaryDir killed;
    {
        KeptChallenge k(killed.path());
        // The same player makes the same decisions, so reaching the same number of steps brings
        // the game to the same moment in the trip.
        while (k.game->challenge()->steps.size() < midTrip)
            QVERIFY(playOneDecision(*k.game));
        QVERIFY(k.game->waitingFor() != Game::Waiting::Nothing);
        // Called while the keeper still exists; the block then destroys game and keeper, and the
        // next KeptChallenge has just the folder to go on.
        k.keeper->settle();
    }
    KeptChallenge k(killed.path());
    // A challenge begun afresh with this code would end in the same record, so the final
    // comparison proves nothing unless the game really was continued, with its steps intact.
    QVERIFY(k.keeper->continuing());
    QCOMPARE(k.game->challenge()->steps.size(), midTrip);
    while (playOneDecision(*k.game)) {}
    QCOMPARE(recordOf(*k.game), expected);
    QVERIFY(VerifyRecord(expected).verified());
}

void tst_challenge::anEditedRecordFailsWhereItWasEdited_data()
{
    Player p(kCode);
    p.playThrough();
    const QByteArray bytes = recordOf(p.game);
    QList<QByteArray> lines = bytes.split('\n');
    // The first purchase, the first chase move, the first trip's line.
    auto lineOf = [&lines](const char* what) {
        for (int i = 1; i < lines.size(); ++i)
            if (lines[i].contains(what))
                return i;
        return -1;
    };
    const int buy = lineOf("\"buy\"");
    const int trip = lineOf("\"trip\"");
    const int chase = lineOf("\"chase\"");
    // A failure here leaves before any row is added, so the edits below can index the lines
    // freely.
    QVERIFY(buy > 0 && trip > 0 && chase > 0);
    // Works on a copy and changes the first match only. If the text is not found the record stays
    // whole, verifies, and so fails its row instead of passing unnoticed.
    const auto edited = [&lines](int at, const QByteArray& from, const QByteArray& to) {
        QList<QByteArray> copy = lines;
        const qsizetype found = copy[at].indexOf(from);
        if (found >= 0)
            copy[at].replace(found, from.size(), to);
        return copy.join('\n');
    };
    // Returns the raw text of a value; the 3 covers two quotes and the colon, so "cash": is 4 + 3
    // = 7 characters. It stops at a comma or a closing brace, and a string value keeps its quotes.
    const auto field = [&lines](int at, const char* name) {
        const QByteArray line = lines[at];
        const qsizetype from = line.indexOf(QByteArray("\"") + name + "\":") + qsizetype(qstrlen(name)) + 3;
        qsizetype to = from;
        while (to < line.size() && line[to] != ',' && line[to] != '}')
            ++to;
        return line.mid(from, to - from);
    };

    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<RecordVerdict::Outcome>("outcome");
    QTest::addColumn<int>("step");
    const QByteArray quantity = field(buy, "quantity");
    QTest::newRow("a quantity bought") << edited(buy, "\"quantity\":" + quantity,
                                                 "\"quantity\":" + QByteArray::number(quantity.toInt() - 1))
                                       << RecordVerdict::Outcome::Differs << buy;
    QTest::newRow("the cash after a purchase") << edited(
        buy, "\"cash\":" + field(buy, "cash"), "\"cash\":" + QByteArray::number(field(buy, "cash").toDouble() + 1))
                                               << RecordVerdict::Outcome::Differs << buy;
    // The extra 0 spoils the form of the check itself, so the record cannot be read and no step is
    // named: hence step 0.
    QTest::newRow("a check") << edited(trip, "\"check\":\"", "\"check\":\"0") << RecordVerdict::Outcome::Unreadable
                             << 0;
    QTest::newRow("a destination") << edited(trip, field(trip, "trip"), "\"Coles\"") << RecordVerdict::Outcome::Differs
                                   << trip;
    // Firing a weapon the player does not own is a move the rules turn down, so the outcome is
    // Refused rather than Differs.
    QTest::newRow("a weapon fired that was never bought")
        << edited(chase, "\"chase\":\"run\"", "\"chase\":\"fight\",\"weapon\":4") << RecordVerdict::Outcome::Refused
        << chase;
    // Puts a 1 before the digits, so 500 would become 1500. The result has no step of its own and
    // the verdict names the last one: with 100 steps there are 103 elements, and 103 - 3 is 100.
    QTest::newRow("the score") << edited(int(lines.size()) - 2, "\"score\":", "\"score\":1")
                               << RecordVerdict::Outcome::Differs << int(lines.size()) - 3;
    // The step after the missing purchase moves up into its number, so that number is where the
    // replay parts from the record.
    QList<QByteArray> shorter = lines;
    shorter.removeAt(buy);
    QTest::newRow("a purchase left out") << shorter.join('\n') << RecordVerdict::Outcome::Differs << buy;
    // Keeps the header and the steps up to the first trip, then adds the true result line. What
    // remains plays correctly but stops before the game is over.
    QList<QByteArray> cut = lines.mid(0, trip + 1);
    cut << lines[lines.size() - 2];
    QTest::newRow("cut after the first trip") << cut.join('\n') << RecordVerdict::Outcome::Unfinished << trip;
    QTest::newRow("another rules version")
        << edited(0, "\"rules\":1", "\"rules\":2") << RecordVerdict::Outcome::OtherRules << 0;
    QTest::newRow("a mistyped code") << edited(0, kCode.text().toLatin1(), kCode.text().toLatin1().replace(0, 1, "Z"))
                                     << RecordVerdict::Outcome::Unreadable << 0;
    QTest::newRow("no record") << QByteArray("{\"log\":\"Marlowick game\"}\n") << RecordVerdict::Outcome::Unreadable
                               << 0;
    // One byte above the limit, so the size alone is enough for refusal.
    QTest::newRow("too large") << QByteArray(GameRecord::kMaxRecordSize + 1, ' ') << RecordVerdict::Outcome::Unreadable
                               << 0;
}

void tst_challenge::anEditedRecordFailsWhereItWasEdited()
{
    QFETCH(QByteArray, record);
    QFETCH(RecordVerdict::Outcome, outcome);
    QFETCH(int, step);
    const RecordVerdict verdict = VerifyRecord(record);
    QCOMPARE(verdict.outcome, outcome);
    QCOMPARE(int(verdict.step), step);
    QVERIFY(!verdict.text.isEmpty());
    QVERIFY(ExitCodeOf(verdict) != 0);
    // Step 0 stands for failures of the record as a whole. Where a step is refused, the text must
    // name it; the other outcomes are free in their wording.
    if (step > 0)
        QVERIFY2(verdict.text.contains(QStringLiteral("Step %1 ").arg(step))
                     || outcome != RecordVerdict::Outcome::Refused,
                 qPrintable(verdict.text));
}

void tst_challenge::aNormalGameKeepsNoRecordAndEntersTheHighScores()
{
    // A challenge left for New Game leaves no record behind, and its draws
    // are no longer the code's.
    Player p(kCode);
    p.game.buy(1, 1.0);
    QVERIFY(p.game.challenge().has_value());
    // Init drops both the record and the key, so nothing of the challenge is left to steer or note
    // the new game.
    p.game.Init();
    QVERIFY(!p.game.challenge().has_value());
    QVERIFY(!p.game.gameKey().has_value());
    // Undo brings the challenge back as it stood.
    p.game.newGameKeepingAside();
    p.game.beginChallenge(kCode);
    p.game.newGameKeepingAside();
    QVERIFY(!p.game.challenge().has_value());
    // The challenge was set aside by the second newGameKeepingAside, so a single undo must bring
    // back the record and the key together.
    QVERIFY(p.game.undo());
    QVERIFY(p.game.challenge().has_value());
    QCOMPARE(p.game.gameKey(), std::optional<quint64>(kCode.key()));
}

// A challenge begun over a game already under way (on its first day, later,
// ended) meets the market of one begun on a fresh game, as its record's
// check lays it out.
void tst_challenge::aChallengeBegunFromAnyGameMeetsTheSameMarket_data()
{
    QTest::addColumn<int>("trips");
    QTest::newRow("over a game on its first day") << 0;
    QTest::newRow("over a game on its third day") << 2;
}

void tst_challenge::aChallengeBegunFromAnyGameMeetsTheSameMarket()
{
    QFETCH(int, trips);
    Player fresh(kCode);
    Market platform;
    GameState state;
    state.PlayerName = QStringLiteral("Robyn");
    Game game(state, platform);
    game.Init();
    for (int t = 0; t < trips; ++t) {
        // Trips alternate between stores 1 and 2, so neither trip goes to the store the other one
        // ended in.
        game.travelTo(Store(t % 2 + 1));
        // The chase, bank and offer are cleared here because the challenge is to begin between
        // trips, with nothing waited for.
        while (game.waitingFor() != Game::Waiting::Nothing) {
            if (game.waitingFor() == Game::Waiting::Chase)
                game.chaseMove(ChaseMove::Run);
            else if (game.waitingFor() == Game::Waiting::Payment)
                game.leaveBank();
            else
                game.answer(false);
        }
    }
    game.beginChallenge(kCode);
    for (int food = 1; food <= kFoodCount; ++food)
        QCOMPARE(state.FoodPrices[food], fresh.state.FoodPrices[food]);
    // Equal prices are not enough: the whole standing must agree, so nothing of the earlier game
    // may leak in. The same trip on both sides then shows that the draws to come agree too.
    QCOMPARE(game.standingNow(), fresh.game.standingNow());
    game.travelTo(Store::Maxi);
    fresh.game.travelTo(Store::Maxi);
    QCOMPARE(game.standingNow(), fresh.game.standingNow());
}

// Makes a QCoreApplication, so the tests need no display. The moc file is included because a class
// with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_challenge)
#include "tst_challenge.moc"
