// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "core/Truck.h"

#include <algorithm>

#include "core/Catalogue.h"
#include "core/Numbers.h"
#include "core/Rules.h"

// Keeps the truck's stock, space and average costs in step within the caller's GameState. Loading
// and unloading shift a food's quantity, the free space and the items held together, the balance
// TruckAddsUp tests. Neither looks for room or stock first.
void LoadTruck(GameState& state, int food, double qty, double unitPrice)
{
    state.FoodQty[food] = ToWhole<qint16>(state.FoodQty[food] > 0 ? state.FoodQty[food] + qty : qty);
    // The new units are already counted, so this recovers the old holding: 10 held at 100 plus 10
    // at 50 average (1000 + 500) / 20 = 75.
    const double held = state.FoodQty[food] - qty;
    state.FoodCost[food] = (held * state.FoodCost[food] + qty * unitPrice) / (held + qty);
    state.FreeSpace = ToWhole<qint16>(state.FreeSpace - qty);
    state.ItemsHeld = ToWhole<qint16>(state.ItemsHeld + qty);
}

void UnloadTruck(GameState& state, int food, double qty)
{
    state.FoodQty[food] = ToWhole<qint16>(state.FoodQty[food] - qty);
    // Unloading part of a food leaves its average cost alone.
    if (state.FoodQty[food] == 0)
        state.FoodCost[food] = 0;
    state.FreeSpace = ToWhole<qint16>(state.FreeSpace + qty);
    state.ItemsHeld = ToWhole<qint16>(state.ItemsHeld - qty);
}

bool TruckAddsUp(const GameState& state)
{
    int held = 0;
    for (const qint16 qty : state.FoodQty) {
        if (qty < 0)
            return false;
        held += qty;
    }
    return held == state.ItemsHeld && state.FreeSpace >= 0 && state.FreeSpace + state.ItemsHeld == state.Capacity;
}

bool CarriesFood(const GameState& state)
{
    return std::any_of(state.FoodQty.begin(), state.FoodQty.end(), [](qint16 qty) { return qty > 0; });
}

bool IsTruckSize(qint16 capacity)
{
    return capacity == kSmallTruck
        || std::any_of(kTrucksOnOffer.begin(), kTrucksOnOffer.end(),
                       [capacity](const TruckOnOffer& offer) { return offer.capacity == capacity; });
}

void ChangeTruck(GameState& state, qint16 capacity, double price)
{
    // Needs the old Capacity, so it comes first: 150 free of 200 becomes 350 of 400.
    state.FreeSpace = qint16(state.FreeSpace + (capacity - state.Capacity));
    state.Capacity = capacity;
    state.Cash = state.Cash - price;
}
