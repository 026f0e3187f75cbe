// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "encounters/ChaseWindow.h"

class QPushButton;

// The supermarket manager's chase after a sale: run, stand still or fight.
// Only health is at stake, and he dies at the first hit.
class frmManager : public ChaseWindow {
    Q_OBJECT
public:
    // Activation: lists the weapons; it draws nothing.
    frmManager(GameState& state, Services& services, frmMain& main);

private:
    void cmdRun_Click();
    void cmdStay_Click();
    void cmdFight_Click();

    void announceAttack(int weapon, bool hit, int damage);
    void endAction(QPushButton* pressed);
    bool carriesFood() const;

    QPushButton* m_cmdRun = nullptr;
    QPushButton* m_cmdStay = nullptr;
};
