// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "views/frmHistory.h"

#include "core/frmMain.h"

frmHistory::frmHistory(GameState& state, frmMain& main)
    : QDialog(&main)
    , m_state(state)
    , m_main(main)
{
    setObjectName(QStringLiteral("frmHistory"));
}

void frmHistory::Start()
{
}
