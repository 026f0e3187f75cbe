// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QFont>

// The windows are laid out for classic desktop fonts. Each is mapped once, as
// the application object starts, to a metric-compatible free face; left to
// fontconfig, some resolve to faces of a different width or style.

// A font by its classic name and size in points, e.g. GameFont("Tahoma", 12, true).
QFont GameFont(const QString& family, double pointSize, bool bold = false, bool italic = false);
