// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QtGlobal>
#include <optional>
#include <random>

// The game's random numbers, as every platform draws them. Unkeyed, each
// reseed starts a sequence nobody can foresee; while a key is set, each
// reseed starts the sequence of the key and the number of reseeds since the
// key was set, the same on every machine and in every run: a game kept, a
// challenge, and a record played again draw the same numbers.
class Draws {
public:
    // 0 <= r < 1.
    double next();
    void reseed();
    void seedFrom(std::optional<quint64> key);
    // A key nobody can foresee.
    static quint64 newKey();

private:
    std::mt19937_64 m_generator;
    quint64 m_reseeds = 0;
    std::optional<quint64> m_key;
    quint64 m_keyedReseeds = 0;
};
