// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QtGlobal>

#include "core/GameState.h"

// Every number the rules name, once. The catalogues of foods, weapons and
// supermarkets are in Catalogue.h; the counts of each (kFoodCount,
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
constexpr double kBigTruckPrice = 200000;
constexpr double kBiggestTruckPrice = 500000;
// A bigger truck is offered only to a player with more cash than this.
constexpr double kBigTruckOfferAbove = 200000;
constexpr double kBiggestTruckOfferAbove = 500000;

// ---- the days ----
// On this day the supermarkets' buttons turn into FINISH.
constexpr qint16 kFinishDay = kLastDay - 1;
// New Game is offered from this day on.
constexpr qint16 kNewGameFromDay = 15;
// Stealing is too risky before this day.
constexpr qint16 kFirstStealDay = 20;
// Each day draws one roll from 0 to kDailyRollSides - 1.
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

// ---- the chases ----
// Cops shoot for 13 to 20, the manager for 8 to 15: a draw from 1 to the
// sides, drawn again while it is at most the floor.
constexpr int kCopDamageSides = 20;
constexpr int kCopDamageFloor = 12;
constexpr int kManagerDamageSides = 15;
constexpr int kManagerDamageFloor = 7;
constexpr int kMinCops = 2;
constexpr int kMaxCops = 10;
// The reward for the last cop lies above kRewardFloorShare of the cash and
// below kRewardShare of it plus 1.
constexpr double kRewardShare = 0.2;
constexpr double kRewardFloorShare = 0.05;

// ---- the doctor ----
constexpr double kDoctorPointPrice = 10000;

// ---- the high-score list ----
constexpr qint16 kHighScoreEntries = 20;
constexpr qint16 kNameLength = 15;
