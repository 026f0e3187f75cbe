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

// How a chase window tells what happens: every shot is announced on its
// status line while the shot's sound plays to its end, with the buttons
// locked; the window closes when the chase is over.
class ChaseView {
public:
    enum class Status { Kept, Cleared };
    virtual ~ChaseView() = default;
    virtual void announce(const QString& text, const QString& soundFile, Status after) = 0;
    virtual void showCopCount(qint16 cops) = 0;
    virtual void closeChase() = 0;
    virtual bool chaseOpen() const = 0;
};

// What the two chases share: the draws, the player's shot and the damage.
class Chase {
protected:
    Chase(Game& game, ChaseView& view);

    // The player's move, told to the game before its first draw.
    void takeMove(Game::Move::Kind kind, int weapon = 0);
    // A draw from 1 to n.
    int draw(int n);
    // Damage from 1 to `sides`, drawn again while it is `floor` or less.
    int drawDamage(int sides, int floor);
    // The player's shot: h from 1 to `sides`, a hit when h is in the weapon's hit set.
    bool shotHits(const Weapon& weapon, int sides);
    // An announcement that may cost the player health, taken once its sound
    // has played.
    void announce(const QString& text, const char* soundFile, ChaseView::Status after, int damage = 0);
    // What the player does, for the game's record.
    void reportMove(Happened::ChaseMove::Move move, int weapon = 0);

    Game& m_game;
    GameState& m_state;
    Services& m_services;
    ChaseView& m_view;
};

// The police: 2 to 10 cops. Running gets away one time in four; fighting
// kills cops with the weapon's odds, and the last one pays a reward.
class PoliceChase : private Chase {
public:
    // Reseeds and draws how many cops give chase: never a lone cop.
    PoliceChase(Game& game, ChaseView& view);
    qint16 copCount() const { return m_copCount; }

    void run();
    void fight(int weapon);

private:
    qint32 drawReward();
    void copsFireBack();
    void copHits(int damage);
    void copMisses();

    // Below 0 when a shot kills more cops than remain.
    qint16 m_copCount = 0;
};

// The manager: one man with a chainsaw or cans, who dies at the first hit
// and lets off a player who carries no food and stands still.
class ManagerChase : private Chase {
public:
    ManagerChase(Game& game, ChaseView& view);

    void run();
    void stay();
    void fight(int weapon);

private:
    void attack(int weapon, bool hit, int damage);
    void endAction();
};
