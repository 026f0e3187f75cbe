// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "core/Chase.h"

#include <QCoreApplication>
#include <limits>

#include "core/Catalogue.h"
#include "core/Numbers.h"
#include "core/Truck.h"
#include "core/modMain.h"
#include "platform/Services.h"

namespace {

using Words = Chase::Words;
using Move = Happened::ChaseMove::Move;

constexpr qint32 kMaxReward = std::numeric_limits<qint32>::max();

} // namespace

Chase::Chase(GameState& state, Services& services, Chaser chaser)
    : m_state(state)
    , m_services(services)
    , m_chaser(chaser)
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
    return InSet(weapon.hits, draw(sides));
}

void Chase::takeMove(GameMove::Kind kind, int weapon)
{
    Q_EMIT playerMoved({kind, weapon, std::nullopt});
}

void Chase::announce(const QString& text, const char* soundFile, Words after, int damage)
{
    Q_EMIT turnTaken(text, QString::fromLatin1(soundFile), after == Words::Cleared);
    if (damage != 0)
        m_state.Health = qint16(m_state.Health - damage);
    Q_EMIT chaseReported({Happened::Shot{text, damage, m_state.Health}});
}

void Chase::reportMove(Happened::ChaseMove::Move move, int weapon)
{
    Q_EMIT chaseReported({Happened::ChaseMove{move, weapon}});
}

void Chase::end()
{
    Q_EMIT ended();
}

// ---- the police ----------------------------------------------------------------

PoliceChase::PoliceChase(GameState& state, Services& services)
    : Chase(state, services, Chaser::Police)
{}

void PoliceChase::begin()
{
    m_services.Reseed();
    do
        m_copCount = qint16(draw(kPolice.maxCops));
    while (m_copCount < kPolice.minCops);
    Q_EMIT chaseReported({Happened::ChaseBegins{true, m_copCount}});
}

void PoliceChase::copHits(int damage)
{
    announce(QCoreApplication::translate("Chase", "One cop took a shot and got you!"), "cophit.wav", Words::Cleared,
             damage);
}

void PoliceChase::copMisses()
{
    announce(QCoreApplication::translate("Chase", "One cop fired and just missed"), "copmiss.wav", Words::Cleared);
}

void PoliceChase::run()
{
    takeMove(GameMove::Kind::Run);
    reportMove(Move::Run);
    m_services.Reseed();
    const int m = draw(kPolice.runSides);
    const int d = drawDamage(kPolice.damageSides, kPolice.damageFloor);
    if (InSet(kPolice.hitOnRun, m)) {
        copHits(d);
    } else if (!InSet(kPolice.escapeOnRun, m)) {
        copMisses();
    } else {
        announce(QCoreApplication::translate("Chase", "You lost them!"), "Whew.wav", Words::Cleared);
        Q_EMIT healthHit();
        end();
    }
    if (m_state.Health <= 0)
        Q_EMIT killedThePlayer();
}

// The reward lies above a share of Cash and below a larger share of it plus
// 1. A reward beyond the 32-bit range is held at its top, and such a reward
// ends the drawing: otherwise a Cash so large that the lower share of it is
// out of range would never be beaten.
qint32 PoliceChase::drawReward()
{
    qint32 reward = 0;
    do {
        const double r = m_services.Random01();
        reward = FloorToInt32(m_state.Cash * kPolice.rewardShare * r + 1);
    } while (m_state.Cash * kPolice.rewardFloorShare >= reward && reward < kMaxReward);
    return reward;
}

void PoliceChase::fight(int weapon)
{
    takeMove(GameMove::Kind::Fight, weapon);
    reportMove(Move::Fight, weapon);
    m_services.Reseed();
    m_state.HasFought = true;
    const Weapon& w = WeaponAt(weapon);

    if (!shotHits(w, w.policeSides)) {
        announce(QCoreApplication::translate("Chase", "You missed!"), w.missSound, Words::Kept);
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
        announce(text, w.hitSound, Words::Kept);
        m_copCount = qint16(m_copCount - killed);

        if (m_copCount >= 1) {
            Q_EMIT copsDown(m_copCount);
            Q_EMIT chaseReported({Happened::CopsLeft{m_copCount}});
        } else {
            // Only the reward of the last hit is paid; the cops do not fire back.
            m_state.Cash = m_state.Cash + reward;
            Q_EMIT chaseReported({Happened::Reward{reward}});
            // With the 9mm the message keeps its "(s)": one shot may have
            // killed one cop or the last of several.
            //: %1 is the reward.
            const QString told = weapon == kNineMillimetre
                ? QCoreApplication::translate("Chase", "You killed the cop(s) and got %1 from them")
                //: %1 is the reward.
                : QCoreApplication::translate("Chase", "You killed the cops and got %1 from them");
            m_services.ShowMessage(told.arg(MoneyText(reward)));
            Q_EMIT healthHit();
            Q_EMIT rewardPaid();
            end();
            return;
        }
    }

    copsFireBack();
    if (m_state.Health <= 0)
        Q_EMIT killedThePlayer();
}

