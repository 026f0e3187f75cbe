// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "core/Chase.h"

#include <QCoreApplication>
#include <limits>

#include "core/Catalogue.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Rules.h"
#include "core/Truck.h"
#include "core/modMain.h"

namespace {

using Status = ChaseView::Status;
using Move = Happened::ChaseMove::Move;

constexpr qint32 kMaxReward = std::numeric_limits<qint32>::max();
constexpr int kChainsaw = 1;

// The police: Run ends the chase on a 4 (one time in four) and draws fire on
// a 1; after every shot that leaves a cop standing, they hit on a 1 in 3.
constexpr int kRunSides = 4;
constexpr int kCopsHitOnRun = 1;
constexpr int kCopsEscapeOnRun = 4;
constexpr int kFireBackSides = 3;
constexpr int kFireBackHits = 1;

// The manager: his weapon from 1 to 2 (a chainsaw or a can), then the
// outcome, whose odds depend on what the player did.
constexpr int kManagerWeaponSides = 2;
constexpr int kManagerRunSides = 7;
// Standing still, or after a missed shot.
constexpr int kManagerStandingSides = 5;
bool managerHitsOnRun(int o)
{
    return o == 3 || o == 4;
}
bool managerMissesOnRun(int o)
{
    return o == 1 || o == 5 || o == 6;
}
bool managerHitsOnStay(int o)
{
    return o == 3 || o == 4;
}
bool managerHitsAfterMiss(int o)
{
    return o == 2 || o == 4;
}

} // namespace

Chase::Chase(Game& game, ChaseView& view)
    : m_game(game)
    , m_state(game.state())
    , m_services(game.services())
    , m_view(view)
{}

int Chase::draw(int n)
{
    return DrawFrom1To(m_services, n);
}

int Chase::drawDamage(int sides, int floor)
{
    int d = 0;
    do
        d = draw(sides);
    while (d <= floor);
    return d;
}

bool Chase::shotHits(const Weapon& weapon, int sides)
{
    const int h = draw(sides);
    return (weapon.hits >> h) & 1u;
}

void Chase::takeMove(Game::Move::Kind kind, int weapon)
{
    Q_EMIT m_game.moveTaken({kind, weapon, std::nullopt});
}

void Chase::announce(const QString& text, const char* soundFile, Status after, int damage)
{
    m_view.announce(text, QString::fromLatin1(soundFile), after);
    if (damage != 0)
        m_state.Health = qint16(m_state.Health - damage);
    m_game.report({Happened::Shot{text, damage, m_state.Health}});
}

void Chase::reportMove(Happened::ChaseMove::Move move, int weapon)
{
    m_game.report({Happened::ChaseMove{move, weapon}});
}

// ---- the police ----------------------------------------------------------------

PoliceChase::PoliceChase(Game& game, ChaseView& view)
    : Chase(game, view)
{
    m_services.Reseed();
    do
        m_copCount = qint16(draw(kMaxCops));
    while (m_copCount < kMinCops);
    m_game.report({Happened::ChaseBegins{true, m_copCount}});
}

void PoliceChase::copHits(int damage)
{
    announce(QCoreApplication::translate("Chase", "One cop took a shot and got you!"), "cophit.wav", Status::Cleared,
             damage);
}

void PoliceChase::copMisses()
{
    announce(QCoreApplication::translate("Chase", "One cop fired and just missed"), "copmiss.wav", Status::Cleared);
}

void PoliceChase::run()
{
    takeMove(Game::Move::Kind::Run);
    reportMove(Move::Run);
    m_services.Reseed();
    const int m = draw(kRunSides);
    const int d = drawDamage(kCopDamageSides, kCopDamageFloor);
    if (m == kCopsHitOnRun) {
        copHits(d);
    } else if (m != kCopsEscapeOnRun) {
        copMisses();
    } else {
        announce(QCoreApplication::translate("Chase", "You lost them!"), "Whew.wav", Status::Cleared);
        m_game.showHealth();
        m_view.closeChase();
    }
    if (m_state.Health <= 0)
        m_game.Dead();
}

// R lies above 5 % and below 20 % of Cash plus 1. A reward beyond the 32-bit
// range is held at its top, and such a reward ends the drawing: otherwise a
// Cash so large that 5 % of it is out of range would never be beaten.
qint32 PoliceChase::drawReward()
{
    qint32 reward = 0;
    do {
        const double r = m_services.Random01();
        reward = FloorToInt32(m_state.Cash * kRewardShare * r + 1);
    } while (m_state.Cash * kRewardFloorShare >= reward && reward < kMaxReward);
    return reward;
}

