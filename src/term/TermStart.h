// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QCoreApplication>
#include <functional>
#include <optional>

#include "core/Challenge.h"

class Game;
class LineIo;
class Services;
struct GameState;

// The terminal's start, in the desktop's order: the player's name (its
// default from the settings), then the game kept from the last run continued
// or a new one begun, kept from then on; one copy at a time on the same
// files, so a game goes from the desktop to the terminal and back.
class TermStart {
    Q_DECLARE_TR_FUNCTIONS(TermStart)
public:
    // The name, asked as the desktop's name window asks it; false when the
    // input ended first.
    static bool askPlayersName(GameState& state, Services& services, LineIo& lines);
    // Plays in the plain mode until the player quits or the input ends, and
    // keeps the game. A challenge code begins that challenge once the game
    // is at rest.
    static int playPlain(GameState& state, Services& services, LineIo& lines,
                         const std::optional<ChallengeCode>& challenge = std::nullopt);
    // The same start and end around any mode of the terminal: `session`
    // plays the game until the player quits or the input ends, calling
    // `start` first, once it follows the game (a move left in the middle is
    // taken on there, in front of the player).
    using Session = std::function<void(Game& game, const std::function<void()>& start)>;
    static int play(GameState& state, Services& services, LineIo& lines, const std::optional<ChallengeCode>& challenge,
                    const Session& session);
};
