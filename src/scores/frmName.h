// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "controls/GameDialog.h"

struct GameState;
class QLineEdit;
class QPushButton;
class Services;

// The program's first window: the player confirms or types a name, which is
// remembered for the next start. OK opens the main window; Cancel ends the
// program.
class frmName : public GameDialog {
    Q_OBJECT
public:
    frmName(GameState& state, Services& services, QWidget* parent = nullptr);

private:
    void cmdOK_Click();
    void cmdCancel_Click();

    GameState& m_state;
    Services& m_services;
    QLineEdit* m_txtName = nullptr;
};

// What OK hands over to: the program's start, which opens the game (the
// desktop front end provides it). The name window only passes the game on.
void OpenMainWindow(GameState& state, Services& services);
