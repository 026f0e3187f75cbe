// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "encounters/ChaseWindow.h"

class QPushButton;

// The gunfight with the police: run for it, or shoot it out for a reward.
class frmPolice : public ChaseWindow {
    Q_OBJECT
public:
    // Over the police chase the game has begun: how many cops, and the weapons.
    frmPolice(Game& game, QWidget* parent);

private:
    void cmdRun_Click();
    void cmdFight_Click();

    QPushButton* m_cmdRun = nullptr;
};
