// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "trade/TradeFigures.h"

#include <QCoreApplication>
#include <cmath>

#include "core/Catalogue.h"
#include "core/Numbers.h"
#include "core/Rules.h"

namespace {

const QString kNothing = QStringLiteral("\u2014");

// The figures of the trading windows, each "caption: figure".
struct TradeFigures {
    Q_DECLARE_TR_FUNCTIONS(TradeFigures)
};

} // namespace

QString UnitPriceFigure(const QString& caption, const TradeQuote& quote, int food)
{
    //: %1 is the caption ("Price", "Worth"), %2 the food, %3 the price of one unit.
    return TradeFigures::tr("%1 of %2: %3 each").arg(caption, ShownFoodName(food), MoneyText(quote.unitPrice));
}

QString TotalFigure(const QString& caption, const TradeQuote& quote, const GameState& state, int food)
{
    //: A caption ("Total", "In all") and its figure or why there is none.
    const QString figure = TradeFigures::tr("%1: %2");
    switch (quote.refusal) {
    case Refusal::None:
        return figure.arg(caption, MoneyText(quote.total));
    case Refusal::NotANumber:
        return figure.arg(caption, TradeFigures::tr("type a whole number"));
    case Refusal::BelowOne:
        return figure.arg(caption, TradeFigures::tr("at least 1"));
    case Refusal::NoRoom:
        return figure.arg(caption,
                          state.FreeSpace == 1
                              ? TradeFigures::tr("only 1 fits in the truck")
                              : TradeFigures::tr("only %n fit in the truck", nullptr, state.FreeSpace));
    case Refusal::NotEnoughHeld:
        //: %1 is the number of units of the food in the truck.
        return figure.arg(caption, TradeFigures::tr("you have only %1").arg(state.FoodQty[food]));
    case Refusal::CannotPay:
        //: %1 is the total, %2 the cash.
        return figure.arg(caption,
                          TradeFigures::tr("%1, more than your %2").arg(MoneyText(quote.total), MoneyText(state.Cash)));
    }
    return figure.arg(caption, QString());
}

QString ProfitFigure(const TradeQuote& quote)
{
    if (quote.refusal != Refusal::None)
        return TradeFigures::tr("Profit: %1").arg(kNothing);
    // The average as the truck list shows it.
    const QString paid = MoneyText(RoundHalfEven(quote.averagePaid));
    if (std::round(quote.profit) < 0)
        //: %1 is the loss, %2 the average price paid for one unit.
        return TradeFigures::tr("Loss: %1 on the %2 paid each").arg(MoneyText(-quote.profit), paid);
    //: %1 is the profit, %2 the average price paid for one unit.
    return TradeFigures::tr("Profit: %1 on the %2 paid each").arg(MoneyText(quote.profit), paid);
}

QString RiskFigure(const GameState& state)
{
    if (NextCatchArrests(state))
        return TradeFigures::tr("If caught: arrest, the third time");
    // Below 1 in cash the game tells a fine of 0, whatever fraction it takes.
    return TradeFigures::tr("If caught: a fine of %1").arg(MoneyText(state.Cash < 1 ? 0 : StealFine(state.Cash)));
}
