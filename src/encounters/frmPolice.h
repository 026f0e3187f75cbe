// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "core/Chase.h"
#include "encounters/ChaseWindow.h"

class QPushButton;

// The gunfight with the police: run for it, or shoot it out for a reward.
class frmPolice : public ChaseWindow {
    Q_OBJECT
public:
    // Activation: draws how many cops give chase and lists the weapons.
    frmPolice(Game& game, QWidget* parent);

private:
    void cmdRun_Click();
    void cmdFight_Click();

    PoliceChase m_chase;
    QPushButton* m_cmdRun = nullptr;
};
