// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The score board's answers, with no network: a result stands only once its
// record has played through the rules, with the score the rules came to;
// every refusal says why with a 4xx status; the board is ordered, ties by
// time; names are escaped on the page; one address is held to its limit;
// two boards on one database agree, and results sent at once from several
// threads are each stored once. Run on SQLite in a temporary file, and on
// PostgreSQL when MARLOWICK_TEST_POSTGRESQL names a server (the test's own
// script starts a private one).
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <thread>

#include "ChallengePlayer.h"
#include "board/BoardService.h"
#include "board/BoardStore.h"
#include "save/GameRecord.h"
#include "save/RecordCheck.h"

namespace {

// Two challenges whose numbers differ by one. Results are posted to kCode; kOtherCode serves to
// show that boards are kept apart and that a record sent to the wrong challenge is refused.
const ChallengeCode kCode = ChallengeCode::fromNumber(0xB0A2Dull);
const ChallengeCode kOtherCode = ChallengeCode::fromNumber(0xB0A2Eull);
// 1 January 2027, noon UTC.
const qint64 kNow = 1798804800000;

// A busy player's whole challenge, played once for the whole run.
const ChallengeRecord& busyGame(const QString& name = QStringLiteral("Robyn"))
{
    // Keyed by player name, so each name is played at most once in a run. The returned reference
    // stays valid as other names are added, because a std::map does not move its entries. The map
    // has no lock: call this from one thread only.
    static std::map<QString, ChallengeRecord> games;
    auto it = games.find(name);
    if (it == games.end()) {
        Player p(kCode, name);
        p.playThrough();
        // The record is copied into the map here, since p and its game end with this block.
        it = games.emplace(name, *p.game.challenge()).first;
    }
    return it->second;
}

// A player who only drives, runs, declines and pays: another score.
ChallengeRecord driversGame()
{
    // The services and the state are declared before the game that is built on them, so they
    // outlive it. The state is also read below, for the cash and debt at the moment of paying.
    HeadlessServices platform;
    GameState state;
    state.PlayerName = QStringLiteral("Driver");
    Game game(state, platform);
    game.beginChallenge(kCode);
    // The guard bounds the loop at 10000 moves, so a game that never reached its end could not
    // hang the run. Each turn answers just the one thing the game is waiting for.
    for (int guard = 0; guard < 10000 && !game.challenge()->end; ++guard) {
        switch (game.waitingFor()) {
        case Game::Waiting::Chase:
            game.chaseMove(ChaseMove::Run);
            break;
        case Game::Waiting::Payment:
            // Pays as much of the debt as the whole part of the cash covers: with 120.75 in hand
            // and 500 owed it offers 120, with 80 owed it offers 80. If the payment is not
            // accepted, leaving the bank lets the game go on.
            if (!game.pay(std::min<double>(std::floor(state.Cash), state.Debit)))
                game.leaveBank();
            break;
        case Game::Waiting::Answer:
            game.answer(false);
            break;
        case Game::Waiting::Nothing:
            // Goes round the stores in order; the remainder takes the last one back to number 0.
            game.travelTo(Store((int(game.storeHere()) + 1) % kStoreCount));
            break;
        }
    }
    return *game.challenge();
}

// Gives back the record with one line's JSON object changed by edit, the other lines byte for byte
// as they were. Lines count from 0 and the line must exist. Splitting and joining on the same
// character keeps a final newline. The edited line is written anew by Qt, compact and with its
// keys sorted, so its bytes may differ in more than the edited value.
QByteArray recordWithLine(QByteArray bytes, int line, const std::function<void(QJsonObject&)>& edit)
{
    QList<QByteArray> lines = bytes.split('\n');
    QJsonObject o = QJsonDocument::fromJson(lines[line]).object();
    edit(o);
    lines[line] = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return lines.join('\n');
}

int lastLine(const QByteArray& bytes)
{
    return int(bytes.trimmed().count('\n'));
}

// A body that is not a JSON object gives an empty one, in which lookups yield defaults: 0, an
// empty string, an empty array.
QJsonObject jsonOf(const BoardResponse& r)
{
    return QJsonDocument::fromJson(r.body).object();
}

} // namespace

