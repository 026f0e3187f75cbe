// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QtGlobal>

#include "core/GameState.h"

// Every number the rules name, once. The catalogues of foods, weapons,
// supermarkets, the chases' odds, the day's rolls and the trucks on offer
// are in Catalogue.h; the counts of each (kFoodCount,
// kWeaponCount) and the last day (kLastDay) are in GameState.h beside the
// arrays they size.

// ---- a new game ----
constexpr double kStartCash = 1000;
constexpr qint32 kStartDebit = 3000;
constexpr qint16 kFullHealth = 100;
constexpr qint16 kFirstDay = 1;

// ---- the truck ----
constexpr qint16 kSmallTruck = 200;
constexpr qint16 kBigTruck = 400;
constexpr qint16 kBiggestTruck = 600;
// The bigger trucks' prices, and who is offered them, are in the catalogue
// of truck offers (Catalogue.h).

// ---- the days ----
// On this day the supermarkets' buttons turn into FINISH.
constexpr qint16 kFinishDay = kLastDay - 1;
// New Game is offered from this day on.
constexpr qint16 kNewGameFromDay = 15;
// Stealing is too risky before this day.
constexpr qint16 kFirstStealDay = 20;
// Each day draws one roll from 0 to kDailyRollSides - 1 (the rolls that
// bring an event are in Catalogue.h).
constexpr int kDailyRollSides = 70;

// ---- prices ----
// A day's price is drawn up to the base divided by kPriceTopDivisor and kept
// only when it lies above the base less kPriceFloorCut of it. The two are
// spelled apart on purpose: 1 - 0.3 is not the same double as 0.7.
constexpr double kPriceTopDivisor = 0.7;
constexpr double kPriceFloorCut = 0.3;
// One day in kPriceEventSides brings a jump, one a special.
constexpr int kPriceEventSides = 6;
constexpr int kPriceJumpRoll = 2;
constexpr int kPriceSpecialRoll = 4;
constexpr int kPriceEventFactor = 5;

// ---- the bank ----
constexpr double kInterestPerTrip = 0.15;
constexpr qint32 kWarnDebtAbove = 3500000;
constexpr qint32 kCallInDebtAbove = 4000000;
constexpr double kLoanLimit = 500000;
constexpr double kProposedLoan = 1000;

// ---- events ----
// Muggers take a third of the cash, the bike fine a tenth.
constexpr int kMuggersDivisor = 3;
constexpr double kBikeFine = 0.1;
// Muggers and the bike fine leave a player with less cash than this alone.
constexpr double kEventCashAtLeast = 10;
constexpr qint16 kFoundChocolates = 10;

// ---- stealing ----
// A theft succeeds on this draw from 1 to kStealSides.
constexpr int kStealSides = 5;
constexpr int kStealSuccessRoll = 2;
// The fine takes this many tenths of the cash.
constexpr int kStealFineTenths = 9;
// After this many fines, the next failed attempt is an arrest.
constexpr quint8 kFinesBeforeArrest = 2;

// ---- the chases: their odds are in Catalogue.h beside the weapons ----

// ---- the doctor ----
constexpr double kDoctorPointPrice = 10000;

// ---- the high-score list ----
constexpr qint16 kHighScoreEntries = 20;
constexpr qint16 kNameLength = 15;
