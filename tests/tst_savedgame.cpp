// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The saved game's file: every figure survives it, and no file, however
// damaged or strange, starts anything but a new game.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <functional>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

#include "HeadlessGame.h"
#include "OldSavedGame.h"
#include "core/Game.h"
#include "core/Journal.h"
#include "core/Rules.h"
#include "save/GameKeeper.h"
#include "save/SavedGame.h"

using Change = std::function<void(SavedGame&)>;
using Play = std::function<void(struct Played&)>;
// Qt Test keeps table columns as QVariant values, so a type used with addColumn and QFETCH must be
// known to the meta-type system. These lines let a row of a data table carry a piece of code to
// run.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Play)
Q_DECLARE_METATYPE(Happening)

// A game played by the rules with no window.
struct Played : HeadlessGame {
    Played()
    {
        // Nothing is queued for the draws Init may make, nor later for moves made outside travel
        // and the theft rows, so the scripted services are told not to be strict about random
        // numbers. This must come before Init.
        fx.strictRandom = false;
        state.PlayerName = QStringLiteral("Jane Doe");
        game.Init();
    }

    // Quiet trips: no event, every price at the top of its range, no news.
    void travel(int trips)
    {
        // A trip takes its draws in the order they were queued: one for the event, one per food
        // for the prices, one for the news. Queue them in another order and a price draw would
        // decide an event. The last draw value is just under 1 because a random number of this
        // kind stays below 1.
        for (int t = 0; t < trips; ++t) {
            fx.queueRandom(0.0);
            for (int i = 0; i < kFoodCount; ++i)
                fx.queueRandom(0.9999999);
            fx.queueRandom(0.0);
            // The goal alternates with the day so that no trip leads to the store the player is
            // already in. Five trips from day 1 go Maxi, IGA, Maxi, IGA, Maxi and end on day 6.
            game.travelTo(game.day() % 2 ? Store::Maxi : Store::IGA);
        }
    }

    // The rows chosen in the market and truck lists are not among the arguments here, so tests
    // that care about marketFood and truckFood set them on the result.
    SavedGame saved() const { return SavedGame::of(state, game.day(), game.scene()); }
};

