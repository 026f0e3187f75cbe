// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QObject>
#include <QStringList>

class Game;
class QWidget;

// What a screen reader says when the game has done something that shows
// nowhere near the keyboard: after a trip, the day and the place ("Day 4.
// Maxi."), with the price news that came with it; a purchase or a sale, with
// the cash left; price news that came without a trip (a new game's). Each is
// said once, as the window's news (Announce), in the journal's own words.
class GameAnnouncements : public QObject {
    Q_OBJECT
public:
    // `window` is the main window: its news is said once it has the keyboard.
    GameAnnouncements(Game& game, QWidget& window);

    // What is said at the end of a trip: "Day 4. Maxi." then the news.
    static QString tripText(int day, const QString& place, const QStringList& news);

private:
    void tell(const QString& text);
    // The journal's words for what the game has just reported.
    QString lastWords() const;

    Game& m_game;
    QWidget& m_window;
    bool m_inTrip = false;
    QStringList m_news;
};
