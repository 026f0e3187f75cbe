// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>

#include "core/Figures.h"

// The words of the figures under a trading window's quantity. Each line
// starts with its caption ("Price", "Total", ...) so that it reads alone.

// "Price of Apricots: 95 each": the food named, so that the window says what
// it trades.
QString UnitPriceFigure(const QString& caption, const TradeQuote& quote, int food);
// "Total: 950", or why the rules would refuse the quantity ("Total: only 37
// fit in the truck").
QString TotalFigure(const QString& caption, const TradeQuote& quote, const GameState& state, int food);
// What a sale makes over the average paid: "Profit: 125 on the 95 paid each".
QString ProfitFigure(const TradeQuote& quote);
// What a failed theft costs: "If caught: a fine of 900".
QString RiskFigure(const GameState& state);
