// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "encounters/ChaseWindow.h"

class QPushButton;

// The gunfight with the police: run for it, or shoot it out for a reward.
class frmPolice : public ChaseWindow {
    Q_OBJECT
public:
    // Activation: draws how many cops give chase and lists the weapons.
    frmPolice(GameState& state, Services& services, frmMain& main);

private:
    void cmdRun_Click();
    void cmdFight_Click();

    void showCopCount();
    qint32 drawReward();
    void copsFireBack();

    QPushButton* m_cmdRun = nullptr;
    // The cops still chasing; a shot that kills more than remain takes it below 0.
    qint16 CopCount = 0;
};