namespace {

SavedGame roundTrip(const SavedGame& game, QString* why = nullptr)
{
    // A refused document gives a default SavedGame rather than an empty optional, so callers can
    // compare at once. The comparison then fails and the reason is in why, if the caller passed
    // one.
    return SavedGame::fromJson(game.toJson(), why).value_or(SavedGame());
}

// A game in the middle of things: a loan, weapons, food, a few days of prices.
SavedGame midGame()
{
    // The loan comes first so that there is money for the weapon and the food. Ten of food 3 are
    // bought and four sold, which leaves six in the truck on day 6. Several tests count on these
    // figures, on weapon 2 being the one weapon owned, and on food 3 being the one food held.
    Played p;
    p.game.borrow(200000);
    p.game.buyWeapon(2);
    p.game.buy(3, 10);
    p.travel(5);
    p.game.sell(3, 4);
    SavedGame g = p.saved();
    g.marketFood = 5;
    // The truck row must name a food that is held, and food 3 is. The market row has no such tie:
    // food 5 is not in the truck.
    g.truckFood = 3;
    return g;
}

QJsonObject document(const SavedGame& game)
{
    // Parsing the written bytes, rather than building an object by hand, means the edits below
    // start from just what toJson puts in a file.
    return QJsonDocument::fromJson(game.toJson()).object();
}

QByteArray bytes(const QJsonObject& o)
{
    return QJsonDocument(o).toJson();
}

// The mid-game document with one edit.
QByteArray edited(const std::function<void(QJsonObject&)>& edit)
{
    // The document is good before the edit, so a refusal can be put down to what the edit did.
    QJsonObject o = document(midGame());
    edit(o);
    return bytes(o);
}

void setFood(QJsonObject& o, int food, const char* key, const QJsonValue& value)
{
    // Foods are numbered from 1 but the array starts at 0, so food 4 is element 3. The Qt JSON
    // types are values: foods and f are copies, and an edit to them reaches the document only when
    // f is put back in the array and the array back in the object.
    QJsonArray foods = o.value(QStringLiteral("foods")).toArray();
    QJsonObject f = foods.at(food - 1).toObject();
    f.insert(QLatin1String(key), value);
    foods.replace(food - 1, f);
    o.insert(QStringLiteral("foods"), foods);
}

// A journal entry as the file holds it: a purchase on day 3 with one edit.
QJsonObject purchaseEntry(const std::function<void(QJsonObject&)>& edit = {})
{
    // Day 3 lies before the mid-game day 6, so the unedited entry is one that game could hold.
    QJsonObject entry{{QStringLiteral("day"), 3},
                      {QStringLiteral("kind"), QStringLiteral("purchase")},
                      {QStringLiteral("food"), 2},
                      {QStringLiteral("quantity"), 5},
                      {QStringLiteral("price"), 40}};
    // The default argument is an empty std::function, and calling one throws, so it is tested
    // first.
    if (edit)
        edit(entry);
    return entry;
}

// A journal of a new game and one entry.
void setJournal(QJsonObject& o, const QJsonObject& entry)
{
    // The first entry is sound, which leaves the second as the one at fault. Whatever journal the
    // document had is replaced.
    const QJsonObject newGame{{QStringLiteral("day"), 1},
                              {QStringLiteral("kind"), QStringLiteral("newGame")},
                              {QStringLiteral("cash"), 1000},
                              {QStringLiteral("debt"), 3000}};
    o.insert(QStringLiteral("journal"), QJsonArray{newGame, entry});
}

QJsonObject tripTo(const QString& store)
{
    // The key is sixteen hexadecimal digits, here 255 in value, and the empty list means no
    // decision has been made on the way yet.
    return {{QStringLiteral("kind"), QStringLiteral("trip")},
            {QStringLiteral("to"), store},
            {QStringLiteral("key"), QStringLiteral("00000000000000ff")},
            {QStringLiteral("then"), QJsonArray()}};
}

bool isThere(const QString& path)
{
    // lstat looks at the name itself and does not follow a link, so a link to nothing still counts
    // as there. QFile::exists would follow it and answer no, and the dangling link row could not
    // be checked.
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// table for the test of the same name, which then runs once per row.
class tst_savedgame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyFigureSurvivesTheFile_data();
    void everyFigureSurvivesTheFile();
    void eachFieldIsKept_data();
    void eachFieldIsKept();
    void theFileIsReadableJson();
    void badSavesStartANewGameAndAreSetAside_data();
    void badSavesStartANewGameAndAreSetAside();
    void aSecondBadSaveIsSetAsideBesideTheFirst();
    void theJournalSurvivesTheFile_data();
    void theJournalSurvivesTheFile();
    void theJournalIsKeptAsFigures();
    void aJournalNoGameKeepsIsImpossible();
};

// Rows hold the play to be made rather than a finished game, so the saved state comes out of the
// rules themselves. A failed QVERIFY inside a lambda leaves the lambda, not the test, but is still
// recorded as a failure.
void tst_savedgame::everyFigureSurvivesTheFile_data()
{
    QTest::addColumn<Play>("play");
    QTest::addRow("day 1") << Play([](Played&) {});
    QTest::addRow("mid-game with a loan and weapons") << Play([](Played& p) {
        p.game.borrow(200000);
        p.game.buyWeapon(2);
        p.game.buyWeapon(1);
        p.game.buy(3, 10);
        p.travel(3);
        p.game.sell(3, 4);
        p.game.pay(1234);
    });
    // The game starts on day 1, so 34 trips bring it to day 35. Foods 2 and 17 are bought there,
    // the second being the last in the catalogue, so the end of the food arrays is covered too.
    QTest::addRow("day 35 with food") << Play([](Played& p) {
        p.travel(34);
        QVERIFY(p.game.buy(2, 7));
        QVERIFY(p.game.buy(17, 3));
    });
    // Nineteen trips lead to day 20, the first day on which a theft is possible. The draw is
    // queued just before the theft that uses it: 0.3 gets away and 0.0 brings a fine.
    QTest::addRow("after a theft") << Play([](Played& p) {
        p.travel(19);
        p.fx.queueRandom(0.3);
        QCOMPARE(p.game.steal(4, 25), Game::StealOutcome::GotAway);
        p.fx.queueRandom(0.0);
        QCOMPARE(p.game.steal(4, 5), Game::StealOutcome::Fined);
    });
    // Travelling on from day 35 ends the game. The last quiet trip, made on day 34, went to IGA,
    // so Coles is a real move.
    QTest::addRow("in the finished state") << Play([](Played& p) {
        p.travel(34);
        p.game.travelTo(Store::Coles);
        QVERIFY(p.game.isOver());
    });
}

// A game taken from a real game's state comes back whole: through the
// document, through the file, and into a fresh state.
void tst_savedgame::everyFigureSurvivesTheFile()
{
    QFETCH(Play, play);
    Played p;
    play(p);
    SavedGame game = p.saved();
    game.marketFood = 4;
    // Counting down leaves the lowest-numbered food held as the truck row: with foods 2 and 17 in
    // the truck it is set to 17, then to 2. With an empty truck the row stays as it was.
    for (int food = kFoodCount; food >= 1; --food)
        if (p.state.FoodQty[food] > 0)
            game.truckFood = food;
    // An empty text means nothing is impossible. Checked first, it tells a game that broke a rule
    // from one the file failed to keep.
    QCOMPARE(game.impossibility(), QString());

    QString why;
    QVERIFY(roundTrip(game, &why) == game);
    QCOMPARE(why, QString());

    QTemporaryDir dir;
    // The folders do not exist in the new temporary folder, so the writer has to make them.
    const QString path = dir.filePath(QStringLiteral("deep/folder/SavedGame.json"));
    QVERIFY(WriteOldSavedGame(game, path));
    const SavedGameReading reading = SavedGame::readFile(path);
    // A failed QCOMPARE returns from the test, so the optional game is read below only when there
    // is one.
    QCOMPARE(reading.found, SavedGameReading::Found::Game);
    QVERIFY(*reading.game == game);

    GameState fresh;
    // The name is copied by hand, so this part does not show whether applyTo sets it. Day and
    // scene are not held in GameState and go straight to SavedGame::of, and the two list rows are
    // copied for the same reason.
    fresh.PlayerName = p.state.PlayerName;
    reading.game->applyTo(fresh);
    SavedGame again = SavedGame::of(fresh, reading.game->day, reading.game->scene);
    again.marketFood = game.marketFood;
    again.truckFood = game.truckFood;
    QVERIFY(again == game);
}

// A change here must leave a possible game, because the test asks for that before it writes
// anything. Where one figure is tied to others, the row therefore changes them together.
void tst_savedgame::eachFieldIsKept_data()
{
    QTest::addColumn<Change>("change");
    // The accented letter, the quotes and the tab try both the encoding and the escaping of text
    // in JSON.
    QTest::addRow("player") << Change([](SavedGame& g) { g.playerName = QStringLiteral("Zoë \"Z\" Tab\t"); });
    QTest::addRow("day") << Change([](SavedGame& g) { g.day = 33; });
    // The figure needs 17 significant digits to come back as the same double. A writer that
    // rounded to fewer would fail the exact comparison.
    QTest::addRow("cash with a fraction") << Change([](SavedGame& g) { g.cash = 1234.5678901234567; });
    QTest::addRow("negative cash") << Change([](SavedGame& g) { g.cash = -0.1; });
    QTest::addRow("debit") << Change([](SavedGame& g) { g.debit = 2147483647; });
    QTest::addRow("final score") << Change([](SavedGame& g) { g.finalScore = 999.9; });
    QTest::addRow("health") << Change([](SavedGame& g) { g.health = 1; });
    // Free space must equal capacity less the items held. With six items the free space goes from
    // 194 to 594 as the truck grows from 200 to 600. The cast is needed because adding to a qint16
    // gives an int.
    QTest::addRow("truck") << Change([](SavedGame& g) {
        g.capacity = 600;
        g.freeSpace = qint16(g.freeSpace + 400);
    });
    // The quantity, the total held and the free space move together: three more of food 17 take
    // the total from 6 to 9 and the free space from 194 to 191.
    QTest::addRow("food held") << Change([](SavedGame& g) {
        g.foodQty[17] = 3;
        g.itemsHeld = qint16(g.itemsHeld + 3);
        g.freeSpace = qint16(g.freeSpace - 3);
    });
    // In doubles this sum is 0.30000000000000004, not 0.3, so rounding on the way to the file
    // would show.
    QTest::addRow("average cost") << Change([](SavedGame& g) { g.foodCost[3] = 0.1 + 0.2; });
    QTest::addRow("price") << Change([](SavedGame& g) { g.foodPrices[14] = 157145; });
    QTest::addRow("fines") << Change([](SavedGame& g) {
        g.stealCount = 2;
        g.hasStolen = true;
    });
    // A theft without a fine is possible, so this flag may be set while stealCount is 0. The row
    // above sets both because it has fines.
    QTest::addRow("stolen") << Change([](SavedGame& g) { g.hasStolen = true; });
    QTest::addRow("sold") << Change([](SavedGame& g) { g.hasSold = !g.hasSold; });
    QTest::addRow("fought") << Change([](SavedGame& g) { g.hasFought = true; });
    QTest::addRow("weapon") << Change([](SavedGame& g) { g.weaponOwned[4] = true; });
    // Five trips fill only the first days of the history, so this puts a price where there was
    // none. A price for a day still to come is accepted.
    QTest::addRow("a past price") << Change([](SavedGame& g) { g.priceHistory[30][2] = 29; });
    // One food's price is emptied while the rest of that day stays, so the file must be able to
    // mark a single gap. The comparison with the base game also needs a price to have been there.
    QTest::addRow("a past price forgotten") << Change([](SavedGame& g) { g.priceHistory[2][9].reset(); });
    QTest::addRow("place") << Change([](SavedGame& g) { g.scene.place = Store::BILO; });
    QTest::addRow("store here") << Change([](SavedGame& g) { g.scene.storeHere = Store::Franklins; });
    QTest::addRow("finish captions") << Change([](SavedGame& g) { g.scene.finishing = true; });
    QTest::addRow("new game offered") << Change([](SavedGame& g) { g.scene.newGameOffered = true; });
    // With the foods set to 0, the total held, the free space and the truck row must follow, or
    // the game would contradict itself.
    QTest::addRow("over") << Change([](SavedGame& g) {
        g.day = kLastDay;
        for (qint16& q : g.foodQty)
            q = 0;
        g.itemsHeld = 0;
        g.freeSpace = g.capacity;
        g.truckFood = 0;
        g.scene.over = true;
    });
    QTest::addRow("market row") << Change([](SavedGame& g) { g.marketFood = 17; });
    // Zero stands for no row chosen, which is allowed even though the truck holds food.
    QTest::addRow("no truck row") << Change([](SavedGame& g) { g.truckFood = 0; });
    // The braces hold the move, its key and the decisions made so far. The destination has to
    // differ from the store the player is in, which is Maxi after the five trips.
    QTest::addRow("a trip") << Change([](SavedGame& g) {
        g.move = SavedGame::MoveUnderWay{{Game::Move::Kind::Trip, int(Store::Safeway), std::nullopt}, 1, {}};
    });
    // A JSON number read as a double is exact only up to 2 to the power 53, and this key is far
    // larger. It comes back whole because the file holds keys as hexadecimal text.
    QTest::addRow("a trip's key") << Change([](SavedGame& g) {
        g.move = SavedGame::MoveUnderWay{
            {Game::Move::Kind::Trip, int(Store::Coles), std::nullopt}, 0xfedcba9876543210ull, {}};
    });
    // A decision is either a chase move or a yes-or-no answer, and a no has to come back as an
    // answer too. The fight uses weapon 2, which the mid-game player owns; another weapon would
    // make the game impossible.
    QTest::addRow("a trip's decisions") << Change([](SavedGame& g) {
        QVector<SavedGame::Decision> then(5);
        then[0].chase = Game::Move{Game::Move::Kind::Run, 0, std::nullopt};
        then[1].chase = Game::Move{Game::Move::Kind::Stay, 0, std::nullopt};
        then[2].chase = Game::Move{Game::Move::Kind::Fight, 2, std::nullopt};
        then[3].yes = true;
        then[4].yes = false;
        g.move = SavedGame::MoveUnderWay{{Game::Move::Kind::Trip, int(Store::IGA), std::nullopt}, 7, then};
    });
    // The day is moved to 22 because a theft before day 20 is refused. The amount asked for may be
    // far more than the truck could hold.
    QTest::addRow("a theft") << Change([](SavedGame& g) {
        g.day = 22;
        g.move = SavedGame::MoveUnderWay{{Game::Move::Kind::Theft, 9, 1e6}, 2, {}};
    });
    // An amount that is not a number is kept as an empty optional, and must come back empty rather
    // than as 0.
    QTest::addRow("a theft of what is not a number") << Change([](SavedGame& g) {
        g.day = 22;
        g.move = SavedGame::MoveUnderWay{{Game::Move::Kind::Theft, 1, std::nullopt}, 3, {}};
    });
}

// Each field on its own: the comparison sees it, and the file keeps it.
void tst_savedgame::eachFieldIsKept()
{
    QFETCH(Change, change);
    const SavedGame base = midGame();
    SavedGame changed = base;
    change(changed);
    QCOMPARE(changed.impossibility(), QString());
    // Without this line, a comparison that overlooked the field would let the last check pass even
    // if the file lost it.
    QVERIFY(changed != base);
    QString why;
    QVERIFY2(roundTrip(changed, &why) == changed, qPrintable(why));
}

void tst_savedgame::theFileIsReadableJson()
{
    SavedGame game = midGame();
    game.move = SavedGame::MoveUnderWay{{Game::Move::Kind::Trip, int(Store::IGA), std::nullopt}, 0xabc, {}};
    // The false beside the fight is not written: the check at the end expects an object with just
    // the chase and the weapon.
    game.move->then.append({Game::Move{Game::Move::Kind::Fight, 2, std::nullopt}, false});
    const QJsonObject o = document(game);
    QCOMPARE(o.value(QStringLiteral("format")).toString(), QStringLiteral("Marlowick saved game"));
    QCOMPARE(o.value(QStringLiteral("version")).toInt(), 1);
    QCOMPARE(o.value(QStringLiteral("player")).toString(), QStringLiteral("Jane Doe"));
    QCOMPARE(o.value(QStringLiteral("weapons")).toArray(), QJsonArray{QStringLiteral("Magnum")});
    // Element 2 is food 3, of which ten were bought and four sold, so six remain.
    const QJsonObject bread = o.value(QStringLiteral("foods")).toArray().at(2).toObject();
    QCOMPARE(bread.value(QStringLiteral("name")).toString(), QStringLiteral("Bread"));
    QCOMPARE(bread.value(QStringLiteral("qty")).toInt(), 6);
    // Element 5 is day 6, the day reached after five trips, with one price per food. Element 6 is
    // day 7, which has not come yet and is written as null, not as an empty list.
    QCOMPARE(o.value(QStringLiteral("priceHistory")).toArray().at(5).toArray().size(), kFoodCount);
    QVERIFY(o.value(QStringLiteral("priceHistory")).toArray().at(6).isNull());
    const QJsonObject move = o.value(QStringLiteral("move")).toObject();
    QCOMPARE(move.value(QStringLiteral("to")).toString(), QStringLiteral("IGA"));
    QCOMPARE(move.value(QStringLiteral("key")).toString(), QStringLiteral("0000000000000abc"));
    // The extra parentheses keep the commas inside the braces from being taken as further macro
    // arguments.
    QCOMPARE(move.value(QStringLiteral("then")).toArray().at(0).toObject(),
             (QJsonObject{{QStringLiteral("chase"), QStringLiteral("fight")}, {QStringLiteral("weapon"), 2}}));
}

namespace {
// What stands at the save's path: a plain file with the row's bytes, or something that is no plain
// file.
enum class Kind { Bytes, Folder, Fifo, LinkToASave, DanglingLink };
}
// The macro specializes a Qt template and so must stand at global scope, which is why the unnamed
// namespace is closed before it.
Q_DECLARE_METATYPE(Kind)

void tst_savedgame::badSavesStartANewGameAndAreSetAside_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("content");
    auto bad = [](const char* name, const QByteArray& content) { QTest::newRow(name) << Kind::Bytes << content; };
    auto impossible = [&bad](const char* name, const std::function<void(QJsonObject&)>& edit) {
        bad(name, edited(edit));
    };
    const QByteArray good = midGame().toJson();

