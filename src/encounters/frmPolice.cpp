// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "encounters/frmPolice.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "controls/Fonts.h"
#include "core/Chase.h"
#include "core/Game.h"

// Runs the police chase with two moves, Run and Fight. Each handler sends its move, then touches
// the widgets only if the chase is still open, since the move may have closed the window.
frmPolice::frmPolice(Game& game, QWidget* parent)
    : ChaseWindow(game, parent, "frmPolice", tr("Police chase"), 36)
{
    m_lblDetails->setFont(GameFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    m_cmdRun = addActionButton("cmdRun", tr("&Run"));
    addFightButton();
    m_cmdRun->setDefault(true);
    connect(m_cmdRun, &QPushButton::clicked, this, &frmPolice::cmdRun_Click);
    connect(m_cmdFight, &QPushButton::clicked, this, &frmPolice::cmdFight_Click);

    // copsChanged reports only changes, so the opening count is read from the chase itself; with
    // no chase the details line stays empty.
    if (const Chase* chase = game.chase())
        showCopCount(chase->copCount());
    fillWeapons();
    // The way out a player reaches for first, not the weapon list.
    m_cmdRun->setFocus();
}

void frmPolice::cmdRun_Click()
{
    m_game.chaseMove(Game::ChaseMove::Run);
    if (chaseOpen()) {
        showHealth();
        m_cmdRun->setDefault(true);
    }
}

void frmPolice::cmdFight_Click()
{
    const int weapon = selectedWeapon();
    if (weapon == 0)
        return;
    m_game.chaseMove(Game::ChaseMove::Fight, weapon);
    if (chaseOpen()) {
        showHealth();
        m_cmdFight->setDefault(true);
        // Back to the list, so the arrow keys can pick another weapon while Fight remains the
        // default button.
        m_lstWeapons->setFocus();
    }
}
