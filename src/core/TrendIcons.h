// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QIcon>

// The market list's trend icons: price above, below or at the base price.
// Drawn once and shared, since every trip sets seventeen of them.
enum class Trend { Up = 1, Down = 2, Level = 3 };
const QIcon& TrendIcon(Trend trend);
