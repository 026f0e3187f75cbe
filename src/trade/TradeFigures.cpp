// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "trade/TradeFigures.h"

#include <cmath>

#include "core/Numbers.h"
#include "core/Rules.h"

namespace {

const QString kNothing = QStringLiteral("\u2014");

QString units(int n, const QString& one, const QString& many)
{
    return QString::number(n) + QLatin1Char(' ') + (n == 1 ? one : many);
}

} // namespace

QString UnitPriceFigure(const QString& caption, const TradeQuote& quote)
{
    return caption + QStringLiteral(": ") + MoneyText(quote.unitPrice) + QStringLiteral(" each");
}

QString TotalFigure(const QString& caption, const TradeQuote& quote, const GameState& state, int food)
{
    const QString start = caption + QStringLiteral(": ");
    switch (quote.refusal) {
    case Refusal::None:
        return start + MoneyText(quote.total);
    case Refusal::NotANumber:
        return start + QStringLiteral("type a whole number");
    case Refusal::BelowOne:
        return start + QStringLiteral("at least 1");
    case Refusal::NoRoom:
        return start + QStringLiteral("only ") + units(state.FreeSpace, QStringLiteral("fits"), QStringLiteral("fit"))
            + QStringLiteral(" in the truck");
    case Refusal::NotEnoughHeld:
        return start + QStringLiteral("you have only ") + QString::number(state.FoodQty[food]);
    case Refusal::CannotPay:
        return start + MoneyText(quote.total) + QStringLiteral(", more than your ") + MoneyText(state.Cash);
    }
    return start;
}

QString ProfitFigure(const TradeQuote& quote)
{
    if (quote.refusal != Refusal::None)
        return QStringLiteral("Profit: ") + kNothing;
    // The average as the truck list shows it.
    const QString paid =
        QStringLiteral(" on the ") + MoneyText(RoundHalfEven(quote.averagePaid)) + QStringLiteral(" paid each");
    if (std::round(quote.profit) < 0)
        return QStringLiteral("Loss: ") + MoneyText(-quote.profit) + paid;
    return QStringLiteral("Profit: ") + MoneyText(quote.profit) + paid;
}

QString RiskFigure(const GameState& state)
{
    if (NextCatchArrests(state))
        return QStringLiteral("If caught: arrest, the third time");
    // Below 1 in cash the game tells a fine of 0, whatever fraction it takes.
    return QStringLiteral("If caught: a fine of ") + MoneyText(state.Cash < 1 ? 0 : StealFine(state.Cash));
}
