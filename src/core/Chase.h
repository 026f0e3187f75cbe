// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <QtGlobal>

#include "core/Game.h"
#include "core/Happening.h"

class Services;
struct GameState;
struct Weapon;

// A chase under way: the police or a manager after the player. The game
// holds it while it waits for the player's moves; every turn is told through
// the game (chaseAnnounced, copsChanged), and the chase ends through the
// game (chaseEnded) by the chase's own ways out: an escape, a kill, being let
// off, or death.
class Chase {
public:
    virtual ~Chase() = default;

    Game::Chaser chaser() const { return m_chaser; }
    // The cops still after the player (none in a manager's chase).
    virtual qint16 copCount() const { return 0; }
    // The moves this chase allows: the police cannot be waited out.
    virtual bool allows(Game::ChaseMove move) const = 0;

    // After an announcement the words are cleared, or left up.
    enum class Words { Cleared, Kept };

protected:
    Chase(Game& game, Game::Chaser chaser);

    // The player's move, told to the game before its first draw.
    void takeMove(Game::Move::Kind kind, int weapon = 0);
    // A draw from 1 to n.
    int draw(int n);
    // Damage from 1 to `sides`, drawn again while it is `floor` or less.
    int drawDamage(int sides, int floor);
    // The player's shot: h from 1 to `sides`, a hit when h is in the weapon's hit set.
    bool shotHits(const Weapon& weapon, int sides);
    // An announcement that may cost the player health, taken once its sound
    // has played (a window waits for it).
    void announce(const QString& text, const char* soundFile, Words after, int damage = 0);
    // What the player does, for the game's record.
    void reportMove(Happened::ChaseMove::Move move, int weapon = 0);
    void end();

    Game& m_game;
    GameState& m_state;
    Services& m_services;

private:
    friend class Game;
    virtual void run() = 0;
    virtual void stay() {}
    virtual void fight(int weapon) = 0;

    Game::Chaser m_chaser;
};

// The police: run for it, or shoot it out for a reward.
class PoliceChase final : public Chase {
public:
    // Reseeds and draws how many cops give chase: never a lone cop.
    explicit PoliceChase(Game& game);
    qint16 copCount() const override { return m_copCount; }
    bool allows(Game::ChaseMove move) const override { return move != Game::ChaseMove::Stay; }

private:
    void run() override;
    void fight(int weapon) override;
    qint32 drawReward();
    void copsFireBack();
    void copHits(int damage);
    void copMisses();

    // Below 0 when a shot kills more cops than remain.
    qint16 m_copCount = 0;
};

// The manager: one man with a chainsaw or cans, who dies at the first hit
// and lets off a player who carries no food and stands still.
class ManagerChase final : public Chase {
public:
    explicit ManagerChase(Game& game);
    bool allows(Game::ChaseMove) const override { return true; }

private:
    void run() override;
    void stay() override;
    void fight(int weapon) override;
    void attack(int weapon, bool hit, int damage);
    void endAction();
};
