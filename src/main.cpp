// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "core/GameState.h"
#include "platform/AppIcon.h"
#include "platform/AppInfo.h"
#include "platform/FirstPaintProbe.h"
#include "platform/Home.h"
#include "platform/Language.h"
#include "platform/QtServices.h"
#include "save/RecordCheck.h"
#include "scores/frmName.h"

namespace {

// `Marlowick --verify FILE`: plays a challenge's record through the rules,
// with no window, and says what it comes to.
int verify(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    InstallPlayersLanguage(app);
    if (argc != 3) {
        std::fputs("Usage: Marlowick --verify RECORD\n", stderr);
        return 2;
    }
    return VerifyRecordCommand(QString::fromLocal8Bit(argv[2]));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "--verify") == 0)
        return verify(argc, argv);
    SettleHomeFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marlowick"));
    QApplication::setApplicationVersion(QString::fromLatin1(kAppVersion));
    // Wayland matches the window to its desktop file (and so its icon) by this name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
    // Before the first window: every text is looked up as it is built.
    InstallPlayersLanguage(app);
    InstallGameIcon(app);

    QtServices services;
    GameState state;
    frmName name(state, services);
    InstallFirstPaintProbe(app);
    name.show();
    const int code = QApplication::exec();
    services.shutdownSound();
    return code;
}