    bad("empty", QByteArray());
    // The escape for the second control character ends at the g, which is not a hexadecimal digit,
    // so the word after it stays whole.
    bad("damaged", QByteArray("{\"format\": \"Marlowick saved game\", \"version\": 1, \"day\": 1\x01\x02garbage"));
    bad("truncated", good.left(good.size() / 2));
    // The content starts with a zero byte, where a plain C string would end, so it is built from
    // hexadecimal.
    bad("binary", QByteArray::fromHex("00ff10ee7f80c0fffe"));
    bad("a JSON list", "[]");
    // The brackets balance, so this is not a cut-off file. The reader has to turn it down without
    // running out of stack.
    bad("deeply nested", QByteArray(5000, '[') + QByteArray(5000, ']'));
    // Spaces after a JSON document are legal, so the size is the one thing wrong: the good bytes
    // come on top of the full limit.
    bad("huge", good + QByteArray(SavedGame::kMaxFileSize, ' '));
    impossible("not a saved game", [](QJsonObject& o) { o.insert(QStringLiteral("format"), QStringLiteral("x")); });
    impossible("from a newer version", [](QJsonObject& o) { o.insert(QStringLiteral("version"), 2); });
    impossible("version 0", [](QJsonObject& o) { o.insert(QStringLiteral("version"), 0); });
    impossible("no cash", [](QJsonObject& o) { o.remove(QStringLiteral("cash")); });
    impossible("cash as text", [](QJsonObject& o) { o.insert(QStringLiteral("cash"), QStringLiteral("lots")); });
    // The edit is made in the text because a QJsonObject holds numbers as doubles, and 1e999 is
    // beyond the largest double, about 1.8e308. The pattern takes the figure up to the next comma
    // or line end.
    bad("cash beyond any number",
        QString::fromUtf8(good)
            .replace(QRegularExpression(QStringLiteral("\"cash\": ?[^,\n]+")), QStringLiteral("\"cash\": 1e999"))
            .toUtf8());
    impossible("a day past 35", [](QJsonObject& o) { o.insert(QStringLiteral("day"), 36); });
    impossible("day 0", [](QJsonObject& o) { o.insert(QStringLiteral("day"), 0); });
    impossible("a day with a fraction", [](QJsonObject& o) { o.insert(QStringLiteral("day"), 7.5); });
    impossible("a negative quantity", [](QJsonObject& o) { setFood(o, 1, "qty", -5); });
    // The foods add up to 6, and this claims 7. The row below keeps the total but claims 193 free
    // where 200 less 6 is 194.
    impossible("items held that do not match the truck", [](QJsonObject& o) {
        o.insert(QStringLiteral("itemsHeld"), o.value(QStringLiteral("itemsHeld")).toInt() + 1);
    });
    impossible("free space that does not match the truck", [](QJsonObject& o) {
        o.insert(QStringLiteral("freeSpace"), o.value(QStringLiteral("freeSpace")).toInt() - 1);
    });
    impossible("a truck of 300", [](QJsonObject& o) { o.insert(QStringLiteral("capacity"), 300); });
    // Cut down to 16 bits, 70000 would become 4464, a believable quantity, so the range has to be
    // checked before the figure is narrowed.
    impossible("a quantity beyond 16 bits", [](QJsonObject& o) { setFood(o, 2, "qty", 70000); });
    impossible("a negative average cost", [](QJsonObject& o) { setFood(o, 3, "cost", -1); });
    impossible("a price of nothing", [](QJsonObject& o) { setFood(o, 1, "price", 0); });
    impossible("a price no day can bring", [](QJsonObject& o) { setFood(o, 2, "price", 1000000); });
    // Bread is food 3. A name that disagrees with its place is refused, so quantities cannot slip
    // to another food if the list is reordered.
    impossible("a food out of place", [](QJsonObject& o) { setFood(o, 4, "name", QStringLiteral("Bread")); });
    impossible("sixteen foods", [](QJsonObject& o) {
        QJsonArray foods = o.value(QStringLiteral("foods")).toArray();
        foods.removeLast();
        o.insert(QStringLiteral("foods"), foods);
    });
    impossible("a debt below nothing", [](QJsonObject& o) { o.insert(QStringLiteral("debit"), -1); });
    impossible("no health", [](QJsonObject& o) { o.insert(QStringLiteral("health"), 0); });
    // hasStolen is set as well so that the count alone is at fault; two fines with the same flag
    // are accepted.
    impossible("three fines", [](QJsonObject& o) {
        o.insert(QStringLiteral("stealCount"), 3);
        o.insert(QStringLiteral("hasStolen"), true);
    });
    impossible("an unknown weapon",
               [](QJsonObject& o) { o.insert(QStringLiteral("weapons"), QJsonArray{QStringLiteral("Bazooka")}); });
    impossible("a weapon twice", [](QJsonObject& o) {
        o.insert(QStringLiteral("weapons"), QJsonArray{QStringLiteral("9mm"), QStringLiteral("9mm")});
    });
    // The price sits two arrays deep, so the copies are put back from the inside out: the price
    // into the day, the day into the history, the history into the document.
    impossible("a past price no day can bring", [](QJsonObject& o) {
        QJsonArray history = o.value(QStringLiteral("priceHistory")).toArray();
        QJsonArray day = history.at(0).toArray();
        day.replace(0, -7);
        history.replace(0, day);
        o.insert(QStringLiteral("priceHistory"), history);
    });
    impossible("34 days of prices", [](QJsonObject& o) {
        QJsonArray history = o.value(QStringLiteral("priceHistory")).toArray();
        history.removeLast();
        o.insert(QStringLiteral("priceHistory"), history);
    });
    impossible("an unknown supermarket", [](QJsonObject& o) {
        QJsonObject window = o.value(QStringLiteral("window")).toObject();
        window.insert(QStringLiteral("place"), QStringLiteral("Aldi"));
        o.insert(QStringLiteral("window"), window);
    });
    // Food 17 is a real food, but the mid-game truck holds only food 3.
    impossible("a truck row of food not held", [](QJsonObject& o) {
        QJsonObject window = o.value(QStringLiteral("window")).toObject();
        window.insert(QStringLiteral("truckFood"), 17);
        o.insert(QStringLiteral("window"), window);
    });
    // The destination is read from the document itself, so the row stays right if the mid-game
    // player ends up elsewhere.
    impossible("a trip to where the player is", [](QJsonObject& o) {
        o.insert(QStringLiteral("move"),
                 tripTo(o.value(QStringLiteral("window")).toObject().value(QStringLiteral("storeHere")).toString()));
    });
    // The text is as long as a proper key, so a check of the length alone would let it through;
    // the x is what is wrong.
    impossible("a key that is not hexadecimal", [](QJsonObject& o) {
        QJsonObject move = tripTo(QStringLiteral("Coles"));
        move.insert(QStringLiteral("key"), QStringLiteral("0x0000000000000f"));
        o.insert(QStringLiteral("move"), move);
    });
    // Weapon 4 exists, but only weapon 2 was bought.
    impossible("a fight with a weapon not owned", [](QJsonObject& o) {
        QJsonObject move = tripTo(QStringLiteral("Coles"));
        move.insert(
            QStringLiteral("then"),
            QJsonArray{QJsonObject{{QStringLiteral("chase"), QStringLiteral("fight")}, {QStringLiteral("weapon"), 4}}});
        o.insert(QStringLiteral("move"), move);
    });
    impossible("too many decisions", [](QJsonObject& o) {
        QJsonObject move = tripTo(QStringLiteral("Coles"));
        QJsonArray then;
        // The loop runs up to and including the limit, which makes one decision too many.
        for (int i = 0; i <= SavedGame::kMaxDecisions; ++i)
            then.append(QJsonObject{{QStringLiteral("chase"), QStringLiteral("run")}});
        move.insert(QStringLiteral("then"), then);
        o.insert(QStringLiteral("move"), move);
    });
    // The entry is complete and well formed; the mid-game day, 6, is what rules it out.
    impossible("a theft before day 20", [](QJsonObject& o) {
        o.insert(QStringLiteral("move"),
                 QJsonObject{{QStringLiteral("kind"), QStringLiteral("theft")},
                             {QStringLiteral("food"), 2},
                             {QStringLiteral("quantity"), 5},
                             {QStringLiteral("key"), QStringLiteral("0000000000000001")},
                             {QStringLiteral("then"), QJsonArray()}});
    });

