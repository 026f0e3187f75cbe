// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtEndian>
#include <QtTest>
#include <csignal>
#include <memory>
#include <optional>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "FileFaults.h"
#include "platform/AppIcon.h"
#include "platform/FirstCopy.h"
#include "platform/Home.h"
#include "platform/QtServices.h"
#include "platform/QuitSignals.h"
#include "platform/WavInfo.h"

namespace {

// A silent 16-bit mono WAV of the given length, with an extra chunk before
// the data as some editors write.
void writeWav(const QString& path, int milliseconds, bool extraChunk = false)
{
    const quint32 rate = 8000, byteRate = rate * 2;
    const quint32 dataSize = byteRate * quint32(milliseconds) / 1000;
    QByteArray wav;
    auto u32 = [&wav](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    auto u16 = [&wav](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    wav.append("RIFF");
    u32(0);
    wav.append("WAVE");
    wav.append("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(byteRate);
    u16(2);
    u16(16);
    if (extraChunk) {
        wav.append("LIST");
        u32(5);
        wav.append("abcde", 5);
        wav.append('\0'); // chunks are padded to an even length
    }
    wav.append("data");
    u32(dataSize);
    wav.append(QByteArray(int(dataSize), '\0'));
    qToLittleEndian(quint32(wav.size() - 8), wav.data() + 4);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(wav);
}

// Upper bounds on waits are far past what a wait that works takes, so that
// only one gone wrong reaches them (hung, or run into the minute that caps
// any wait), never a busy machine. How closely a wait keeps to its sound is
// a benchmark figure (./bench.sh).
constexpr qint64 kFarLongerMs = 20000;

// Where the sound module was built; a copy elsewhere when the tests run as
// another user than the build's (tests/as_user.sh).
QString soundModuleFolder()
{
    return qEnvironmentVariable("MARLOWICK_TEST_SOUND_MODULE_DIR", QStringLiteral(MARLOWICK_SOUND_MODULE_DIR));
}

// Stands in for the sound module and writes down what the services ask of
// it: "load a.wav", "play a.wav", "stop a.wav", and "loaded a.wav" each time
// it is asked whether an effect is still loading and it is not. An effect
// can take a while to load, or never finish; it loads only while events are
// processed.
class RecordingPlayer : public SoundPlayer {
public:
    RecordingPlayer(QStringList& log, int loadingMs)
        : m_log(log)
        , m_loadingMs(loadingMs)
    {}
    std::unique_ptr<SoundEffect> load(const QString& file) override
    {
        const QString name = QFileInfo(file).fileName();
        m_log << QStringLiteral("load ") + name;
        return std::make_unique<Effect>(m_log, name, m_loadingMs);
    }

private:
    class Effect : public SoundEffect {
    public:
        Effect(QStringList& log, const QString& name, int loadingMs)
            : m_log(log)
            , m_name(name)
            , m_loading(std::make_shared<bool>(loadingMs != 0))
        {
            if (loadingMs > 0)
                QTimer::singleShot(loadingMs, [loading = m_loading] { *loading = false; });
        }
        void play() override { m_log << QStringLiteral("play ") + m_name; }
        void stop() override
        {
            m_log << (*m_loading ? QStringLiteral("stop while loading ") : QStringLiteral("stop ")) + m_name;
        }
        bool isLoading() const override
        {
            if (!*m_loading)
                m_log << QStringLiteral("loaded ") + m_name;
            return *m_loading;
        }

    private:
        QStringList& m_log;
        QString m_name;
        std::shared_ptr<bool> m_loading;
    };

    QStringList& m_log;
    int m_loadingMs;
};

// The real services with the recording player in place of the module.
// loadingMs: how long each effect loads (-1: forever).
class RecordedServices : public QtServices {
public:
    RecordedServices(const QString& lockPath, int loadingMs = 0)
        : QtServices(lockPath)
        , m_loadingMs(loadingMs)
    {}
    // The effects write to the log as they are released: before it goes.
    ~RecordedServices() override { shutdownSound(); }
    QStringList log;

protected:
    std::unique_ptr<SoundPlayer> loadSoundPlayer() override
    {
        return std::make_unique<RecordingPlayer>(log, m_loadingMs);
    }

private:
    int m_loadingMs;
};

} // namespace

class tst_platform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void settingsSurviveARoundTrip();
    void missingSettingReadsAsTheDefault();
    void aHandEditedCommaKeepsItsText();
    void aSettingsFileThatIsNotARegularFileIsLeftAlone_data();
    void aSettingsFileThatIsNotARegularFileIsLeftAlone();
    void wavDurationComesFromTheHeader();
    void soundFilesMatchWhateverTheirCase();
    void playingNothingIsQuiet();
    void playSoundAndWaitLastsTheSound();
    void theSoundModuleLoadsAtTheFirstSound();
    void withoutTheSoundModuleTheGameIsSilentButKeepsItsPace_data();
    void withoutTheSoundModuleTheGameIsSilentButKeepsItsPace();
    void aNewSoundCutsTheOnePlayingAndEachFileLoadsOnce();
    void releasingSoundsWaitsForThoseStillLoading_data();
    void releasingSoundsWaitsForThoseStillLoading();
    void twoReseedsInARowGiveDifferentDraws();
    void randomNumbersStayBelowOne();
    void aDrawKeyRepeatsTheDrawsOfEveryReseed();
    void theGameIsKeptInTheUsersDataFolder();
    void aSignalToEndArrivesThroughTheEventLoop();
    void aSecondLockHolderIsRefused();
    void aSecondCopyCallsTheFirstToTheFront();
    void aLockLeftByADeadCopyDoesNotBlock();
    void theLockGuardsTheSavedGameWhateverTheRuntimeFolder_data();
    void theLockGuardsTheSavedGameWhateverTheRuntimeFolder();
    void aSessionWithNoHomeUsesTheAccountsHome();
    void programFolderIsTheExecutablesFolder();
    void theGameIconHasEverySizeItsPicturesShow();

private:
    QTemporaryDir m_home;
};

void tst_platform::initTestCase()
{
    // Settings go to a throw-away folder, never the tester's own.
    qputenv("XDG_CONFIG_HOME", m_home.path().toLocal8Bit());
    QCoreApplication::setApplicationName(QStringLiteral("Marlowick"));
}

void tst_platform::settingsSurviveARoundTrip()
{
    QtServices services(m_home.filePath("lock1"));
    services.WriteSetting(QStringLiteral("Options"), QStringLiteral("Truck"), QStringLiteral("False"));
    services.WriteSetting(QStringLiteral("Startup"), QStringLiteral("Name"), QStringLiteral(" Zoë"));
    QCOMPARE(services.ReadSetting("Options", "Truck", "True"), QStringLiteral("False"));
    QCOMPARE(services.ReadSetting("Startup", "Name", "x"), QStringLiteral(" Zoë"));
    // Written through to the disk before WriteSetting returned.
    const QString file = m_home.filePath("Marlowick/Marlowick.conf");
    QVERIFY(QFile::exists(file));
    QSettings onDisk(file, QSettings::IniFormat);
    QCOMPARE(onDisk.value("Options/Truck").toString(), QStringLiteral("False"));
}

void tst_platform::missingSettingReadsAsTheDefault()
{
    QtServices services(m_home.filePath("lock2"));
    QCOMPARE(services.ReadSetting("Options", "NoSuchKey", "True"), QStringLiteral("True"));
}

void tst_platform::aHandEditedCommaKeepsItsText()
{
    QtServices services(m_home.filePath("lock8"));
    services.WriteSetting(QStringLiteral("Startup"), QStringLiteral("Name"), QStringLiteral("x"));
    QFile file(m_home.filePath("Marlowick/Marlowick.conf"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Startup]\nName=Smith, John\n");
    file.close();
    QCOMPARE(services.ReadSetting("Startup", "Name", "default"), QStringLiteral("Smith, John"));
}

void tst_platform::aSettingsFileThatIsNotARegularFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("a FIFO") << QStringLiteral("fifo");
    QTest::addRow("a symlink to a device") << QStringLiteral("device");
    QTest::addRow("a symlink to nothing") << QStringLiteral("dangling");
}

// Qt's settings would wait forever on a FIFO and replace whatever a symlink
// leads to: the game runs with its defaults instead and writes nothing.
void tst_platform::aSettingsFileThatIsNotARegularFileIsLeftAlone()
{
    QFETCH(QString, kind);
    using namespace FileFaults;

    // Where the other tests keep their settings: Qt settles on that place
    // once per process. What stands there now is put back afterwards.
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Marlowick")));
    const QString file = m_home.filePath(QStringLiteral("Marlowick/Marlowick.conf"));
    const QString device = m_home.filePath(QStringLiteral("device"));
    const QString aside = file + QStringLiteral(".aside");
    QFile::rename(file, aside);
    const auto restore = qScopeGuard([&] {
        QFile::remove(file);
        QFile::remove(device);
        QFile::rename(aside, file);
    });
    if (kind == QLatin1String("fifo")) {
        QVERIFY(makeFifo(file));
    } else if (kind == QLatin1String("device")) {
        if (!makeDeviceNode(device))
            QSKIP("making a device node needs root");
        QVERIFY(QFile::link(QStringLiteral("../device"), file));
    } else {
        QVERIFY(QFile::link(QStringLiteral("gone.conf"), file));
    }
    const mode_t kindBefore = kindAt(file);
    const mode_t behindBefore = kindBehind(file);
    // Logged at each of the three calls below.
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a regular file")));

    QString before;
    QString after;
    bool blocked = false;
    {
        FifoWatch watch(file);
        QtServices services(m_home.filePath(QStringLiteral("lock9")));
        before = services.ReadSetting(QStringLiteral("Startup"), QStringLiteral("Name"), QStringLiteral("default"));
        services.WriteSetting(QStringLiteral("Startup"), QStringLiteral("Name"), QStringLiteral("Zoë"));
        after = services.ReadSetting(QStringLiteral("Startup"), QStringLiteral("Name"), QStringLiteral("default"));
        blocked = watch.finish();
    }

    QVERIFY2(!blocked, "the settings waited on a FIFO");
    QCOMPARE(before, QStringLiteral("default"));
    QCOMPARE(after, QStringLiteral("default"));
    QCOMPARE(kindAt(file), kindBefore);
    QCOMPARE(kindBehind(file), behindBefore);
    QVERIFY(!QFile::exists(m_home.filePath(QStringLiteral("Marlowick/gone.conf"))));
}

void tst_platform::wavDurationComesFromTheHeader()
{
    QTemporaryDir dir;
    writeWav(dir.filePath("a.wav"), 250);
    writeWav(dir.filePath("b.wav"), 400, true);
    QCOMPARE(WavDurationMs(dir.filePath("a.wav")), std::optional<qint64>(250));
    QCOMPARE(WavDurationMs(dir.filePath("b.wav")), std::optional<qint64>(400));
    QFile junk(dir.filePath("junk.wav"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("RIFF\x10\0\0\0WAVEfmt ");
    junk.close();
    QCOMPARE(WavDurationMs(dir.filePath("junk.wav")), std::nullopt);
    QCOMPARE(WavDurationMs(dir.filePath("missing.wav")), std::nullopt);
}

void tst_platform::soundFilesMatchWhateverTheirCase()
{
    QTemporaryDir dir;
    writeWav(dir.filePath("Whew.wav"), 50);
    const QString expected = QFileInfo(dir.filePath("Whew.wav")).absoluteFilePath();
    QCOMPARE(QtServices::resolveSoundFile(dir.filePath("whew.wav")), expected);
    QCOMPARE(QtServices::resolveSoundFile(dir.filePath("WHEW.WAV")), expected);
    QCOMPARE(QtServices::resolveSoundFile(dir.filePath("Whew.wav")), expected);
    QCOMPARE(QtServices::resolveSoundFile(dir.filePath("Police.wav")), QString());
    QCOMPARE(QtServices::resolveSoundFile(QStringLiteral("Whew.wav")), QString());
    QCOMPARE(QtServices::resolveSoundFile(QString()), QString());
}

void tst_platform::playingNothingIsQuiet()
{
    QtServices services(m_home.filePath("lock3"), {soundModuleFolder()});
    QTemporaryDir dir;
    services.PlaySoundFile(QString());
    services.PlaySoundFile(QStringLiteral("cashreg.wav"));
    services.PlaySoundFile(dir.filePath("missing.wav"));
    // A missing file in a chase beeps and returns at once: it waits for
    // nothing, so an event already due is still waiting afterwards.
    bool handled = false;
    QTimer::singleShot(0, [&handled] { handled = true; });
    services.PlaySoundAndWait(dir.filePath("missing.wav"));
    QVERIFY2(!handled, "a missing sound was waited for");
    QTRY_VERIFY(handled);
}

void tst_platform::playSoundAndWaitLastsTheSound()
{
    QtServices services(m_home.filePath("lock4"), {soundModuleFolder()});
    QTemporaryDir dir;
    writeWav(dir.filePath("shot.wav"), 300);
    QElapsedTimer timer;
    timer.start();
    services.PlaySoundAndWait(dir.filePath("SHOT.wav"));
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(elapsed >= 300, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed < 300 + kFarLongerMs, qPrintable(QString::number(elapsed)));
    services.PlaySoundFile(dir.filePath("shot.wav"));
    services.shutdownSound();
}

void tst_platform::theSoundModuleLoadsAtTheFirstSound()
{
    QtServices services(m_home.filePath("lock9"), {soundModuleFolder()});
    QTemporaryDir dir;
    writeWav(dir.filePath("cashreg.wav"), 50);
    // Sounds switched off (bare names) and missing files never load it.
    services.PlaySoundFile(QStringLiteral("cashreg.wav"));
    services.PlaySoundFile(dir.filePath("missing.wav"));
    services.PlaySoundAndWait(dir.filePath("missing.wav"));
    QCOMPARE(services.soundModuleFile(), QString());
    services.PlaySoundFile(dir.filePath("cashreg.wav"));
    QVERIFY2(QFileInfo(services.soundModuleFile()).fileName().contains(QLatin1String(kSoundModuleName)),
             qPrintable(services.soundModuleFile()));
    services.shutdownSound();
}

void tst_platform::withoutTheSoundModuleTheGameIsSilentButKeepsItsPace_data()
{
    QTest::addColumn<QByteArray>("moduleContent");
    QTest::addRow("no module") << QByteArray();
    QTest::addRow("a damaged module") << QByteArray("\x7f"
                                                    "ELF not really a library");
}

// A game installed without the module, or with a damaged one, plays on:
// sounds are skipped, and a chase keeps the pace of its sounds.
void tst_platform::withoutTheSoundModuleTheGameIsSilentButKeepsItsPace()
{
    QFETCH(QByteArray, moduleContent);
    QTemporaryDir modules;
    if (QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/lib") + kSoundModuleName
                          + QStringLiteral(".so")))
        QSKIP("this build puts the sound module beside the tests");
    if (!moduleContent.isEmpty()) {
        QFile module(modules.filePath(QStringLiteral("lib") + kSoundModuleName + QStringLiteral(".so")));
        QVERIFY(module.open(QIODevice::WriteOnly));
        module.write(moduleContent);
    }
    QtServices services(m_home.filePath("lock10"), {modules.path()});
    QTemporaryDir dir;
    writeWav(dir.filePath("shot.wav"), 300);
    services.PlaySoundFile(dir.filePath("shot.wav"));
    QElapsedTimer timer;
    timer.start();
    services.PlaySoundAndWait(dir.filePath("shot.wav"));
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(elapsed >= 300, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed < 300 + kFarLongerMs, qPrintable(QString::number(elapsed)));
    QCOMPARE(services.soundModuleFile(), QString());
    services.PlaySoundFile(dir.filePath("shot.wav"));
    services.shutdownSound();
}

void tst_platform::aNewSoundCutsTheOnePlayingAndEachFileLoadsOnce()
{
    RecordedServices services(m_home.filePath("lock11"));
    QTemporaryDir dir;
    writeWav(dir.filePath("a.wav"), 50);
    writeWav(dir.filePath("b.wav"), 50);
    services.PlaySoundFile(dir.filePath("a.wav"));
    services.PlaySoundFile(dir.filePath("b.wav"));
    services.PlaySoundFile(dir.filePath("A.WAV"));
    services.PlaySoundAndWait(dir.filePath("b.wav"));
    // The chase's sound is stopped once waited for: a later sound has nothing left to cut.
    services.PlaySoundFile(dir.filePath("a.wav"));
    const QStringList expected{"load a.wav", "play a.wav", //
                               "stop a.wav", "load b.wav", "play b.wav", //
                               "stop b.wav", "play a.wav", //
                               "stop a.wav", "play b.wav", "stop b.wav", //
                               "play a.wav"};
    QCOMPARE(services.log, expected);
}

void tst_platform::releasingSoundsWaitsForThoseStillLoading_data()
{
    QTest::addColumn<int>("loadingMs");
    QTest::addColumn<qint64>("atLeastMs");
    QTest::addColumn<QStringList>("last"); // what the log ends with
    // Stopped as soon as it is found loaded: asked once, not waited on.
    QTest::addRow("loaded") << 0 << qint64(0) << QStringList{"play a.wav", "loaded a.wav", "stop a.wav"};
    QTest::addRow("loads in 200 ms") << 200 << qint64(200) << QStringList{"play a.wav", "loaded a.wav", "stop a.wav"};
    // Never hangs the exit: gives up after two seconds.
    QTest::addRow("never loads") << -1 << qint64(2000) << QStringList{"play a.wav", "stop while loading a.wav"};
}

void tst_platform::releasingSoundsWaitsForThoseStillLoading()
{
    QFETCH(int, loadingMs);
    QFETCH(qint64, atLeastMs);
    QFETCH(QStringList, last);
    RecordedServices services(m_home.filePath("lock12"), loadingMs);
    QTemporaryDir dir;
    writeWav(dir.filePath("a.wav"), 50);
    services.PlaySoundFile(dir.filePath("a.wav"));
    QElapsedTimer timer;
    timer.start();
    services.shutdownSound();
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(elapsed >= atLeastMs && elapsed < atLeastMs + kFarLongerMs, qPrintable(QString::number(elapsed)));
    QCOMPARE(services.log.mid(services.log.size() - last.size()), last);
    // Released: the next sound loads its file afresh.
    services.PlaySoundFile(dir.filePath("a.wav"));
    QCOMPARE(services.log.count(QStringLiteral("load a.wav")), 2);
}

void tst_platform::twoReseedsInARowGiveDifferentDraws()
{
    QtServices services(m_home.filePath("lock5"));
    services.Reseed();
    const double a = services.Random01();
    const double b = services.Random01();
    services.Reseed();
    const double c = services.Random01();
    const double d = services.Random01();
    QVERIFY(a != c || b != d);
}

void tst_platform::randomNumbersStayBelowOne()
{
    QtServices services(m_home.filePath("lock6"));
    double low = 1, high = 0;
    for (int i = 0; i < 100000; ++i) {
        const double r = services.Random01();
        QVERIFY(r >= 0 && r < 1);
        low = qMin(low, r);
        high = qMax(high, r);
    }
    QVERIFY(low < 0.001);
    QVERIFY(high > 0.999);
}

// A move taken again under its key draws what it drew the first time, reseed
// after reseed; without a key the clock is back.
void tst_platform::aDrawKeyRepeatsTheDrawsOfEveryReseed()
{
    QtServices services(m_home.filePath("lock11"));
    const quint64 key = services.NewDrawKey();
    QVERIFY(services.NewDrawKey() != key);
    auto draws = [&services] {
        QList<double> drawn;
        for (int reseed = 0; reseed < 3; ++reseed) {
            services.Reseed();
            drawn << services.Random01() << services.Random01();
        }
        return drawn;
    };
    services.SeedDrawsFrom(key);
    const QList<double> first = draws();
    services.SeedDrawsFrom(key);
    QCOMPARE(draws(), first);
    QVERIFY(first[0] != first[2] && first[2] != first[4]);
    services.SeedDrawsFrom(key + 1);
    QVERIFY(draws() != first);
    services.SeedDrawsFrom(std::nullopt);
    const QList<double> clock = draws();
    QVERIFY(clock != first);
    QVERIFY(draws() != clock);
}

void tst_platform::theGameIsKeptInTheUsersDataFolder()
{
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toLocal8Bit());
    QtServices services(m_home.filePath("lock12"));
    QCOMPARE(services.SavedGameFile(), m_home.filePath("data/Marlowick/SavedGame.json"));
}

void tst_platform::aSignalToEndArrivesThroughTheEventLoop()
{
    QSignalSpy received(&QuitSignals::install(), &QuitSignals::received);
    QCOMPARE(&QuitSignals::install(), &QuitSignals::install());
    ::raise(SIGTERM);
    QVERIFY(received.isEmpty());
    QTRY_COMPARE(received.size(), 1);
}

void tst_platform::aSecondLockHolderIsRefused()
{
    const QString lock = m_home.filePath("game.lock");
    auto first = std::make_unique<QtServices>(lock);
    QtServices second(lock);
    QVERIFY(!first->AnotherInstanceRunning());
    QVERIFY(second.AnotherInstanceRunning());
    first.reset();
    QtServices third(lock);
    QVERIFY(!third.AnotherInstanceRunning());
}

// A second copy, before it ends, calls the first to the front: the player
// finds the game that runs instead of nothing. A copy of another data folder
// calls nobody.
void tst_platform::aSecondCopyCallsTheFirstToTheFront()
{
    const QString lock = m_home.filePath("front.lock");
    QtServices first(lock);
    QVERIFY(!first.AnotherInstanceRunning());
    QWidget main;
    main.setObjectName(QStringLiteral("frmMain"));
    main.show();
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    QtServices second(lock);
    QVERIFY(second.AnotherInstanceRunning());
    QTRY_COMPARE(QApplication::activeWindow(), &main);

    int knocks = 0;
    first.secondCopyKnocked = [&knocks] { ++knocks; };
    QtServices third(lock);
    QVERIFY(third.AnotherInstanceRunning());
    QTRY_COMPARE(knocks, 1);
    QVERIFY(!KnockOnFirstCopy(m_home.filePath("another-folder.lock")));
    QCoreApplication::processEvents();
    QCOMPARE(knocks, 1);
}

void tst_platform::aLockLeftByADeadCopyDoesNotBlock()
{
    const QString lock = m_home.filePath("stale.lock");
    // The lock file of a copy that was killed: a process id that is not running.
    QFile file(lock);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("2147483646\nMarlowick\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    file.close();
    QtServices services(lock);
    QVERIFY(!services.AnotherInstanceRunning());
}

namespace {

// Environment variables set for one test, and put back after it.
class Environment {
public:
    Environment() = default;
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second)
                qputenv(it->first, *it->second);
            else
                qunsetenv(it->first);
        }
    }
    void set(const char* name, const QString& value)
    {
        remember(name);
        qputenv(name, QFile::encodeName(value));
    }
    void unset(const char* name)
    {
        remember(name);
        qunsetenv(name);
    }

private:
    void remember(const char* name)
    {
        m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    }
    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_saved;
};

} // namespace

