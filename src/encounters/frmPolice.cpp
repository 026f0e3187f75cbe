// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "encounters/frmPolice.h"

#include "core/frmMain.h"

frmPolice::frmPolice(GameState& state, Services& services, frmMain& main)
    : QDialog(&main)
    , m_state(state)
    , m_services(services)
    , m_main(main)
{
    setObjectName(QStringLiteral("frmPolice"));
}
