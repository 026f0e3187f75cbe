// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// One start → play → quit cycle, as the game does it: the application, the
// real services, a window, a sound, then the end of the program after
// DELAY milliseconds, by returning from main (HOW "return") or through
// EndProgram (HOW "end"), or at once after a chase's wait (HOW "wait").
// cycles.sh runs it many times against a private sound server: a crash or a
// hang at any moment of the sound's life (connecting, playing, draining,
// finished) shows as a failed cycle.
//
//   sound_cycle SOUNDS_FOLDER DELAY_MS HOW
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "platform/QtServices.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: sound_cycle SOUNDS_FOLDER DELAY_MS wait|return|end\n");
        return 2;
    }
    const QString sounds = QString::fromLocal8Bit(argv[1]);
    const int delayMs = QByteArray(argv[2]).toInt();
    const QByteArray how(argv[3]);
    QTemporaryDir home;
    QtServices services(home.filePath(QStringLiteral("lock")), {QStringLiteral(MARLOWICK_SOUND_MODULE_DIR)});
    QLabel window(QStringLiteral("Marlowick"));
    window.show();
    if (how == "wait") {
        services.PlaySoundAndWait(sounds + QStringLiteral("/cophit.wav"));
        services.PlaySoundFile(sounds + QStringLiteral("/Whew.wav"));
    } else {
        services.PlaySoundFile(sounds + QStringLiteral("/cashreg.wav"));
    }
    QTimer::singleShot(delayMs, &app, [&] {
        if (how == "end")
            services.EndProgram();
        QApplication::quit();
    });
    const int code = QApplication::exec();
    services.shutdownSound();
    return code;
}
