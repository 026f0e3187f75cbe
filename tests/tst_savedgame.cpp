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
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "FakeServices.h"
#include "core/Game.h"
#include "core/OpenMainWindow.h"
#include "core/Rules.h"
#include "core/frmMain.h"
#include "save/SavedGame.h"

using Change = std::function<void(SavedGame&)>;
using Play = std::function<void(struct Played&)>;
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Play)

// A game played by the rules with no window; the front end pays the bank and
// lets every score in.
struct Played {
    FakeServices fx;
    GameState state;
    qint16 day = 0;
    Game game{state, fx, day};

    Played()
    {
        fx.programFolder = QStringLiteral("/nowhere");
        game.setFront({[] {}, [] {}, [this] { game.pay(state.Debit); }, [](const QString&, qint32) { return true; }});
        state.PlayerName = QStringLiteral("Jane Doe");
        game.Init();
    }

    // Quiet trips: no event, every price at the top of its range, no news.
    void travel(int trips)
    {
        for (int t = 0; t < trips; ++t) {
            fx.queueRandom(0.0);
            for (int i = 0; i < kFoodCount; ++i)
                fx.queueRandom(0.9999999);
            fx.queueRandom(0.0);
            game.travelTo(day % 2 ? Store::Maxi : Store::IGA);
        }
    }

    SavedGame saved() const { return SavedGame::of(state, day, game.scene()); }
};

namespace {

SavedGame roundTrip(const SavedGame& game, QString* why = nullptr)
{
    return SavedGame::fromJson(game.toJson(), why).value_or(SavedGame());
}

// A game in the middle of things: a loan, weapons, food, a few days of prices.
SavedGame midGame()
{
    Played p;
    p.game.borrow(200000);
    p.game.buyWeapon(2);
    p.game.buy(3, 10);
    p.travel(5);
    p.game.sell(3, 4);
    SavedGame g = p.saved();
    g.marketFood = 5;
    g.truckFood = 3;
    return g;
}

QJsonObject document(const SavedGame& game)
{
    return QJsonDocument::fromJson(game.toJson()).object();
}

QByteArray bytes(const QJsonObject& o)
{
    return QJsonDocument(o).toJson();
}

// The mid-game document with one edit.
QByteArray edited(const std::function<void(QJsonObject&)>& edit)
{
    QJsonObject o = document(midGame());
    edit(o);
    return bytes(o);
}

void setFood(QJsonObject& o, int food, const char* key, const QJsonValue& value)
{
    QJsonArray foods = o.value(QStringLiteral("foods")).toArray();
    QJsonObject f = foods.at(food - 1).toObject();
    f.insert(QLatin1String(key), value);
    foods.replace(food - 1, f);
    o.insert(QStringLiteral("foods"), foods);
}

QJsonObject tripTo(const QString& store)
{
    return {{QStringLiteral("kind"), QStringLiteral("trip")},
            {QStringLiteral("to"), store},
            {QStringLiteral("key"), QStringLiteral("00000000000000ff")},
            {QStringLiteral("then"), QJsonArray()}};
}

bool isThere(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

frmMain* findMainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<frmMain*>(w))
            return main;
    return nullptr;
}

} // namespace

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
    void cleanup();
};

void tst_savedgame::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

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
    QTest::addRow("day 35 with food") << Play([](Played& p) {
        p.travel(34);
        QVERIFY(p.game.buy(2, 7));
        QVERIFY(p.game.buy(17, 3));
    });
    QTest::addRow("after a theft") << Play([](Played& p) {
        p.travel(19);
        p.fx.queueRandom(0.3);
        QCOMPARE(p.game.steal(4, 25), Game::StealOutcome::GotAway);
        p.fx.queueRandom(0.0);
        QCOMPARE(p.game.steal(4, 5), Game::StealOutcome::Fined);
    });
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
    for (int food = kFoodCount; food >= 1; --food)
        if (p.state.FoodQty[food] > 0)
            game.truckFood = food;
    QCOMPARE(game.impossibility(), QString());

    QString why;
    QVERIFY(roundTrip(game, &why) == game);
    QCOMPARE(why, QString());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deep/folder/SavedGame.json"));
    QVERIFY(game.writeFile(path));
    const SavedGameReading reading = SavedGame::readFile(path);
    QCOMPARE(reading.found, SavedGameReading::Found::Game);
    QVERIFY(*reading.game == game);

    GameState fresh;
    fresh.PlayerName = p.state.PlayerName;
    reading.game->applyTo(fresh);
    SavedGame again = SavedGame::of(fresh, reading.game->day, reading.game->scene);
    again.marketFood = game.marketFood;
    again.truckFood = game.truckFood;
    QVERIFY(again == game);
}

