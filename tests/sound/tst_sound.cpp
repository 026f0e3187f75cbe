// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// Listens to the game's sounds as a player hears them: a private sound server
// with a null sink, its monitor recorded while the real services play the
// game's own files. Every sound must be heard whole, one at a time, and a
// chase's wait must end once its sound has really ended; a server that goes
// away or stops answering, or a sound thread held up in its work, must never
// hold the game up.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "MonitorRecorder.h"
#include "platform/QtServices.h"
#include "platform/WavInfo.h"

namespace {

// A sample above this (of 32767) is sound; below it, silence or a fade's tail.
constexpr int kThreshold = 300;
// How far the length heard may stray from the file's own: the server
// resamples, and the recording's clock is placed to a millisecond or so.
constexpr double kLengthToleranceMs = 5;
// How much earlier than its call a sound is looked for.
constexpr qint64 kGuardNs = 3'000'000;
// An upper bound on a wait or a call that only one gone wrong reaches (hung
// on a server that stopped answering, or run into the minute that caps any
// wait), never a busy machine. How soon after its sound's end a wait returns,
// and how fast a call returns, are benchmark figures (./bench.sh).
constexpr qint64 kFarLongerMs = 20000;

QString soundFile(const QString& name)
{
    return QStringLiteral(MARLOWICK_SOURCE_DIR "/resources/Sounds/") + name;
}

QString startServer(const QString& folder)
{
    QProcess script;
    script.start(QStringLiteral("bash"),
                 {QStringLiteral(MARLOWICK_SOURCE_DIR "/tools/sound_server.sh"), QStringLiteral("start"), folder});
    // The script gives the server a minute to answer.
    if (!script.waitForFinished(90000) || script.exitCode() != 0) {
        qWarning().noquote() << script.readAllStandardError();
        return {};
    }
    return QString::fromLocal8Bit(script.readAllStandardOutput()).trimmed();
}

void stopServer(const QString& folder)
{
    QProcess::execute(QStringLiteral("bash"),
                      {QStringLiteral(MARLOWICK_SOURCE_DIR "/tools/sound_server.sh"), QStringLiteral("stop"), folder});
}

qint64 serverPid(const QString& folder)
{
    QFile file(folder + QStringLiteral("/pid"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.readAll().trimmed().toLongLong();
}

// One call of the script: "play NAME" or "wait NAME", "+MS " before it to
// start that long after the previous call.
struct Step {
    QString file;
    bool wait = false;
    int afterMs = 0;
    qint64 calledNs = 0;
    qint64 returnedNs = 0;
};

std::vector<Step> parseScript(const QString& script)
{
    std::vector<Step> steps;
    const QStringList parts = script.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        QStringList words = part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        Step step;
        if (words.first().startsWith(QLatin1Char('+')))
            step.afterMs = words.takeFirst().mid(1).toInt();
        step.wait = words.at(0) == QLatin1String("wait");
        step.file = soundFile(words.at(1));
        steps.push_back(step);
    }
    return steps;
}

void waitFor(qint64 untilNs)
{
    while (MonitorRecorder::now() < untilNs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void run(QtServices& services, std::vector<Step>& steps)
{
    qint64 previous = 0;
    for (Step& step : steps) {
        if (previous)
            waitFor(previous + qint64(step.afterMs) * 1'000'000);
        step.calledNs = MonitorRecorder::now();
        if (step.wait)
            services.PlaySoundAndWait(step.file);
        else
            services.PlaySoundFile(step.file);
        step.returnedNs = MonitorRecorder::now();
        previous = step.calledNs;
    }
    // Let the last one play out before the recording is read.
    waitFor(steps.back().calledNs + (*WavDurationMs(steps.back().file) + 400) * 1'000'000);
}

// The real services, with the sound module's player at hand so that a test
// can play a file of its own through the game's connection and thread.
class ServicesWithPlayer : public QtServices {
public:
    using QtServices::QtServices;
    SoundPlayer* player() const { return m_player; }

protected:
    std::unique_ptr<SoundPlayer> loadSoundPlayer() override
    {
        std::unique_ptr<SoundPlayer> player = QtServices::loadSoundPlayer();
        m_player = player.get();
        return player;
    }

private:
    SoundPlayer* m_player = nullptr;
};

// Whether the module's sound thread (it names itself) waits to open a FIFO,
// as the kernel names that wait.
bool soundThreadWaitsOnAFifo()
{
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        QFile channel(QStringLiteral("/proc/self/task/%1/wchan").arg(task));
        if (!name.open(QIODevice::ReadOnly) || name.readAll().trimmed() != "marlowick-sound")
            continue;
        if (!channel.open(QIODevice::ReadOnly))
            continue;
        const QByteArray where = channel.readAll();
        if (where.contains("partner") || where.contains("fifo"))
            return true;
    }
    return false;
}

// Lets the sound thread go on after a bound that only a call waiting for it
// reaches, so that such a call fails the test instead of hanging it.
class Rescue {
public:
    explicit Rescue(std::function<void()> release)
        : m_release(std::move(release))
        , m_thread([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_wake.wait_for(lock, std::chrono::milliseconds(kFarLongerMs), [this] { return m_done; })) {
                m_rescued = true;
                m_release();
            }
        })
    {}
    ~Rescue() { finish(); }
    Rescue(const Rescue&) = delete;
    Rescue& operator=(const Rescue&) = delete;

    // Ends the watch; true when the thread had to be let go.
    bool finish()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_rescued;
    }

private:
    std::function<void()> m_release;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_rescued = false;
    std::thread m_thread;
};

} // namespace

