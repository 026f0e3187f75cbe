// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "encounters/frmManager.h"

#include <QLabel>
#include <QPushButton>

#include "core/Game.h"

// Turns three buttons into chase moves and refreshes the window after each one. A move can end the
// chase and close the window before chaseMove returns, so afterAction follows every move and
// checks for that first. The Fight button must be added before its signal is connected and before
// fillWeapons, which may disable it.
frmManager::frmManager(Game& game, QWidget* parent)
    : ChaseWindow(game, parent, "frmManager", tr("The Manager"), 48)
{
    m_lblDetails->setText(tr("The manager is chasing you from the supermarket. It is illegal to trade "
                             "food items to food departments without a license of some kind"));
    m_cmdRun = addActionButton("cmdRun", tr("&Run"));
    m_cmdStay = addActionButton("cmdStay", tr("&Stay"));
    addFightButton();
    connect(m_cmdRun, &QPushButton::clicked, this, [this] {
        m_game.chaseMove(Game::ChaseMove::Run);
        afterAction(m_cmdRun);
    });
    connect(m_cmdStay, &QPushButton::clicked, this, [this] {
        m_game.chaseMove(Game::ChaseMove::Stay);
        afterAction(m_cmdStay);
    });
    connect(m_cmdFight, &QPushButton::clicked, this, [this] {
        const int weapon = selectedWeapon();
        // No row selected means no move: the manager gets no turn and the default button stays as
        // it was.
        if (weapon == 0)
            return;
        m_game.chaseMove(Game::ChaseMove::Fight, weapon);
        afterAction(m_cmdFight);
    });

    fillWeapons();
    // The way out a player reaches for first, not the weapon list.
    m_cmdRun->setFocus();
}

void frmManager::afterAction(QPushButton* pressed)
{
    if (chaseOpen()) {
        showHealth();
        pressed->setDefault(true);
    }
}