void tst_savedgame::eachFieldIsKept_data()
{
    QTest::addColumn<Change>("change");
    QTest::addRow("player") << Change([](SavedGame& g) { g.playerName = QStringLiteral("Zoë \"Z\" Tab\t"); });
    QTest::addRow("day") << Change([](SavedGame& g) { g.day = 33; });
    QTest::addRow("cash with a fraction") << Change([](SavedGame& g) { g.cash = 1234.5678901234567; });
    QTest::addRow("negative cash") << Change([](SavedGame& g) { g.cash = -0.1; });
    QTest::addRow("debit") << Change([](SavedGame& g) { g.debit = 2147483647; });
    QTest::addRow("final score") << Change([](SavedGame& g) { g.finalScore = 999.9; });
    QTest::addRow("health") << Change([](SavedGame& g) { g.health = 1; });
    QTest::addRow("truck") << Change([](SavedGame& g) {
        g.capacity = 600;
        g.freeSpace = qint16(g.freeSpace + 400);
    });
    QTest::addRow("food held") << Change([](SavedGame& g) {
        g.foodQty[17] = 3;
        g.itemsHeld = qint16(g.itemsHeld + 3);
        g.freeSpace = qint16(g.freeSpace - 3);
    });
    QTest::addRow("average cost") << Change([](SavedGame& g) { g.foodCost[3] = 0.1 + 0.2; });
    QTest::addRow("price") << Change([](SavedGame& g) { g.foodPrices[14] = 157145; });
    QTest::addRow("fines") << Change([](SavedGame& g) {
        g.stealCount = 2;
        g.hasStolen = true;
    });
    QTest::addRow("stolen") << Change([](SavedGame& g) { g.hasStolen = true; });
    QTest::addRow("sold") << Change([](SavedGame& g) { g.hasSold = !g.hasSold; });
    QTest::addRow("fought") << Change([](SavedGame& g) { g.hasFought = true; });
    QTest::addRow("weapon") << Change([](SavedGame& g) { g.weaponOwned[4] = true; });
    QTest::addRow("a past price") << Change([](SavedGame& g) { g.priceHistory[30][2] = 29; });
    QTest::addRow("a past price forgotten") << Change([](SavedGame& g) { g.priceHistory[2][9].reset(); });
    QTest::addRow("place") << Change([](SavedGame& g) { g.scene.place = Store::BILO; });
    QTest::addRow("store here") << Change([](SavedGame& g) { g.scene.storeHere = Store::Franklins; });
    QTest::addRow("finish captions") << Change([](SavedGame& g) { g.scene.finishing = true; });
    QTest::addRow("new game offered") << Change([](SavedGame& g) { g.scene.newGameOffered = true; });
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
    QTest::addRow("no truck row") << Change([](SavedGame& g) { g.truckFood = 0; });
    QTest::addRow("a trip") << Change([](SavedGame& g) {
        g.move = SavedGame::MoveUnderWay{{Game::Move::Kind::Trip, int(Store::Safeway), std::nullopt}, 1, {}};
    });
    QTest::addRow("a trip's key") << Change([](SavedGame& g) {
        g.move = SavedGame::MoveUnderWay{
            {Game::Move::Kind::Trip, int(Store::Coles), std::nullopt}, 0xfedcba9876543210ull, {}};
    });
    QTest::addRow("a trip's decisions") << Change([](SavedGame& g) {
        QVector<SavedGame::Decision> then(5);
        then[0].chase = Game::Move{Game::Move::Kind::Run, 0, std::nullopt};
        then[1].chase = Game::Move{Game::Move::Kind::Stay, 0, std::nullopt};
        then[2].chase = Game::Move{Game::Move::Kind::Fight, 2, std::nullopt};
        then[3].yes = true;
        then[4].yes = false;
        g.move = SavedGame::MoveUnderWay{{Game::Move::Kind::Trip, int(Store::IGA), std::nullopt}, 7, then};
    });
    QTest::addRow("a theft") << Change([](SavedGame& g) {
        g.day = 22;
        g.move = SavedGame::MoveUnderWay{{Game::Move::Kind::Theft, 9, 1e6}, 2, {}};
    });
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
    QVERIFY(changed != base);
    QString why;
    QVERIFY2(roundTrip(changed, &why) == changed, qPrintable(why));
}

