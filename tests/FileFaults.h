// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
// File faults a player's machine can hand the game, made on demand for the
// tests and the fuzz targets: writes that fail as on a full disk, a file the
// player may not read, a FIFO that would block whoever opens it.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace FileFaults {

// Every write past `bytes` into any file fails with EFBIG, as if the disk
// had filled up there, until the guard goes. SIGXFSZ is ignored meanwhile,
// so the writer sees the error instead of being killed.
class DiskFullAfter {
public:
    explicit DiskFullAfter(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~DiskFullAfter()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    DiskFullAfter(const DiskFullAfter&) = delete;
    DiskFullAfter& operator=(const DiskFullAfter&) = delete;
    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_active = false;
};

// File permissions bind root only through its file capabilities. While this
// guard lives, the calling thread reaches files as the ordinary user nobody
// (Linux drops those capabilities with the file-system user id and gives them
// back with it), so that a test of an unreadable file or a read-only folder
// means the same as root as it does for a player. For any other user it does
// nothing: the permissions bind already. Folders the steps use must be
// handed to that user first (handOver).
class AsOrdinaryUser {
public:
    static constexpr uid_t kUser = 65534;
    static constexpr gid_t kGroup = 65534;

    AsOrdinaryUser()
    {
        if (geteuid() != 0)
            return;
        setfsgid(kGroup);
        setfsuid(kUser);
        m_switched = true;
    }
    ~AsOrdinaryUser()
    {
        if (m_switched) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

    // Whether files now answer as they would to an ordinary user: for root,
    // a folder that only root may write (made before the switch) must now
    // refuse a new file.
    static bool permissionsBind(const QString& rootOnlyFolder)
    {
        if (geteuid() != 0)
            return true;
        QFile probe(rootOnlyFolder + QStringLiteral("/probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        return false;
    }

    // Gives a folder and everything in it (links themselves, not what they
    // point at) to the ordinary user when running as root.
    static void handOver(const QString& folder)
    {
        if (geteuid() != 0)
            return;
        lchown(QFile::encodeName(folder).constData(), kUser, kGroup);
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            lchown(QFile::encodeName(it.next()).constData(), kUser, kGroup);
    }

private:
    bool m_switched = false;
};

// A FIFO in the place of a file blocks whoever opens it until the other end
// is opened too. This watch stands by while the steps under test run on the
// thread that made it: whenever the kernel says that thread waits on a FIFO
// or a pipe (/proc/self/task/ID/wchan), the watch opens the other end so that
// the steps go on, and records that it had to. Code that never waits on a
// FIFO leaves the record clean however slowly a busy machine runs it; code
// that does fails the test instead of hanging it. Where the kernel does not
// say where threads wait, steps still running after a minute count as blocked.
class FifoWatch {
public:
    explicit FifoWatch(const QString& fifo)
        : m_path(QFile::encodeName(fifo))
        , m_waitChannel(QByteArray("/proc/self/task/") + QByteArray::number(qint64(::gettid())) + "/wchan")
        , m_thread([this] { watch(); })
    {}
    ~FifoWatch() { finish(); }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    // Ends the watch; true when something had blocked on the FIFO.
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
    // Whether the watched thread waits to open a FIFO, or to read or write a
    // pipe, as the kernel names those waits (wait_for_partner, pipe_read...).
    bool waitsOnAFifo() const
    {
        const int fd = ::open(m_waitChannel.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        char name[64] = {};
        const ssize_t size = ::read(fd, name, sizeof name - 1);
        ::close(fd);
        const QByteArray where(name, int(qMax<ssize_t>(size, 0)));
        return where.contains("pipe") || where.contains("fifo") || where.contains("partner");
    }

    void watch()
    {
        const auto lastResort = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(10), [this] { return m_done; })) {
            if (!waitsOnAFifo() && std::chrono::steady_clock::now() < lastResort)
                continue;
            m_rescued = true;
            // Both ends at once never blocks; the opener waiting for a
            // partner wakes, and finds end of file once this end is closed.
            const int fd = ::open(m_path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
    }

    QByteArray m_path;
    QByteArray m_waitChannel;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_rescued{false};
    std::thread m_thread;
};

// A character device node like the null device, at `path`; false where this
// user may not make device nodes.
inline bool makeDeviceNode(const QString& path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

inline bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
}

// The kind of what stands at `path`, the link itself for a symlink
// (S_IFREG, S_IFIFO, S_IFLNK, ...); 0 when there is nothing.
inline mode_t kindAt(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// The kind of what a path finally leads to, through symlinks; 0 when nothing.
inline mode_t kindBehind(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

} // namespace FileFaults
