// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "trade/frmBuy.h"

#include <QPushButton>

#include "core/Game.h"

frmBuy::frmBuy(Game& game, int food, QWidget* parent)
    : QuantityWindow(game, parent, "frmBuy", QStringLiteral("Buy"), 264,
                     QStringLiteral("Enter how many would you like to purchase"), 16, "cmdBuy", QStringLiteral("Buy"))
    , m_food(food)
{
    connect(m_action, &QPushButton::clicked, this, &frmBuy::cmdBuy_Click);
    openOn(m_game.mostToBuy(m_food));
}

void frmBuy::cmdBuy_Click()
{
    if (m_game.buy(m_food, m_entry->wholeQuantity()))
        accept();
}