// Qt Test calls initTestCase() once, then init() before and cleanup() after every test, and for a
// test with a _data slot, around every row of it. So each test or row gets a new store and service
// on an emptied board, while m_database, m_dir and m_limits last the whole run. Requests go
// straight to BoardService::handle(), with the time and the sender's address passed in, so no test
// depends on the clock or on a socket.
class tst_board : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void aSubmissionIsTakenOrRefusedWithItsReason_data();
    void aSubmissionIsTakenOrRefusedWithItsReason();
    void theScoreIsTheRulesNeverTheSenders();
    void theSameRecordIsTakenOnceHoweverItIsSpaced();
    void theBoardIsOrderedTiesByTime();
    void theBoardShowsTheBestHundred();
    void theBoardsJsonIsWhatQtsWriterWrites();
    void aStoredRecordIsServedToCheckAnywhere();
    void thePageEscapesNames();
    void requestsOutsideTheBoardAreRefused_data();
    void requestsOutsideTheBoardAreRefused();
    void oneAddressIsHeldToItsLimit();
    void twoBoardsOnOneDatabaseAgree();
    void resultsSentAtOnceAreEachStoredOnce();

private:
    BoardResponse post(const QByteArray& body, const QString& code = kCode.text(), qint64 now = kNow,
                       const QString& from = QStringLiteral("192.0.2.1"));
    BoardResponse get(const QByteArray& target, qint64 now = kNow);
    QString openStore(BoardStore& store);

    // What BoardStore::open() is given: "sqlite:" and a path in m_dir, or the environment
    // variable's text as it stands.
    QString m_database;
    QTemporaryDir m_dir;
    // Declared before the service built on it, so that it is destroyed after it.
    std::unique_ptr<BoardStore> m_store;
    std::unique_ptr<BoardService> m_service;
    BoardService::Limits m_limits;
};

void tst_board::initTestCase()
{
    const QString postgres = qEnvironmentVariable("MARLOWICK_TEST_POSTGRESQL");
    // An unset variable and an empty one both read as empty, and both choose SQLite.
    m_database = postgres.isEmpty() ? QStringLiteral("sqlite:") + m_dir.filePath(QStringLiteral("board.db")) : postgres;
    qInfo("results kept in %s", qPrintable(postgres.isEmpty() ? QStringLiteral("SQLite") : postgres));
    // Every test posts freely; the limit has a test of its own.
    m_limits.submissionsPerMinute = 1000000;
}

// Opens the run's database in the given store and returns the problem, or an empty string on
// success. Callers test for emptiness, so nothing else may be returned when the store is open.
QString tst_board::openStore(BoardStore& store)
{
    QString problem;
    return store.open(m_database, problem) ? QString() : problem;
}

// The database outlives each test, so opening it finds the results of the test before; clear()
// removes them. A failed check returns from init() at once, leaving m_service unset.
void tst_board::init()
{
    m_store = std::make_unique<BoardStore>();
    const QString problem = openStore(*m_store);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Each test begins with an empty board.
    QVERIFY(m_store->clear());
    m_service = std::make_unique<BoardService>(*m_store, m_limits);
}

void tst_board::cleanup()
{
    // The service works on *m_store, so it has to go before the store does.
    m_service.reset();
    m_store.reset();
}

// Sends a body as a result for the given challenge and returns the board's answer. The code goes
// into the path just as written, which lets a test send a mistyped or differently spelled one.
BoardResponse tst_board::post(const QByteArray& body, const QString& code, qint64 now, const QString& from)
{
    return m_service->handle({"POST", "/challenges/" + code.toLatin1() + "/results", body, from, now});
}

BoardResponse tst_board::get(const QByteArray& target, qint64 now)
{
    return m_service->handle({"GET", target, QByteArray(), QStringLiteral("192.0.2.1"), now});
}

