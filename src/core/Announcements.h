// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <QStringList>

// The short wordings said once when the game has done something: by a screen
// reader on the desktop, as a line in the terminal. They keep the words (and
// the translations) the desktop's announcements have always had.

// What is said at the end of a trip: "Day 4. Maxi." then the news.
QString TripAnnouncement(int day, const QString& place, const QStringList& news);

// What is said after a purchase or a sale: the journal's words, then the cash
// left ("Bought 10 Apricots at 95 each: 950. Cash 12,450.").
QString TradeAnnouncement(const QString& words, double cash);
