// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QObject>

// The requests to end that come as signals from the system (SIGTERM, SIGINT,
// SIGHUP), as a Qt signal that the event loop delivers. The handler only
// writes a byte into a pipe, which is all a signal handler may safely do; the
// program does whatever it must when received() arrives, at a safe moment.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers, once per process; every call gives the same
    // object. While nothing listens, a signal ends the program as it always
    // has.
    static QuitSignals& install();

Q_SIGNALS:
    void received();

private:
    QuitSignals();
    void drain();
};
