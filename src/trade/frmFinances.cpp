// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "trade/frmFinances.h"

#include "core/frmMain.h"

frmFinances::frmFinances(GameState& state, Services& services, frmMain& main)
    : QDialog(&main)
    , m_state(state)
    , m_services(services)
    , m_main(main)
{
    setObjectName(QStringLiteral("frmFinances"));
}