void tst_savedgame::theFileIsReadableJson()
{
    SavedGame game = midGame();
    game.move = SavedGame::MoveUnderWay{{Game::Move::Kind::Trip, int(Store::IGA), std::nullopt}, 0xabc, {}};
    game.move->then.append({Game::Move{Game::Move::Kind::Fight, 2, std::nullopt}, false});
    const QJsonObject o = document(game);
    QCOMPARE(o.value(QStringLiteral("format")).toString(), QStringLiteral("Marlowick saved game"));
    QCOMPARE(o.value(QStringLiteral("version")).toInt(), 1);
    QCOMPARE(o.value(QStringLiteral("player")).toString(), QStringLiteral("Jane Doe"));
    QCOMPARE(o.value(QStringLiteral("weapons")).toArray(), QJsonArray{QStringLiteral("Magnum")});
    const QJsonObject bread = o.value(QStringLiteral("foods")).toArray().at(2).toObject();
    QCOMPARE(bread.value(QStringLiteral("name")).toString(), QStringLiteral("Bread"));
    QCOMPARE(bread.value(QStringLiteral("qty")).toInt(), 6);
    QCOMPARE(o.value(QStringLiteral("priceHistory")).toArray().at(5).toArray().size(), kFoodCount);
    QVERIFY(o.value(QStringLiteral("priceHistory")).toArray().at(6).isNull());
    const QJsonObject move = o.value(QStringLiteral("move")).toObject();
    QCOMPARE(move.value(QStringLiteral("to")).toString(), QStringLiteral("IGA"));
    QCOMPARE(move.value(QStringLiteral("key")).toString(), QStringLiteral("0000000000000abc"));
    QCOMPARE(move.value(QStringLiteral("then")).toArray().at(0).toObject(),
             (QJsonObject{{QStringLiteral("chase"), QStringLiteral("fight")}, {QStringLiteral("weapon"), 2}}));
}

namespace {
enum class Kind { Bytes, Folder, Fifo, LinkToASave, DanglingLink };
}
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
    bad("damaged", QByteArray("{\"format\": \"Marlowick saved game\", \"version\": 1, \"day\": 1\x01\x02garbage"));
    bad("truncated", good.left(good.size() / 2));
    bad("binary", QByteArray::fromHex("00ff10ee7f80c0fffe"));
    bad("a JSON list", "[]");
    bad("deeply nested", QByteArray(5000, '[') + QByteArray(5000, ']'));
    bad("huge", good + QByteArray(SavedGame::kMaxFileSize, ' '));
    impossible("not a saved game", [](QJsonObject& o) { o.insert(QStringLiteral("format"), QStringLiteral("x")); });
    impossible("from a newer version", [](QJsonObject& o) { o.insert(QStringLiteral("version"), 2); });
    impossible("version 0", [](QJsonObject& o) { o.insert(QStringLiteral("version"), 0); });
    impossible("no cash", [](QJsonObject& o) { o.remove(QStringLiteral("cash")); });
    impossible("cash as text", [](QJsonObject& o) { o.insert(QStringLiteral("cash"), QStringLiteral("lots")); });
    bad("cash beyond any number",
        QString::fromUtf8(good)
            .replace(QRegularExpression(QStringLiteral("\"cash\": [^,\n]+")), QStringLiteral("\"cash\": 1e999"))
            .toUtf8());
    impossible("a day past 35", [](QJsonObject& o) { o.insert(QStringLiteral("day"), 36); });
    impossible("day 0", [](QJsonObject& o) { o.insert(QStringLiteral("day"), 0); });
    impossible("a day with a fraction", [](QJsonObject& o) { o.insert(QStringLiteral("day"), 7.5); });
    impossible("a negative quantity", [](QJsonObject& o) { setFood(o, 1, "qty", -5); });
    impossible("items held that do not match the truck", [](QJsonObject& o) {
        o.insert(QStringLiteral("itemsHeld"), o.value(QStringLiteral("itemsHeld")).toInt() + 1);
    });
    impossible("free space that does not match the truck", [](QJsonObject& o) {
        o.insert(QStringLiteral("freeSpace"), o.value(QStringLiteral("freeSpace")).toInt() - 1);
    });
    impossible("a truck of 300", [](QJsonObject& o) { o.insert(QStringLiteral("capacity"), 300); });
    impossible("a quantity beyond 16 bits", [](QJsonObject& o) { setFood(o, 2, "qty", 70000); });
    impossible("a negative average cost", [](QJsonObject& o) { setFood(o, 3, "cost", -1); });
    impossible("a price of nothing", [](QJsonObject& o) { setFood(o, 1, "price", 0); });
    impossible("a price no day can bring", [](QJsonObject& o) { setFood(o, 2, "price", 1000000); });
    impossible("a food out of place", [](QJsonObject& o) { setFood(o, 4, "name", QStringLiteral("Bread")); });
    impossible("sixteen foods", [](QJsonObject& o) {
        QJsonArray foods = o.value(QStringLiteral("foods")).toArray();
        foods.removeLast();
        o.insert(QStringLiteral("foods"), foods);
    });
    impossible("a debt below nothing", [](QJsonObject& o) { o.insert(QStringLiteral("debit"), -1); });
    impossible("no health", [](QJsonObject& o) { o.insert(QStringLiteral("health"), 0); });
    impossible("three fines", [](QJsonObject& o) {
        o.insert(QStringLiteral("stealCount"), 3);
        o.insert(QStringLiteral("hasStolen"), true);
    });
    impossible("an unknown weapon",
               [](QJsonObject& o) { o.insert(QStringLiteral("weapons"), QJsonArray{QStringLiteral("Bazooka")}); });
    impossible("a weapon twice", [](QJsonObject& o) {
        o.insert(QStringLiteral("weapons"), QJsonArray{QStringLiteral("9mm"), QStringLiteral("9mm")});
    });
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
    impossible("a truck row of food not held", [](QJsonObject& o) {
        QJsonObject window = o.value(QStringLiteral("window")).toObject();
        window.insert(QStringLiteral("truckFood"), 17);
        o.insert(QStringLiteral("window"), window);
    });
    impossible("a trip to where the player is", [](QJsonObject& o) {
        o.insert(QStringLiteral("move"),
                 tripTo(o.value(QStringLiteral("window")).toObject().value(QStringLiteral("storeHere")).toString()));
    });
    impossible("a key that is not hexadecimal", [](QJsonObject& o) {
        QJsonObject move = tripTo(QStringLiteral("Coles"));
        move.insert(QStringLiteral("key"), QStringLiteral("0x0000000000000f"));
        o.insert(QStringLiteral("move"), move);
    });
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
        for (int i = 0; i <= SavedGame::kMaxDecisions; ++i)
            then.append(QJsonObject{{QStringLiteral("chase"), QStringLiteral("run")}});
        move.insert(QStringLiteral("then"), then);
        o.insert(QStringLiteral("move"), move);
    });
    impossible("a theft before day 20", [](QJsonObject& o) {
        o.insert(QStringLiteral("move"),
                 QJsonObject{{QStringLiteral("kind"), QStringLiteral("theft")},
                             {QStringLiteral("food"), 2},
                             {QStringLiteral("quantity"), 5},
                             {QStringLiteral("key"), QStringLiteral("0000000000000001")},
                             {QStringLiteral("then"), QJsonArray()}});
    });

    QTest::newRow("a folder") << Kind::Folder << QByteArray();
    QTest::newRow("a FIFO") << Kind::Fifo << QByteArray();
    QTest::newRow("a link to a good save") << Kind::LinkToASave << good;
    QTest::newRow("a link to nothing") << Kind::DanglingLink << QByteArray();
}