    impossible("a journal that is not a list",
               [](QJsonObject& o) { o.insert(QStringLiteral("journal"), QJsonObject()); });
    impossible("a journal entry that is not an object",
               [](QJsonObject& o) { o.insert(QStringLiteral("journal"), QJsonArray{5}); });
    impossible("a journal entry of no known kind", [](QJsonObject& o) {
        setJournal(o,
                   purchaseEntry([](QJsonObject& e) { e.insert(QStringLiteral("kind"), QStringLiteral("lottery")); }));
    });
    impossible("a journal entry without its kind", [](QJsonObject& o) {
        setJournal(o, purchaseEntry([](QJsonObject& e) { e.remove(QStringLiteral("kind")); }));
    });
    impossible("a journal entry without a figure", [](QJsonObject& o) {
        setJournal(o, purchaseEntry([](QJsonObject& e) { e.remove(QStringLiteral("price")); }));
    });
    impossible("a journal figure as text", [](QJsonObject& o) {
        setJournal(o, purchaseEntry([](QJsonObject& e) { e.insert(QStringLiteral("quantity"), QStringLiteral("5")); }));
    });
    // Purchase prices are whole numbers. Other journal figures, such as the quantity and average
    // cost of a sale, may have fractions.
    impossible("a journal price with a fraction", [](QJsonObject& o) {
        setJournal(o, purchaseEntry([](QJsonObject& e) { e.insert(QStringLiteral("price"), 40.5); }));
    });
    // 12345.5 is a marker: a number that is exact in binary, prints as it stands and is easy to
    // find, so that the text can then be given a figure no double can hold.
    bad("a journal figure beyond any number",
        QString::fromUtf8(edited([](QJsonObject& o) {
            setJournal(o, purchaseEntry([](QJsonObject& e) { e.insert(QStringLiteral("quantity"), 12345.5); }));
        }))
            .replace(QStringLiteral("12345.5"), QStringLiteral("1e999"))
            .toUtf8());
    impossible("a journal food out of the catalogue", [](QJsonObject& o) {
        setJournal(o, purchaseEntry([](QJsonObject& e) { e.insert(QStringLiteral("food"), kFoodCount + 1); }));
    });
    // Zero is allowed for the truck row, where it means none, but a purchase must name a food.
    impossible("a journal food 0", [](QJsonObject& o) {
        setJournal(o, purchaseEntry([](QJsonObject& e) { e.insert(QStringLiteral("food"), 0); }));
    });
    impossible("a journal weapon out of the catalogue", [](QJsonObject& o) {
        setJournal(o,
                   QJsonObject{{QStringLiteral("day"), 2},
                               {QStringLiteral("kind"), QStringLiteral("weaponBought")},
                               {QStringLiteral("weapon"), kWeaponCount + 1},
                               {QStringLiteral("price"), 300}});
    });
    // Weapon 0 goes with running and staying, which fire nothing. A fight needs a real weapon.
    impossible("a journal shot fired from no weapon", [](QJsonObject& o) {
        setJournal(o,
                   QJsonObject{{QStringLiteral("day"), 2},
                               {QStringLiteral("kind"), QStringLiteral("chaseMove")},
                               {QStringLiteral("move"), QStringLiteral("fight")},
                               {QStringLiteral("weapon"), 0}});
    });
    impossible("a journal chase move of no known name", [](QJsonObject& o) {
        setJournal(o,
                   QJsonObject{{QStringLiteral("day"), 2},
                               {QStringLiteral("kind"), QStringLiteral("chaseMove")},
                               {QStringLiteral("move"), QStringLiteral("hide")},
                               {QStringLiteral("weapon"), 0}});
    });
    // The figures agree, 3000 and 450 interest making 3450, so the unknown store is the fault.
    impossible("a journal trip from no supermarket", [](QJsonObject& o) {
        setJournal(o,
                   QJsonObject{{QStringLiteral("day"), 2},
                               {QStringLiteral("kind"), QStringLiteral("trip")},
                               {QStringLiteral("from"), QStringLiteral("Aldi")},
                               {QStringLiteral("to"), QStringLiteral("Maxi")},
                               {QStringLiteral("interest"), 450},
                               {QStringLiteral("debt"), 3450}});
    });
    impossible("a journal entry on day 0", [](QJsonObject& o) {
        setJournal(o, purchaseEntry([](QJsonObject& e) { e.insert(QStringLiteral("day"), 0); }));
    });
    // The day is taken from the document, so this is day 7 in a game on day 6. An entry on the
    // game's own day is still accepted.
    impossible("a journal entry after the game's day", [](QJsonObject& o) {
        setJournal(o, purchaseEntry([&o](QJsonObject& e) {
                       e.insert(QStringLiteral("day"), o.value(QStringLiteral("day")).toInt() + 1);
                   }));
    });
    impossible("a journal entry on day 36", [](QJsonObject& o) {
        setJournal(o, purchaseEntry([](QJsonObject& e) { e.insert(QStringLiteral("day"), 36); }));
    });