// Two copies of the game, each with its data and runtime folders (from
// XDG_DATA_HOME and XDG_RUNTIME_DIR): the second is refused exactly when
// both would play the same saved game, or, where no data folder can hold a
// lock, when they share a runtime folder.
void tst_platform::theLockGuardsTheSavedGameWhateverTheRuntimeFolder_data()
{
    QTest::addColumn<QString>("firstData");
    QTest::addColumn<QString>("firstRuntime");
    QTest::addColumn<QString>("secondData");
    QTest::addColumn<QString>("secondRuntime");
    QTest::addColumn<bool>("refused");
    QTest::addRow("one saved game, two runtime folders") << "data"
                                                         << "run1"
                                                         << "data"
                                                         << "run2" << true;
    QTest::addRow("two saved games, one runtime folder") << "data"
                                                         << "run1"
                                                         << "other"
                                                         << "run1" << false;
    QTest::addRow("the data folder is a file, one runtime folder") << "file"
                                                                   << "run1"
                                                                   << "file"
                                                                   << "run1" << true;
    QTest::addRow("the data folder is a file, two runtime folders") << "file"
                                                                    << "run1"
                                                                    << "file"
                                                                    << "run2" << false;
    QTest::addRow("a FIFO where the lock goes, one runtime folder") << "fifo"
                                                                    << "run1"
                                                                    << "fifo"
                                                                    << "run1" << true;
}

