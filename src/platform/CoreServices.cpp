// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "platform/CoreServices.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/FirstCopy.h"
#include "platform/Logging.h"
#include "platform/Modules.h"
#include "platform/RegularFile.h"
#include "platform/WavInfo.h"

namespace {

// How much later than the file's length a sound that a server plays may end:
// its start (the first sound connects to the server) and the server's latency
// fit well within it.
constexpr qint64 kSoundEndSlackMs = 500;

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// The per-user settings file, named here rather than left to Qt so that it
// can be looked at before Qt opens it: Qt waits forever on a FIFO and
// replaces whatever a symlink leads to.
QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Marlowick/Marlowick.conf");
}

// Only a regular file (or a symlink to one), or none yet, is used; anything
// else leaves the game on its defaults and is never written. The lock Qt
// takes beside it for writing is looked at too: a FIFO there would block.
bool settingsUsable()
{
    const QString path = settingsFile();
    for (const QString& file : {path, path + QStringLiteral(".lock")}) {
        struct stat st {};
        const QByteArray name = QFile::encodeName(file);
        if (::lstat(name.constData(), &st) != 0 && errno == ENOENT)
            continue;
        if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
            qCWarning(lcSettings,
                      "Settings file %s is not a regular file; the defaults are used and nothing is written there",
                      qUtf8Printable(file));
            return false;
        }
    }
    return true;
}

QSettings settings()
{
    return QSettings(settingsFile(), QSettings::IniFormat);
}
#else
bool settingsUsable()
{
    return true;
}

QSettings settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Marlowick"),
                     QStringLiteral("Marlowick"));
}
#endif

} // namespace

CoreServices::CoreServices(const QString& lockPath, const QStringList& soundModuleFolders)
    : m_lockPath(lockPath)
    , m_soundModuleFolders(soundModuleFolders)
{
    Reseed();
}

CoreServices::~CoreServices()
{
    shutdownSound();
}

QString CoreServices::resolveSoundFile(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    // A bare file name (the sounds switched off) plays nothing.
    if (!path.contains(QLatin1Char('/')) && !path.contains(QDir::separator()))
        return {};
    if (info.isFile())
        return info.absoluteFilePath();
    const QDir folder = info.absoluteDir();
    const QStringList entries = folder.entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return folder.absoluteFilePath(entry);
    return {};
}

std::unique_ptr<SoundPlayer> CoreServices::loadSoundPlayer()
{
    std::unique_ptr<SoundPlayer> player;
    LoadModule(kSoundModuleName, kSoundPlayerFactory, m_soundModuleFolders,
               [&](QFunctionPointer create, const QString& file) {
                   player.reset(reinterpret_cast<SoundPlayerFactory>(create)());
                   if (player)
                       m_soundModuleFile = file;
                   return player != nullptr;
               });
    return player;
}

SoundEffect* CoreServices::effectFor(const QString& file)
{
    // The module is loaded at the first sound, long after the first window
    // is painted, and looked for once: without it the game plays silently.
    if (!m_soundPlayerTried) {
        m_soundPlayerTried = true;
        m_soundPlayer = loadSoundPlayer();
    }
    if (!m_soundPlayer)
        return nullptr;
    std::unique_ptr<SoundEffect>& effect = m_effects[file];
    if (!effect)
        effect = m_soundPlayer->load(file);
    return effect.get();
}

SoundEffect* CoreServices::startSound(const QString& file)
{
    // One sound at a time: a new one cuts the one playing.
    if (m_playing)
        m_playing->stop();
    m_playing = effectFor(file);
    if (m_playing)
        m_playing->play();
    return m_playing;
}

void CoreServices::PlaySoundFile(const QString& path)
{
    const QString file = resolveSoundFile(path);
    if (file.isEmpty())
        return;
    startSound(file);
}

void CoreServices::PlaySoundAndWait(const QString& path)
{
    const QString file = resolveSoundFile(path);
    const auto duration = file.isEmpty() ? std::nullopt : WavDurationMs(file);
    if (!duration) {
        beep();
        return;
    }
    // The file's own length sets the pace: a chase keeps it whether the sound
    // is heard or not (no module, no server, a server gone). A sound that a
    // server plays ends the wait at its real end instead, which comes a
    // little later (the server's start-up and latency), but never later than
    // the bound below, so a server that stops answering cannot hang the game.
    bool pacePassed = false;
    QEventLoop loop;
    const auto quitWhenEnded = [&loop, &pacePassed](bool heard) {
        if (heard || pacePassed)
            loop.quit();
    };
    SoundEffect* const effect = effectFor(file);
    // The effect, unless the sounds were released while the loop ran.
    const auto stillThere = [this, &file, effect]() -> SoundEffect* {
        const auto found = m_effects.find(file);
        return found != m_effects.end() && found->second.get() == effect ? effect : nullptr;
    };
    if (effect)
        effect->whenFinished([&loop, quitWhenEnded](bool heard) {
            // Called on the back end's thread: handed to this one, and
            // dropped with the loop if it comes too late.
            QMetaObject::invokeMethod(
                &loop, [quitWhenEnded, heard] { quitWhenEnded(heard); }, Qt::QueuedConnection);
        });
    startSound(file);
    QTimer pace;
    pace.setTimerType(Qt::PreciseTimer);
    pace.setSingleShot(true);
    QObject::connect(&pace, &QTimer::timeout, &loop, [&] {
        pacePassed = true;
        const SoundEffect* const playing = stillThere();
        if (!playing || !playing->isPlaying())
            loop.quit();
    });
    pace.start(int(qMin<qint64>(*duration + 30, 60000)));
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(int(qMin<qint64>(*duration + kSoundEndSlackMs, 60000)));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (stillThere())
        effect->whenFinished({});
    // Unless another sound has replaced it (or the sounds were released)
    // while the loop ran.
    if (effect && m_playing == effect) {
        effect->stop();
        m_playing = nullptr;
    }
}

