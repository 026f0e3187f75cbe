// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <QtGlobal>

#include "core/GameState.h"
#include "core/Happening.h"

class Services;

// The routines over GameState that a new game and every trip run: the
// catalogues' names and the day's prices.

// Fills the food names, in catalogue order.
void LoadFoods(GameState& state);

// Fills the weapon names.
void LoadWeapons(GameState& state);

// Draws the prices of `day` for all foods, with one chance in six of a price
// jump or a special (announced once all are drawn), and records them in the
// price history. Returns the day's news, if there was any.
std::optional<Happened::PriceNews> NewPrices(GameState& state, Services& services, qint16 day);

// The arithmetic of a day's price, the one home of it: the price drawn from
// r (0 <= r < 1), up to the base divided by kPriceTopDivisor; a drawn price
// is kept only above the floor, the base less kPriceFloorCut of it. A jump
// makes a price kPriceEventFactor times higher, a special as many times lower.
qint32 DrawnPrice(int food, double r);
double PriceFloor(int food);
qint32 JumpedPrice(qint32 price);
qint32 SpecialPrice(qint32 price);

// Where today's price stands against the food's base price: the market
// list's arrow.
enum class Trend { Up = 1, Down = 2, Level = 3 };
Trend TrendOf(int food, qint32 price);

// A draw from 1 to n: floor(r * n) + 1.
int DrawFrom1To(Services& services, int n);

// The sound folder beside the program, ending in a separator.
QString SoundFolder(const QString& programFolder);
