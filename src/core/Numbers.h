// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <QtGlobal>
#include <cmath>
#include <limits>
#include <optional>

// Rounds to the nearest whole number, halves to even (122.5 -> 122, 123.5 -> 124).
// Every fractional value stored into a whole-number variable goes through this.
double RoundHalfEven(double value);

// Rounds half to even and stores into a whole-number type, held at the type's
// limits instead of wrapping (a wrapped count or debt would corrupt the game).
template <typename Int> Int ToWhole(double value)
{
    const double r = RoundHalfEven(value);
    if (std::isnan(r))
        return 0;
    if (r <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    if (r >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(r);
}

// floor() into a 32-bit integer, held at the 32-bit limits.
qint32 FloorToInt32(double value);

// Money as the player sees it: whole units, halves away from zero, digits
// grouped in threes. Zero, and any amount that rounds to zero, reads "0".
QString MoneyText(double amount);

// A plain decimal number without grouping, up to 15 significant digits and no
// trailing zeros (1234.56 * 0.9 -> "1111.104", 2000 -> "2000").
QString PlainNumber(double value);

// Reads what a player typed as a number: an optional sign, digits with at most
// one decimal point, an optional exponent, spaces around it. Empty text,
// letters, "inf", "nan", hexadecimal and anything not finite are not numbers.
std::optional<double> ReadNumber(const QString& text);

// A number that is also whole (quantities: "2.5" pasted into a box is refused).
std::optional<double> ReadWholeNumber(const QString& text);
