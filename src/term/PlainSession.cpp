// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "term/PlainSession.h"

#include "core/Game.h"
#include "term/LineIo.h"

// Runs the game as an exchange of lines: play() hands each typed line to m_commands, while the
// commands' output and the game's signals come back through say(). A new, restored or travelled
// game only marks its status as due, so the loop says it after whatever the command said. say()
// also records the last line, by which play() decides whether a waiting question must be repeated.
PlainSession::PlainSession(Game& game, LineIo& lines, QObject* parent)
    : QObject(parent)
    , m_game(game)
    , m_lines(lines)
    , m_commands(game, [this](const QString& line) { say(line); })
{
    connect(&m_game, &Game::happened, this, &PlainSession::tellHappening);
    connect(&m_game, &Game::moveTaken, this,
            [this](const Game::Move& move) { m_inTrip = move.kind == Game::Move::Kind::Trip; });
    // A move that is not a trip ends without making the status due.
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
    connect(&m_game, &Game::challengeEnded, this, [this] { m_commands.keepChallenge(); });
}

PlainSession::End PlainSession::play(const std::function<void()>& start)
{
    if (start)
        start();
    for (;;) {
        // The flag starts true, so the first turn says the status before any line is read.
        if (m_statusDue) {
            m_statusDue = false;
            say(m_commands.statusLine());
        }
        if (m_game.isOver() && !m_overSaid) {
            m_overSaid = true;
            say(TermCommands::overLine());
        }
        // Rearmed while a game runs, so the next one to end is announced too.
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
    // An empty line is dropped here, which leaves m_lastSaid alone and keeps a waiting question
    // from being repeated.
    const QString line = m_commands.happeningLine(what);
    if (!line.isEmpty())
        say(line);
}
