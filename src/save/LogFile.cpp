// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "save/LogFile.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Logging.h"
#include "platform/RegularFile.h"
#include "save/GameLog.h"

namespace {

const QString kPrefix = QStringLiteral("SavedGame-");
const QString kSuffix = QStringLiteral(".log");

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

QString pathOf(const QString& folder, int generation)
{
    return folder + QLatin1Char('/') + kPrefix + QString::number(generation) + kSuffix;
}

// The generation a name stands for, or -1 when it names no log.
int generationOf(const QString& name)
{
    if (!name.startsWith(kPrefix) || !name.endsWith(kSuffix))
        return -1;
    bool ok = false;
    const int n = name.mid(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size()).toInt(&ok);
    return ok && n > 0 ? n : -1;
}

struct Generation {
    int number;
    QString path;
};

// Every name in the folder that stands for a log, whatever is behind it (a
// link or a folder so named is a log that cannot be read), newest first.
// The folder is read by the system's own calls, not through QDir: its
// listing takes Qt's directory iterator, its name filters (a regular
// expression, PCRE2 and its JIT code) and the C++ library's memory
// resources, which in the terminal program weighed 0.7 MiB of its memory
// for a few names. Logs of one number under two names ("3" and "03") come
// by name.
std::vector<Generation> generations(const QString& folder)
{
    std::vector<Generation> found;
    DIR* const dir = ::opendir(native(folder).constData());
    if (!dir)
        return found;
    const QDir qdir(folder);
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (const int n = generationOf(name); n > 0)
            found.push_back({n, qdir.filePath(name)});
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(), [](const Generation& a, const Generation& b) {
        return a.number != b.number ? a.number > b.number : a.path < b.path;
    });
    return found;
}

// An empty regular file: a log made ahead.
bool isEmptyFile(const QString& path)
{
    struct stat st {};
    return ::lstat(native(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

int openForAppending(const QString& path, int extra)
{
    return ::open(native(path).constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | extra, 0600);
}

bool isRegular(int fd, qint64& size)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    size = qint64(st.st_size);
    return true;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

// The thread that waits on the disk so that the game never does.
struct LogFile::Writer {
    // Lines that come within this time of each other share one sync: a
    // player's burst of actions costs the disk one, and a sync per action
    // would keep the file system's journal busy beside the game on a
    // machine of two cores. A kill loses nothing meanwhile (the kernel holds
    // the lines); only a power cut could take the last moment back.
    static constexpr std::chrono::milliseconds kGather{25};

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    // The log to sync (a descriptor of the writer's own), and whether lines
    // went to it since the last sync.
    int syncFd = -1;
    bool syncWanted = false;
    // A new log has begun: once it is safe, the older files go and the next
    // log is made ahead.
    struct Settle {
        QString folder;
        int generation;
    };
    std::optional<Settle> settle;
    bool busy = false;
    bool stop = false;
    // Someone waits for the writer to be done: no gathering.
    bool hurry = false;
    std::thread thread;

    Writer()
        : thread([this] { run(); })
    {}
    ~Writer()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        wake.notify_all();
        thread.join();
        if (syncFd >= 0)
            ::close(syncFd);
    }

    void waitUntilIdle()
    {
        std::unique_lock<std::mutex> lock(mutex);
        hurry = true;
        wake.notify_all();
        idle.wait(lock, [this] { return !busy && !syncWanted && !settle; });
        hurry = false;
    }

    void run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stop || syncWanted || settle; });
            if (!syncWanted && !settle && stop)
                return;
            if (syncWanted && !settle)
                wake.wait_for(lock, kGather, [this] { return stop || hurry || settle; });
            const int fd = syncWanted && syncFd >= 0 ? ::dup(syncFd) : -1;
            const std::optional<Settle> work = std::move(settle);
            syncWanted = false;
            settle.reset();
            busy = true;
            lock.unlock();
            // However long the disk takes, the game goes on meanwhile.
            if (fd >= 0) {
                ::fdatasync(fd);
                ::close(fd);
            }
            if (work)
                settleNewLog(*work);
            lock.lock();
            busy = false;
            idle.notify_all();
        }
    }

    static void settleNewLog(const Settle& work)
    {
        // The new log's name is on the disk before the old files go.
        syncFolder(work.folder);
        for (const Generation& g : generations(work.folder))
            if (g.number < work.generation)
                ::unlink(native(g.path).constData());
        ::unlink(native(work.folder + QStringLiteral("/SavedGame.json")).constData());
        const int spare = openForAppending(pathOf(work.folder, work.generation + 1), O_CREAT | O_EXCL);
        if (spare >= 0)
            ::close(spare);
        syncFolder(work.folder);
    }

    // Lines went to the log `fd` (the game's own descriptor; the writer
    // keeps one of its own).
    void linesWritten(int fd, std::optional<Settle> newLog)
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (newLog || syncFd < 0) {
                if (syncFd >= 0)
                    ::close(syncFd);
                syncFd = ::dup(fd);
            }
            // A sync already asked for covers these lines too.
            if (syncWanted && !newLog)
                return;
            syncWanted = true;
            if (newLog)
                settle = std::move(newLog);
        }
        wake.notify_one();
    }
};

