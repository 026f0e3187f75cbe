// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// What makes a saved game impossible: the rules' own figures, asked of the
// rules (the price ranges, the trucks, the days), not restated here.
#include <cmath>

#include "core/Figures.h"
#include "core/Rules.h"
#include "core/Truck.h"
#include "save/JournalCodec.h"
#include "save/SavedGame.h"

namespace {

using Kind = Game::Move::Kind;

// A price the rules can give a food: its daily range, taken as far as a
// jump or a special can.
bool possiblePrice(int food, qint64 price)
{
    const PriceRange range = NewsPriceRange(food);
    return price >= range.lowest && price <= range.highest;
}

} // namespace

// The first problem found is the one returned, so order matters: the day is checked before the
// journal and the move are measured against it, and the move comes last because many games have
// none.
QString SavedGame::impossibility() const
{
    if (day < kFirstDay || day > kLastDay)
        return QStringLiteral("day %1 is outside the game").arg(day);
    // Infinities are refused along with NaN. Only finiteness is asked, so negative cash passes.
    if (!std::isfinite(cash) || !std::isfinite(finalScore))
        return QStringLiteral("money that is not a number");
    if (debit < 0)
        return QStringLiteral("a debt below nothing");
    if (health < 1 || health > kFullHealth)
        return QStringLiteral("health %1").arg(health);
    if (!IsTruckSize(capacity))
        return QStringLiteral("a truck of %1").arg(capacity);
    for (int i = 1; i <= kFoodCount; ++i) {
        // NaN < 0 is false, so the sign test alone would let a NaN through.
        if (!std::isfinite(foodCost[i]) || foodCost[i] < 0)
            return QStringLiteral("an average cost that is not a price");
        if (!possiblePrice(i, foodPrices[i]))
            return QStringLiteral("a price of %1 for %2").arg(foodPrices[i]).arg(FoodName(i));
        // An empty entry is a price never drawn and is passed over.
        for (int d = 1; d <= kLastDay; ++d)
            if (priceHistory[d][i] && !possiblePrice(i, *priceHistory[d][i]))
                return QStringLiteral("a past price of %1 for %2").arg(*priceHistory[d][i]).arg(FoodName(i));
    }
    // TruckAddsUp takes a GameState, so the figures are put into a temporary one.
    GameState state;
    applyTo(state);
    if (!TruckAddsUp(state))
        return QStringLiteral("items held that do not match the truck");
    // A fine needs a theft behind it, but a theft without a fine is possible: hasStolen with a
    // count of 0 passes.
    if (stealCount > kFinesBeforeArrest || (stealCount > 0 && !hasStolen))
        return QStringLiteral("%1 fines for stealing").arg(stealCount);
    // This holds one way only: a last day with an empty truck need not be over.
    if (scene.over && (day != kLastDay || itemsHeld != 0))
        return QStringLiteral("a game over before its end");
    if (marketFood < 0 || marketFood > kFoodCount)
        return QStringLiteral("a market row that is no food");
    // The range is tested first, so foodQty is indexed only with a real food; 0 means no row is
    // selected.
    if (truckFood < 0 || truckFood > kFoodCount || (truckFood > 0 && foodQty[truckFood] == 0))
        return QStringLiteral("a truck row that is not in the truck");
    if (journal.size() > std::size_t(kMaxJournalEntries))
        return QStringLiteral("a journal longer than any game's");
    for (const Journal::Entry& entry : journal) {
        // In a game on day 12, an entry dated 13 is refused and one dated 12 passes.
        if (entry.day < kFirstDay || entry.day > day)
            return QStringLiteral("a journal entry on day %1").arg(entry.day);
        if (!JournalCodec::possibleEntry(entry))
            return QStringLiteral("a journal entry with figures no game reports");
    }
    if (!move)
        return QString();

    if (scene.over)
        return QStringLiteral("a move in a game that is over");
    if (move->move.kind == Kind::Trip) {
        // With 35 days, a trip can still start on day 34 but not on day 35, nor lead to the
        // supermarket the player is already at.
        if (day >= kLastDay || move->move.target == int(scene.storeHere))
            return QStringLiteral("a trip that cannot be taken");
    } else {
        // A theft holds no decisions, so its list must be empty. An absent quantity is allowed,
        // since it stands for typed text that was not a number.
        if (day < kFirstStealDay || freeSpace == 0 || !move->then.isEmpty()
            || (move->move.quantity && !std::isfinite(*move->move.quantity)))
            return QStringLiteral("a theft that cannot be tried");
    }
    // Ownership is judged by the figures from just before the move, which are the ones it is taken
    // again with.
    for (const Decision& d : move->then)
        if (d.chase && d.chase->kind == Kind::Fight && !weaponOwned[d.chase->target])
            return QStringLiteral("a fight with a weapon not owned");
    return QString();
}
