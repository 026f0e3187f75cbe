// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "controls/GameDialog.h"

// A window that helps the player see the market (the price chart, the
// journal). It opens beside the window it belongs to, right or left where the
// screen has room and the other tool window is not, so that the market stays
// in view; without room, at the screen's edge.
class ToolWindow : public GameDialog {
    Q_OBJECT
protected:
    ToolWindow(QWidget* parent, const char* name, const QString& caption, QSize size);

    void showEvent(QShowEvent* event) override;

private:
    bool m_placedBeside = false;
};
