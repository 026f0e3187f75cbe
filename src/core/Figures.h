// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QtGlobal>
#include <optional>
#include <vector>

#include "core/GameState.h"

// What the rules imply for a player weighing a choice: the prices a food can
// take, the debt after the next trip, what the quantity in a trading window
// comes to. The rules use the same functions, so the figures a window shows
// are the ones the game then applies.

struct PriceRange {
    qint32 lowest;
    qint32 highest;
};

// The prices a day's draw gives a food before any news: above 70 % of its
// base price, up to the base divided by 0.7 (Apricots: 71 to 143).
PriceRange DailyPriceRange(int food);
// How far the day's news can take it: a jump on the highest daily price, a
// special on the lowest (Apricots: 14 to 715).
PriceRange NewsPriceRange(int food);

// The debt after one more trip's interest, rounded as the trip rounds it.
qint32 DebtAfterTrip(qint32 debit);

// One food's price on each day so far, with the levels it is drawn around.
struct PricePoint {
    qint16 day;
    qint32 price;
};
struct PriceSeries {
    int food = 0;
    qint16 base = 0;
    PriceRange daily{};
    PriceRange news{};
    // Days 1 to today that have a price, in order.
    std::vector<PricePoint> points;
};
PriceSeries PriceSeriesOf(const GameState& state, qint16 today, int food);

// Why the rules would refuse the quantity in a trading window, in the order
// they check.
enum class Refusal { None, NotANumber, BelowOne, NoRoom, NotEnoughHeld, CannotPay };

// What the quantity in a trading window comes to at today's price.
struct TradeQuote {
    Refusal refusal = Refusal::NotANumber;
    double quantity = 0;
    qint32 unitPrice = 0;
    // quantity × unitPrice, also for a quantity the rules refuse (when it is a number).
    double total = 0;
    // A sale: the average paid for the units held, and what the sale makes over it.
    double averagePaid = 0;
    double profit = 0;
};
TradeQuote QuoteBuy(const GameState& state, int food, std::optional<double> quantity);
TradeQuote QuoteSell(const GameState& state, int food, std::optional<double> quantity);
TradeQuote QuoteSteal(const GameState& state, int food, std::optional<double> quantity);

// What a caught thief pays: nine tenths of the cash (as the fine takes it).
double StealFine(double cash);
// The next failed attempt is an arrest, not a fine.
bool NextCatchArrests(const GameState& state);
