// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "views/GameAnnouncements.h"

#include <QWidget>
#include <utility>
#include <variant>

#include "controls/Accessibility.h"
#include "core/Announcements.h"
#include "core/Catalogue.h"
#include "core/Game.h"
#include "core/Journal.h"

// Turns the game's signals into spoken news. moveTaken notes whether the move is a trip; during
// one, price news gathers in m_news until moveDone says it all with the day and place. Outside a
// trip price news is told at once, as trades are in either case.
GameAnnouncements::GameAnnouncements(Game& game, QWidget& window)
    : QObject(&window)
    , m_game(game)
    , m_window(window)
{
    connect(&m_game, &Game::moveTaken, this, [this](const Game::Move& move) {
        m_inTrip = move.kind == Game::Move::Kind::Trip;
        m_news.clear();
    });
    // Drops the news of a trip cut short, so that the new game's own is told at once.
    connect(&m_game, &Game::newGame, this, [this] {
        m_inTrip = false;
        m_news.clear();
    });
    connect(&m_game, &Game::happened, this, [this](const Happening& what) {
        if (!ReadersListen())
            return;
        if (std::holds_alternative<Happened::PriceNews>(what.what)) {
            // A trip's news is said with its day and place.
            if (m_inTrip)
                m_news << lastWords();
            else
                tell(lastWords());
        } else if (std::holds_alternative<Happened::Purchase>(what.what)
                   || std::holds_alternative<Happened::Sale>(what.what)) {
            tell(TradeAnnouncement(lastWords(), m_game.state().Cash));
        }
    });
    connect(&m_game, &Game::moveDone, this, [this] {
        if (!m_inTrip)
            return;
        // Cleared before the check for listeners, so that the trip ends even when nobody hears it.
        m_inTrip = false;
        if (!ReadersListen())
            return;
        tell(tripText(m_game.day(), StoreName(m_game.place()), std::exchange(m_news, {})));
    });
}

QString GameAnnouncements::tripText(int day, const QString& place, const QStringList& news)
{
    return TripAnnouncement(day, place, news);
}

void GameAnnouncements::tell(const QString& text)
{
    Announce(m_window, text);
}

// Reads the newest row, so the journal must hold an event before happened reports it.
QString GameAnnouncements::lastWords() const
{
    const Journal& journal = m_game.journal();
    const int last = journal.rowCount() - 1;
    if (last < 0)
        return QString();
    return journal.data(journal.index(last, Journal::WhatColumn), Qt::DisplayRole).toString();
}