class tst_sound : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everySoundIsHeardWhole_data();
    void everySoundIsHeardWhole();
    void aNewSoundCutsTheOnePlaying();
    void soundsReplacedAtOnceLeaveNoStreamsBehind();
    void withoutAServerTheGameKeepsItsPace_data();
    void withoutAServerTheGameKeepsItsPace();
    void playingNeverWaitsForTheSoundThread_data();
    void playingNeverWaitsForTheSoundThread();

private:
    QTemporaryDir m_home;
    // Short, for the server's socket.
    QTemporaryDir m_serverFolder{QStringLiteral("/tmp/marlowick-sound-XXXXXX")};
    QString m_server;
    MonitorRecorder m_recorder;
};

void tst_sound::initTestCase()
{
    m_server = startServer(m_serverFolder.path());
    QVERIFY2(!m_server.isEmpty(), "the private sound server did not start");
    // Only ever this server: never a player's own.
    qputenv("PULSE_SERVER", m_server.toLocal8Bit());
    QVERIFY2(m_recorder.start(m_server), "parec did not record the null sink");
}

void tst_sound::cleanupTestCase()
{
    m_recorder.stop();
    stopServer(m_serverFolder.path());
}

void tst_sound::everySoundIsHeardWhole_data()
{
    QTest::addColumn<QString>("script");
    // The first sound also loads the module and connects to the server.
    QTest::addRow("first play") << "play Police.wav";
    QTest::addRow("replays of one file") << "play cashreg.wav; +900 play cashreg.wav; +900 play cashreg.wav; "
                                            "+900 play cashreg.wav; +900 play cashreg.wav";
    QTest::addRow("the truck on trips") << "play Truck.wav; +2000 play Truck.wav; +2000 play Truck.wav";
    // A chase: each shot is waited for, and the next follows at once.
    QTest::addRow("two in quick succession") << "wait 9mmHit.wav; play cophit.wav";
    QTest::addRow("a chase") << "wait 9mmMiss.wav; wait copmiss.wav; wait mghit.wav; wait cophit.wav; play Whew.wav";
}

void tst_sound::everySoundIsHeardWhole()
{
    QFETCH(QString, script);
    std::vector<Step> steps = parseScript(script);
    {
        QtServices services(m_home.filePath(QStringLiteral("lock")), {QStringLiteral(MARLOWICK_SOUND_MODULE_DIR)});
        run(services, steps);
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        const QString name = QFileInfo(step.file).fileName();
        // From its call to the next one, both a little earlier: the server
        // mixes a new sound in at once, and the recording is placed on the
        // clock to within a millisecond or two.
        const qint64 until = i + 1 < steps.size() ? steps[i + 1].calledNs - kGuardNs : 0;
        const auto heard = m_recorder.heard(step.calledNs - kGuardNs, until, kThreshold);
        QVERIFY2(heard, qPrintable(QStringLiteral("%1 (call %2) was not heard").arg(name).arg(i + 1)));
        const double expected = *AudibleLengthMs(step.file, kThreshold);
        const double startMs = double(heard->startNs - step.calledNs) / 1e6;
        qInfo("%s: heard %.1f ms of %.1f, %.1f ms after the call", qPrintable(name), heard->lengthMs(), expected,
              startMs);
        QVERIFY2(qAbs(heard->lengthMs() - expected) <= kLengthToleranceMs,
                 qPrintable(QStringLiteral("%1 (call %2): heard %3 ms of %4")
                                .arg(name)
                                .arg(i + 1)
                                .arg(heard->lengthMs())
                                .arg(expected)));
        if (step.wait) {
            const double overshootMs = double(step.returnedNs - heard->endNs) / 1e6;
            qInfo("  the wait returned %.1f ms after its end", overshootMs);
            QVERIFY2(
                overshootMs >= 0 && overshootMs < double(kFarLongerMs),
                qPrintable(QStringLiteral("%1: the wait returned %2 ms after the end").arg(name).arg(overshootMs)));
        }
    }
}

