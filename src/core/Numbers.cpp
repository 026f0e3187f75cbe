// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "core/Numbers.h"

#include <QLocale>
#include <cfenv>
#include <charconv>

double RoundHalfEven(double value)
{
    // nearbyint honours the current rounding mode, which is to-nearest-even
    // unless somebody changed it; make that explicit rather than assumed.
    const int previous = std::fegetround();
    if (previous != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (previous != FE_TONEAREST)
        std::fesetround(previous);
    return r;
}

qint32 FloorToInt32(double value)
{
    const double f = std::floor(value);
    if (std::isnan(f))
        return 0;
    if (f <= static_cast<double>(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    if (f >= static_cast<double>(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return static_cast<qint32>(f);
}

static QString groupSeparator()
{
    const QLocale locale;
    // The C locale has no grouping of its own; a comma is what players expect.
    if (locale.language() == QLocale::C || locale.groupSeparator().isEmpty()
        || locale.numberOptions().testFlag(QLocale::OmitGroupSeparator))
        return QStringLiteral(",");
    return locale.groupSeparator();
}

QString MoneyText(double amount)
{
    if (!std::isfinite(amount))
        return QStringLiteral("0");
    const double whole = std::round(amount); // halves away from zero
    if (whole == 0)
        return QStringLiteral("0");
    const QString digits = QString::number(std::fabs(whole), 'f', 0);
    const QString sep = groupSeparator();
    QString out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += sep;
        out += digits.at(i);
    }
    return whole < 0 ? QLatin1Char('-') + out : out;
}

QString PlainNumber(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

std::optional<double> ReadNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    auto isDigit = [&](qsizetype at) { return at < n && t.at(at) >= QLatin1Char('0') && t.at(at) <= QLatin1Char('9'); };
    if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (isDigit(i)) {
        ++i;
        ++digits;
    }
    if (i < n && t.at(i) == QLatin1Char('.')) {
        ++i;
        while (isDigit(i)) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (t.at(i) == QLatin1Char('e') || t.at(i) == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
            ++i;
        if (!isDigit(i))
            return std::nullopt;
        while (isDigit(i))
            ++i;
    }
    if (i != n)
        return std::nullopt;
    // The text is pure ASCII by now; from_chars reads it the same whatever the
    // user's locale says a decimal point is, and reports overflow ("1e400").
    QByteArray ascii = t.toLatin1();
    if (ascii.startsWith('+'))
        ascii.remove(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), value);
    if (error != std::errc() || end != ascii.constData() + ascii.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> ReadWholeNumber(const QString& text)
{
    const auto value = ReadNumber(text);
    if (!value || std::floor(*value) != *value)
        return std::nullopt;
    return value;
}
