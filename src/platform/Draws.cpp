// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "platform/Draws.h"

#include <chrono>

double Draws::next()
{
    // The top 53 bits as a fraction: exactly uniform on [0, 1), never 1.
    return double(m_generator() >> 11) * 0x1.0p-53;
}

void Draws::reseed()
{
    if (m_key) {
        // The same key and count give the same sequence, in any run.
        const quint64 n = m_keyedReseeds++;
        std::seed_seq seed{quint32(*m_key), quint32(*m_key >> 32), quint32(n), quint32(n >> 32)};
        m_generator.seed(seed);
        return;
    }
    // The clock alone can repeat within one tick; the device and a counter
    // make every reseed a new sequence.
    std::random_device device;
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed{quint32(ticks), quint32(quint64(ticks) >> 32), device(),
                       device(),       quint32(++m_reseeds),          quint32(m_reseeds >> 32)};
    m_generator.seed(seed);
}

void Draws::seedFrom(std::optional<quint64> key)
{
    m_key = key;
    m_keyedReseeds = 0;
}

quint64 Draws::newKey()
{
    std::random_device device;
    const auto ticks = quint64(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seed{device(), device(), device(), device(), quint32(ticks), quint32(ticks >> 32)};
    std::mt19937_64 mixer(seed);
    return mixer();
}