// Each row streams its values in the order of the columns, with exactly their types. For a
// refusal, reason is a fragment the error text must contain; for a 201 it is empty and not looked
// at. The rows edit one good record, so that each refusal has a single cause.
void tst_board::aSubmissionIsTakenOrRefusedWithItsReason_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");

    const QByteArray good = GameRecord::write(busyGame());
    const int end = lastLine(good);
    QTest::newRow("a whole game") << good << kCode.text() << 201 << QString();
    // The test reads the board back under the code's usual spelling, so this row also shows that
    // both spellings lead to one board.
    QTest::newRow("the code in lower case, without its dash")
        << good << kCode.text().toLower().remove(QLatin1Char('-')) << 201 << QString();
    QTest::newRow("cash edited after a step") << recordWithLine(good, 5, [](QJsonObject& o) {
        o[QStringLiteral("cash")] = o[QStringLiteral("cash")].toDouble() + 100;
    }) << kCode.text() << 422 << QStringLiteral("Step 5");
    // The steps are untouched and still play through; only the score on the closing line disagrees
    // with what they come to.
    QTest::newRow("a better score claimed")
        << recordWithLine(good, end, [](QJsonObject& o) { o[QStringLiteral("score")] = 99999999; }) << kCode.text()
        << 422 << QStringLiteral("the rules come to");
    QTest::newRow("a quantity edited") << recordWithLine(good, 3, [](QJsonObject& o) {
        o[QStringLiteral("quantity")] = 1;
    }) << kCode.text() << 422 << QStringLiteral("Step 3");
    // Cuts just after the first newline at or beyond the middle: in 1000 bytes with that newline
    // at 530, the first 531 are kept. The text therefore ends on a whole line, and what is wrong
    // is the missing rest, not a broken line of JSON.
    QTest::newRow("cut short") << good.left(good.indexOf('\n', good.size() / 2) + 1) << kCode.text() << 400
                               << QStringLiteral("no challenge record");
    QTest::newRow("another rules version")
        << recordWithLine(good, 0, [](QJsonObject& o) { o[QStringLiteral("rules")] = 2; }) << kCode.text() << 422
        << QStringLiteral("version 2 of the rules");
    QTest::newRow("no record") << QByteArray("hello") << kCode.text() << 400 << QStringLiteral("no challenge record");
    QTest::newRow("nothing") << QByteArray() << kCode.text() << 400 << QStringLiteral("no challenge record");
    // 2 << 20 is 2097152 spaces after a good record: the size alone is enough for a refusal,
    // whatever stands in front.
    QTest::newRow("larger than a board takes")
        << good + QByteArray(2 << 20, ' ') << kCode.text() << 413 << QStringLiteral("larger than a board takes");
    QTest::newRow("a mistyped code") << good << QStringLiteral("ABCD-EFGH") << 404
                                     << QStringLiteral("no challenge code");
    // The record names its own challenge, so the path cannot move it to another board; the error
    // gives both codes, the record's first.
    QTest::newRow("sent to another challenge")
        << good << kOtherCode.text() << 400
        << QStringLiteral("is of challenge %1, not %2").arg(kCode.text(), kOtherCode.text());
    QTest::newRow("a name that turns the text round")
        << recordWithLine(good, 0, [](QJsonObject& o) { o[QStringLiteral("name")] = QStringLiteral("A\u202Eb"); })
        << kCode.text() << 400 << QStringLiteral("control character");
    QTest::newRow("a name of a character nobody has given a meaning")
        << recordWithLine(good, 0, [](QJsonObject& o) { o[QStringLiteral("name")] = QStringLiteral("A\u0378b"); })
        << kCode.text() << 400 << QStringLiteral("A name on the board");
    // The emoji takes two UTF-16 units in a QString, a surrogate pair. A check that judged names
    // unit by unit would see no valid character there and refuse it.
    QTest::newRow("a name with a letter beyond the first plane")
        << recordWithLine(good, 0, [](QJsonObject& o) { o[QStringLiteral("name")] = QStringLiteral("Zoë 😀"); })
        << kCode.text() << 201 << QString();
    QTest::newRow("a name of spaces") << recordWithLine(good, 0, [](QJsonObject& o) {
        o[QStringLiteral("name")] = QStringLiteral("   ");
    }) << kCode.text() << 400 << QStringLiteral("A name on the board");
}

