// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "trade/frmSell.h"

#include "core/frmMain.h"

frmSell::frmSell(GameState& state, Services& services, frmMain& main)
    : QDialog(&main)
    , m_state(state)
    , m_services(services)
    , m_main(main)
{
    setObjectName(QStringLiteral("frmSell"));
}
