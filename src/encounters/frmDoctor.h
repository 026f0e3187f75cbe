// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDialog>

struct GameState;
class QLineEdit;
class QScrollBar;
class Services;
class frmMain;

// Sells health back at 10,000 a point, up to full health and what the cash
// pays for. The main window opens it only when both are possible.
class frmDoctor : public QDialog {
    Q_OBJECT
public:
    // Load: offers the most points the player can use and pay for.
    frmDoctor(GameState& state, Services& services, frmMain& main);

private:
    void scr_Change(int value);
    void cmdOK_Click();

    GameState& m_state;
    Services& m_services;
    frmMain& m_main;

    QLineEdit* m_txtQty = nullptr;
    QScrollBar* m_scr = nullptr;
};