// Rank 1 can be expected of every accepted row because init() empties the board before each row.
void tst_board::aSubmissionIsTakenOrRefusedWithItsReason()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, code);
    QFETCH(int, status);
    QFETCH(QString, reason);

    const BoardResponse r = post(body, code);
    const QJsonObject o = jsonOf(r);
    QCOMPARE(r.status, status);
    QVERIFY(r.contentType.startsWith("application/json"));
    if (status == 201) {
        QCOMPARE(o[QStringLiteral("rank")].toInt(), 1);
        QCOMPARE(o[QStringLiteral("page")].toString(), QStringLiteral("/challenges/") + kCode.text());
    } else {
        QVERIFY2(o[QStringLiteral("error")].toString().contains(reason), r.body.constData());
    }
    // What was refused left nothing on the board.
    const QJsonArray board =
        jsonOf(get("/challenges/" + kCode.text().toLatin1() + "/board"))[QStringLiteral("results")].toArray();
    // Read under kCode even when the row posted to another code, so a record refused there must
    // not have landed on its own board either.
    QCOMPARE(board.size(), status == 201 ? 1 : 0);
}

// Plays the record through VerifyRecord() separately and expects the board's answer to give the
// same score and days.
void tst_board::theScoreIsTheRulesNeverTheSenders()
{
    const ChallengeRecord& game = busyGame();
    const RecordVerdict verdict = VerifyRecord(game);
    QVERIFY(verdict.verified());
    const QJsonObject o = jsonOf(post(GameRecord::write(game)));
    QCOMPARE(o[QStringLiteral("score")].toInteger(), qint64(verdict.end.score));
    QCOMPARE(o[QStringLiteral("days")].toInt(), int(verdict.end.days));
    QCOMPARE(o[QStringLiteral("name")].toString(), QStringLiteral("Robyn"));
    // The day of kNow, the time handed to handle() with the request.
    QCOMPARE(o[QStringLiteral("played")].toString(), QStringLiteral("2027-01-01"));
}

void tst_board::theSameRecordIsTakenOnceHoweverItIsSpaced()
{
    const QByteArray record = GameRecord::write(busyGame());
    QCOMPARE(post(record).status, 201);
    // A repeat gets 409, yet still carries the rank, so the sender learns where the stored result
    // stands.
    const BoardResponse again = post(record, kCode.text(), kNow + 1000);
    QCOMPARE(again.status, 409);
    QCOMPARE(jsonOf(again)[QStringLiteral("rank")].toInt(), 1);
    // The same game with its JSON spaced out and its lines ended otherwise.
    QByteArray spaced = record;
    // Spacing around a JSON colon and the kind of line ending carry no meaning: "cash":5 becomes
    // "cash" : 5. The bytes now differ from the first post, so comparing the bodies as sent would
    // not find the repeat.
    spaced.replace("\":", "\" : ").replace("\n", "\r\n");
    QCOMPARE(post(spaced, kCode.text(), kNow + 2000).status, 409);
    QCOMPARE(
        jsonOf(get("/challenges/" + kCode.text().toLatin1() + "/board"))[QStringLiteral("results")].toArray().size(),
        1);
}