void PoliceChase::copsFireBack()
{
    const int c = draw(kPolice.fireBackSides);
    const int d = drawDamage(kPolice.damageSides, kPolice.damageFloor);
    if (InSet(kPolice.fireBackHits, c))
        copHits(d);
    else
        copMisses();
}

// ---- the manager -----------------------------------------------------------------

ManagerChase::ManagerChase(GameState& state, Services& services)
    : Chase(state, services, Chaser::Manager)
{}

void ManagerChase::begin()
{
    Q_EMIT chaseReported({Happened::ChaseBegins{false, 0}});
}

void ManagerChase::attack(int weapon, bool hit, int damage)
{
    if (weapon == kManager.chainsaw) {
        if (hit)
            announce(QCoreApplication::translate("Chase", "The chainsaw got you!"), "csHit.wav", Words::Cleared,
                     damage);
        else
            announce(QCoreApplication::translate("Chase", "He tried to get you with a chainsaw and missed"),
                     "csmiss.wav", Words::Cleared);
    } else {
        if (hit)
            announce(QCoreApplication::translate("Chase", "The can hit you!"), "canhit.wav", Words::Cleared, damage);
        else
            announce(QCoreApplication::translate("Chase", "He threw a can and missed!"), "canmiss.wav", Words::Cleared);
    }
}

// Every action that leaves the manager standing ends here.
void ManagerChase::endAction()
{
    if (m_state.Health <= 0) {
        end();
        Q_EMIT killedThePlayer();
    }
    // After a death and a new game this is the new game's health.
    Q_EMIT healthHit();
}

void ManagerChase::run()
{
    takeMove(GameMove::Kind::Run);
    reportMove(Move::Run);
    m_services.Reseed();
    const int a = draw(kManager.weaponSides);
    const int o = draw(kManager.runSides);
    const int d = drawDamage(kManager.damageSides, kManager.damageFloor);
    if (InSet(kManager.hitsOnRun, o)) {
        attack(a, true, d);
    } else if (InSet(kManager.missesOnRun, o)) {
        attack(a, false, d);
    } else {
        announce(QCoreApplication::translate("Chase", "You lost him behind a parked car!"), "whew.wav", Words::Cleared);
        end();
    }
    endAction();
}

void ManagerChase::stay()
{
    takeMove(GameMove::Kind::Stay);
    reportMove(Move::Stay);
    if (!CarriesFood(m_state)) {
        m_services.ShowMessage(
            QCoreApplication::translate("Chase", "He lets you off because he finds you have no food on you!"));
        Q_EMIT chaseReported({Happened::LetOff{}});
        end();
        return;
    }
    m_services.Reseed();
    const int a = draw(kManager.weaponSides);
    const int o = draw(kManager.standingSides);
    m_services.ShowMessage(QCoreApplication::translate("Chase", "You stand there but he is still attacks you!"));
    // The damage is drawn only once the player has read the message.
    const int d = drawDamage(kManager.damageSides, kManager.damageFloor);
    attack(a, InSet(kManager.hitsOnStay, o), d);
    endAction();
}

void ManagerChase::fight(int weapon)
{
    takeMove(GameMove::Kind::Fight, weapon);
    reportMove(Move::Fight, weapon);
    m_services.Reseed();
    m_state.HasFought = true;
    const Weapon& w = WeaponAt(weapon);

    if (shotHits(w, w.managerSides)) {
        // He dies at once: no attack, no reward, no health bar touched.
        announce(QCoreApplication::translate("Chase", "You killed him!"), w.hitSound, Words::Kept);
        end();
        return;
    }
    announce(QCoreApplication::translate("Chase", "You missed!"), w.missSound, Words::Kept);
    const int a = draw(kManager.weaponSides);
    const int o = draw(kManager.standingSides);
    const int d = drawDamage(kManager.damageSides, kManager.damageFloor);
    attack(a, InSet(kManager.hitsAfterMiss, o), d);
    endAction();
}
