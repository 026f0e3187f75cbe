// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "trade/frmSell.h"

#include <QLabel>
#include <QPushButton>

#include "core/Game.h"
#include "trade/TradeFigures.h"

// Prices and sells the quantity in m_entry. The figures and the button each read it afresh when
// they run, so the sale goes by the entry and not by the labels.
frmSell::frmSell(Game& game, int food, QWidget* parent)
    : QuantityWindow(game, parent, "frmSell", tr("Sell"), 264, tr("Enter how many would you like to sell"), 16,
                     "cmdSell", tr("&Sell"), "lblProfit")
    , m_food(food)
{
    connect(m_action, &QPushButton::clicked, this, &frmSell::cmdSell_Click);
    followQuantity(&frmSell::showFigures);
    openOn(m_game.state().FoodQty[m_food]);
}

void frmSell::showFigures()
{
    const TradeQuote quote = QuoteSell(m_game.state(), m_food, m_entry->wholeQuantity());
    m_lblPrice->setText(UnitPriceFigure(tr("Price"), quote, m_food));
    m_lblTotal->setText(TotalFigure(tr("Total"), quote, m_game.state(), m_food));
    m_lblThird->setText(ProfitFigure(quote));
}

void frmSell::cmdSell_Click()
{
    // On false the window stays open, so that the player can change the quantity and try again.
    if (m_game.sell(m_food, m_entry->wholeQuantity()))
        accept();
}