LogFile::LogFile(const QString& folder)
    : m_folder(folder)
    , m_writer(std::make_unique<Writer>())
{}

LogFile::~LogFile()
{
    m_writer.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

QString LogFile::firstVersionFile() const
{
    return m_folder + QStringLiteral("/SavedGame.json");
}

LogFile::Found LogFile::newest() const
{
    const std::vector<Found> all = logs();
    return all.empty() ? Found{} : all.front();
}

std::vector<LogFile::Found> LogFile::logs() const
{
    std::vector<Found> all;
    for (const Generation& g : generations(m_folder)) {
        if (isEmptyFile(g.path))
            continue;
        Found found{g.path, {}, {}};
        QString problem;
        if (KindOfFile(g.path, Links::Refuse, problem) != FileKind::Regular
            || !ReadFileHead(g.path, GameLog::kMaxLogSize + 1, Links::Refuse, found.bytes, problem)) {
            found.problem = QStringLiteral("it ") + problem;
            found.bytes.clear();
        } else if (found.bytes.size() > GameLog::kMaxLogSize) {
            found.problem = QStringLiteral("it is too large");
            found.bytes.clear();
        }
        all.push_back(std::move(found));
    }
    return all;
}

bool LogFile::begin(const QByteArray& firstLine, QString& why)
{
    if (!QDir().mkpath(m_folder)) {
        why = QStringLiteral("the folder %1 cannot be made").arg(m_folder);
        return false;
    }
    // The log made ahead is the one to use; anything else in the newest
    // place gets a newer one beside it. The writer may make the next log
    // ahead while the folder is looked at: a name taken meanwhile is looked
    // at again.
    int fd = -1;
    int generation = 1;
    for (int attempt = 0; fd < 0; ++attempt) {
        const std::vector<Generation> known = generations(m_folder);
        generation = known.empty() ? 1 : known.front().number;
        qint64 size = 0;
        if (!known.empty() && isEmptyFile(known.front().path)) {
            fd = openForAppending(known.front().path, 0);
            if (fd >= 0 && (!isRegular(fd, size) || size != 0)) {
                ::close(fd);
                fd = -1;
            }
        }
        if (fd >= 0)
            break;
        generation = known.empty() ? 1 : known.front().number + 1;
        fd = openForAppending(pathOf(m_folder, generation), O_CREAT | O_EXCL);
        if (fd < 0 && (errno != EEXIST || attempt == 2)) {
            why = QStringLiteral("a log cannot be made in %1 (%2)").arg(m_folder, SystemError());
            return false;
        }
    }
    if (!writeAll(fd, firstLine)) {
        why = SystemError();
        // Left empty, it is the next log made ahead.
        if (::ftruncate(fd, 0) != 0)
            qCWarning(lcSave, "a log that could not be begun could not be emptied either");
        ::close(fd);
        return false;
    }
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
    m_generation = generation;
    m_size = firstLine.size();
    m_writer->linesWritten(m_fd, Writer::Settle{m_folder, generation});
    return true;
}

bool LogFile::resume(const QString& path, qint64 wholeSize, QString& why)
{
    const int fd = openForAppending(path, 0);
    qint64 size = 0;
    if (fd < 0 || !isRegular(fd, size)) {
        why = fd < 0 ? SystemError() : QStringLiteral("it is not a regular file");
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    if (wholeSize < size) {
        if (::ftruncate(fd, wholeSize) != 0) {
            why = SystemError();
            ::close(fd);
            return false;
        }
        size = wholeSize;
    }
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
    m_size = size;
    m_generation = generationOf(QFileInfo(path).fileName());
    m_writer->linesWritten(m_fd, Writer::Settle{m_folder, m_generation});
    return true;
}

bool LogFile::append(const QByteArray& line, qint64 limit, QString& why)
{
    if (m_fd < 0) {
        why = QStringLiteral("no log is open");
        return false;
    }
    if (m_size + line.size() > limit) {
        why = QStringLiteral("the log would grow past %1 bytes").arg(limit);
        return false;
    }
    if (!writeAll(m_fd, line)) {
        why = SystemError();
        // A line cut short by a full disk goes: the log stays as it was.
        if (::ftruncate(m_fd, m_size) != 0)
            qCWarning(lcSave, "a log's cut line could not be taken back; the next reading ignores it");
        return false;
    }
    m_size += line.size();
    m_writer->linesWritten(m_fd, std::nullopt);
    return true;
}

bool LogFile::isOpen() const
{
    return m_fd >= 0;
}

qint64 LogFile::size() const
{
    return m_size;
}

void LogFile::finish()
{
    m_writer->waitUntilIdle();
}