// The driver is sent first and must still come last, which shows that score goes before time. The
// other three share one game and so one score; their names are out of alphabetical order, so only
// the time of sending can give B, C, A.
void tst_board::theBoardIsOrderedTiesByTime()
{
    // Three players of the same game, sent in the order B, C, A; and one who
    // only drove, first of all.
    QCOMPARE(post(GameRecord::write(driversGame()), kCode.text(), kNow).status, 201);
    QCOMPARE(post(GameRecord::write(busyGame(QStringLiteral("B"))), kCode.text(), kNow + 10).status, 201);
    QCOMPARE(post(GameRecord::write(busyGame(QStringLiteral("C"))), kCode.text(), kNow + 20).status, 201);
    const BoardResponse last = post(GameRecord::write(busyGame(QStringLiteral("A"))), kCode.text(), kNow + 30);
    // Third at once: B and C have the same score and were earlier, while the driver, earlier
    // still, scored less.
    QCOMPARE(jsonOf(last)[QStringLiteral("rank")].toInt(), 3);

    const QJsonArray board =
        jsonOf(get("/challenges/" + kCode.text().toLatin1() + "/board"))[QStringLiteral("results")].toArray();
    QStringList names;
    // Starts at the largest value so that the first row passes whatever its score is.
    qint64 previous = std::numeric_limits<qint64>::max();
    for (int i = 0; i < board.size(); ++i) {
        const QJsonObject r = board[i].toObject();
        names << r[QStringLiteral("name")].toString();
        QCOMPARE(r[QStringLiteral("rank")].toInt(), i + 1);
        QVERIFY(r[QStringLiteral("score")].toInteger() <= previous);
        previous = r[QStringLiteral("score")].toInteger();
    }
    // The expected order rests on this; if a change to the rules or to Player evened the scores,
    // the message tells why the names below no longer fit.
    QVERIFY2(VerifyRecord(driversGame()).end.score < VerifyRecord(busyGame()).end.score, "the driver scores less");
    QCOMPARE(names,
             (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("Driver")}));
    // Another challenge's board is empty.
    QCOMPARE(jsonOf(get("/challenges/" + kOtherCode.text().toLatin1() + "/board"))[QStringLiteral("results")]
                 .toArray()
                 .size(),
             0);
}

// The loop runs to kBoardLength inclusive, so it posts one result more than the board shows. All
// are accepted with 201; P100, the latest of equal scores, is the one left off, and the board ends
// with P099.
void tst_board::theBoardShowsTheBestHundred()
{
    // A hundred and one players of one game, the earliest best.
    for (int i = 0; i <= BoardService::kBoardLength; ++i) {
        // A copy, so that the new name does not reach the record kept by busyGame(). The new name
        // makes it a different record, not a repeat.
        ChallengeRecord r = busyGame();
        // Padded to three digits: 7 gives P007.
        r.name = QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'));
        QCOMPARE(post(GameRecord::write(r), kCode.text(), kNow + i).status, 201);
    }
    const QJsonArray board =
        jsonOf(get("/challenges/" + kCode.text().toLatin1() + "/board"))[QStringLiteral("results")].toArray();
    QCOMPARE(board.size(), BoardService::kBoardLength);
    QCOMPARE(board.first().toObject()[QStringLiteral("name")].toString(), QStringLiteral("P000"));
    QCOMPARE(board.last().toObject()[QStringLiteral("name")].toString(), QStringLiteral("P099"));
    const QByteArray page = get("/challenges/" + kCode.text().toLatin1()).body;
    // Counts only rows that open with a data cell, so a change to the page's table markup has to
    // be matched here.
    QCOMPARE(page.count("<tr><td"), BoardService::kBoardLength);
}

