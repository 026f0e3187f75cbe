// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "core/Game.h"

// Answers whatever the game waits for in the plainest way, as a player in a
// hurry would: runs from every chase, pays the whole debt and leaves the
// bank, and answers every question with `yes`.
inline void AnswerPlainly(Game& game, bool yes)
{
    for (;;) {
        switch (game.waitingFor()) {
        case Game::Waiting::Nothing:
            return;
        case Game::Waiting::Chase:
            game.chaseMove(Game::ChaseMove::Run);
            break;
        case Game::Waiting::Payment:
            game.pay(game.state().Debit);
            game.leaveBank();
            break;
        case Game::Waiting::Answer:
            game.answer(yes);
            break;
        }
    }
}