    QTest::newRow("a folder") << Kind::Folder << QByteArray();
    QTest::newRow("a FIFO") << Kind::Fifo << QByteArray();
    // The bytes behind the link are a good save, so the refusal is due to its being a link. For
    // the folder, the FIFO and the dangling link the content column is not used.
    QTest::newRow("a link to a good save") << Kind::LinkToASave << good;
    QTest::newRow("a link to nothing") << Kind::DanglingLink << QByteArray();
}

// A new game begins, the player is told in one sentence, and the file is
// moved aside untouched. A FIFO is never opened: the test
// would hang.
void tst_savedgame::badSavesStartANewGameAndAreSetAside()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SavedGame.json"));
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case Kind::Bytes: {
        // The file closes at the end of this block, so its bytes are written out before anything
        // reads the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        break;
    }
    case Kind::Folder:
        // The inner folder makes the outer one non-empty, so the checks below can see that it was
        // moved with what it held.
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        break;
    case Kind::Fifo:
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        break;
    case Kind::LinkToASave: {
        QFile file(dir.filePath(QStringLiteral("elsewhere.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QVERIFY(QFile::link(file.fileName(), path));
        break;
    }
    case Kind::DanglingLink:
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.json")), path));
        break;
    }

    // Reading alone must leave the path as it is, since the keeper has to meet the same bad save
    // again below and do the moving itself.
    QCOMPARE(SavedGame::readFile(path).found, SavedGameReading::Found::Unreadable);

    ScriptedServices fx;
    fx.programFolder = dir.path();
    // The path is set before the keeper is made, and the game runs on the keeper's services rather
    // than on fx directly. Messages still arrive in fx, where the test counts them: exactly one.
    fx.savedGameFile = path;
    GameState state;
    GameKeeper keeper(state, fx);
    Game game(state, keeper.services());
    QVERIFY2(!keeper.continueKeptGame(game), "nothing is offered to continue: a new game begins");
    QCOMPARE(fx.messageTexts(), QStringList{"The saved game could not be read, so a new game begins."});
    QCOMPARE(fx.messages.front().icon, MessageIcon::Warning);

    const QString aside = path + QStringLiteral(".unreadable");
    QVERIFY(!isThere(path));
    QVERIFY(isThere(aside));
    const QFileInfo moved(aside);
    switch (kind) {
    case Kind::Bytes: {
        QFile file(aside);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
        // Comparing the whole content shows that nothing was trimmed or rewritten, not even in the
        // file that is too large.
        break;
    }
    case Kind::Folder:
        QVERIFY(moved.isDir());
        QVERIFY(QFileInfo::exists(aside + QStringLiteral("/inside")));
        break;
    case Kind::Fifo: {
        // The type is read with lstat, because opening a FIFO for reading waits for a writer.
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(aside).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
        break;
    }
    case Kind::LinkToASave:
    case Kind::DanglingLink:
        // The link itself was moved and is still a link. Had it been followed, its target would
        // have been moved or copied instead.
        QVERIFY(moved.isSymLink());
        break;
    }
}

void tst_savedgame::aSecondBadSaveIsSetAsideBesideTheFirst()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SavedGame.json"));
    for (const char* content : {"first", "second"}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing writes the bytes out before the file is moved. In the second round the name
        // ending in .unreadable is taken, so the file goes to .unreadable-2, and reading both
        // shows the first was not overwritten.
        file.close();
        QVERIFY(SavedGame::setAside(path));
    }
    QFile first(path + QStringLiteral(".unreadable"));
    QFile second(path + QStringLiteral(".unreadable-2"));
    QVERIFY(first.open(QIODevice::ReadOnly));
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), QByteArray("first"));
    QCOMPARE(second.readAll(), QByteArray("second"));
}

