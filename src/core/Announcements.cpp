// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "core/Announcements.h"

#include <QCoreApplication>

#include "core/Numbers.h"

QString TripAnnouncement(int day, const QString& place, const QStringList& news)
{
    //: Said by a screen reader at the end of a trip: %1 is the day, %2 the supermarket.
    QString text = QCoreApplication::translate("GameAnnouncements", "Day %1. %2.").arg(day).arg(place);
    for (const QString& item : news)
        text += QLatin1Char(' ') + item + QLatin1Char('.');
    return text;
}

QString TradeAnnouncement(const QString& words, double cash)
{
    //: Said by a screen reader after a purchase or a sale ("Bought 10 Apricots at 95 each: 950."), then the
    //: cash left.
    return QCoreApplication::translate("GameAnnouncements", "%1. Cash %2.").arg(words, MoneyText(cash));
}
