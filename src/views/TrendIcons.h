// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QIcon>

#include "core/modMain.h"

// The market list's trend icons: price above, below or at the base price.
// Drawn for the size and device pixel ratio they are shown at; the icons are
// made once and shared, since every trip sets seventeen of them.
const QIcon& TrendIcon(Trend trend);
// What the icon shows, in words: "above the usual price", "below the usual
// price" or "at the usual price".
QString TrendWords(Trend trend);