void CoreServices::shutdownSound()
{
    // Taken out first: events run while we wait, and a sound requested from
    // one of them starts afresh instead of changing what we walk through.
    auto effects = std::move(m_effects);
    m_effects.clear();
    m_playing = nullptr;
    QDeadlineTimer deadline(2000);
    for (auto& entry : effects) {
        SoundEffect& effect = *entry.second;
        while (effect.isLoading() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        effect.stop();
    }
}

QString CoreServices::ReadSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    if (!settingsUsable())
        return defaultValue;
    const QVariant value = settings().value(section + QLatin1Char('/') + key);
    if (!value.isValid())
        return defaultValue;
    // A hand-edited file can hold an unquoted comma, which reads as a list:
    // give the text back as it stands rather than losing it.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    if (!value.canConvert<QString>())
        return defaultValue;
    return value.toString();
}

void CoreServices::WriteSetting(const QString& section, const QString& key, const QString& value)
{
    if (!settingsUsable())
        return;
    QSettings store = settings();
    store.setValue(section + QLatin1Char('/') + key, value);
    store.sync();
    if (store.status() != QSettings::NoError)
        qCWarning(lcSettings, "Settings could not be written to %s", qUtf8Printable(store.fileName()));
}

QString CoreServices::LoginUserName()
{
#ifdef Q_OS_UNIX
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
#endif
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    return name;
}

bool CoreServices::AnotherInstanceRunning()
{
    if (m_lock)
        return false;
    // The lock guards the saved game, so it lives beside it: two sessions
    // of one player may have runtime folders of their own. Where the data
    // folder cannot hold a lock (it cannot be made, or is read-only), the
    // runtime folder's lock keeps copies of one session apart at least.
    QStringList places;
    if (!m_lockPath.isEmpty()) {
        places << m_lockPath;
    } else {
        if (const QString saved = SavedGameFile(); !saved.isEmpty()) {
            const QString folder = QFileInfo(saved).absolutePath();
            if (QDir().mkpath(folder))
                places << folder + QStringLiteral("/SavedGame.lock");
        }
        QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (runtime.isEmpty())
            runtime = QDir::tempPath();
        places << runtime + QStringLiteral("/marlowick.lock");
    }
    for (const QString& path : places) {
        // A lock already there is read to see whether its holder lives: a
        // FIFO would block that read, a link lead anywhere.
        QString problem;
        if (KindOfFile(path, Links::Refuse, problem) == FileKind::Other) {
            qCWarning(lcSave).noquote() << QStringLiteral("the lock %1 %2; it is not used").arg(path, problem);
            continue;
        }
        auto lock = std::make_unique<QLockFile>(path);
        // Never age out a live lock; a lock left by a copy that died is found
        // stale through its process id and taken over.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            m_door = std::make_unique<FirstCopyDoor>(path, [this] {
                if (secondCopyKnocked)
                    secondCopyKnocked();
            });
            return false;
        }
        if (lock->error() == QLockFile::LockFailedError) {
            // The player finds the game that runs in front, not nothing.
            KnockOnFirstCopy(path);
            return true;
        }
    }
    // No folder can hold a lock at all: better to play than to refuse.
    return false;
}

QString CoreServices::ProgramFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

void CoreServices::LaunchCalculator()
{
#ifdef Q_OS_WIN
    const QStringList candidates{QStringLiteral("calc.exe")};
#else
    const QStringList candidates{QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                 QStringLiteral("galculator"),       QStringLiteral("mate-calc"),
                                 QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};
#endif
    for (const QString& name : candidates) {
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty()) {
            QProcess::startDetached(program, {});
            return;
        }
    }
}

void CoreServices::EndProgram()
{
    shutdownSound();
    m_lock.reset();
    std::fflush(nullptr);
    // At once, from wherever the game is: no window's handler runs after this.
    std::_Exit(0);
}

double CoreServices::Random01()
{
    return m_draws.next();
}

void CoreServices::Reseed()
{
    m_draws.reseed();
}

QString CoreServices::SavedGameFile()
{
    // Beside the high scores kept for a player who cannot write beside the program.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/SavedGame.json");
}

quint64 CoreServices::NewDrawKey()
{
    return Draws::newKey();
}

void CoreServices::SeedDrawsFrom(std::optional<quint64> key)
{
    m_draws.seedFrom(key);
}
