// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QObject>
#include <functional>

#include "core/Happening.h"
#include "term/TermCommands.h"

class Game;
class LineIo;

// The plain mode: for a screen reader, a braille line or a script. Nothing
// moves the cursor and nothing is drawn again; each change is said once, as a
// short line, lists are read when asked for, and every question says its
// choices. The commands are typed words (TermCommands).
class PlainSession : public QObject {
    Q_OBJECT
public:
    PlainSession(Game& game, LineIo& lines, QObject* parent = nullptr);

    enum class End { Quit, InputEnded };
    // Plays until the player quits or the input ends; `start` first.
    End play(const std::function<void()>& start = {});

    TermCommands& commands() { return m_commands; }

private:
    void say(const QString& line);
    void tellHappening(const Happening& what);

    Game& m_game;
    LineIo& m_lines;
    TermCommands m_commands;
    QString m_lastSaid;
    bool m_inTrip = false;
    bool m_statusDue = true;
    bool m_overSaid = false;
};
