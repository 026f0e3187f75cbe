// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "platform/FirstCopy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The door's address: the abstract namespace (a leading zero byte), named
// by the lock's absolute path, so that the copies of one player's data
// folder meet and those of others do not.
socklen_t doorAddress(const QString& lockPath, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const QByteArray key =
        QCryptographicHash::hash(QFileInfo(lockPath).absoluteFilePath().toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(40);
    const QByteArray name = QByteArrayLiteral("marlowick-") + key;
    std::memcpy(address.sun_path + 1, name.constData(), std::size_t(name.size()));
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(name.size()));
}

} // namespace

FirstCopyDoor::FirstCopyDoor(const QString& lockPath, std::function<void()> knocked)
    : m_knocked(std::move(knocked))
{
    sockaddr_un address{};
    const socklen_t length = doorAddress(lockPath, address);
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return;
    if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 || ::listen(m_fd, 4) != 0) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(qintptr(m_fd), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] {
        // Every knock waiting is taken; each is one second copy.
        for (;;) {
            const int visitor = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (visitor < 0)
                break;
            ::close(visitor);
            if (m_knocked)
                m_knocked();
        }
    });
}

FirstCopyDoor::~FirstCopyDoor()
{
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

bool KnockOnFirstCopy(const QString& lockPath)
{
    sockaddr_un address{};
    const socklen_t length = doorAddress(lockPath, address);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A listening socket takes the connection into its queue at once; a
    // full queue refuses it rather than making the second copy wait.
    const bool knocked = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(fd);
    return knocked;
}
