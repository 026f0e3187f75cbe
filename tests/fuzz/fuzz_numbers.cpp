// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// Feeds arbitrary text to the number reader behind every entry box.
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto number = ReadNumber(text);
    if (number && !std::isfinite(*number))
        std::abort();
    if (const auto whole = ReadWholeNumber(text); whole && std::floor(*whole) != *whole)
        std::abort();
    if (number) {
        // Whatever was read must survive the game's own conversions.
        (void)ToWhole<qint16>(*number);
        (void)ToWhole<qint32>(*number);
        (void)FloorToInt32(*number);
        (void)MoneyText(*number);
        (void)PlainNumber(*number);
    }
    return 0;
}