// The rows cover the kinds of happening, with fractions, zeros and very large figures among them,
// and both sides of a yes or no where a kind has one.
void tst_savedgame::theJournalSurvivesTheFile_data()
{
    using namespace Happened;
    QTest::addColumn<Happening>("what");
    QTest::addRow("a new game") << Happening{NewGame{1000.25, 3000}};
    // The debt is the one after interest: 3450 and 517 make 3967.
    QTest::addRow("a trip") << Happening{Trip{Store::Franklins, Store::BILO, 517, 3967}};
    QTest::addRow("a trip with no debt") << Happening{Trip{Store::Coles, Store::Maxi, 0, 0}};
    QTest::addRow("a jump") << Happening{PriceNews{17, 3000, 15000}};
    QTest::addRow("a special") << Happening{PriceNews{1, 120, 24}};
    QTest::addRow("a truck bought") << Happening{TruckOffer{400, 200000, true}};
    QTest::addRow("a truck turned down") << Happening{TruckOffer{600, 500000, false}};
    QTest::addRow("food found") << Happening{FoundFood{5, 10}};
    QTest::addRow("mugged") << Happening{Mugged{1234.5678}};
    QTest::addRow("a bike fine") << Happening{BikeFine{0.1 + 0.2}};
    QTest::addRow("a purchase") << Happening{Purchase{3, 12, 95}};
    QTest::addRow("a sale at a profit") << Happening{Sale{3, 4.5, 130, 95.333333333333}};
    QTest::addRow("a sale at a loss") << Happening{Sale{9, 2, 10, 40}};
    QTest::addRow("got away with a theft") << Happening{Theft{4, 25, Theft::Outcome::GotAway, 0}};
    QTest::addRow("fined for a theft") << Happening{Theft{4, 5, Theft::Outcome::Fined, 712.5}};
    QTest::addRow("arrested") << Happening{Theft{16, 1e6, Theft::Outcome::Arrested, 0}};
    QTest::addRow("a loan") << Happening{Loan{5000, 8000}};
    QTest::addRow("a payment") << Happening{Payment{299.99, 2700}};
    QTest::addRow("the bank's warning") << Happening{BankWarning{2100000}};
    QTest::addRow("the bank's demand") << Happening{BankDemand{3600000}};
    QTest::addRow("bankrupt") << Happening{Bankrupt{3900000, -12.5}};
    QTest::addRow("the police") << Happening{ChaseBegins{true, 3}};
    QTest::addRow("the manager") << Happening{ChaseBegins{false, 0}};
    QTest::addRow("run") << Happening{Happened::ChaseMove{Happened::ChaseMove::Move::Run, 0}};
    QTest::addRow("stay") << Happening{Happened::ChaseMove{Happened::ChaseMove::Move::Stay, 0}};
    QTest::addRow("fire") << Happening{Happened::ChaseMove{Happened::ChaseMove::Move::Fight, 4}};
    QTest::addRow("a shot") << Happening{Shot{QStringLiteral("One cop took a shot and got you!"), 15, 85}};
    // The quotes and the line break must be escaped in the file and come back as the same
    // characters.
    QTest::addRow("a shot that missed") << Happening{Shot{QStringLiteral("You missed \"them\"\n"), 0, 100}};
    QTest::addRow("cops left") << Happening{CopsLeft{1}};
    // The largest 32-bit integer. The game over row below goes nearly as far the other way, one
    // above the smallest.
    QTest::addRow("a reward") << Happening{Reward{2147483647}};
    QTest::addRow("let off") << Happening{LetOff{}};
    QTest::addRow("the doctor") << Happening{Treatment{7, 7 * 2250.5, 97}};
    QTest::addRow("a weapon") << Happening{WeaponBought{1, 300}};
    QTest::addRow("the game over") << Happening{GameOver{-2147483647}};
}

