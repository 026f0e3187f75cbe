// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <cmath>
#include <limits>
#include <optional>

#include "core/Catalogue.h"

// What the saved game's format and its journal's codec share: the names of
// the supermarkets in the file, and a strict reader of a JSON document.
namespace SavedGameJson {

// The file's name for a supermarket is its caption without '&', so a caption "&Maxi" would give
// "Maxi". Changing a caption otherwise changes the format: storeNamed() no longer finds the old
// name.
inline QString storeName(Store store)
{
    return QString::fromLatin1(SupermarketAt(store).caption).remove(QLatin1Char('&'));
}

// Compares with what storeName() writes, so the two cannot drift apart. The match is exact,
// capitals included.
inline std::optional<Store> storeNamed(const QString& name)
{
    for (int s = 0; s < kStoreCount; ++s)
        if (storeName(Store(s)) == name)
            return Store(s);
    return std::nullopt;
}

// Reads a document strictly. The first problem is kept; after it every read
// gives a harmless value, so that the reading code needs no checks of its own.
class Reader {
public:
    // Empty as long as all went well. Fallback values look like real ones, so callers must test
    // this before they use what was read.
    QString problem;

    void fail(const QString& why)
    {
        if (problem.isEmpty())
            problem = why;
    }

    // A missing key gives a null value, which the type tests then refuse as well; the message kept
    // is still the one about the missing key.
    QJsonValue field(const QJsonObject& object, const char* key)
    {
        const auto it = object.constFind(QLatin1String(key));
        if (it == object.constEnd()) {
            fail(QStringLiteral("no \"%1\"").arg(QLatin1String(key)));
            return QJsonValue();
        }
        return *it;
    }

    double number(const QJsonValue& value, const char* what)
    {
        if (!value.isDouble()) {
            fail(QStringLiteral("\"%1\" is not a number").arg(QLatin1String(what)));
            return 0;
        }
        return value.toDouble();
    }

    qint64 whole(const QJsonValue& value, const char* what, qint64 lowest, qint64 highest)
    {
        const double d = number(value, what);
        // The floor test refuses 1.5, the bounds what the target type cannot hold: for a qint16,
        // 32767 passes and 32768 does not.
        if (d != std::floor(d) || d < double(lowest) || d > double(highest)) {
            fail(QStringLiteral("\"%1\" is not a whole number from %2 to %3")
                     .arg(QLatin1String(what))
                     .arg(lowest)
                     .arg(highest));
            // The lowest value, not 0, because 0 may lie outside the range asked for, as with days
            // counted from 1.
            return lowest;
        }
        return qint64(d);
    }

    // The limits come from Int itself, so the cast back to Int loses nothing.
    template <typename Int> Int whole(const QJsonObject& object, const char* key)
    {
        return Int(whole(field(object, key), key, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
    }

    double number(const QJsonObject& object, const char* key) { return number(field(object, key), key); }

    bool flag(const QJsonObject& object, const char* key)
    {
        const QJsonValue value = field(object, key);
        if (!value.isBool())
            fail(QStringLiteral("\"%1\" is not true or false").arg(QLatin1String(key)));
        return value.toBool();
    }

    QString text(const QJsonValue& value, const char* what)
    {
        if (!value.isString())
            fail(QStringLiteral("\"%1\" is not a text").arg(QLatin1String(what)));
        return value.toString();
    }

    QString text(const QJsonObject& object, const char* key) { return text(field(object, key), key); }

    // A negative size takes a list of any length; otherwise the length must match exactly, so the
    // caller can index the list once it knows there is no problem.
    QJsonArray array(const QJsonValue& value, const char* what, int size = -1)
    {
        if (!value.isArray()) {
            fail(QStringLiteral("\"%1\" is not a list").arg(QLatin1String(what)));
            return QJsonArray();
        }
        const QJsonArray list = value.toArray();
        if (size >= 0 && list.size() != size) {
            fail(QStringLiteral("\"%1\" does not hold %2 entries").arg(QLatin1String(what)).arg(size));
            return QJsonArray();
        }
        return list;
    }

    QJsonObject object(const QJsonValue& value, const char* what)
    {
        if (!value.isObject())
            fail(QStringLiteral("\"%1\" is not an object").arg(QLatin1String(what)));
        return value.toObject();
    }

    Store store(const QJsonObject& object, const char* key)
    {
        const std::optional<Store> store = storeNamed(text(object, key));
        if (!store)
            fail(QStringLiteral("\"%1\" names no supermarket").arg(QLatin1String(key)));
        // The fallback is an ordinary supermarket, so only `problem` tells it from one that was
        // read.
        return store.value_or(Store::Coles);
    }

    // Sixteen digits are exactly 64 bits, so the conversion cannot overflow. The digits are tested
    // first because toULongLong() alone would also take capitals or fewer digits.
    quint64 key(const QJsonObject& object)
    {
        const QString hex = text(object, "key");
        bool ok = hex.size() == 16;
        for (const QChar c : hex)
            ok = ok
                && ((c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                    || (c >= QLatin1Char('a') && c <= QLatin1Char('f')));
        if (!ok) {
            fail(QStringLiteral("\"key\" is not 16 hexadecimal digits"));
            return 0;
        }
        return hex.toULongLong(nullptr, 16);
    }
};

} // namespace SavedGameJson
