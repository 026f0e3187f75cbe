// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDialog>

struct GameState;
class Services;
class frmMain;
class QuantityEntry;

// Tries to take units of the food selected in the market list without
// paying: one attempt in five succeeds, the others cost nine tenths of the
// cash, and the third failure in a game is an arrest.
class frmSteal : public QDialog {
    Q_OBJECT
public:
    frmSteal(GameState& state, Services& services, frmMain& main);

private:
    void Form_Load();
    void cmdSteal_Click();
    void getAway(int food, double q);
    void arrest();
    void fine();

    GameState& m_state;
    Services& m_services;
    frmMain& m_main;
    QuantityEntry* m_entry = nullptr;
};
