// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QObject>
#include <QString>
#include <QtGlobal>

#include "core/Happening.h"
#include "core/Moves.h"

class Services;
struct GameState;
struct Weapon;

// A chase under way: the police or a manager after the player. The game
// holds it while it waits for the player's moves and passes on what it tells;
// the chase ends by its own ways out: an escape, a kill, being let off, or
// the player's death.
class Chase : public QObject {
    Q_OBJECT
public:
    Chaser chaser() const { return m_chaser; }
    // The cops still after the player (none in a manager's chase).
    virtual qint16 copCount() const { return 0; }
    // The moves this chase allows: the police cannot be waited out.
    virtual bool allows(ChaseMove move) const = 0;

    // The chase begins (the police draw how many cops give chase).
    virtual void begin() = 0;
    // The player's move: the chase takes its turn.
    virtual void run() = 0;
    virtual void stay() {}
    virtual void fight(int weapon) = 0;

    // After an announcement the words are cleared, or left up.
    enum class Words { Cleared, Kept };

Q_SIGNALS:
    // The player's move, told before its first draw.
    void playerMoved(const GameMove& move);
    // A turn told with its sound; the words are cleared after it or left up.
    void turnTaken(const QString& text, const QString& soundFile, bool clears);
    void copsDown(qint16 copsLeft);
    void chaseReported(const Happening& what);
    // The health or the cash changed, to be shown.
    void healthHit();
    void rewardPaid();
    // The chase's own way out: an escape, a kill, being let off.
    void ended();
    // The player's health ran out.
    void killedThePlayer();

protected:
    Chase(GameState& state, Services& services, Chaser chaser);

    // The player's move, told to the game before its first draw.
    void takeMove(GameMove::Kind kind, int weapon = 0);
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

    GameState& m_state;
    Services& m_services;

private:
    Chaser m_chaser;
};

// The police: run for it, or shoot it out for a reward.
class PoliceChase final : public Chase {
    Q_OBJECT
public:
    PoliceChase(GameState& state, Services& services);
    // Reseeds and draws how many cops give chase: never a lone cop.
    void begin() override;
    qint16 copCount() const override { return m_copCount; }
    bool allows(ChaseMove move) const override { return move != ChaseMove::Stay; }
    void run() override;
    void fight(int weapon) override;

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
class ManagerChase final : public Chase {
    Q_OBJECT
public:
    ManagerChase(GameState& state, Services& services);
    void begin() override;
    bool allows(ChaseMove) const override { return true; }
    void run() override;
    void stay() override;
    void fight(int weapon) override;

private:
    void attack(int weapon, bool hit, int damage);
    void endAction();
};
