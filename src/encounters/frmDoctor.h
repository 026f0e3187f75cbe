// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "controls/GameDialog.h"

class Game;
class QLineEdit;

// Sells health back at 10,000 a point, up to full health and what the cash
// pays for. The main window opens it only when both are possible.
class frmDoctor : public GameDialog {
    Q_OBJECT
public:
    // Load: offers the most points the player can use and pay for.
    frmDoctor(Game& game, QWidget* parent);

private:
    void cmdOK_Click();

    Game& m_game;
    QLineEdit* m_txtQty = nullptr;
};