// One sound at a time: the new one starts when asked and plays whole, the
// one it replaces stops.
void tst_sound::aNewSoundCutsTheOnePlaying()
{
    std::vector<Step> steps =
        parseScript(QStringLiteral("play Police.wav; +1600 play Truck.wav; +300 play cashreg.wav"));
    {
        QtServices services(m_home.filePath(QStringLiteral("lock")), {QStringLiteral(MARLOWICK_SOUND_MODULE_DIR)});
        run(services, steps);
    }
    // From the truck's start to the register's end, with no gap: the truck
    // for as long as it was let play, then the register whole.
    const auto heard = m_recorder.heard(steps[1].calledNs, 0, kThreshold);
    QVERIFY(heard);
    const double expected =
        double(steps[2].calledNs - steps[1].calledNs) / 1e6 + *AudibleLengthMs(steps[2].file, kThreshold);
    qInfo("truck cut by the register: heard %.1f ms, expected %.1f", heard->lengthMs(), expected);
    QVERIFY2(qAbs(heard->lengthMs() - expected) <= 3 * kLengthToleranceMs,
             qPrintable(QStringLiteral("heard %1 ms, expected %2").arg(heard->lengthMs()).arg(expected)));
}

// Trips in quick succession replace each truck sound before the server has
// even answered for it; none of them may stay open on the server.
void tst_sound::soundsReplacedAtOnceLeaveNoStreamsBehind()
{
    QtServices services(m_home.filePath(QStringLiteral("lock")), {QStringLiteral(MARLOWICK_SOUND_MODULE_DIR)});
    // Connected first, so that every replacement below meets a live server.
    services.PlaySoundAndWait(soundFile(QStringLiteral("cophit.wav")));
    for (int trip = 0; trip < 40; ++trip) {
        services.PlaySoundFile(soundFile(QStringLiteral("Truck.wav")));
        QCoreApplication::processEvents();
    }
    services.PlaySoundFile(soundFile(QStringLiteral("cashreg.wav")));
    waitFor(MonitorRecorder::now() + 300'000'000);
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    QVERIFY(pactl.waitForFinished(10000));
    const QStringList streams =
        QString::fromLocal8Bit(pactl.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The register, still playing; nothing else.
    QVERIFY2(streams.size() <= 1, qPrintable(streams.join(QLatin1Char('\n'))));
}

void tst_sound::withoutAServerTheGameKeepsItsPace_data()
{
    QTest::addColumn<QString>("how");
    QTest::addRow("no server") << "none";
    QTest::addRow("the server goes away mid-sound") << "killed";
    QTest::addRow("the server stops answering") << "stopped";
}

// A chase keeps the pace of its sounds and the game plays on silently,
// whatever happens to the server; nothing waits on a server that went away.
void tst_sound::withoutAServerTheGameKeepsItsPace()
{
    QFETCH(QString, how);
    QTemporaryDir folder(QStringLiteral("/tmp/marlowick-sound-XXXXXX"));
    QString server = QStringLiteral("unix:") + folder.filePath(QStringLiteral("nothing-here"));
    if (how != QLatin1String("none")) {
        server = startServer(folder.path());
        QVERIFY(!server.isEmpty());
    }
    qputenv("PULSE_SERVER", server.toLocal8Bit());
    const QString shot = soundFile(QStringLiteral("9mmMiss.wav"));
    const qint64 duration = *WavDurationMs(shot);
    {
        QtServices services(m_home.filePath(QStringLiteral("lock")), {QStringLiteral(MARLOWICK_SOUND_MODULE_DIR)});
        // Connected (or not) before the sound that matters.
        services.PlaySoundAndWait(soundFile(QStringLiteral("cophit.wav")));
        const qint64 pid = serverPid(folder.path());
        if (how == QLatin1String("killed"))
            QTimer::singleShot(100, [pid] { kill(pid_t(pid), SIGKILL); });
        if (how == QLatin1String("stopped"))
            QTimer::singleShot(100, [pid] { kill(pid_t(pid), SIGSTOP); });
        for (int round = 0; round < 3; ++round) {
            QElapsedTimer timer;
            timer.start();
            services.PlaySoundAndWait(shot);
            const qint64 elapsed = timer.elapsed();
            qInfo("%s, round %d: the wait took %lld ms for a %lld ms sound", qPrintable(how), round, elapsed, duration);
            QVERIFY2(elapsed >= duration, qPrintable(QString::number(elapsed)));
            QVERIFY2(elapsed < duration + kFarLongerMs, qPrintable(QString::number(elapsed)));
            timer.restart();
            services.PlaySoundFile(soundFile(QStringLiteral("Truck.wav")));
            QVERIFY2(timer.elapsed() < kFarLongerMs, qPrintable(QString::number(timer.elapsed())));
        }
        if (how == QLatin1String("stopped"))
            kill(pid_t(pid), SIGCONT);
    }
    qputenv("PULSE_SERVER", m_server.toLocal8Bit());
    if (how != QLatin1String("none"))
        stopServer(folder.path());
}

void tst_sound::playingNeverWaitsForTheSoundThread_data()
{
    QTest::addColumn<QString>("hold");
    QTest::addColumn<bool>("server");
    // A FIFO in a sound file's place: the thread waits in the middle of
    // reading a file, as a slow disk would keep it.
    QTest::addRow("reading a file") << "fifo" << true;
    // The thread waits in the handler that is told a sound has ended.
    QTest::addRow("telling that a sound ended") << "handler" << true;
    QTest::addRow("telling that a sound ended, no server") << "handler" << false;
}

// The game's thread never waits for the sound thread: the sounds it asks
// for while that thread is busy return at once, and the last of them plays
// whole once the thread is free.
void tst_sound::playingNeverWaitsForTheSoundThread()
{
    QFETCH(QString, hold);
    QFETCH(bool, server);
    QTemporaryDir folder(QStringLiteral("/tmp/marlowick-sound-XXXXXX"));
    if (!server)
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(folder.filePath(QStringLiteral("nothing-here"))));
    const auto ourServerAgain = qScopeGuard([this] { qputenv("PULSE_SERVER", m_server.toLocal8Bit()); });
    const QString fifo = folder.filePath(QStringLiteral("held.wav"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QSemaphore handlerGoesOn;
    std::atomic<bool> inHandler{false};
    ServicesWithPlayer services(m_home.filePath(QStringLiteral("lock")), {QStringLiteral(MARLOWICK_SOUND_MODULE_DIR)});
    // The module loaded and connected (or not) first, so that the thread
    // meets the held sound with a server to play it on, or none.
    services.PlaySoundAndWait(soundFile(QStringLiteral("cophit.wav")));
    QVERIFY(services.player());

    std::unique_ptr<SoundEffect> held;
    std::function<bool()> isHeld;
    std::function<void()> release;
    if (hold == QLatin1String("fifo")) {
        held = services.player()->load(fifo);
        isHeld = soundThreadWaitsOnAFifo;
        // Both ends at once never blocks; the reader wakes and finds the end
        // of the file once this end is closed.
        release = [fifo] {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        };
    } else {
        held = services.player()->load(soundFile(QStringLiteral("cophit.wav")));
        held->whenFinished([&inHandler, &handlerGoesOn](bool) {
            if (!inHandler.exchange(true))
                handlerGoesOn.tryAcquire(1, int(2 * kFarLongerMs));
        });
        isHeld = [&inHandler] { return inHandler.load(); };
        release = [&handlerGoesOn] { handlerGoesOn.release(); };
    }
    // Whatever fails below, the thread goes on before the sounds are released.
    const auto releaseAtTheEnd = qScopeGuard(release);
    held->play();
    QTRY_VERIFY_WITH_TIMEOUT(isHeld(), kFarLongerMs);

    bool rescued = false;
    {
        Rescue rescue(release);
        services.PlaySoundFile(soundFile(QStringLiteral("Truck.wav")));
        services.PlaySoundFile(soundFile(QStringLiteral("cashreg.wav")));
        rescued = rescue.finish();
    }
    QVERIFY2(!rescued, "PlaySoundFile waited for the busy sound thread");

    const qint64 released = MonitorRecorder::now();
    release();
    if (!server)
        return;
    const QString last = soundFile(QStringLiteral("cashreg.wav"));
    waitFor(released + (*WavDurationMs(last) + 400) * 1'000'000);
    const auto heard = m_recorder.heard(released, 0, kThreshold);
    QVERIFY2(heard, "the last sound asked for was not heard once the thread was free");
    const double expected = *AudibleLengthMs(last, kThreshold);
    qInfo("held %s: the register heard %.1f ms of %.1f, %.1f ms after the thread went on", qPrintable(hold),
          heard->lengthMs(), expected, double(heard->startNs - released) / 1e6);
    QVERIFY2(qAbs(heard->lengthMs() - expected) <= kLengthToleranceMs,
             qPrintable(QStringLiteral("heard %1 ms of %2").arg(heard->lengthMs()).arg(expected)));
}

QTEST_MAIN(tst_sound)
#include "tst_sound.moc"
