// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "trade/frmBuy.h"

#include <QLabel>
#include <QPushButton>

#include "core/Game.h"
#include "trade/TradeFigures.h"

// Lets the player buy one food, opening on the quantity that mostToBuy gives, quoting price and
// total anew at each change of the text, and leaving the purchase itself to the game.
frmBuy::frmBuy(Game& game, int food, QWidget* parent)
    : QuantityWindow(game, parent, "frmBuy", tr("Buy"), 264, tr("Enter how many would you like to purchase"), 16,
                     "cmdBuy", tr("Buy"))
    , m_food(food)
{
    connect(m_action, &QPushButton::clicked, this, &frmBuy::cmdBuy_Click);
    // Connected before openOn, so that the opening quantity already fills the figures.
    followQuantity(&frmBuy::showFigures);
    openOn(m_game.mostToBuy(m_food));
}

void frmBuy::showFigures()
{
    const TradeQuote quote = QuoteBuy(m_game.state(), m_food, m_entry->wholeQuantity());
    m_lblPrice->setText(UnitPriceFigure(tr("Price"), quote, m_food));
    m_lblTotal->setText(TotalFigure(tr("Total"), quote, m_game.state(), m_food));
}

void frmBuy::cmdBuy_Click()
{
    // When the game refuses, the window stays open for another quantity.
    if (m_game.buy(m_food, m_entry->wholeQuantity()))
        accept();
}
