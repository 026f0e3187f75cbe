// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <QtGlobal>

#include "core/GameState.h"

class QTreeWidget;
class Services;

// The fixed base price of each food, in catalogue order; the day's prices are
// drawn around it and compared with it for the trend icon.
qint16 BasePrice(int food);

// Fills the food names and adds one market row per food, in catalogue order.
void LoadFoods(GameState& state, QTreeWidget& lstFoods);

// Fills the weapon names.
void LoadWeapons(GameState& state);

// Draws the prices of `day` for all foods, with one chance in six of a price
// jump or a special, records them in the price history and shows them with
// their trend icons. lstFoods must hold its seventeen rows.
void NewPrices(GameState& state, Services& services, qint16 day, QTreeWidget& lstFoods);

// A draw from 1 to n: floor(r * n) + 1.
int DrawFrom1To(Services& services, int n);

// The sound folder beside the program, ending in a separator.
QString SoundFolder(const QString& programFolder);