void PoliceChase::fight(int weapon)
{
    takeMove(Game::Move::Kind::Fight, weapon);
    reportMove(Move::Fight, weapon);
    m_services.Reseed();
    m_state.HasFought = true;
    const Weapon& w = WeaponAt(weapon);

    if (!shotHits(w, w.policeSides)) {
        announce(QCoreApplication::translate("Chase", "You missed!"), w.missSound, Status::Kept);
    } else {
        // The order of the draws matters: the shot, then the reward, then
        // how many cops the automatic weapons take down.
        const qint32 reward = drawReward();
        int killed = 1;
        QString text = QCoreApplication::translate("Chase", "You killed one!");
        if (w.copsKilledSides > 0) {
            killed = draw(w.copsKilledSides);
            text = killed >= 2 && m_copCount >= 2 ? QCoreApplication::translate("Chase", "You killed a few cops")
                                                  : QCoreApplication::translate("Chase", "You killed a cop");
        }
        announce(text, w.hitSound, Status::Kept);
        m_copCount = qint16(m_copCount - killed);

        if (m_copCount >= 1) {
            m_view.showCopCount(m_copCount);
            m_game.report({Happened::CopsLeft{m_copCount}});
        } else {
            // Only the reward of the last hit is paid; the cops do not fire back.
            m_state.Cash = m_state.Cash + reward;
            m_game.report({Happened::Reward{reward}});
            // With the 9mm the message keeps its "(s)": one shot may have
            // killed one cop or the last of several.
            //: %1 is the reward.
            const QString told = weapon == kNineMillimetre
                ? QCoreApplication::translate("Chase", "You killed the cop(s) and got %1 from them")
                //: %1 is the reward.
                : QCoreApplication::translate("Chase", "You killed the cops and got %1 from them");
            m_services.ShowMessage(told.arg(MoneyText(reward)));
            m_game.showHealth();
            m_game.showCash();
            m_view.closeChase();
            return;
        }
    }

    copsFireBack();
    if (m_state.Health <= 0)
        m_game.Dead();
}

void PoliceChase::copsFireBack()
{
    const int c = draw(kFireBackSides);
    const int d = drawDamage(kCopDamageSides, kCopDamageFloor);
    if (c == kFireBackHits)
        copHits(d);
    else
        copMisses();
}

// ---- the manager -----------------------------------------------------------------

ManagerChase::ManagerChase(Game& game, ChaseView& view)
    : Chase(game, view)
{
    m_game.report({Happened::ChaseBegins{false, 0}});
}

void ManagerChase::attack(int weapon, bool hit, int damage)
{
    if (weapon == kChainsaw) {
        if (hit)
            announce(QCoreApplication::translate("Chase", "The chainsaw got you!"), "csHit.wav", Status::Cleared,
                     damage);
        else
            announce(QCoreApplication::translate("Chase", "He tried to get you with a chainsaw and missed"),
                     "csmiss.wav", Status::Cleared);
    } else {
        if (hit)
            announce(QCoreApplication::translate("Chase", "The can hit you!"), "canhit.wav", Status::Cleared, damage);
        else
            announce(QCoreApplication::translate("Chase", "He threw a can and missed!"), "canmiss.wav",
                     Status::Cleared);
    }
}

// Every action that leaves the manager standing ends here.
void ManagerChase::endAction()
{
    if (m_state.Health <= 0) {
        m_view.closeChase();
        m_game.Dead();
    }
    // After a death and a new game this is the new game's health.
    m_game.showHealth();
}

void ManagerChase::run()
{
    takeMove(Game::Move::Kind::Run);
    reportMove(Move::Run);
    m_services.Reseed();
    const int a = draw(kManagerWeaponSides);
    const int o = draw(kManagerRunSides);
    const int d = drawDamage(kManagerDamageSides, kManagerDamageFloor);
    if (managerHitsOnRun(o)) {
        attack(a, true, d);
    } else if (managerMissesOnRun(o)) {
        attack(a, false, d);
    } else {
        announce(QCoreApplication::translate("Chase", "You lost him behind a parked car!"), "whew.wav",
                 Status::Cleared);
        m_view.closeChase();
    }
    endAction();
}

void ManagerChase::stay()
{
    takeMove(Game::Move::Kind::Stay);
    reportMove(Move::Stay);
    if (!CarriesFood(m_state)) {
        m_services.ShowMessage(
            QCoreApplication::translate("Chase", "He lets you off because he finds you have no food on you!"));
        m_game.report({Happened::LetOff{}});
        m_view.closeChase();
        return;
    }
    m_services.Reseed();
    const int a = draw(kManagerWeaponSides);
    const int o = draw(kManagerStandingSides);
    m_services.ShowMessage(QCoreApplication::translate("Chase", "You stand there but he is still attacks you!"));
    // The damage is drawn only once the player has read the message.
    const int d = drawDamage(kManagerDamageSides, kManagerDamageFloor);
    attack(a, managerHitsOnStay(o), d);
    endAction();
}

void ManagerChase::fight(int weapon)
{
    takeMove(Game::Move::Kind::Fight, weapon);
    reportMove(Move::Fight, weapon);
    m_services.Reseed();
    m_state.HasFought = true;
    const Weapon& w = WeaponAt(weapon);

    if (shotHits(w, w.managerSides)) {
        // He dies at once: no attack, no reward, no health bar touched.
        announce(QCoreApplication::translate("Chase", "You killed him!"), w.hitSound, Status::Kept);
        m_view.closeChase();
        return;
    }
    announce(QCoreApplication::translate("Chase", "You missed!"), w.missSound, Status::Kept);
    const int a = draw(kManagerWeaponSides);
    const int o = draw(kManagerStandingSides);
    const int d = drawDamage(kManagerDamageSides, kManagerDamageFloor);
    attack(a, managerHitsAfterMiss(o), d);
    endAction();
}
