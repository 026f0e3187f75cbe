// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "core/GameState.h"

class Services;

// What a new day can bring. One roll from 0 to 69 picks at most one event; an
// event whose condition does not hold leaves the day quiet.
enum class DailyEvent { None, BigTruck, Chocolates, Muggers, BiggestTruck, BikeFine, Manager, Police };

// The event of a roll, or None when the roll picks nothing or its condition
// does not hold:
//   5, 18, 32            a truck for 400 items, with more than 200,000 in cash and a truck of 200
//   13                   free chocolates, with none in the truck and at least 10 free places
//   30                   muggers, with at least 10 in cash
//   41                   a truck for 600 items, with more than 500,000 in cash and a truck of 400
//   53                   a fine for a bike, with at least 10 in cash
//   9 values (9, 15 ...) the manager, once the player has sold
//   11 values (1, 3 ...) the police, once the player has stolen or fought
DailyEvent EventOfRoll(int roll, const GameState& state);

// The effects of the events that need no window of their own. Each asks or
// tells the player first, then changes the state.
// Returns whether the player bought the truck.
bool OfferBigTruck(GameState& state, Services& services);
bool OfferBiggestTruck(GameState& state, Services& services);
void FindChocolates(GameState& state, Services& services);
void MeetMuggers(GameState& state, Services& services);
void PayBikeFine(GameState& state, Services& services);
