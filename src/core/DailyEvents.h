// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>

#include "core/Catalogue.h"
#include "core/GameState.h"

class Services;

// The event of a day's roll (kDailyRolls), or None when the roll picks
// nothing or its condition does not hold:
//   a truck on offer    more cash than the offer asks for, and the truck before it
//   free chocolates     none in the truck and room for the whole find
//   muggers, a fine     at least kEventCashAtLeast in cash
//   the manager         once the player has sold
//   the police          once the player has stolen or fought
DailyEvent EventOfRoll(int roll, const GameState& state);

// The truck a truck event offers.
const TruckOnOffer& OfferOf(DailyEvent event);
// What the player is asked when a truck is on offer.
QString TruckOfferQuestion(const TruckOnOffer& offer);

// The effects of the events that ask nothing of the player. Each tells the
// player first, then changes the state.
void FindChocolates(GameState& state, Services& services);
void MeetMuggers(GameState& state, Services& services);
void PayBikeFine(GameState& state, Services& services);
