// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The game kept on the disk, with no window: every decision survives its
// line of the log, a damaged log plays what came before the damage, and no
// fault of the disk or of the files around it (a full disk, a folder that
// cannot be written, a link, a folder or a file where they do not belong)
// ever costs the game that was kept or writes anywhere but the saved game's
// own files; the player is told, once, when the game cannot be kept. Qt Core
// alone.
#include <QDir>
#include <QFile>
#include <QtTest>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include "FileFaults.h"
#include "PlainAnswers.h"
#include "ScriptedServices.h"
#include "core/Figures.h"
#include "core/Game.h"
#include "core/Journal.h"
#include "core/Rules.h"
#include "save/GameKeeper.h"
#include "save/GameLog.h"
#include "save/LogFile.h"

Q_DECLARE_METATYPE(Decision)
using GamePlay = std::function<void(Game&)>;
Q_DECLARE_METATYPE(GamePlay)

namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A kept game with no window, put together as a front end does: the keeper
// between the rules and a scripted platform, answering what the game asks at
// once (a chase is run from, a question gets the platform's answer, the bank
// is paid).
struct Keeping {
    QString folder;
    ScriptedServices fx;
    GameState state;
    std::unique_ptr<GameKeeper> keeper;
    std::unique_ptr<Game> game;
    bool continued = false;

    explicit Keeping(const QString& savedGameFolder, bool yes = true)
        : folder(savedGameFolder)
    {
        fx.programFolder = QStringLiteral("/nowhere");
        fx.savedGameFile = folder + QStringLiteral("/SavedGame.json");
        fx.queueAnswer(yes ? MessageAnswer::Yes : MessageAnswer::No);
        keeper = std::make_unique<GameKeeper>(state, fx);
        game = std::make_unique<Game>(state, keeper->services());
        game->Load();
        continued = keeper->continueKeptGame(*game);
        if (!continued)
            game->Init();
        // The player answers from now on: a game continued is played again
        // through the answers in its log.
        QObject::connect(game.get(), &Game::asked, [this] { answer(); });
        keeper->keep(*game);
        keeper->resumeMove();
    }
    ~Keeping()
    {
        // The game plays through the keeper's platform: it goes first.
        game.reset();
        keeper.reset();
    }

    void answer() { AnswerPlainly(*game, false); }
    // What the player was told was wrong with keeping the game.
    QStringList told() const { return fx.messageTexts().filter(QStringLiteral("saved")); }
    void rest()
    {
        QCoreApplication::processEvents();
        keeper->settle();
    }
    // The game as it stands, the journal with it.
    SavedGame standing() const
    {
        SavedGame g = SavedGame::of(state, game->day(), game->scene());
        g.journal = game->journal().entries();
        return g;
    }
};

// A game with a few days and trades behind it, kept in `folder`; its
// standing as the last decision left it.
SavedGame keptGame(const QString& folder)
{
    Keeping k(folder);
    k.game->buy(2, 3.0);
    k.game->travelTo(Store::IGA);
    k.game->borrow(2000);
    k.game->travelTo(Store::Maxi);
    k.rest();
    return k.standing();
}

QString newestLog(const QString& folder)
{
    return LogFile(folder).newest().path;
}

} // namespace

class tst_keeping : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyDecisionSurvivesItsLine_data();
    void everyDecisionSurvivesItsLine();
    void aDamagedLogPlaysWhatCameBefore_data();
    void aDamagedLogPlaysWhatCameBefore();
    void aLogCutAnywhereGoesOnFromItsLastWholeLine();
    void fileFaultsNeverCostTheGame_data();
    void fileFaultsNeverCostTheGame();
    void aMoveAfterAFailedKeepMeetsTheSameOutcomeAgain();
    void aLongJournalIsKeptAndReadBack();
    void aLogThatNeverBeganGivesTheOneBefore();
    void theWriterFinishesWhenTheProgramEnds();
    void whatIsTakenBackStaysTakenBack_data();
    void whatIsTakenBackStaysTakenBack();
};

