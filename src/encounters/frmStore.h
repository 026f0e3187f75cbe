// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDialog>
#include <array>

#include "core/GameState.h"

class QPushButton;
class QTreeWidget;
class Services;
class frmMain;

// W-MART: the four weapons at fixed prices, one of each, paid in cash.
class frmStore : public QDialog {
    Q_OBJECT
public:
    // Load: sets the prices and lists the catalogue and the weapons owned.
    frmStore(GameState& state, Services& services, frmMain& main);

private:
    void cmdAdd_Click();
    void fillBought();
    void disableBuyWhenAllOwned();

    GameState& m_state;
    Services& m_services;
    frmMain& m_main;

    OneBased<qint32, kWeaponCount> WeaponPrices;

    QTreeWidget* m_lstWeapons = nullptr;
    QTreeWidget* m_lstBought = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdExit = nullptr;
};
