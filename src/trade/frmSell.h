// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDialog>

struct GameState;
class Services;
class frmMain;
class QuantityEntry;

// Sells units of the food selected in the truck list at today's market
// price. Opens on selling everything of that food.
class frmSell : public QDialog {
    Q_OBJECT
public:
    frmSell(GameState& state, Services& services, frmMain& main);

private:
    void Form_Load();
    void cmdSell_Click();
    int selectedFood() const;

    GameState& m_state;
    Services& m_services;
    frmMain& m_main;
    QuantityEntry* m_entry = nullptr;
};