// The expected rows come from the answers to the posts, which hold the same fields as a row of the
// board and a page besides. All share one score and are sent a millisecond apart, so the order of
// sending is the order on the board. Qt writes an object's keys sorted, so the board must write
// them in that order too.
void tst_board::theBoardsJsonIsWhatQtsWriterWrites()
{
    // The board's JSON is written by hand for speed: byte for byte what Qt
    // writes of the same results, names with quotes, backslashes, markup and
    // letters beyond ASCII included.
    const QStringList names = {QStringLiteral("Robyn"), QStringLiteral("\"Bo\" \\ <i>"), QStringLiteral("Zoë 😀"),
                               QStringLiteral("a/b\u00a0c")};
    QJsonArray expected;
    for (int i = 0; i < names.size(); ++i) {
        ChallengeRecord r = busyGame();
        r.name = names[i];
        const QJsonObject o = jsonOf(post(GameRecord::write(r), kCode.text(), kNow + i));
        QCOMPARE(o[QStringLiteral("rank")].toInt(), i + 1);
        QJsonObject row = o;
        row.remove(QStringLiteral("page"));
        expected.append(row);
    }
    const QJsonObject board{{QStringLiteral("code"), kCode.text()}, {QStringLiteral("results"), expected}};
    QCOMPARE(get("/challenges/" + kCode.text().toLatin1() + "/board").body,
             QJsonDocument(board).toJson(QJsonDocument::Compact));
}

// The result's hash is the SHA-256, in lower-case hex, of the very bytes served, so anyone who
// fetches a record can check it against its address and then play it through.
void tst_board::aStoredRecordIsServedToCheckAnywhere()
{
    const QJsonObject o = jsonOf(post(GameRecord::write(busyGame())));
    const QByteArray hash = o[QStringLiteral("hash")].toString().toLatin1();
    const BoardResponse r = get("/challenges/" + kCode.text().toLatin1() + "/results/" + hash);
    QCOMPARE(r.status, 200);
    QCOMPARE(r.contentType, QByteArray("application/x-marlowick-record"));
    QCOMPARE(QCryptographicHash::hash(r.body, QCryptographicHash::Sha256).toHex(), hash);
    const RecordVerdict verdict = VerifyRecord(r.body);
    QVERIFY(verdict.verified());
    QCOMPARE(qint64(verdict.end.score), o[QStringLiteral("score")].toInteger());
    // Only under its own challenge, and only a result that is there.
    QCOMPARE(get("/challenges/" + kOtherCode.text().toLatin1() + "/results/" + hash).status, 404);
    // Sixty-four letters a have the form of a hash, so the 404 here is for a result that is not
    // stored, not for a malformed path.
    QCOMPARE(get("/challenges/" + kCode.text().toLatin1() + "/results/" + QByteArray(64, 'a')).status, 404);
}

// The name holds all five characters that matter in HTML text and attributes: <, >, &, and both
// quotes. Looking for "<script" anywhere in the body also means that the page may have no script
// of its own.
void tst_board::thePageEscapesNames()
{
    const QString name = QStringLiteral("<script>alert('x')</script> & \"Bo\"");
    ChallengeRecord r = busyGame();
    r.name = name;
    QCOMPARE(post(GameRecord::write(r)).status, 201);
    const BoardResponse page = get("/challenges/" + kCode.text().toLatin1());
    QCOMPARE(page.status, 200);
    QVERIFY(page.contentType.startsWith("text/html"));
    QVERIFY(!page.body.contains("<script"));
    QVERIFY(page.body.contains("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;Bo&quot;"));
    // Searches all the headers, so their order does not matter here.
    bool csp = false;
    for (const auto& [header, value] : page.headers)
        csp = csp || (header == "Content-Security-Policy" && value.contains("default-src 'none'"));
    QVERIFY(csp);
    // The JSON board gives the name as it was played.
    QCOMPARE(jsonOf(get("/challenges/" + kCode.text().toLatin1() + "/board"))[QStringLiteral("results")]
                 .toArray()
                 .first()
                 .toObject()[QStringLiteral("name")]
                 .toString(),
             name);
}

