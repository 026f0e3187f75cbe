// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include <QApplication>

#include "core/Fonts.h"
#include "core/GameState.h"
#include "platform/FirstPaintProbe.h"
#include "platform/QtServices.h"
#include "scores/frmName.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marlowick"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/marlowick-64.png")));
    InstallFontSubstitutes();

    QtServices services;
    GameState state;
    frmName name(state, services);
    InstallFirstPaintProbe(app);
    name.show();
    const int code = QApplication::exec();
    services.shutdownSound();
    return code;
}
