// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

QString SystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

#ifdef Q_OS_UNIX
namespace {

// A regular file opened without ever waiting, and its size; -1 when it is
// not one or cannot be opened.
int openRegular(const QString& path, int mode, Links links, QString& problem, qint64& size)
{
    const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
    const int fd = ::open(QFile::encodeName(path).constData(), mode | noFollow | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A refused symlink fails with ELOOP.
        problem = links == Links::Refuse && errno == ELOOP ? QStringLiteral("is not a regular file")
            : mode == O_RDONLY                             ? QStringLiteral("cannot be read (%1)").arg(SystemError())
                               : QStringLiteral("cannot be written (%1)").arg(SystemError());
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        problem = QStringLiteral("is not a regular file");
        return -1;
    }
    size = qint64(st.st_size);
    return fd;
}

} // namespace

FileKind KindOfFile(const QString& path, Links links, QString& problem)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        // Nothing is there, or a folder on the way is not one (a data folder
        // pointed at a file): no file either way.
        if (errno == ENOENT || errno == ENOTDIR)
            return FileKind::Missing;
        problem = QStringLiteral("cannot be reached (%1)").arg(SystemError());
        return FileKind::Other;
    }
    if (S_ISLNK(st.st_mode)) {
        if (links == Links::Refuse) {
            problem = QStringLiteral("is not a regular file (a symlink)");
            return FileKind::Other;
        }
        if (::stat(name.constData(), &st) != 0) {
            problem = QStringLiteral("is not a regular file (a symlink to nothing that can be reached)");
            return FileKind::Other;
        }
    }
    if (!S_ISREG(st.st_mode)) {
        problem = QStringLiteral("is not a regular file");
        return FileKind::Other;
    }
    return FileKind::Regular;
}

bool ReadFileHead(const QString& path, qsizetype limit, Links links, QByteArray& head, QString& problem)
{
    qint64 size = 0;
    const int fd = openRegular(path, O_RDONLY, links, problem, size);
    if (fd < 0)
        return false;
    // Room for what the file holds and a byte more, to notice a file that
    // grew since; never more than asked for.
    head.resize(qsizetype(qMin(qint64(limit), size + 1)));
    qsizetype got = 0;
    while (got < limit) {
        if (got == head.size())
            head.resize(qMin(limit, 2 * head.size()));
        const ssize_t n = ::read(fd, head.begin() + got, size_t(head.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            problem = QStringLiteral("cannot be read (%1)").arg(SystemError());
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    head.truncate(got);
    return true;
}

bool CanWriteRegularFile(const QString& path)
{
    QString problem;
    qint64 size = 0;
    const int fd = openRegular(path, O_WRONLY, Links::Follow, problem, size);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

Renamed RenameWithoutReplacing(const QString& from, const QString& to, QString& problem)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return Renamed::Done;
    if (errno == EEXIST)
        return Renamed::NameTaken;
    // Only a file system (or a kernel) that cannot refuse to replace in a
    // rename goes on to the second way.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP) {
        problem = QStringLiteral("cannot be renamed (%1)").arg(SystemError());
        return Renamed::Failed;
    }
#endif
    // A second name made with linkat, which never replaces anything and
    // (without AT_SYMLINK_FOLLOW) names a symlink itself, then the first name
    // removed. Where even that cannot be done, nothing moves.
    if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), 0) != 0) {
        if (errno == EEXIST)
            return Renamed::NameTaken;
        problem = QStringLiteral("cannot be renamed (%1)").arg(SystemError());
        return Renamed::Failed;
    }
    if (::unlink(source.constData()) != 0) {
        problem = QStringLiteral("cannot be renamed (%1)").arg(SystemError());
        ::unlink(target.constData());
        return Renamed::Failed;
    }
    return Renamed::Done;
}

#else

FileKind KindOfFile(const QString& path, Links links, QString& problem)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return FileKind::Missing;
    if ((links == Links::Refuse && info.isSymLink()) || !info.isFile()) {
        problem = QStringLiteral("is not a regular file");
        return FileKind::Other;
    }
    return FileKind::Regular;
}

bool ReadFileHead(const QString& path, qsizetype limit, Links links, QByteArray& head, QString& problem)
{
    if (KindOfFile(path, links, problem) != FileKind::Regular) {
        if (problem.isEmpty())
            problem = QStringLiteral("cannot be read (it is missing)");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("cannot be read (%1)").arg(file.errorString());
        return false;
    }
    head = file.read(limit);
    return true;
}

bool CanWriteRegularFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly);
}

Renamed RenameWithoutReplacing(const QString& from, const QString& to, QString& problem)
{
    const QFileInfo target(to);
    if (target.exists() || target.isSymLink())
        return Renamed::NameTaken;
    // On Windows a rename never replaces a file that has the new name.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        problem = QStringLiteral("cannot be renamed (%1)").arg(SystemError());
        return Renamed::Failed;
    }
    return Renamed::Done;
}

#endif