void tst_keeping::everyDecisionSurvivesItsLine_data()
{
    QTest::addColumn<Decision>("decision");
    using Kind = Decision::Kind;
    QTest::addRow("a trip") << Decision(Kind::Trip, int(Store::BILO));
    QTest::addRow("a purchase") << Decision(Kind::Buy, 17, 12.0);
    QTest::addRow("a sale of no number") << Decision(Kind::Sell, 1, std::nullopt);
    QTest::addRow("a theft") << Decision(Kind::Steal, 9, 3.0);
    QTest::addRow("a loan with a fraction") << Decision(Kind::Borrow, 0, 1234.5);
    QTest::addRow("a payment") << Decision(Kind::Pay, 0, 4140000.0);
    QTest::addRow("a weapon") << Decision(Kind::Weapon, 4);
    QTest::addRow("the doctor") << Decision(Kind::Doctor, 0, 7.0);
    Decision fight(Kind::Chase, 3);
    fight.chaseMove = ChaseMove::Fight;
    QTest::addRow("a fight") << fight;
    Decision stay(Kind::Chase);
    stay.chaseMove = ChaseMove::Stay;
    QTest::addRow("standing still") << stay;
    QTest::addRow("a yes") << Decision::answer(true);
    QTest::addRow("a no") << Decision::answer(false);
    QTest::addRow("leaving the bank") << Decision(Kind::LeaveBank);
    QTest::addRow("leaving a chase") << Decision(Kind::LeaveChase);
    QTest::addRow("an undo") << Decision(Kind::Undo);
}

void tst_keeping::everyDecisionSurvivesItsLine()
{
    QFETCH(Decision, decision);
    SavedGame start;
    start.day = 1;
    start.health = kFullHealth;
    start.capacity = start.freeSpace = kSmallTruck;
    for (int i = 1; i <= kFoodCount; ++i)
        start.foodPrices[i] = NewsPriceRange(i).lowest;
    const QByteArray log = GameLog::startLine(start, 42) + GameLog::decisionLine(decision);
    const GameLog::Reading reading = GameLog::read(log);
    QCOMPARE(reading.found, GameLog::Reading::Found::Game);
    QVERIFY2(reading.damage.isEmpty(), qPrintable(reading.damage));
    QCOMPARE(reading.key, std::optional<quint64>(42));
    QCOMPARE(reading.lines.size(), std::size_t(1));
    const Decision& read = reading.lines.front().decision;
    QCOMPARE(int(read.kind), int(decision.kind));
    QCOMPARE(read.target, decision.target);
    QCOMPARE(read.amount, decision.amount);
    if (decision.kind == Decision::Kind::Chase)
        QCOMPARE(int(read.chaseMove), int(decision.chaseMove));
    if (decision.kind == Decision::Kind::Answer)
        QCOMPARE(read.yes, decision.yes);
}

void tst_keeping::aDamagedLogPlaysWhatCameBefore_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("damaged");
    const QByteArray two = R"({"buy":2,"quantity":1})"
                           "\n"
                           R"({"sell":2,"quantity":1})"
                           "\n";
    QTest::addRow("whole") << two << 2 << false;
    QTest::addRow("a last line cut short") << two + R"({"buy":3,"qua)" << 2 << true;
    QTest::addRow("garbage in the middle") << QByteArray(R"({"buy":2,"quantity":1})"
                                                         "\n"
                                                         "\x01\x02\xff\n")
            + two << 1 << true;
    QTest::addRow("an unknown line") << QByteArray(R"({"dance":true})"
                                                   "\n")
            + two << 0 << true;
    QTest::addRow("a food past the catalogue") << QByteArray(R"({"buy":18,"quantity":1})"
                                                             "\n")
                                               << 0 << true;
    QTest::addRow("a trip to nowhere") << QByteArray(R"({"trip":"Aldi"})"
                                                     "\n")
                                       << 0 << true;
    QTest::addRow("an empty line") << QByteArray("\n") + two << 0 << true;
}

// Everything before the first line that cannot be read is played; nothing
// after it.
void tst_keeping::aDamagedLogPlaysWhatCameBefore()
{
    QFETCH(QByteArray, tail);
    QFETCH(int, lines);
    QFETCH(bool, damaged);
    QTemporaryDir dir;
    keptGame(dir.path());
    const QString log = newestLog(dir.path());
    const QByteArray kept = readBytes(log);
    QVERIFY(writeBytes(log, kept + tail));
    const GameLog::Reading reading = GameLog::read(readBytes(log));
    QCOMPARE(reading.found, GameLog::Reading::Found::Game);
    QCOMPARE(!reading.damage.isEmpty(), damaged);
    QCOMPARE(int(reading.lines.size()), int(GameLog::read(kept).lines.size()) + lines);
    if (damaged)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ends in a damaged line")));
    Keeping k(dir.path());
    QVERIFY(k.continued);
    QCOMPARE(k.state.FoodQty[2], qint16(lines == 1 ? 4 : 3));
}

