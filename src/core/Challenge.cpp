// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "core/Challenge.h"

#include <QCoreApplication>
#include <QDateTime>

#include "core/Numbers.h"

namespace {

// 32 characters, none mistaken for another when read or heard: no 0 or O,
// no 1 or I.
constexpr char kAlphabet[] = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr int kBase = 32;
constexpr int kDataCharacters = 7;
// Each character carries 5 bits, so numbers run from 0 to 2^35 - 1, that is 34,359,738,367.
constexpr quint64 kNumbers = quint64(1) << (5 * kDataCharacters);

// A character's value is its position in kAlphabet: '2' gives 0, 'A' gives 8, 'Z' gives 31. Lower
// case is not found and gives -1, so parse() raises the case first.
int valueOf(QChar c)
{
    for (int v = 0; v < kBase; ++v)
        if (c == QLatin1Char(kAlphabet[v]))
            return v;
    return -1;
}

// Luhn's check over base 32: it catches every single mistyped character and
// every swap of two neighbours.
int checkValue(const int (&values)[kDataCharacters])
{
    int sum = 0;
    bool doubled = true;
    for (int i = kDataCharacters - 1; i >= 0; --i) {
        int v = values[i];
        if (doubled) {
            v *= 2;
            // Adding the two base-32 digits of the doubled value brings it back below 32: 20
            // doubles to 40, whose digits are 1 and 8, so it counts as 9.
            v = v / kBase + v % kBase;
        }
        sum += v;
        doubled = !doubled;
    }
    // The check value lifts the sum to a multiple of 32: a sum of 45 leaves 13 and gives 19. The
    // outer remainder turns 32 into 0 when the sum is already a multiple, so the result stays an
    // index into the alphabet.
    return (kBase - sum % kBase) % kBase;
}

// Each step can be undone, so different inputs give different outputs. Changing a constant or a
// shift would give the same day another code and the same code another game.
quint64 mixed(quint64 h)
{
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}

// Kept apart from every other use of the same numbers.
constexpr quint64 kDaySalt = 0x6D61726C6F776963ull;
constexpr quint64 kKeySalt = 0x6368616C6C656E67ull;

} // namespace

std::optional<ChallengeCode> ChallengeCode::parse(const QString& text, Problem* problem)
{
    auto refuse = [problem](Problem p) {
        if (problem)
            *problem = p;
        return std::nullopt;
    };
    QString plain;
    for (const QChar c : text) {
        if (c.isSpace() || c == QLatin1Char('-'))
            continue;
        plain.append(c.toUpper());
        // Stopping at the ninth kept character spares copying the rest of a long text.
        if (plain.size() > kDataCharacters + 1)
            return refuse(Problem::Length);
    }
    if (plain.size() != kDataCharacters + 1)
        return refuse(Problem::Length);
    int values[kDataCharacters] = {};
    quint64 number = 0;
    for (int i = 0; i < kDataCharacters; ++i) {
        values[i] = valueOf(plain.at(i));
        if (values[i] < 0)
            return refuse(Problem::Character);
        number = number * kBase + quint64(values[i]);
    }
    const int check = valueOf(plain.at(kDataCharacters));
    if (check < 0)
        return refuse(Problem::Character);
    if (check != checkValue(values))
        return refuse(Problem::Check);
    // Seven values below 32 fit in 35 bits, so the number needs no reduction here. On success
    // *problem is left as it was.
    return ChallengeCode(number);
}

QString ChallengeCode::explain(Problem problem)
{
    switch (problem) {
    case Problem::Length:
        return QCoreApplication::translate("ChallengeCode",
                                           "A challenge code has eight characters, such as 7KQM-4XPD.");
    case Problem::Character:
        return QCoreApplication::translate("ChallengeCode",
                                           "A challenge code has no 0, O, 1 or I, and only letters and digits.");
    case Problem::Check:
        return QCoreApplication::translate("ChallengeCode",
                                           "This code is mistyped: one character is wrong, or two are swapped.");
    }
    return QString();
}

ChallengeCode ChallengeCode::ofDay(const QDate& utcDay)
{
    return fromNumber(mixed(quint64(utcDay.toJulianDay()) ^ kDaySalt));
}

ChallengeCode ChallengeCode::today()
{
    return ofDay(QDateTime::currentDateTimeUtc().date());
}

ChallengeCode ChallengeCode::fromNumber(quint64 number)
{
    // This keeps the low 35 bits, so numbers that differ only above them share a code.
    return ChallengeCode(number % kNumbers);
}

QString ChallengeCode::text() const
{
    int values[kDataCharacters] = {};
    quint64 n = m_number;
    // Remainders come out last character first, the reverse of how parse() builds the number.
    // Leading zeros are kept as '2': number 1 reads 2222-223Y, where Y stands for the check value
    // 30.
    for (int i = kDataCharacters - 1; i >= 0; --i) {
        values[i] = int(n % kBase);
        n /= kBase;
    }
    QString text;
    for (int i = 0; i < kDataCharacters; ++i) {
        if (i == 4)
            text.append(QLatin1Char('-'));
        text.append(QLatin1Char(kAlphabet[values[i]]));
    }
    text.append(QLatin1Char(kAlphabet[checkValue(values)]));
    return text;
}

quint64 ChallengeCode::key() const
{
    return mixed(mixed(m_number ^ kKeySalt) + kKeySalt);
}

QString ChallengeRecord::resultLine() const
{
    // A record that has no end yet reads as a score of 0 after 0 days.
    const End e = end.value_or(End{});
    const QString line = e.days == 1
        ? QCoreApplication::translate("ChallengeRecord", "Marlowick challenge %1 · %2 · 1 day")
        : QCoreApplication::translate("ChallengeRecord", "Marlowick challenge %1 · %2 · %3 days");
    return line.arg(code.text(), MoneyText(e.score), QString::number(e.days));
}
