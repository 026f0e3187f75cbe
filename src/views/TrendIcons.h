// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QIcon>

#include "core/modMain.h"

// The market list's trend icons: price above, below or at the base price.
// Drawn once and shared, since every trip sets seventeen of them.
const QIcon& TrendIcon(Trend trend);
