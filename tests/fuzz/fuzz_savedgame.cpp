// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// Feeds arbitrary bytes as the saved game: reading never crashes, never lets
// an impossible game through, and a game it lets through is written back and
// read again unchanged, and survives a trip through the game's state.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "save/SavedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString why;
    const std::optional<SavedGame> game = SavedGame::fromJson(bytes, &why);
    if (!game) {
        if (why.isEmpty())
            std::abort();
        return 0;
    }
    if (!game->impossibility().isEmpty())
        std::abort();
    const std::optional<SavedGame> again = SavedGame::fromJson(game->toJson());
    if (!again || *again != *game)
        std::abort();
    GameState state;
    state.PlayerName = game->playerName;
    game->applyTo(state);
    SavedGame back = SavedGame::of(state, game->day, game->scene);
    back.marketFood = game->marketFood;
    back.truckFood = game->truckFood;
    back.move = game->move;
    back.journal = game->journal;
    if (back != *game)
        std::abort();
    return 0;
}
