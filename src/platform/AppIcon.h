// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QIcon>

class QApplication;

// The game's icon in every size it ships (16 to 256 pixels), decoded
// straight from the PNG files in the resources. Qt's own image reader would
// first look through every image-format plugin on the system, which costs a
// start-up a twelfth of its instructions; the PNG library it uses is already
// loaded. A size that cannot be decoded is left out.
QIcon GameIcon();

// Gives the application, and so every window, the game's icon once the first
// window has been painted: the first window appears as early as a bare
// dialog's, and the window manager picks the icon up a moment later.
void InstallGameIcon(QApplication& app);
