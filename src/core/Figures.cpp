// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "core/Figures.h"

#include <cmath>

#include "core/Catalogue.h"
#include "core/Numbers.h"
#include "core/Rules.h"
#include "core/modMain.h"

namespace {

// The checks every trade starts with: a number, at least one, at most the limit.
Refusal quantityRefusal(std::optional<double> quantity, double limit, Refusal aboveLimit)
{
    if (!quantity)
        return Refusal::NotANumber;
    if (!(*quantity >= 1))
        return Refusal::BelowOne;
    if (!(*quantity <= limit))
        return aboveLimit;
    return Refusal::None;
}

TradeQuote quoteAtTodaysPrice(const GameState& state, int food, std::optional<double> quantity, double limit,
                              Refusal aboveLimit)
{
    TradeQuote quote;
    quote.refusal = quantityRefusal(quantity, limit, aboveLimit);
    quote.unitPrice = state.FoodPrices[food];
    if (quantity) {
        quote.quantity = *quantity;
        quote.total = *quantity * quote.unitPrice;
    }
    return quote;
}

} // namespace

PriceRange DailyPriceRange(int food)
{
    // The draw's own arithmetic: the lowest whole price above the floor, and
    // the price the largest random number below 1 gives.
    return {qint32(std::floor(PriceFloor(food))) + 1, DrawnPrice(food, std::nextafter(1.0, 0.0))};
}

PriceRange NewsPriceRange(int food)
{
    const PriceRange daily = DailyPriceRange(food);
    return {SpecialPrice(daily.lowest), JumpedPrice(daily.highest)};
}

qint32 DebtAfterTrip(qint32 debit)
{
    // Interest in double precision; a debt past the 32-bit range is held at
    // its top instead of wrapping into a negative debt.
    return ToWhole<qint32>(double(debit) + double(debit) * kInterestPerTrip);
}

PriceSeries PriceSeriesOf(const GameState& state, qint16 today, int food)
{
    PriceSeries series;
    series.food = food;
    series.base = BasePrice(food);
    series.daily = DailyPriceRange(food);
    series.news = NewsPriceRange(food);
    // Later days may still hold an earlier game's prices: only days played count.
    const int lastDay = qBound(0, int(today), int(kLastDay));
    for (int day = 1; day <= lastDay; ++day)
        if (const std::optional<qint32>& price = state.PriceHistory[day][food])
            series.points.push_back({qint16(day), *price});
    return series;
}

TradeQuote QuoteBuy(const GameState& state, int food, std::optional<double> quantity)
{
    TradeQuote quote = quoteAtTodaysPrice(state, food, quantity, state.FreeSpace, Refusal::NoRoom);
    // An amount exactly equal to the cash is paid. Past the room in the
    // truck, the cash is what stops the player when it cannot pay for even
    // what fits: the refusal names the nearer limit.
    const bool fillsTheTruck = quote.refusal == Refusal::NoRoom;
    if ((quote.refusal == Refusal::None || fillsTheTruck) && quote.total > state.Cash
        && !(fillsTheTruck && double(state.FreeSpace) * quote.unitPrice <= state.Cash))
        quote.refusal = Refusal::CannotPay;
    return quote;
}

TradeQuote QuoteSell(const GameState& state, int food, std::optional<double> quantity)
{
    TradeQuote quote = quoteAtTodaysPrice(state, food, quantity, state.FoodQty[food], Refusal::NotEnoughHeld);
    quote.averagePaid = state.FoodCost[food];
    quote.profit = quote.total - quote.quantity * quote.averagePaid;
    return quote;
}

TradeQuote QuoteSteal(const GameState& state, int food, std::optional<double> quantity)
{
    return quoteAtTodaysPrice(state, food, quantity, state.FreeSpace, Refusal::NoRoom);
}

double StealFine(double cash)
{
    return cash * kStealFineTenths / 10;
}

bool NextCatchArrests(const GameState& state)
{
    return state.StealCount == kFinesBeforeArrest;
}
