// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// In-process timings on the real main window with scripted services:
//   trip  - a store button click through the new prices shown, including
//           the paint of what the trip changed, as the event loop would do it
//           (median of many trips);
//   game  - a whole scripted 35-day game with buying and selling every day;
//   sound - the first PlaySoundFile (which loads the sound module and the
//           effect) and the return time of later calls (median, 99th
//           percentile and slowest of 512, some made while the sound thread
//           is busy starting the sound before), with the real sound service;
//           with a sound server (PULSE_SERVER, bench.py starts a private one)
//           also when the first sound is heard and how long after its
//           sound's recorded end a chase's wait returns, from a recording of
//           the server's null sink; without one, how long after the file's
//           length the wait returns.
//   kept  - in a folder on the file system of the player's data folder: a
//           trip with the game kept against one without, in turns, on a
//           quiet disk and while another program writes and syncs 300 MB at
//           a time there;
//   save  - there too: a trade on the last day of a busy game (50 a day)
//           against one on its first; a journal of 16,000 entries kept and
//           read back.
// Every part plays the game's sounds for real, so that a server's cost shows.
// Prints one "name value unit" line per figure.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <vector>

#include "FakeServices.h"
#include "MonitorRecorder.h"
#include "PlainAnswers.h"
#include "ScriptedServices.h"
#include "app/KeptWindow.h"
#include "app/frmMain.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "core/Rules.h"
#include "platform/HeadlessServices.h"
#include "platform/QtServices.h"
#include "platform/WavInfo.h"
#include "save/GameKeeper.h"
#include "save/GameRecord.h"
#include "save/LogFile.h"
#include "save/RecordCheck.h"

