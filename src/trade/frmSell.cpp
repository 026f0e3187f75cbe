// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "trade/frmSell.h"

#include <QPushButton>

#include "core/Game.h"

frmSell::frmSell(Game& game, int food, QWidget* parent)
    : QuantityWindow(game, parent, "frmSell", QStringLiteral("Sell"), 264,
                     QStringLiteral("Enter how many would you like to sell"), 16, "cmdSell", QStringLiteral("&Sell"))
    , m_food(food)
{
    connect(m_action, &QPushButton::clicked, this, &frmSell::cmdSell_Click);
    openOn(m_game.state().FoodQty[m_food]);
}

void frmSell::cmdSell_Click()
{
    if (m_game.sell(m_food, m_entry->wholeQuantity()))
        accept();
}
