// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
// A challenge's player with no window, for the tests that need a record
// played through the rules: it decides from how the game stands alone.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/Challenge.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "core/Rules.h"
#include "platform/HeadlessServices.h"

// The platform of a player on the challenge's market, which notes the first
// number drawn under each key: the first of a trip is the day's roll.
class Market : public HeadlessServices {
public:
    std::vector<double> firstDraws;
    void SeedDrawsFrom(std::optional<quint64> key) override
    {
        m_fresh = key.has_value();
        HeadlessServices::SeedDrawsFrom(key);
    }
    double Random01() override
    {
        const double r = HeadlessServices::Random01();
        if (m_fresh)
            firstDraws.push_back(r);
        m_fresh = false;
        return r;
    }

private:
    bool m_fresh = false;
};

inline bool ended(const Game& game)
{
    return game.challenge() && game.challenge()->end;
}

// The steps since the last trip, the latest last.
inline std::vector<Decision::Kind> sinceTheTrip(const Game& game)
{
    std::vector<Decision::Kind> kinds;
    for (const ChallengeRecord::Step& step : game.challenge()->steps) {
        if (step.decision.kind == Decision::Kind::Trip)
            kinds.clear();
        else
            kinds.push_back(step.decision.kind);
    }
    return kinds;
}

inline bool took(const std::vector<Decision::Kind>& kinds, Decision::Kind kind)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// One decision of a busy player, chosen from how the game stands alone, so
// that a game continued after a kill goes on as it would have: borrows,
// buys the cheapest food, sells at a profit, takes a purchase back, pays
// the debt, fights the police with a weapon it owns, runs otherwise, and
// empties the truck for the end. False once the challenge has ended.
inline bool playOneDecision(Game& game)
{
    if (ended(game))
        return false;
    const GameState& s = game.state();
    const std::vector<Decision::Kind> today = sinceTheTrip(game);
    switch (game.waitingFor()) {
    case Game::Waiting::Chase:
        if (game.chase()->chaser() == Game::Chaser::Police && s.WeaponOwned[1])
            return game.take({Decision::Kind::Chase, 1}) || (game.chaseMove(ChaseMove::Run), true);
        game.chaseMove(ChaseMove::Run);
        return true;
    case Game::Waiting::Payment:
        if (!today.empty() && today.back() == Decision::Kind::Pay)
            game.leaveBank();
        else
            game.pay(std::min<double>(std::floor(s.Cash), s.Debit));
        return true;
    case Game::Waiting::Answer:
        game.answer(game.day() % 2 == 0);
        return true;
    case Game::Waiting::Nothing:
        break;
    }
    const int day = game.day();
    if (day == 1 && !took(today, Decision::Kind::Borrow))
        return game.borrow(5000), true;
    for (int food = 1; food <= kFoodCount; ++food) {
        const bool profit = s.FoodPrices[food] >= 1.1 * s.FoodCost[food];
        if (s.FoodQty[food] > 0 && (profit || day >= kLastDay - 1) && game.sell(food, s.FoodQty[food]))
            return true;
    }
    if (day == 3 && !took(today, Decision::Kind::Undo) && took(today, Decision::Kind::Buy))
        return game.undo();
    if (s.Debit > 0 && s.Cash > 3000 && !took(today, Decision::Kind::Pay)
        && game.pay(std::min<double>(s.Debit, std::floor(s.Cash) - 2000)))
        return true;
    if (!s.WeaponOwned[1] && s.Cash > 4 * WeaponAt(1).price && !took(today, Decision::Kind::Weapon)
        && game.buyWeapon(1) == Game::WeaponPurchase::Bought)
        return true;
    if (day < kLastDay - 2 && !took(today, Decision::Kind::Buy)) {
        int cheapest = 1;
        for (int food = 2; food <= kFoodCount; ++food)
            if (s.FoodPrices[food] < s.FoodPrices[cheapest])
                cheapest = food;
        const int most = game.mostToBuy(cheapest);
        if (most >= 2 && game.buy(cheapest, most / 2))
            return true;
    }
    Store to = Store((day * 5) % kStoreCount);
    if (to == game.storeHere())
        to = Store((int(to) + 1) % kStoreCount);
    game.travelTo(to);
    return true;
}

// A player with no window.
struct Player {
    Market platform;
    GameState state;
    Game game{state, platform};

    explicit Player(const ChallengeCode& code, const QString& name = QStringLiteral("Robyn"))
    {
        state.PlayerName = name;
        game.beginChallenge(code);
    }
    void playThrough()
    {
        for (int guard = 0; guard < 100000 && playOneDecision(game); ++guard) {}
    }
};