// The main window opens on a new game, the player is told in one sentence,
// and the file is moved aside untouched. A FIFO is never opened: the test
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
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        break;
    }
    case Kind::Folder:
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

    QCOMPARE(SavedGame::readFile(path).found, SavedGameReading::Found::Unreadable);

    FakeServices fx;
    fx.programFolder = dir.path();
    fx.savedGameFile = path;
    GameState state;
    OpenMainWindow(state, fx);
    frmMain* main = findMainWindow();
    QVERIFY(main);
    QCOMPARE(fx.messageTexts().first(), QStringLiteral("The saved game could not be read, so a new game begins."));
    QCOMPARE(fx.messages.front().icon, MessageIcon::Warning);
    QCOMPARE(main->Day, qint16(1));
    QCOMPARE(state.Cash, 1000.0);
    QCOMPARE(state.ItemsHeld, qint16(0));

    const QString aside = path + QStringLiteral(".unreadable");
    QVERIFY(!isThere(path));
    QVERIFY(isThere(aside));
    const QFileInfo moved(aside);
    switch (kind) {
    case Kind::Bytes: {
        QFile file(aside);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
        break;
    }
    case Kind::Folder:
        QVERIFY(moved.isDir());
        QVERIFY(QFileInfo::exists(aside + QStringLiteral("/inside")));
        break;
    case Kind::Fifo: {
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(aside).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
        break;
    }
    case Kind::LinkToASave:
    case Kind::DanglingLink:
        QVERIFY(moved.isSymLink());
        break;
    }
    main->close();
}

void tst_savedgame::aSecondBadSaveIsSetAsideBesideTheFirst()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SavedGame.json"));
    for (const char* content : {"first", "second"}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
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

QTEST_MAIN(tst_savedgame)
#include "tst_savedgame.moc"
