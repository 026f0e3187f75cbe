// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "encounters/frmDoctor.h"

#include "core/frmMain.h"

frmDoctor::frmDoctor(GameState& state, Services& services, frmMain& main)
    : QDialog(&main)
    , m_state(state)
    , m_services(services)
    , m_main(main)
{
    setObjectName(QStringLiteral("frmDoctor"));
}