// A kill or a power cut can leave the log cut at any byte. Cut at each: the
// game continues as the whole lines before the cut left it (a move the cut
// falls inside is taken again), and what the player does next is kept after
// them, not after the cut-off piece, where no reading would find it.
void tst_keeping::aLogCutAnywhereGoesOnFromItsLastWholeLine()
{
    QTemporaryDir dir;
    keptGame(dir.path());
    const QString log = newestLog(dir.path());
    const QByteArray whole = readBytes(log);
    const qsizetype firstLine = whole.indexOf('\n') + 1;
    // The game as each count of whole lines leaves it.
    std::vector<SavedGame> after;
    for (qsizetype cut = firstLine; cut <= whole.size(); ++cut) {
        QTemporaryDir copy;
        QVERIFY(writeBytes(copy.filePath(QFileInfo(log).fileName()), whole.left(cut)));
        const std::size_t lines = std::size_t(whole.left(cut).count('\n')) - 1;
        const bool torn = whole.at(cut - 1) != '\n';
        if (torn)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ends in a damaged line")));
        SavedGame next;
        {
            Keeping k(copy.path());
            QVERIFY(k.continued);
            k.rest();
            if (!torn) {
                QCOMPARE(after.size(), lines);
                after.push_back(k.standing());
            }
            QVERIFY2(k.standing() == after.at(lines), qPrintable(QStringLiteral("cut at byte %1").arg(cut)));
            k.game->buy(6, 1.0);
            k.rest();
            next = k.standing();
        }
        Keeping again(copy.path());
        QVERIFY2(again.standing() == next, qPrintable(QStringLiteral("cut at byte %1").arg(cut)));
    }
    QVERIFY(after.size() > 4);
}

// How the saved game's folder is spoilt, and what then must hold.
struct Fault {
    // Spoils the folder of a game already kept there; false when this
    // machine cannot make the fault (the test then skips, saying why).
    std::function<bool(const QString& folder, QString& why)> spoil;
    // The player continues the kept game when it is offered.
    bool yes;
    // What the player is told: nothing, that the game cannot be saved, or
    // that the saved game could not be read.
    QString told;
    // A game is offered at the next start, with the fault gone: the game as
    // this start left it, or, when the disk had no room for any of it, as it
    // was kept before.
    bool stillOffered;
};
Q_DECLARE_METATYPE(Fault)

namespace {

const QString kCannotBeSaved = QStringLiteral("cannot be saved");
const QString kCouldNotBeRead = QStringLiteral("could not be read");

// A folder that cannot be written binds only an ordinary user: root passes
// through it, on every thread. The test's entry run as the user nobody makes
// this fault.
bool readOnly(const QString& folder, QString& why)
{
    if (geteuid() == 0) {
        why = QStringLiteral("a read-only folder binds only an ordinary user");
        return false;
    }
    return ::chmod(QFile::encodeName(folder).constData(), 0555) == 0;
}

bool nothingThere(const QString&, QString&)
{
    return true;
}

} // namespace

