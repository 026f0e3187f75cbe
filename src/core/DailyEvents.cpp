// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "core/DailyEvents.h"

#include <QCoreApplication>
#include <algorithm>

#include "core/Numbers.h"
#include "core/Rules.h"
#include "core/Truck.h"
#include "platform/Services.h"

namespace {

// The roll's event with the condition that lets it happen.
DailyEvent eventIf(DailyEvent event, bool condition)
{
    return condition ? event : DailyEvent::None;
}

} // namespace

// Works in two steps: the table names the event for the roll, then the state decides whether it
// can happen. A failed condition makes the day uneventful; no other event is tried in its place.
// Nothing is drawn or changed here.
DailyEvent EventOfRoll(int roll, const GameState& state)
{
    const auto rolled =
        std::find_if(kDailyRolls.begin(), kDailyRolls.end(), [roll](const DailyRoll& r) { return r.roll == roll; });
    const DailyEvent event = rolled == kDailyRolls.end() ? DailyEvent::None : rolled->event;
    switch (event) {
    case DailyEvent::None:
        return DailyEvent::None;
    case DailyEvent::BigTruck:
    case DailyEvent::BiggestTruck: {
        const TruckOnOffer& offer = OfferOf(event);
        // Cash exactly equal to cashAbove is not enough. The capacity must match exactly too, so a
        // truck is offered only to a player who holds the one it follows.
        return eventIf(event, state.Cash > offer.cashAbove && state.Capacity == offer.truckBefore);
    }
    case DailyEvent::Chocolates:
        // FindChocolates() relies on both conditions: with none held it can load at an average of
        // 0, and the whole find fits.
        return eventIf(event, state.FoodQty[kChocolates] == 0 && state.FreeSpace >= kFoundChocolates);
    case DailyEvent::Muggers:
    case DailyEvent::BikeFine:
        return eventIf(event, state.Cash >= kEventCashAtLeast);
    case DailyEvent::Manager:
        return eventIf(event, state.HasSold);
    case DailyEvent::Police:
        return eventIf(event, state.HasFought || state.HasStolen);
    }
    return DailyEvent::None;
}

// The event must be one that kTrucksOnOffer lists, because the entry found is dereferenced
// directly. The result refers to the table's own entry, not to a copy.
const TruckOnOffer& OfferOf(DailyEvent event)
{
    return *std::find_if(kTrucksOnOffer.begin(), kTrucksOnOffer.end(),
                         [event](const TruckOnOffer& offer) { return offer.event == event; });
}

// Only builds the question; neither the cash nor the truck changes here. Both values go into one
// arg() call, which fills the markers in a single pass.
QString TruckOfferQuestion(const TruckOnOffer& offer)
{
    //: %1 is the truck's capacity, %2 its price.
    return QCoreApplication::translate("DailyEvents",
                                       "There is a new truck available that can hold a total of %1 items, do you want "
                                       "to buy this for %2?")
        .arg(QString::number(offer.capacity), MoneyText(offer.price));
}

void FindChocolates(GameState& state, Services& services)
{
    //: %1 is how many packets.
    services.ShowMessage(
        QCoreApplication::translate("DailyEvents", "You found %1 packets of chocolates on a dead dude in the subway!")
            .arg(kFoundChocolates),
        MessageIcon::Information);
    // Found units cost nothing; none were held, so the average is 0.
    LoadTruck(state, kChocolates, kFoundChocolates, 0);
}

// Does not test the cash itself: the minimum is checked in EventOfRoll().
void MeetMuggers(GameState& state, Services& services)
{
    // The amount is told to the cent, then shown as money; the exact share is taken.
    const double amount = RoundHalfEven(state.Cash / kMuggersDivisor * 100) / 100;
    //: %1 is the money taken.
    services.ShowMessage(QCoreApplication::translate("DailyEvents",
                                                     "Two guys attacked you cause they wanted some "
                                                     "money, you gave them %1 and ran.")
                             .arg(MoneyText(amount)),
                         MessageIcon::Warning);
    // The share is worked out again from Cash instead of subtracting the rounded amount, which
    // could shift the balance by up to half a cent. It must come after the amount is computed,
    // since it lowers the Cash that the amount is based on.
    state.Cash = state.Cash - state.Cash / kMuggersDivisor;
}

void PayBikeFine(GameState& state, Services& services)
{
    services.ShowMessage(QCoreApplication::translate("DailyEvents",
                                                     "The cops insist that you stole a bike, even "
                                                     "though you didn't. You have to pay a fine."),
                         MessageIcon::Warning);
    // The fine is a share of the cash, not a fixed sum, so it grows with what the player holds.
    // The message names no figure, so nothing is rounded for display.
    state.Cash = state.Cash - state.Cash * kBikeFine;
}
