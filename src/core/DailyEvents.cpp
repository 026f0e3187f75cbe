// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "core/DailyEvents.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "core/Catalogue.h"
#include "core/Numbers.h"
#include "core/Rules.h"
#include "core/Truck.h"
#include "platform/Services.h"

namespace {

constexpr std::array<int, 3> kBigTruckRolls = {5, 18, 32};
constexpr int kChocolatesRoll = 13;
constexpr int kMuggersRoll = 30;
constexpr int kBiggestTruckRoll = 41;
constexpr int kBikeFineRoll = 53;
constexpr std::array<int, 9> kManagerRolls = {9, 15, 24, 27, 42, 47, 54, 58, 68};
constexpr std::array<int, 11> kPoliceRolls = {1, 3, 12, 26, 34, 38, 40, 45, 48, 55, 59};

template <std::size_t N> bool isOneOf(int roll, const std::array<int, N>& rolls)
{
    return std::find(rolls.begin(), rolls.end(), roll) != rolls.end();
}

// The roll's event with the condition that lets it happen.
DailyEvent eventIf(DailyEvent event, bool condition)
{
    return condition ? event : DailyEvent::None;
}

bool offerTruck(GameState& state, Services& services, const QString& question, qint16 capacity, double price)
{
    if (services.ShowMessage(question, MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;
    ChangeTruck(state, capacity, price);
    return true;
}

} // namespace

DailyEvent EventOfRoll(int roll, const GameState& state)
{
    if (isOneOf(roll, kBigTruckRolls))
        return eventIf(DailyEvent::BigTruck, state.Cash > kBigTruckOfferAbove && state.Capacity == kSmallTruck);
    if (roll == kChocolatesRoll)
        return eventIf(DailyEvent::Chocolates, state.FoodQty[kChocolates] == 0 && state.FreeSpace >= kFoundChocolates);
    if (roll == kMuggersRoll)
        return eventIf(DailyEvent::Muggers, state.Cash >= kEventCashAtLeast);
    if (roll == kBiggestTruckRoll)
        return eventIf(DailyEvent::BiggestTruck, state.Cash > kBiggestTruckOfferAbove && state.Capacity == kBigTruck);
    if (roll == kBikeFineRoll)
        return eventIf(DailyEvent::BikeFine, state.Cash >= kEventCashAtLeast);
    if (isOneOf(roll, kManagerRolls))
        return eventIf(DailyEvent::Manager, state.HasSold);
    if (isOneOf(roll, kPoliceRolls))
        return eventIf(DailyEvent::Police, state.HasFought || state.HasStolen);
    return DailyEvent::None;
}

bool OfferBigTruck(GameState& state, Services& services)
{
    return offerTruck(state, services,
                      QCoreApplication::translate("DailyEvents",
                                                  "There is a new truck available that can hold a total of 400 "
                                                  "items, do you want to buy this for 200,000?"),
                      kBigTruck, kBigTruckPrice);
}

bool OfferBiggestTruck(GameState& state, Services& services)
{
    return offerTruck(state, services,
                      QCoreApplication::translate("DailyEvents",
                                                  "There is a new truck available that can hold a total of 600 "
                                                  "items, do you want to buy this for 500,000?"),
                      kBiggestTruck, kBiggestTruckPrice);
}

void FindChocolates(GameState& state, Services& services)
{
    services.ShowMessage(
        QCoreApplication::translate("DailyEvents", "You found 10 packets of chocolates on a dead dude in the subway!"),
        MessageIcon::Information);
    // Found units cost nothing; none were held, so the average is 0.
    LoadTruck(state, kChocolates, kFoundChocolates, 0);
}

void MeetMuggers(GameState& state, Services& services)
{
    // The amount is told to the cent, then shown as money; the exact third is taken.
    const double amount = RoundHalfEven(state.Cash / kMuggersDivisor * 100) / 100;
    //: %1 is the money taken.
    services.ShowMessage(QCoreApplication::translate("DailyEvents",
                                                     "Two guys attacked you cause they wanted some "
                                                     "money, you gave them %1 and ran.")
                             .arg(MoneyText(amount)),
                         MessageIcon::Warning);
    state.Cash = state.Cash - state.Cash / kMuggersDivisor;
}

void PayBikeFine(GameState& state, Services& services)
{
    services.ShowMessage(QCoreApplication::translate("DailyEvents",
                                                     "The cops insist that you stole a bike, even "
                                                     "though you didn't. You have to pay a fine."),
                         MessageIcon::Warning);
    state.Cash = state.Cash - state.Cash * kBikeFine;
}
