// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "trade/QuantityEntry.h"

// Sells units of a food from the truck at today's market price. Opens on
// selling all of it.
class frmSell : public QuantityWindow {
    Q_OBJECT
public:
    frmSell(Game& game, int food, QWidget* parent);

private:
    void cmdSell_Click();
    void showFigures();

    int m_food;
};
