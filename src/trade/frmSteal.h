// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "trade/QuantityEntry.h"

// Tries to take units of a food from the market without paying: one attempt
// in five succeeds, the others cost nine tenths of the cash, and the third
// failure in a game is an arrest. Opens on filling the truck.
class frmSteal : public QuantityWindow {
    Q_OBJECT
public:
    frmSteal(Game& game, int food, QWidget* parent);

private:
    void cmdSteal_Click();
    void showFigures();

    int m_food;
    bool m_closed = false;
};