// A known path with the wrong method is 405; a path the board does not know, or one with a
// malformed code or hash, is 404. The boards asked for are empty, and an empty board still has a
// page, with 200.
void tst_board::requestsOutsideTheBoardAreRefused_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");

    const QByteArray code = kCode.text().toLatin1();
    QTest::newRow("today's page") << QByteArray("GET") << QByteArray("/") << 200;
    QTest::newRow("a board's page") << QByteArray("GET") << "/challenges/" + code << 200;
    QTest::newRow("a board's page, with a query") << QByteArray("GET") << "/challenges/" + code + "?x=1" << 200;
    // The code is sent in lower case; the test then expects the redirect to lead to its usual
    // spelling.
    QTest::newRow("the form's question") << QByteArray("GET") << "/challenges?code=" + code.toLower() << 303;
    QTest::newRow("the form's question, no code") << QByteArray("GET") << QByteArray("/challenges?code=nope") << 404;
    QTest::newRow("health") << QByteArray("GET") << QByteArray("/health") << 200;
    QTest::newRow("a path to a file") << QByteArray("GET") << QByteArray("/../../etc/passwd") << 404;
    QTest::newRow("a path to a file under a code")
        << QByteArray("GET") << "/challenges/" + code + "/../../etc/passwd" << 404;
    QTest::newRow("an encoded path") << QByteArray("GET") << QByteArray("/challenges/%2e%2e/board") << 404;
    QTest::newRow("a long code") << QByteArray("GET") << "/challenges/" + QByteArray(5000, 'A') + "/board" << 404;
    // Right in length, but a stored result's hash is written in lower case, and only that spelling
    // is an address.
    QTest::newRow("a hash of capitals") << QByteArray("GET")
                                        << "/challenges/" + code + "/results/" + QByteArray(64, 'A') << 404;
    QTest::newRow("posting to the board") << QByteArray("POST") << "/challenges/" + code + "/board" << 405;
    QTest::newRow("reading the results") << QByteArray("GET") << "/challenges/" + code + "/results" << 405;
    QTest::newRow("deleting a board") << QByteArray("DELETE") << "/challenges/" + code + "/board" << 405;
    QTest::newRow("nothing here") << QByteArray("GET") << QByteArray("/admin") << 404;
    QTest::newRow("no path") << QByteArray("GET") << QByteArray() << 404;
}

// Looks at the first header only: Location for a redirect and Allow for a 405 have to stand in
// front of any others.
void tst_board::requestsOutsideTheBoardAreRefused()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    const BoardResponse r = m_service->handle({method, target, QByteArray(), QStringLiteral("192.0.2.1"), kNow});
    QCOMPARE(r.status, status);
    if (status == 303) {
        QCOMPARE(r.headers.front().first, QByteArray("Location"));
        QCOMPARE(r.headers.front().second, "/challenges/" + kCode.text().toLatin1());
    }
    if (status == 405)
        QCOMPARE(r.headers.front().first, QByteArray("Allow"));
}

void tst_board::oneAddressIsHeldToItsLimit()
{
    // Lowered only while this test's own service is built, then put back before the first check. A
    // failed QCOMPARE returns at once, and init() builds the service of every later test from the
    // same m_limits.
    m_limits.submissionsPerMinute = 3;
    BoardService service(*m_store, m_limits);
    m_limits.submissionsPerMinute = 1000000;
    const QByteArray nonsense = "not a record";
    auto send = [&](qint64 now, const QString& from, const QByteArray& body) {
        return service.handle({"POST", "/challenges/" + kCode.text().toLatin1() + "/results", body, from, now}).status;
    };
    // Submissions that are no record count as well: these three use up the limit of 3, so the
    // fourth, a millisecond later, gets 429 although its record is good.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(send(kNow + i, QStringLiteral("192.0.2.7"), nonsense), 400);
    // A good record from the same address is refused before it is played.
    const BoardResponse refused =
        service.handle({"POST", "/challenges/" + kCode.text().toLatin1() + "/results", GameRecord::write(busyGame()),
                        QStringLiteral("192.0.2.7"), kNow + 3});
    QCOMPARE(refused.status, 429);
    QCOMPARE(refused.headers.front(), (std::pair<QByteArray, QByteArray>("Retry-After", "60")));
    // Others are not held by it, and a minute later it may send again.
    QCOMPARE(send(kNow + 4, QStringLiteral("2001:db8::1"), GameRecord::write(busyGame())), 201);
    // 61000 is 60997 ms after the refused request, just over a minute. Player B is used because
    // Robyn's record was stored by the other address a line above and would now get 409.
    QCOMPARE(send(kNow + 61000, QStringLiteral("192.0.2.7"), GameRecord::write(busyGame(QStringLiteral("B")))), 201);
}

