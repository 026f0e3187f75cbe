// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "encounters/ChaseWindow.h"

class QPushButton;

// The supermarket's manager chases a player who sold to it: run, stand still
// or fight. Only health is at stake.
class frmManager : public ChaseWindow {
    Q_OBJECT
public:
    frmManager(Game& game, QWidget* parent);

private:
    // After each action the button just pressed becomes the default.
    void afterAction(QPushButton* pressed);

    QPushButton* m_cmdRun = nullptr;
    QPushButton* m_cmdStay = nullptr;
};
