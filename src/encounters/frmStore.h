// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "controls/GameDialog.h"

class Game;
class QPushButton;
class QTreeWidget;

// W-MART: the four weapons at fixed prices, one of each, paid in cash.
class frmStore : public GameDialog {
    Q_OBJECT
public:
    // Load: lists the catalogue with its prices and the weapons owned.
    frmStore(Game& game, QWidget* parent);

private:
    void cmdAdd_Click();
    void fillBought();
    void disableBuyWhenAllOwned();

    Game& m_game;
    QTreeWidget* m_lstWeapons = nullptr;
    QTreeWidget* m_lstBought = nullptr;
    QPushButton* m_cmdAdd = nullptr;
};