// Each kind of happening, with figures a game could report, comes back from
// the file with every figure: the comparison sees it, and the journal words
// it as it worded the happening the game reported.
void tst_savedgame::theJournalSurvivesTheFile()
{
    QFETCH(Happening, what);
    const SavedGame base = midGame();
    SavedGame game = base;
    // The happening is entered twice, on day 3 and on the game's own day, the latest an entry may
    // have. The new game before them fixes its place as the second line, which is checked below.
    game.journal = {{1, {Happened::NewGame{1000, 3000}}}, {3, what}, {base.day, what}};
    QCOMPARE(game.impossibility(), QString());
    QVERIFY(game != base);

    QString why;
    const SavedGame back = roundTrip(game, &why);
    QCOMPARE(why, QString());
    QVERIFY(back == game);
    QCOMPARE(back.journal.size(), std::size_t(3));

    Journal told;
    Journal restored;
    // One journal is filled from the game as it was and one from the game read back, so a figure
    // that changed the wording would show as a different line.
    told.restore(game.journal);
    restored.restore(back.journal);
    QCOMPARE(restored.lines(), told.lines());
    QVERIFY(restored.lines().at(1).startsWith(QStringLiteral("Day 3: ")));
    // Another day is another entry.
    SavedGame otherDay = game;
    // Only the day changes here, which shows that the comparison looks at the day and not just at
    // the happening.
    otherDay.journal[1].day = 2;
    QVERIFY(otherDay != game);
}

