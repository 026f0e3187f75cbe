// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QFrame>
#include <array>

#include "core/Catalogue.h"

class Game;
class QPushButton;

// The six supermarkets' buttons: each drives there. The one the player is in
// is disabled, they read FINISH from the last day's eve, and a finished game
// disables them all.
class StorePanel : public QFrame {
    Q_OBJECT
public:
    StorePanel(Game& game, QWidget* parent);

    void showStores();

Q_SIGNALS:
    // A supermarket's button was pressed and the trip it began is over.
    void tripTaken();

private:
    Game& m_game;
    std::array<QPushButton*, kStoreCount> m_stores{};
};