void tst_platform::theLockGuardsTheSavedGameWhateverTheRuntimeFolder()
{
    QFETCH(QString, firstData);
    QFETCH(QString, firstRuntime);
    QFETCH(QString, secondData);
    QFETCH(QString, secondRuntime);
    QFETCH(bool, refused);
    QTemporaryDir root;
    const QString file = root.filePath(QStringLiteral("file"));
    QFile(file).open(QIODevice::WriteOnly);
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("fifo/Marlowick"))));
    const QString fifo = root.filePath(QStringLiteral("fifo/Marlowick/SavedGame.lock"));
    QVERIFY(FileFaults::makeFifo(fifo));
    for (const char* run : {"run1", "run2"}) {
        QVERIFY(QDir().mkpath(root.filePath(QLatin1String(run))));
        QFile::setPermissions(root.filePath(QLatin1String(run)),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    Environment environment;
    // A lock is looked at, never opened, where it is not a regular file.
    FileFaults::FifoWatch watch(fifo);
    environment.set("XDG_DATA_HOME", root.filePath(firstData));
    environment.set("XDG_RUNTIME_DIR", root.filePath(firstRuntime));
    QtServices first;
    QVERIFY(!first.AnotherInstanceRunning());
    environment.set("XDG_DATA_HOME", root.filePath(secondData));
    environment.set("XDG_RUNTIME_DIR", root.filePath(secondRuntime));
    QtServices second;
    QCOMPARE(second.AnotherInstanceRunning(), refused);
    QVERIFY(!watch.finish());
}

void tst_platform::aSessionWithNoHomeUsesTheAccountsHome()
{
    const passwd* account = ::getpwuid(::geteuid());
    if (!account || !account->pw_dir || !*account->pw_dir)
        QSKIP("this user's account names no home folder");
    const QString home = QFile::decodeName(account->pw_dir);
    Environment environment;
    environment.unset("XDG_DATA_HOME");
    for (const char* noHome : std::initializer_list<const char*>{"", nullptr}) {
        if (noHome)
            environment.set("HOME", QString::fromLatin1(noHome));
        else
            environment.unset("HOME");
        SettleHomeFolder();
        QCOMPARE(qEnvironmentVariable("HOME"), home);
        QtServices services(m_home.filePath(QStringLiteral("lock13")));
        QVERIFY2(services.SavedGameFile().startsWith(QDir(home).canonicalPath() + QLatin1Char('/'))
                     || services.SavedGameFile().startsWith(home + QLatin1Char('/')),
                 qPrintable(services.SavedGameFile()));
    }
    // A home set by the session stays as it is.
    environment.set("HOME", m_home.path());
    SettleHomeFolder();
    QCOMPARE(qEnvironmentVariable("HOME"), m_home.path());
}

void tst_platform::programFolderIsTheExecutablesFolder()
{
    QtServices services(m_home.filePath("lock7"));
    QCOMPARE(services.ProgramFolder(), QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    QVERIFY(!services.ProgramFolder().endsWith(QDir::separator()));
}

// Decoded apart from Qt's image reader: the same pictures, every size, the
// colours in the right byte order.
void tst_platform::theGameIconHasEverySizeItsPicturesShow()
{
    const QIcon icon = GameIcon();
    const QList<QSize> expected{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    QCOMPARE(icon.availableSizes(), expected);
    for (const QSize& size : expected) {
        const QImage read =
            QImage(QStringLiteral(":/icons/marlowick-%1.png").arg(size.width())).convertToFormat(QImage::Format_ARGB32);
        const QImage shown = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), size);
        // Qt reads the 16-bit channels with its own rounding: a step apart at
        // most as they are drawn (faint edges round differently unmixed).
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = qPremultiply(read.pixel(x, y)), b = qPremultiply(shown.pixel(x, y));
                QVERIFY2(qAbs(qRed(a) - qRed(b)) <= 1 && qAbs(qGreen(a) - qGreen(b)) <= 1
                             && qAbs(qBlue(a) - qBlue(b)) <= 1 && qAbs(qAlpha(a) - qAlpha(b)) <= 1,
                         qPrintable(QStringLiteral("%1 px at %2,%3: %4 against %5")
                                        .arg(size.width())
                                        .arg(x)
                                        .arg(y)
                                        .arg(b, 8, 16)
                                        .arg(a, 8, 16)));
            }
    }
}

QTEST_MAIN(tst_platform)
#include "tst_platform.moc"
