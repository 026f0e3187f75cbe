// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "trade/QuantityEntry.h"

// Loads units of a food into the truck at today's price. Opens on the
// largest quantity that both fits and is paid for.
class frmBuy : public QuantityWindow {
    Q_OBJECT
public:
    frmBuy(Game& game, int food, QWidget* parent);

private:
    void cmdBuy_Click();
    void showFigures();

    int m_food;
};