namespace {

// Paints what is waiting to be painted, at once: only the widgets whose look
// changed, as the event loop paints them after a click.
void paintWhatChanged()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The value that `fraction` of the values do not exceed (nearest rank).
double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto rank = size_t(std::ceil(fraction * double(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

// The processor time of the calling thread alone: what a trip costs the
// game's own thread, apart from waiting for a processor on a busy machine.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

const char* const kStores[] = {"cmdColes", "cmdMaxi", "cmdSafeway", "cmdIGA", "cmdFranklins", "cmdBILO"};

// Scripted answers and dialogs, but the game's sounds played for real, so that
// a whole game's memory includes the sound module and its effects.
class SoundingServices : public FakeServices {
public:
    explicit SoundingServices(QtServices& sound)
        : m_sound(sound)
    {}
    void PlaySoundFile(const QString& path) override
    {
        FakeServices::PlaySoundFile(path);
        m_sound.PlaySoundFile(path);
    }

private:
    QtServices& m_sound;
};

// One quiet trip (an event would time a message, not a trip) from the click
// on a store button until what it changed is painted: its wall time and
// the processor time of the game's own thread.
void timeTrip(frmMain& main, FakeServices& fx, int day, std::vector<double>& times, std::vector<double>& cpuTimes)
{
    fx.queueRandom(0.0);
    QPushButton* store = main.findChild<QPushButton*>(kStores[day % 2]);
    QElapsedTimer timer;
    const double cpuStart = threadCpuMs();
    timer.start();
    store->click();
    paintWhatChanged();
    times.push_back(double(timer.nsecsElapsed()) / 1e6);
    cpuTimes.push_back(threadCpuMs() - cpuStart);
    fx.messages.clear();
}

void trips(const QString& folder)
{
    QtServices sound(folder + QStringLiteral("/trips.lock"), {QStringLiteral(MARLOWICK_SOUND_MODULE_DIR)});
    SoundingServices fx(sound);
    // The truck's sound beside this program, found as the game finds its own.
    fx.programFolder = QCoreApplication::applicationDirPath();
    fx.onModal(
        "frmScores", [](QDialog&) {}, -1);
    GameState state;
    frmMain main(state, fx);
    main.show();
    QApplication::processEvents();
    std::vector<double> times;
    std::vector<double> cpuTimes;
    for (int round = 0; round < 20; ++round) {
        main.mnuNew_Click();
        for (int day = 1; day < 35; ++day)
            timeTrip(main, fx, day, times, cpuTimes);
    }
    sound.shutdownSound();
    std::printf("trip_median %.3f ms\n", median(times));
    std::printf("trip_cpu_median %.3f ms\n", median(cpuTimes));
}

void wholeGame(const QString& folder, int rounds)
{
    QtServices sound(folder + QStringLiteral("/game.lock"), {QStringLiteral(MARLOWICK_SOUND_MODULE_DIR)});
    SoundingServices fx(sound);
    // The sounds beside this program, found as the game finds its own.
    fx.programFolder = QCoreApplication::applicationDirPath();
    GameState state;
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        frmMain main(state, fx);
        fx.onModal(
            "frmScores", [](QDialog&) {}, -1);
        fx.onModal(
            "frmBuy", [](QDialog& d) { d.findChild<QPushButton*>("cmdBuy")->click(); }, -1);
        fx.onModal(
            "frmSell", [](QDialog& d) { d.findChild<QPushButton*>("cmdSell")->click(); }, -1);
        main.show();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (int day = 1; day <= 35; ++day) {
            fx.queueRandom(0.0);
            if (state.ItemsHeld > 0)
                main.findChild<QPushButton*>("cmdSell")->click();
            if (day < 35) {
                main.foodList().setCurrentItem(main.foodList().topLevelItem(day % 17));
                main.findChild<QPushButton*>("cmdBuy")->click();
            }
            main.findChild<QPushButton*>(kStores[day % 2])->click();
            paintWhatChanged();
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        fx.clearRecords();
    }
    sound.shutdownSound();
    std::printf("game_median %.3f ms\n", median(times));
}

// False when the sound module was not found, which would time nothing.
bool sounds(const QString& programFolder)
{
    QtServices services(programFolder + QStringLiteral("/bench.lock"), {QStringLiteral(MARLOWICK_SOUND_MODULE_DIR)});
    const QString folder = programFolder + QStringLiteral("/Sounds/");
    QElapsedTimer timer;
    timer.start();
    services.PlaySoundFile(folder + QStringLiteral("Truck.wav"));
    std::printf("sound_first %.3f ms\n", double(timer.nsecsElapsed()) / 1e6);
    if (services.soundModuleFile().isEmpty()) {
        std::fprintf(stderr, "the sound module was not found\n");
        return false;
    }
    // Calls at every distance from the one before: back to back and a few
    // tens of microseconds on, while the sound thread still reads the last
    // call's file and opens its stream, and later, once that sound plays.
    // The game runs its events in between, as it does: busy for the short
    // gaps, and waiting in its event loop for the long ones, as it waits for
    // the player.
    const char* const files[] = {"Truck.wav", "cashreg.wav", "Police.wav", "Doctor.wav"};
    const qint64 gapsNs[] = {0, 20'000, 50'000, 100'000, 200'000, 500'000, 2'000'000, 10'000'000};
    constexpr qint64 kWaitedGapNs = 500'000;
    constexpr int kCalls = 512;
    std::vector<double> times;
    QElapsedTimer gap;
    for (int i = 0; i < kCalls; ++i) {
        const qint64 gapNs = gapsNs[(i / 4) % 8];
        gap.start();
        if (gapNs >= kWaitedGapNs) {
            QEventLoop idle;
            QTimer::singleShot(int(gapNs / 1'000'000), Qt::PreciseTimer, &idle, &QEventLoop::quit);
            idle.exec();
        }
        while (gap.nsecsElapsed() < gapNs)
            QApplication::processEvents();
        timer.restart();
        services.PlaySoundFile(folder + QString::fromLatin1(files[i % 4]));
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("sound_return_calls %d\n", kCalls);
    std::printf("sound_return_median %.3f ms\n", median(times));
    std::printf("sound_return_p99 %.3f ms\n", percentile(times, 0.99));
    std::printf("sound_return_max %.3f ms\n", *std::max_element(times.begin(), times.end()));
    services.shutdownSound();
    return true;
}

// When the first sound is heard, and when a chase's waits return: after the
// sound's recorded end with a server, after the file's length without.
bool listen(const QString& programFolder)
{
    const QString folder = programFolder + QStringLiteral("/Sounds/");
    const QString server = qEnvironmentVariable("PULSE_SERVER");
    MonitorRecorder recorder;
    const bool heard = !server.isEmpty() && recorder.start(server);
    QtServices services(programFolder + QStringLiteral("/listen.lock"), {QStringLiteral(MARLOWICK_SOUND_MODULE_DIR)});
    const qint64 called = MonitorRecorder::now();
    services.PlaySoundFile(folder + QStringLiteral("Truck.wav"));
    const qint64 truckEnd = called + (*WavDurationMs(folder + QStringLiteral("Truck.wav")) + 300) * 1'000'000;
    while (MonitorRecorder::now() < truckEnd)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    if (heard) {
        const auto first = recorder.heard(called, 0, 300);
        if (!first) {
            std::fprintf(stderr, "the first sound was not heard\n");
            return false;
        }
        std::printf("sound_first_heard %.3f ms\n", double(first->startNs - called) / 1e6);
    }
    const char* const chase[] = {"9mmHit.wav", "9mmMiss.wav", "cophit.wav", "copmiss.wav", "csHit.wav", "mgmiss.wav"};
    std::vector<double> overshoots;
    for (int round = 0; round < 3; ++round) {
        for (const char* name : chase) {
            const QString file = folder + QString::fromLatin1(name);
            const qint64 start = MonitorRecorder::now();
            services.PlaySoundAndWait(file);
            const qint64 returned = MonitorRecorder::now();
            qint64 end = start + *WavDurationMs(file) * 1'000'000;
            if (heard) {
                const auto sound = recorder.heard(start, returned + 100'000'000, 300);
                if (!sound) {
                    std::fprintf(stderr, "%s was not heard\n", name);
                    return false;
                }
                end = sound->endNs;
            }
            overshoots.push_back(double(returned - end) / 1e6);
        }
    }
    std::printf("wait_overshoot_median %.3f ms\n", median(overshoots));
    std::printf("wait_overshoot_max %.3f ms\n", *std::max_element(overshoots.begin(), overshoots.end()));
    services.shutdownSound();
    return true;
}

// A folder for the kept game on the file system the player's data folder is
// on (MARLOWICK_BENCH_DATA overrides): a temporary folder may be tmpfs, where
// a sync costs nothing and a busy disk is never met.
QString keptFolderBase()
{
    const QString chosen = qEnvironmentVariable("MARLOWICK_BENCH_DATA");
    const QString base =
        chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : chosen;
    QDir().mkpath(base);
    struct statfs fs {};
    if (statfs(QFile::encodeName(base).constData(), &fs) == 0)
        std::printf("save_on_tmpfs %d\n", fs.f_type == TMPFS_MAGIC ? 1 : 0);
    return base;
}

// Another program writing 300 MB at a time to the same file system and
// syncing it, for as long as it lives; it says "synced" after each time.
class BusyDisk {
public:
    explicit BusyDisk(const QString& folder)
    {
        m_writer.start(QStringLiteral("sh"),
                       {QStringLiteral("-c"),
                        QStringLiteral("while :; do dd if=/dev/zero of=\"$0/another-program\" bs=1M count=300 "
                                       "conv=fdatasync status=none; echo synced; done"),
                        folder});
        m_writer.waitForStarted();
    }
    // How many times the 300 MB were synced so far.
    int synced()
    {
        m_said += m_writer.readAllStandardOutput();
        return int(m_said.count('\n'));
    }
    ~BusyDisk()
    {
        m_writer.kill();
        m_writer.waitForFinished();
    }

private:
    QProcess m_writer;
    QByteArray m_said;
};

// The main window, with the game kept in `folder` or not kept at all.
struct TripWindow {
    SoundingServices fx;
    GameState state;
    std::unique_ptr<frmMain> main;

    TripWindow(QtServices& sound, const QString& folder)
        : fx(sound)
    {
        fx.programFolder = QCoreApplication::applicationDirPath();
        fx.onModal(
            "frmScores", [](QDialog&) {}, -1);
        if (folder.isEmpty()) {
            main = std::make_unique<frmMain>(state, fx);
            // The draws a kept game makes, so that both meet the same prices
            // and paint the same cells.
            main->game().useDrawKeys(true);
        } else {
            fx.savedGameFile = folder + QStringLiteral("/SavedGame.json");
            main.reset(OpenKeptGame(state, *new GameKeeper(state, fx)));
        }
        main->show();
        QApplication::processEvents();
    }

    // A new game's 34 trips, each timed from the click until what it changed
    // is painted.
    void trips(std::vector<double>& times, std::vector<double>& cpuTimes)
    {
        // The window the player plays in is the active one.
        main->activateWindow();
        QApplication::setActiveWindow(main.get());
        main->mnuNew_Click();
        // The same rows selected in every window, as a player leaves them: a
        // selected row costs its highlight at every paint.
        main->foodList().setCurrentItem(main->foodList().topLevelItem(0));
        QApplication::processEvents();
        for (int day = 1; day < 35; ++day) {
            timeTrip(*main, fx, day, times, cpuTimes);
            // What the writer thread finished meanwhile is handed back, as
            // between a player's clicks.
            QApplication::processEvents();
        }
    }
};

// The rules with the game kept and every question answered, for a busy game
// of many actions a day.
struct KeptRules {
    ScriptedServices fx;
    GameState state;
    std::unique_ptr<GameKeeper> keeper;
    std::unique_ptr<Game> game;

    // A new game (kept from its first decision), or the one kept in `folder`.
    explicit KeptRules(const QString& folder)
    {
        fx.programFolder = QStringLiteral("/nowhere");
        fx.savedGameFile = folder + QStringLiteral("/SavedGame.json");
        fx.queueAnswer(MessageAnswer::Yes);
        keeper = std::make_unique<GameKeeper>(state, fx);
        game = std::make_unique<Game>(state, keeper->services());
        game->Load();
        if (!keeper->continueKeptGame(*game)) {
            game->Init();
            // Money for every trade and no debt, so that the bank never
            // interrupts.
            state.Cash = 1e9;
            state.Debit = 0;
        }
        // The player answers from now on: a game continued is played again
        // through the answers in its log.
        QObject::connect(game.get(), &Game::asked, [this] { AnswerPlainly(*game, false); });
        keeper->keep(*game);
        keeper->resumeMove();
    }
    ~KeptRules()
    {
        game.reset();
        keeper.reset();
    }

    // The food the market sells cheapest today.
    int cheapest() const
    {
        int best = 1;
        for (int food = 2; food <= kFoodCount; ++food)
            if (state.FoodPrices[food] < state.FoodPrices[best])
                best = food;
        return best;
    }
    // `actions` trades of one unit, buying and selling in turn, each timed.
    void trade(int actions, std::vector<double>* times)
    {
        const int food = cheapest();
        for (int i = 0; i < actions; ++i) {
            QElapsedTimer timer;
            timer.start();
            if (i % 2 == 0)
                game->buy(food, 1);
            else
                game->sell(food, 1);
            if (times)
                times->push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    // The game's own draws, as in play: a game continued meets the same.
    void trip(int day) { game->travelTo(day % 2 ? Store::Maxi : Store::Coles); }
};

void keptTrips()
{
    QTemporaryDir folder(keptFolderBase() + QStringLiteral("/marlowick-bench-XXXXXX"));
    QtServices sound(folder.path() + QStringLiteral("/kept.lock"), {QStringLiteral(MARLOWICK_SOUND_MODULE_DIR)});

    // Trips with the game kept and without, in turns, on a quiet disk, then
    // while another program keeps the disk busy.
    {
        TripWindow plain(sound, QString());
        TripWindow kept(sound, folder.path() + QStringLiteral("/quiet"));
        std::vector<double> plainTrips, keptTrips, plainCpu, keptCpu;
        for (int round = 0; round < 20; ++round) {
            plain.trips(plainTrips, plainCpu);
            kept.trips(keptTrips, keptCpu);
        }

        std::printf("unkept_trip_cpu_median %.3f ms\n", median(plainCpu));
        std::printf("kept_trip_cpu_median %.3f ms\n", median(keptCpu));
        std::printf("unkept_trip_median %.3f ms\n", median(plainTrips));
        std::printf("kept_trip_median %.3f ms\n", median(keptTrips));
        std::printf("kept_trip_p99 %.3f ms\n", percentile(keptTrips, 0.99));
    }
    {
        BusyDisk busy(folder.path());
        TripWindow plain(sound, QString());
        TripWindow kept(sound, folder.path() + QStringLiteral("/busy"));
        std::vector<double> plainTrips, keptTrips, cpu;
        // Through two of the other program's syncs at least: its writes fill
        // the disk's queue, its syncs wait on the file system's journal.
        for (int round = 0; round < 400 && (round < 20 || busy.synced() < 2); ++round) {
            plain.trips(plainTrips, cpu);
            kept.trips(keptTrips, cpu);
        }
        std::printf("busy_syncs %d\n", busy.synced());
        std::printf("busy_trips %zu\n", keptTrips.size());
        std::printf("busy_unkept_trip_median %.3f ms\n", median(plainTrips));
        std::printf("busy_kept_trip_median %.3f ms\n", median(keptTrips));
        std::printf("busy_kept_trip_p99 %.3f ms\n", percentile(keptTrips, 0.99));
        std::printf("busy_kept_trip_max %.3f ms\n", *std::max_element(keptTrips.begin(), keptTrips.end()));
    }
    sound.shutdownSound();
}

void keptTrades()
{
    QTemporaryDir folder(keptFolderBase() + QStringLiteral("/marlowick-bench-XXXXXX"));

    // A busy game: 50 trades a day. The trades of the first day against those
    // of the last.
    {
        KeptRules rules(folder.path() + QStringLiteral("/trades"));
        std::vector<double> first, last;
        for (int day = 1; day <= 35; ++day) {
            rules.trade(50, day == 1 ? &first : day == 35 ? &last : nullptr);
            if (day < 35)
                rules.trip(day);
        }
        std::printf("action_day1_median %.4f ms\n", median(first));
        std::printf("action_day35_median %.4f ms\n", median(last));
        std::printf("action_day35_journal %zu\n", rules.game->journal().entries().size());
    }

    // A journal of 16,000 entries kept, then read back as the next start
    // continues the game.
    {
        const QString longGame = folder.path() + QStringLiteral("/long");
        size_t entries = 0;
        {
            KeptRules rules(longGame);
            for (int day = 1; day <= 34; ++day) {
                rules.trade(16000 / 34 + 1, nullptr);
                rules.trip(day);
            }
            rules.keeper->settle();
            entries = rules.game->journal().entries().size();
        }
        std::printf("long_journal_entries %zu\n", entries);
        std::printf("long_log_size %.1f kB\n", double(LogFile(longGame).newest().bytes.size()) / 1024);
        QElapsedTimer timer;
        timer.start();
        KeptRules again(longGame);
        std::printf("long_read_back %.3f ms\n", double(timer.nsecsElapsed()) / 1e6);
        std::printf("long_read_back_entries %zu\n", again.game->journal().entries().size());
        std::printf("long_read_back_same %d\n", again.game->journal().entries().size() == entries ? 1 : 0);
    }
}

// A game on the rules alone with nobody watching: a challenge's, or a
// normal one.
struct Unwatched {
    HeadlessServices platform;
    GameState state;
    Game game{state, platform};

    explicit Unwatched(std::optional<ChallengeCode> code)
    {
        state.PlayerName = QStringLiteral("Bench");
        if (code)
            game.beginChallenge(*code);
        else
            game.Init();
    }
    // Whatever the trip asks is answered at once: run, pay, no.
    void settle()
    {
        while (game.waitingFor() != Game::Waiting::Nothing && !(game.challenge() && game.challenge()->end)) {
            if (game.waitingFor() == Game::Waiting::Chase)
                game.chaseMove(ChaseMove::Run);
            else if (game.waitingFor() == Game::Waiting::Payment)
                game.pay(std::min<double>(std::floor(state.Cash), state.Debit)), game.leaveBank();
            else
                game.answer(false);
        }
    }
    // A busy day: 25 purchases and 25 sales of the cheapest food.
    void trade()
    {
        int cheapest = 1;
        for (int food = 2; food <= kFoodCount; ++food)
            if (state.FoodPrices[food] < state.FoodPrices[cheapest])
                cheapest = food;
        for (int i = 0; i < 25; ++i) {
            game.buy(cheapest, 1.0);
            game.sell(cheapest, 1.0);
        }
    }
    bool over() const { return game.isOver() || (game.challenge() && game.challenge()->end); }
};

void challenges()
{
    const ChallengeCode code = ChallengeCode::fromNumber(20261218);
    // A busy player's whole challenge, then its record checked again and again.
    QByteArray record;
    {
        Unwatched busy(code);
        for (int day = 1; day <= kLastDay && !busy.over(); ++day) {
            busy.trade();
            for (int food = 1; food <= kFoodCount; ++food)
                if (busy.state.FoodQty[food] > 0)
                    busy.game.sell(food, busy.state.FoodQty[food]);
            busy.game.travelTo(Store(day % kStoreCount));
            busy.settle();
        }
        record = GameRecord::write(*busy.game.challenge());
        std::printf("record_steps %zu\n", busy.game.challenge()->steps.size());
        std::printf("record_size %.1f kB\n", double(record.size()) / 1024);
        std::printf("record_days %d\n", busy.game.challenge()->end ? busy.game.challenge()->end->days : 0);
    }
    std::vector<double> verify;
    bool verified = true;
    for (int run = 0; run < 60; ++run) {
        QElapsedTimer timer;
        timer.start();
        verified = VerifyRecord(record).verified() && verified;
        verify.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::vector<double> reading;
    for (int run = 0; run < 60; ++run) {
        QElapsedTimer timer;
        timer.start();
        verified = GameRecord::read(record).found == GameRecord::Reading::Found::Record && verified;
        reading.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("record_read_median %.3f ms\n", median(reading));
    std::printf("verify_median %.3f ms\n", median(verify));
    std::printf("verify_p90 %.3f ms\n", percentile(verify, 0.9));
    std::printf("verify_ok %d\n", verified ? 1 : 0);

    // Trips in a challenge against trips in a normal game, game by game in turns.
    std::vector<double> normal, challenge;
    for (int round = 0; round < 40; ++round) {
        for (const bool isChallenge : {false, true}) {
            Unwatched g(isChallenge ? std::optional<ChallengeCode>(ChallengeCode::fromNumber(quint64(round)))
                                    : std::nullopt);
            std::vector<double>& times = isChallenge ? challenge : normal;
            for (int day = 1; day < kLastDay && !g.over(); ++day) {
                QElapsedTimer timer;
                timer.start();
                g.game.travelTo(Store(day % kStoreCount));
                g.settle();
                times.push_back(double(timer.nsecsElapsed()) / 1e6);
            }
        }
    }
    std::printf("normal_trip_median %.4f ms\n", median(normal));
    std::printf("challenge_trip_median %.4f ms\n", median(challenge));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("all");
    if (what == "all" || what == "trip")
        trips(folder.path());
    if (what == "all" || what == "game")
        wholeGame(folder.path(), 15);
    // One game, as a player plays it, for its peak memory.
    if (what == "memory")
        wholeGame(folder.path(), 1);
    if (what == "all" || what == "kept")
        keptTrips();
    if (what == "all" || what == "save")
        keptTrades();
    if (what == "all" || what == "challenge")
        challenges();
    if ((what == "all" || what == "sound") && !sounds(QCoreApplication::applicationDirPath()))
        return 1;
    if ((what == "all" || what == "listen") && !listen(QCoreApplication::applicationDirPath()))
        return 1;
    return 0;
}
