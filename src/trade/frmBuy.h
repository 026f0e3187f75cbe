// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDialog>

struct GameState;
class Services;
class frmMain;
class QuantityEntry;

// Loads units of the food selected in the market list into the truck at
// today's price. Opens on the largest quantity that both fits and is paid for.
class frmBuy : public QDialog {
    Q_OBJECT
public:
    frmBuy(GameState& state, Services& services, frmMain& main);

private:
    void Form_Load();
    void cmdBuy_Click();
    int selectedFood() const;
    double todaysPrice() const;

    GameState& m_state;
    Services& m_services;
    frmMain& m_main;
    QuantityEntry* m_entry = nullptr;
};