// Figures and names, never words; a file kept before the journal was has an
// empty one.
void tst_savedgame::theJournalIsKeptAsFigures()
{
    SavedGame game = midGame();
    // Two entries share day 2, so the order within a day has to be kept as well.
    game.journal = {{2, {Happened::Trip{Store::Coles, Store::IGA, 450, 3450}}},
                    {2, {Happened::Shot{QStringLiteral("You killed one!"), 0, 100}}},
                    {4, {Happened::Theft{4, 5, Happened::Theft::Outcome::Fined, 712.5}}}};
    const QJsonArray journal = document(game).value(QStringLiteral("journal")).toArray();
    QCOMPARE(journal.size(), 3);
    // Whole objects are compared, so an extra key, such as a ready-made sentence, would fail as
    // surely as a missing one.
    QCOMPARE(journal.at(0).toObject(),
             (QJsonObject{{QStringLiteral("day"), 2},
                          {QStringLiteral("kind"), QStringLiteral("trip")},
                          {QStringLiteral("from"), QStringLiteral("Coles")},
                          {QStringLiteral("to"), QStringLiteral("IGA")},
                          {QStringLiteral("interest"), 450},
                          {QStringLiteral("debt"), 3450}}));
    // A shot does keep its text, next to the damage and the health left.
    QCOMPARE(journal.at(1).toObject(),
             (QJsonObject{{QStringLiteral("day"), 2},
                          {QStringLiteral("kind"), QStringLiteral("shot")},
                          {QStringLiteral("text"), QStringLiteral("You killed one!")},
                          {QStringLiteral("damage"), 0},
                          {QStringLiteral("health"), 100}}));
    // The outcome is written by name rather than as a number, so the file does not depend on the
    // order of the enumeration.
    QCOMPARE(journal.at(2).toObject(),
             (QJsonObject{{QStringLiteral("day"), 4},
                          {QStringLiteral("kind"), QStringLiteral("theft")},
                          {QStringLiteral("food"), 4},
                          {QStringLiteral("quantity"), 5},
                          {QStringLiteral("outcome"), QStringLiteral("fined")},
                          {QStringLiteral("fine"), 712.5}}));

    QJsonObject older = document(game);
    // A missing journal is accepted, while one of the wrong type is refused in the table of bad
    // saves.
    older.remove(QStringLiteral("journal"));
    QString why;
    const std::optional<SavedGame> read = SavedGame::fromJson(bytes(older), &why);
    QVERIFY2(read, qPrintable(why));
    QVERIFY(read->journal.empty());
    SavedGame withoutJournal = game;
    withoutJournal.journal.clear();
    // Everything but the journal must match, so leaving it out has no effect on the other fields.
    QVERIFY(*read == withoutJournal);
}

// What a file cannot hold but a game kept by a faulty program could: no
// figure that is not a number, no journal longer than any game's.
void tst_savedgame::aJournalNoGameKeepsIsImpossible()
{
    SavedGame game = midGame();
    // The values are put straight into the game because JSON has no way to write them. The minus
    // sign below turns infinity into negative infinity, while a NaN stays a NaN, so both signs are
    // tried.
    for (const double figure : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        game.journal = {{2, {Happened::Mugged{figure}}}};
        QVERIFY(!game.impossibility().isEmpty());
        game.journal = {{2, {Happened::Sale{3, 1, 100, -figure}}}};
        QVERIFY(!game.impossibility().isEmpty());
    }
    // A journal exactly at the limit is still possible, and one entry more is not. The same entry
    // may be repeated on the same day without harm.
    game.journal.assign(SavedGame::kMaxJournalEntries, {1, {Happened::LetOff{}}});
    QCOMPARE(game.impossibility(), QString());
    game.journal.push_back({1, {Happened::LetOff{}}});
    QVERIFY(!game.impossibility().isEmpty());
}

// The guiless main makes a QCoreApplication, so the tests run without a display. The .moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_savedgame)
#include "tst_savedgame.moc"
