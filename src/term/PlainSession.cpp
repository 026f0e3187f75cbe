// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "term/PlainSession.h"

#include <QDateTime>
#include <QFileInfo>
#include <variant>

#include "core/Announcements.h"
#include "core/Game.h"
#include "core/Journal.h"
#include "save/GameRecord.h"
#include "scores/ChallengeScores.h"
#include "term/LineIo.h"

PlainSession::PlainSession(Game& game, LineIo& lines, QObject* parent)
    : QObject(parent)
    , m_game(game)
    , m_lines(lines)
    , m_commands(game, [this](const QString& line) { say(line); })
{
    connect(&m_game, &Game::happened, this, &PlainSession::tellHappening);
    connect(&m_game, &Game::moveTaken, this,
            [this](const Game::Move& move) { m_inTrip = move.kind == Game::Move::Kind::Trip; });
    connect(&m_game, &Game::moveDone, this, [this] {
        if (m_inTrip)
            m_statusDue = true;
        m_inTrip = false;
    });
    connect(&m_game, &Game::newGame, this, [this] { m_statusDue = true; });
    connect(&m_game, &Game::restored, this, [this] { m_statusDue = true; });
    connect(&m_game, &Game::highScoreEntered, this, [this] {
        for (const QString& line : m_commands.scoresLines())
            say(line);
    });
    connect(&m_game, &Game::challengeEnded, this, &PlainSession::keepChallenge);
}

PlainSession::End PlainSession::play()
{
    for (;;) {
        if (m_statusDue) {
            m_statusDue = false;
            say(m_commands.statusLine());
        }
        if (m_game.isOver() && !m_overSaid) {
            m_overSaid = true;
            //: The game has ended; only a new game (or quitting) is left.
            say(TermCommands::tr("The game is over: type new for a new game, or quit."));
        }
        if (!m_game.isOver())
            m_overSaid = false;
        // The question once, and again after anything else was said.
        const QString waiting = m_commands.waitingLine();
        if (!waiting.isEmpty() && waiting != m_lastSaid)
            say(waiting);
        const std::optional<QString> line = m_lines.readLine();
        if (!line)
            return End::InputEnded;
        if (m_commands.handle(*line) == TermCommands::Result::Quit)
            return End::Quit;
    }
}

void PlainSession::say(const QString& line)
{
    m_lastSaid = line;
    m_lines.writeLine(line);
}

void PlainSession::tellHappening(const Happening& what)
{
    // What the game has said in a message of its own is not said twice: the
    // day's news and events, the bank's warning, demand and verdict, a fine.
    const auto& w = what.what;
    if (std::holds_alternative<Happened::PriceNews>(w) || std::holds_alternative<Happened::FoundFood>(w)
        || std::holds_alternative<Happened::Mugged>(w) || std::holds_alternative<Happened::BikeFine>(w)
        || std::holds_alternative<Happened::BankWarning>(w) || std::holds_alternative<Happened::BankDemand>(w)
        || std::holds_alternative<Happened::Bankrupt>(w))
        return;
    if (const auto* theft = std::get_if<Happened::Theft>(&w);
        theft && theft->outcome == Happened::Theft::Outcome::Fined)
        return;
    const Journal& journal = m_game.journal();
    const int last = journal.rowCount() - 1;
    if (last < 0)
        return;
    const QString words = journal.data(journal.index(last, Journal::WhatColumn), Qt::DisplayRole).toString();
    if (std::holds_alternative<Happened::Purchase>(what.what) || std::holds_alternative<Happened::Sale>(what.what))
        say(TradeAnnouncement(words, m_game.state().Cash));
    else if (words.endsWith(QLatin1Char('.')) || words.endsWith(QLatin1Char('!')) || words.endsWith(QLatin1Char('?'))
             || words.endsWith(QLatin1Char('"')))
        say(words);
    else
        say(words + QLatin1Char('.'));
}

void PlainSession::keepChallenge()
{
    const std::optional<ChallengeRecord>& record = m_game.challenge();
    if (!record || !record->end)
        return;
    say(record->resultLine());
    const QString kept = m_game.services().SavedGameFile();
    if (kept.isEmpty())
        return;
    const QString folder = QFileInfo(kept).path();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QString problem;
    const QString path = GameRecord::save(*record, folder + QStringLiteral("/Records"), now, problem);
    if (path.isEmpty()) {
        //: The record of a challenge's game could not be written: %1 says why.
        say(tr("The game's record could not be kept: %1").arg(problem));
        return;
    }
    //: Where the record of a challenge's game was written: %1 is the file.
    say(tr("The game's record: %1").arg(path));
    ChallengeScores scores(folder + QStringLiteral("/ChallengeScores.json"));
    if (record->end->days == kLastDay)
        scores.add(record->code,
                   {record->name, record->end->score, record->end->days, now, QFileInfo(path).fileName()});
}
