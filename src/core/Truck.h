// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "core/GameState.h"

// The truck's bookkeeping. Every rule that moves food goes through these, so
// that ItemsHeld stays the sum of FoodQty and FreeSpace + ItemsHeld stays the
// Capacity. Each count is rounded half to even when it takes its new value.

// Loads `qty` units of a food at `unitPrice` each (0 for stolen or found
// units): the average cost weighs the units already held at their old average
// and the new ones at this price.
void LoadTruck(GameState& state, int food, double qty, double unitPrice);

// Unloads `qty` units. The average cost of the units left does not change; a
// food no longer held costs 0.
void UnloadTruck(GameState& state, int food, double qty);

// The truck's counts add up: no quantity below nothing, ItemsHeld the sum of
// FoodQty, and FreeSpace + ItemsHeld the Capacity.
bool TruckAddsUp(const GameState& state);

// Whether any food is in the truck.
bool CarriesFood(const GameState& state);

// A truck the game has: the one a game starts with, or one it offers.
bool IsTruckSize(qint16 capacity);

// A bigger truck: the new capacity and the free places it adds, paid in cash.
void ChangeTruck(GameState& state, qint16 capacity, double price);
