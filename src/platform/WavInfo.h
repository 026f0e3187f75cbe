// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <optional>

// The playing time of a WAV file in milliseconds, read from its header: the
// byte rate of the "fmt " chunk and the size of the "data" chunk. Nothing for
// a file that is missing or not a readable WAV.
std::optional<qint64> WavDurationMs(const QString& path);
