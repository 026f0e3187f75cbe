// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "encounters/frmManager.h"

#include <QLabel>
#include <QPushButton>

#include "core/GameState.h"
#include "core/frmMain.h"
#include "platform/Services.h"

namespace {

constexpr int kChainsaw = 1;
// A Magnum kills the manager one time in three.
constexpr int kMagnumSides = 3;

} // namespace

frmManager::frmManager(GameState& state, Services& services, frmMain& main)
    : ChaseWindow(state, services, main, QStringLiteral("frmManager"), QStringLiteral("The Manager"), 48)
{
    m_lblDetails->setText(QStringLiteral("The manager is chasing you from the supermarket. It is illegal to trade "
                                         "food items to food departments without a license of some kind"));
    m_cmdRun = addActionButton("cmdRun", QStringLiteral("&Run"));
    m_cmdStay = addActionButton("cmdStay", QStringLiteral("&Stay"));
    addFightButton();
    connect(m_cmdRun, &QPushButton::clicked, this, &frmManager::cmdRun_Click);
    connect(m_cmdStay, &QPushButton::clicked, this, &frmManager::cmdStay_Click);
    connect(m_cmdFight, &QPushButton::clicked, this, &frmManager::cmdFight_Click);

    fillWeapons();
}

void frmManager::announceAttack(int weapon, bool hit, int damage)
{
    if (weapon == kChainsaw) {
        if (hit)
            announce(QStringLiteral("The chainsaw got you!"), QStringLiteral("csHit.wav"), Status::Cleared, damage);
        else
            announce(QStringLiteral("He tried to get you with a chainsaw and missed"), QStringLiteral("csmiss.wav"),
                     Status::Cleared);
    } else {
        if (hit)
            announce(QStringLiteral("The can hit you!"), QStringLiteral("canhit.wav"), Status::Cleared, damage);
        else
            announce(QStringLiteral("He threw a can and missed!"), QStringLiteral("canmiss.wav"), Status::Cleared);
    }
}

// Every action that leaves the manager standing ends here.
void frmManager::endAction(QPushButton* pressed)
{
    if (m_state.Health <= 0) {
        done(QDialog::Rejected);
        m_main.Dead();
    }
    // After a death and a new game this is the new game's health.
    showHealthOnMain();
    if (isOpen()) {
        showHealth();
        pressed->setDefault(true);
    }
}

bool frmManager::carriesFood() const
{
    for (int i = 1; i <= kFoodCount; ++i)
        if (m_state.FoodQty[i] > 0)
            return true;
    return false;
}

void frmManager::cmdRun_Click()
{
    m_services.Reseed();
    const int a = draw(2);
    const int o = draw(7);
    const int d = drawDamage(15, 7);
    if (o == 3 || o == 4) {
        announceAttack(a, true, d);
    } else if (o == 1 || o == 5 || o == 6) {
        announceAttack(a, false, d);
    } else {
        announce(QStringLiteral("You lost him behind a parked car!"), QStringLiteral("whew.wav"), Status::Cleared);
        done(QDialog::Accepted);
    }
    endAction(m_cmdRun);
}

void frmManager::cmdStay_Click()
{
    if (!carriesFood()) {
        m_services.ShowMessage(QStringLiteral("He lets you off because he finds you have no food on you!"));
        done(QDialog::Accepted);
        return;
    }
    m_services.Reseed();
    const int a = draw(2);
    const int o = draw(5);
    m_services.ShowMessage(QStringLiteral("You stand there but he is still attacks you!"));
    // The damage is drawn only once the player has read the message.
    const int d = drawDamage(15, 7);
    announceAttack(a, o == 3 || o == 4, d);
    endAction(m_cmdStay);
}

void frmManager::cmdFight_Click()
{
    const int w = selectedWeapon();
    if (w == 0)
        return;
    m_services.Reseed();
    m_state.HasFought = true;

    if (shotHits(w, kMagnumSides)) {
        // He dies at once: no attack, no reward, no health bar touched.
        announce(QStringLiteral("You killed him!"), hitSound(w), Status::Kept);
        done(QDialog::Accepted);
        return;
    }
    announce(QStringLiteral("You missed!"), missSound(w), Status::Kept);
    const int a = draw(2);
    const int o = draw(5);
    const int d = drawDamage(15, 7);
    announceAttack(a, o == 2 || o == 4, d);
    endAction(m_cmdFight);
}
