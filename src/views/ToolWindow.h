// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "controls/GameDialog.h"

// A window beside the game that leaves it usable (the price chart, the
// journal, How to Play, the game's summary). It opens beside the window it
// belongs to, right or left where the screen has room and the other tool
// windows are not, moving that window over when that makes the room, so
// that the market stays in view; without room, at the screen's edge.
class ToolWindow : public GameDialog {
    Q_OBJECT
public:
    // Shown, in front, with the keyboard: a command that opens the window
    // again finds it where the player left it.
    void bringForward();

protected:
    ToolWindow(QWidget* parent, const char* name, const QString& caption, QSize size);

    void showEvent(QShowEvent* event) override;

private:
    bool m_placedBeside = false;
};
