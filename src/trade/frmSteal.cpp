// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "trade/frmSteal.h"

#include <QLabel>
#include <QPushButton>

#include "core/Game.h"
#include "trade/TradeFigures.h"

frmSteal::frmSteal(Game& game, int food, QWidget* parent)
    // The warning needs three lines.
    : QuantityWindow(game, parent, "frmSteal", tr("Steal"), 300,
                     tr("Stealing items is a risk. If you steel an item you may  get caught and you will "
                        "have to pay large fines. How many items do you want to steal?"),
                     48, "cmdSteal", tr("&Steal"), "lblRisk")
    , m_food(food)
{
    connect(m_action, &QPushButton::clicked, this, &frmSteal::cmdSteal_Click);
    // An arrest asks at once whether to play again: the window closes on the
    // answer, before the new game starts (or the program ends).
    connect(&m_game, &Game::answered, this, [this] {
        m_closed = true;
        accept();
    });
    followQuantity(&frmSteal::showFigures);
    // The price plays no part.
    openOn(m_game.state().FreeSpace);
}

// What the goods are worth at today's price, and what a catch would cost.
void frmSteal::showFigures()
{
    const TradeQuote quote = QuoteSteal(m_game.state(), m_food, m_entry->wholeQuantity());
    //: Captions of the figures: what one unit is worth, and the units asked for in all.
    m_lblPrice->setText(UnitPriceFigure(tr("Worth"), quote, m_food));
    m_lblTotal->setText(TotalFigure(tr("In all"), quote, m_game.state(), m_food));
    m_lblThird->setText(RiskFigure(m_game.state()));
}

void frmSteal::cmdSteal_Click()
{
    if (m_game.steal(m_food, m_entry->wholeQuantity()) != Game::StealOutcome::Refused && !m_closed)
        accept();
}