void tst_keeping::fileFaultsNeverCostTheGame_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addRow("a full disk") << Fault{nothingThere, true, kCannotBeSaved, true};
    QTest::addRow("a folder that cannot be written") << Fault{readOnly, true, QString(), true};
    // The new game goes into the log made ready beside the last one: it is
    // kept though no file can be made.
    QTest::addRow("a folder that cannot be written, and a new game") << Fault{readOnly, false, QString(), true};
    QTest::addRow("a link in the newest log's place")
        << Fault{[](const QString& folder, QString&) {
                     const QString log = newestLog(folder);
                     return QFile::rename(log, folder + QStringLiteral("/elsewhere.log"))
                         && writeBytes(folder + QStringLiteral("/notes.txt"), "the player's notes\n")
                         && QFile::link(folder + QStringLiteral("/notes.txt"), log);
                 },
                 true, kCouldNotBeRead, false};
    QTest::addRow("a folder in the newest log's place")
        << Fault{[](const QString& folder, QString&) {
                     const QString log = newestLog(folder);
                     return QFile::remove(log) && QDir().mkpath(log + QStringLiteral("/inside"));
                 },
                 true, kCouldNotBeRead, false};
    QTest::addRow("every name to set a log aside under taken")
        << Fault{[](const QString& folder, QString&) {
                     const QString log = newestLog(folder);
                     bool made = QFile::remove(log) && QDir().mkpath(log);
                     for (int n = 1; n <= 100; ++n)
                         made = made
                             && QDir().mkpath(log + QStringLiteral(".unreadable")
                                              + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)));
                     return made;
                 },
                 true, kCouldNotBeRead, false};
    QTest::addRow("the folder is a file") << Fault{[](const QString& folder, QString&) {
                                                       QDir(folder).removeRecursively();
                                                       return writeBytes(folder, "not a folder\n");
                                                   },
                                                   true, kCannotBeSaved, false};
    // XDG_DATA_HOME, or HOME, set to a file: there is no saved game, nothing
    // that could not be read.
    QTest::addRow("the data folder is a file") << Fault{[](const QString& folder, QString&) {
                                                            const QString data = QFileInfo(folder).absolutePath();
                                                            QDir(data).removeRecursively();
                                                            return writeBytes(data, "not a folder\n");
                                                        },
                                                        true, kCannotBeSaved, false};
}

// A kept game, its folder spoilt, then a start, a trip and a purchase: the
// game kept before is never lost nor written over, nothing but the saved
// game's own files is written, the player hears once of what went wrong, and
// once the fault is gone the game is kept again.
void tst_keeping::fileFaultsNeverCostTheGame()
{
    QFETCH(Fault, fault);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data/Marlowick"));
    const SavedGame before = keptGame(folder);
    const QByteArray keptLog = readBytes(newestLog(folder));
    // However the row ends, the folder can be cleared away.
    const auto writable = qScopeGuard([&] { ::chmod(QFile::encodeName(folder).constData(), 0755); });
    QString why;
    if (!fault.spoil(folder, why))
        QSKIP(qPrintable(why));
    const bool fullDisk = QTest::currentDataTag() == QLatin1String("a full disk");
    SavedGame left;
    {
        // The disk fills up just past what is there now.
        std::optional<FileFaults::DiskFullAfter> full;
        if (fullDisk)
            full.emplace(rlim_t(keptLog.size() + 10));
        Keeping k(folder, fault.yes);
        QCOMPARE(k.continued, fault.yes && fault.stillOffered);
        if (k.continued)
            QVERIFY(k.standing() == before);
        k.game->travelTo(Store::Safeway);
        k.game->buy(5, 1.0);
        k.rest();
        const QStringList told = k.fx.messageTexts().filter(QRegularExpression(kCannotBeSaved + '|' + kCouldNotBeRead));
        if (fault.told.isEmpty()) {
            QCOMPARE(told, QStringList());
        } else {
            QCOMPARE(told.size(), 1);
            QVERIFY2(told.first().contains(fault.told), qPrintable(told.first()));
        }
        if (fault.told == kCannotBeSaved)
            QVERIFY(k.game->journal().lines().last().contains(QStringLiteral("could not be saved")));
        left = k.standing();
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    if (QTest::currentDataTag() == QLatin1String("a link in the newest log's place"))
        QCOMPARE(readBytes(folder + QStringLiteral("/notes.txt")), QByteArray("the player's notes\n"));
    if (!fault.stillOffered)
        return;
    // Nothing written could be half: the game kept before, and what could be
    // kept of it since, is whole.
    SavedGame now;
    {
        Keeping again(folder);
        QVERIFY(again.continued);
        QVERIFY(again.standing() == (fullDisk ? before : left));
        // With the fault gone, the game is kept.
        again.game->buy(6, 1.0);
        again.rest();
        now = again.standing();
    }
    Keeping third(folder);
    QVERIFY(third.standing() == now);
}

// The disk is full: a trip is not kept; killed, started again with the disk
// free, the same trip meets the same market.
void tst_keeping::aMoveAfterAFailedKeepMeetsTheSameOutcomeAgain()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Marlowick"));
    keptGame(folder);
    const qint64 size = readBytes(newestLog(folder)).size();
    OneBased<qint32, kFoodCount> first;
    {
        FileFaults::DiskFullAfter full(rlim_t(size + 5));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be kept")));
        Keeping k(folder);
        k.game->travelTo(Store::Franklins);
        first = k.state.FoodPrices;
        QCOMPARE(k.game->day(), qint16(4));
    }
    Keeping again(folder);
    QVERIFY(again.continued);
    QCOMPARE(again.game->day(), qint16(3));
    again.game->travelTo(Store::Franklins);
    QVERIFY(std::equal(first.begin(), first.end(), again.state.FoodPrices.begin()));
}

