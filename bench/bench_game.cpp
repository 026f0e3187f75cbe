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
//   save  - a trip with the game kept (its two writes of the saved game),
//           then reading and writing the saved game of a whole game, and
//           reading one whose journal holds a busy game (trades, news and a
//           chase every day).
// Every part plays the game's sounds for real, so that a server's cost shows.
// Prints one "name value unit" line per figure.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "FakeServices.h"
#include "OldSavedGame.h"
#include "MonitorRecorder.h"
#include "app/KeptWindow.h"
#include "app/frmMain.h"
#include "core/GameState.h"
#include "platform/QtServices.h"
#include "platform/WavInfo.h"
#include "save/GameKeeper.h"
#include "save/SavedGame.h"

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
        for (int day = 1; day < 35; ++day) {
            // Only quiet days: an event would time a message, not a trip.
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

void keptGame(const QString& folder)
{
    FakeServices fx;
    fx.programFolder = folder;
    fx.savedGameFile = folder + QStringLiteral("/SavedGame.json");
    GameState state;
    auto* keeper = new GameKeeper(state, fx);
    std::unique_ptr<frmMain> window(OpenKeptGame(state, *keeper, keeper->offerKeptGame()));
    frmMain& main = *window;
    main.show();
    QApplication::processEvents();
    std::vector<double> trips;
    for (int day = 1; day < 35; ++day) {
        fx.queueRandom(0.0);
        QPushButton* store = main.findChild<QPushButton*>(kStores[day % 2]);
        QElapsedTimer timer;
        timer.start();
        store->click();
        trips.push_back(double(timer.nsecsElapsed()) / 1e6);
        paintWhatChanged();
        fx.messages.clear();
    }
    std::printf("kept_trip_median %.3f ms\n", median(trips));

    // The file of a game on its last day, every day of prices in it.
    std::vector<double> reads;
    for (int i = 0; i < 500; ++i) {
        QElapsedTimer timer;
        timer.start();
        const SavedGameReading reading = SavedGame::readFile(keeper->savedGamePath());
        reads.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!reading.game) {
            std::fprintf(stderr, "the saved game could not be read\n");
            return;
        }
    }
    std::printf("save_read_median %.3f ms\n", median(reads));
    std::printf("save_read_max %.3f ms\n", *std::max_element(reads.begin(), reads.end()));
    std::printf("save_size %.3f kB\n", double(QFileInfo(keeper->savedGamePath()).size()) / 1024);
    const SavedGame game = *SavedGame::readFile(keeper->savedGamePath()).game;
    std::vector<double> writes;
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer timer;
        timer.start();
        WriteOldSavedGame(game, keeper->savedGamePath());
        writes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("save_write_median %.3f ms\n", median(writes));

    // The same game with the journal of a busy one: every day a trip, two
    // price news, three purchases, three sales and a police chase of six
    // rounds.
    SavedGame busy = game;
    busy.journal.clear();
    busy.journal.push_back({1, {Happened::NewGame{1000, 3000}}});
    for (qint16 day = 2; day <= busy.day; ++day) {
        auto add = [&busy, day](const auto& what) { busy.journal.push_back({day, {what}}); };
        add(Happened::Trip{Store::Coles, Store::Maxi, 4500, 34500});
        add(Happened::PriceNews{3, 120, 600});
        add(Happened::PriceNews{9, 3000, 600});
        for (int food = 1; food <= 3; ++food) {
            add(Happened::Purchase{food, 25, 140});
            add(Happened::Sale{food + 3, 12.5, 310, 287.25});
        }
        add(Happened::ChaseBegins{true, 6});
        for (qint16 round = 0; round < 6; ++round) {
            add(Happened::ChaseMove{Happened::ChaseMove::Move::Fight, 2});
            add(Happened::Shot{QStringLiteral("You killed one!"), 0, 100});
            add(Happened::CopsLeft{qint16(5 - round)});
            add(Happened::Shot{QStringLiteral("One cop took a shot and got you!"), 1, 99});
        }
        add(Happened::Reward{18100});
    }
    const QString busyFile = folder + QStringLiteral("/Busy.json");
    WriteOldSavedGame(busy, busyFile);
    std::vector<double> busyReads;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer timer;
        timer.start();
        const SavedGameReading reading = SavedGame::readFile(busyFile);
        busyReads.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!reading.game) {
            std::fprintf(stderr, "the busy saved game could not be read: %s\n", qPrintable(reading.why));
            return;
        }
    }
    std::printf("save_busy_entries %zu\n", busy.journal.size());
    std::printf("save_busy_read_median %.3f ms\n", median(busyReads));
    std::printf("save_busy_size %.3f kB\n", double(QFileInfo(busyFile).size()) / 1024);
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
    if (what == "all" || what == "save")
        keptGame(folder.path());
    if ((what == "all" || what == "sound") && !sounds(QCoreApplication::applicationDirPath()))
        return 1;
    if ((what == "all" || what == "listen") && !listen(QCoreApplication::applicationDirPath()))
        return 1;
    return 0;
}
