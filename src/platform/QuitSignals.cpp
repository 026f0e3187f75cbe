// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "platform/QuitSignals.h"

#include <QCoreApplication>
#include <QMetaMethod>

#include "platform/Logging.h"

#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Read end, then write end. Global because a signal handler is handed no object to find them
// through.
int quitPipe[2] = {-1, -1};

extern "C" void onQuitSignal(int number)
{
    // The handler can interrupt code that is about to read errno, and write() may change it.
    const int saved = errno;
    const char byte = char(number);
    // The pipe never blocks: when it is full, a request is already waiting.
    [[maybe_unused]] const ssize_t written = ::write(quitPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

QuitSignals::QuitSignals()
    : QObject(QCoreApplication::instance())
{
    // The read end must not block either: drain() reads until nothing is left and would otherwise
    // hang there.
    if (::pipe2(quitPipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        qCWarning(lcSave) << "no pipe for the signals to end: they end the program as they always have";
        return;
    }
    auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &QuitSignals::drain);
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Installed last, when the pipe and its notifier are ready for the first byte.
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
}

void QuitSignals::drain()
{
    char bytes[64];
    ssize_t n = 0;
    int number = 0;
    // The last byte wins: SIGINT (2) followed by SIGTERM (15) before the loop wakes leaves 15, and
    // received() is emitted once.
    while ((n = ::read(quitPipe[0], bytes, sizeof bytes)) > 0)
        number = bytes[n - 1];
    if (number == 0)
        return;
    // Asked at delivery, so a listener may connect or disconnect at any time after install().
    if (isSignalConnected(QMetaMethod::fromSignal(&QuitSignals::received))) {
        Q_EMIT received();
        return;
    }
    // Nothing to keep: the signal does what it always did.
    ::signal(number, SIG_DFL);
    ::raise(number);
}
#else
QuitSignals::QuitSignals()
    : QObject(QCoreApplication::instance())
{}

void QuitSignals::drain()
{}
#endif

QuitSignals& QuitSignals::install()
{
    // Built on the first call, which must come after the application object exists, since that
    // becomes the parent.
    static QuitSignals* const instance = new QuitSignals;
    return *instance;
}