// A busy game's journal, sixteen thousand entries long, kept and read back.
void tst_keeping::aLongJournalIsKeptAndReadBack()
{
    QTemporaryDir dir;
    QStringList told;
    {
        Keeping k(dir.path());
        k.state.Cash = 1e9;
        for (int i = 0; i < 8000; ++i) {
            k.game->buy(1 + i % kFoodCount, 1.0);
            k.game->sell(1 + i % kFoodCount, 1.0);
        }
        k.rest();
        told = k.game->journal().lines();
    }
    QVERIFY(told.size() > 16000);
    Keeping again(dir.path());
    QVERIFY(again.continued);
    QCOMPARE(again.game->journal().lines(), told);
}

// A log a crash left with its first line cut short never began: the game
// before it is offered.
void tst_keeping::aLogThatNeverBeganGivesTheOneBefore()
{
    QTemporaryDir dir;
    const SavedGame before = keptGame(dir.path());
    const QString newest = newestLog(dir.path());
    const QString torn = dir.filePath(QStringLiteral("SavedGame-99.log"));
    QVERIFY(writeBytes(torn, readBytes(newest).left(200)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("never began")));
    Keeping k(dir.path());
    QVERIFY(k.continued);
    QVERIFY(k.standing() == before);
    QVERIFY(!QFileInfo::exists(torn));
}

// A new log begun as the program ends: the older files go and the next log
// is made ahead all the same, once the writer is done.
void tst_keeping::theWriterFinishesWhenTheProgramEnds()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("SavedGame-3.log")), "an older game\n"));
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("SavedGame.json")), "{}"));
    {
        LogFile log(dir.path());
        QString why;
        QVERIFY(log.begin("a new game\n", why));
        for (int i = 0; i < 200; ++i)
            QVERIFY(log.append("a line\n", GameLog::kMaxLogSize, why));
    }
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("SavedGame-4.log"))).left(11), QByteArray("a new game\n"));
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("SavedGame-4.log"))).count("a line\n"), 200);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("SavedGame-3.log"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("SavedGame.json"))));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("SavedGame-5.log"))).isFile());
    QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("SavedGame-5.log"))).size(), 0);
}

void tst_keeping::whatIsTakenBackStaysTakenBack_data()
{
    QTest::addColumn<GamePlay>("play");
    QTest::addRow("a purchase taken back") << GamePlay([](Game& g) {
        g.buy(2, 3.0);
        g.borrow(900);
        g.undo();
        g.buy(5, 1.0);
    });
    QTest::addRow("a game brought back") << GamePlay([](Game& g) {
        g.travelTo(Store::IGA);
        g.buy(2, 3.0);
        g.newGameKeepingAside();
        g.buy(1, 1.0);
        g.undo();
        g.undo();
    });
    QTest::addRow("a game brought back, then played") << GamePlay([](Game& g) {
        g.travelTo(Store::IGA);
        g.newGameKeepingAside();
        g.undo();
        g.buy(4, 2.0);
        g.undo();
        g.travelTo(Store::Maxi);
    });
    QTest::addRow("a new game kept") << GamePlay([](Game& g) {
        g.travelTo(Store::IGA);
        g.newGameKeepingAside();
        g.buy(1, 1.0);
    });
}

// What Undo took back stays taken back when the game is continued after the
// program was killed, and a game brought back from New Game is the one kept.
void tst_keeping::whatIsTakenBackStaysTakenBack()
{
    QFETCH(GamePlay, play);
    QTemporaryDir dir;
    SavedGame played;
    {
        Keeping k(dir.path());
        play(*k.game);
        k.rest();
        played = k.standing();
    }
    Keeping again(dir.path());
    QVERIFY(again.continued);
    QCOMPARE(again.standing(), played);
}

QTEST_GUILESS_MAIN(tst_keeping)
#include "tst_keeping.moc"