// A second store and service open the same database, as a second server would. Both boards are
// read before each change made through the other one, so an answer kept from the earlier reading
// would show up as a difference.
void tst_board::twoBoardsOnOneDatabaseAgree()
{
    BoardStore otherStore;
    QVERIFY(openStore(otherStore).isEmpty());
    BoardService other(otherStore, m_limits);
    const QByteArray results = "/challenges/" + kCode.text().toLatin1() + "/results";
    const QByteArray target = "/challenges/" + kCode.text().toLatin1() + "/board";
    auto getThere = [&] { return other.handle({"GET", target, QByteArray(), QStringLiteral("192.0.2.2"), kNow}).body; };
    QCOMPARE(post(GameRecord::write(busyGame(QStringLiteral("A")))).status, 201);
    // Each has read the board as it stood with one result.
    QCOMPARE(get(target).body, getThere());
    QCOMPARE(other
                 .handle({"POST", results, GameRecord::write(busyGame(QStringLiteral("B"))),
                          QStringLiteral("192.0.2.2"), kNow + 5})
                 .status,
             201);
    const QByteArray here = get(target).body;
    QCOMPARE(getThere(), here);
    QCOMPARE(QJsonDocument::fromJson(here)[QStringLiteral("results")].toArray().size(), 2);
    // The same record sent to the other board is the same result.
    QCOMPARE(other
                 .handle({"POST", results, GameRecord::write(busyGame(QStringLiteral("A"))),
                          QStringLiteral("192.0.2.2"), kNow + 9})
                 .status,
             409);
    // A board started over is read as empty, not as it stood before.
    QVERIFY(otherStore.clear());
    QCOMPARE(QJsonDocument::fromJson(get(target).body)[QStringLiteral("results")].toArray().size(), 0);
}

void tst_board::resultsSentAtOnceAreEachStoredOnce()
{
    // Four players, each sending twice, from threads of their own at once.
    const QStringList names = {QStringLiteral("W"), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    // Played here, before any thread starts, because busyGame() fills a shared map without a lock.
    std::vector<QByteArray> records;
    for (const QString& name : names)
        records.push_back(GameRecord::write(busyGame(name)));
    // Given its full size first: each thread writes only its own element, and nothing may resize
    // the vector while they run.
    std::vector<int> statuses(2 * names.size());
    std::vector<std::thread> threads;
    // i is captured by value, since the loop goes on changing it while the threads run. With eight
    // threads and four records, threads 0 and 4 both send W, 1 and 5 both send X, and so on, each
    // from an address of its own.
    for (std::size_t i = 0; i < statuses.size(); ++i)
        threads.emplace_back([&, i] {
            statuses[i] = m_service
                              ->handle({"POST", "/challenges/" + kCode.text().toLatin1() + "/results",
                                        records[i % records.size()], QStringLiteral("192.0.2.%1").arg(i), kNow + 1})
                              .status;
        });
    // All threads are joined before a status is read or a check can return, because they use this
    // function's local variables by reference.
    for (std::thread& t : threads)
        t.join();
    // Which of two equal records arrives first varies from run to run; sorted, the answers are
    // always four taken and four repeats.
    std::sort(statuses.begin(), statuses.end());
    QCOMPARE(statuses, (std::vector<int>{201, 201, 201, 201, 409, 409, 409, 409}));
    QCOMPARE(
        jsonOf(get("/challenges/" + kCode.text().toLatin1() + "/board"))[QStringLiteral("results")].toArray().size(),
        4);
}

// Runs the tests under a QCoreApplication, so no display is needed. The include after it brings in
// moc's output, needed here because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_board)
#include "tst_board.moc"
