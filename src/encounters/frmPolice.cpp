// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "encounters/frmPolice.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <limits>

#include "core/Fonts.h"
#include "core/GameState.h"
#include "core/Numbers.h"
#include "core/frmMain.h"
#include "platform/Services.h"

namespace {

constexpr int kNineMillimetre = 1;
constexpr int kMachineGun = 3;
// A Magnum hits a cop one time in two.
constexpr int kMagnumSides = 2;
constexpr qint32 kMaxReward = std::numeric_limits<qint32>::max();

} // namespace

frmPolice::frmPolice(GameState& state, Services& services, frmMain& main)
    : ChaseWindow(state, services, main, QStringLiteral("frmPolice"), QStringLiteral("Police chase"), 36)
{
    m_lblDetails->setFont(GameFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    m_lblDetails->setText(QStringLiteral("xx cops are after you. You better run while you still can."));
    m_cmdRun = addActionButton("cmdRun", QStringLiteral("&Run"));
    addFightButton();
    m_cmdRun->setDefault(true);
    connect(m_cmdRun, &QPushButton::clicked, this, &frmPolice::cmdRun_Click);
    connect(m_cmdFight, &QPushButton::clicked, this, &frmPolice::cmdFight_Click);

    m_services.Reseed();
    // Never a lone cop: a draw of 1 is thrown away.
    do
        CopCount = qint16(draw(10));
    while (CopCount < 2);
    showCopCount();
    fillWeapons();
}

void frmPolice::showCopCount()
{
    m_lblDetails->setText(QString::number(CopCount)
                          + QStringLiteral(" cop(s) are after you. You better run while you still can."));
}

void frmPolice::cmdRun_Click()
{
    m_services.Reseed();
    const int m = draw(4);
    const int d = drawDamage(20, 12);
    if (m == 1) {
        announce(QStringLiteral("One cop took a shot and got you!"), QStringLiteral("cophit.wav"), Status::Cleared, d);
    } else if (m == 2 || m == 3) {
        announce(QStringLiteral("One cop fired and just missed"), QStringLiteral("copmiss.wav"), Status::Cleared);
    } else {
        announce(QStringLiteral("You lost them!"), QStringLiteral("Whew.wav"), Status::Cleared);
        showHealthOnMain();
        done(QDialog::Accepted);
    }
    if (m_state.Health <= 0) {
        m_main.Dead();
        return;
    }
    if (isOpen()) {
        showHealth();
        m_cmdRun->setDefault(true);
    }
}

// R lies above 5 % and below 20 % of Cash plus 1. A reward beyond the 32-bit
// range is held at its top, and such a reward ends the drawing: otherwise a
// Cash so large that 5 % of it is out of range would never be beaten.
qint32 frmPolice::drawReward()
{
    qint32 reward = 0;
    do {
        const double r = m_services.Random01();
        reward = FloorToInt32(m_state.Cash * 0.2 * r + 1);
    } while (m_state.Cash * 0.05 >= reward && reward < kMaxReward);
    return reward;
}

void frmPolice::cmdFight_Click()
{
    const int w = selectedWeapon();
    if (w == 0)
        return;
    m_services.Reseed();
    m_state.HasFought = true;

    if (!shotHits(w, kMagnumSides)) {
        announce(QStringLiteral("You missed!"), missSound(w), Status::Kept);
    } else {
        // The order of the draws matters: the shot, then the reward, then
        // how many cops the automatic weapons take down.
        const qint32 reward = drawReward();
        int killed = 1;
        QString text = QStringLiteral("You killed one!");
        if (w >= kMachineGun) {
            killed = w == kMachineGun ? draw(3) : draw(5);
            text = killed >= 2 && CopCount >= 2 ? QStringLiteral("You killed a few cops")
                                                : QStringLiteral("You killed a cop");
        }
        announce(text, hitSound(w), Status::Kept);
        CopCount = qint16(CopCount - killed);

        if (CopCount >= 1) {
            showCopCount();
        } else {
            // Only the reward of the last hit is paid; the cops do not fire back.
            m_state.Cash = m_state.Cash + reward;
            const QString opening = w == kNineMillimetre ? QStringLiteral("You killed the cop(s) and got ")
                                                         : QStringLiteral("You killed the cops and got ");
            m_services.ShowMessage(opening + MoneyText(reward) + QStringLiteral(" from them"));
            showHealthOnMain();
            m_main.ShowCash();
            done(QDialog::Accepted);
            return;
        }
    }

    copsFireBack();
    if (m_state.Health <= 0) {
        m_main.Dead();
        return;
    }
    showHealth();
    m_cmdFight->setDefault(true);
    m_lstWeapons->setFocus();
}

void frmPolice::copsFireBack()
{
    const int c = draw(3);
    const int d = drawDamage(20, 12);
    if (c == 1)
        announce(QStringLiteral("One cop took a shot and got you!"), QStringLiteral("cophit.wav"), Status::Cleared, d);
    else
        announce(QStringLiteral("One cop fired and just missed"), QStringLiteral("copmiss.wav"), Status::Cleared);
}
