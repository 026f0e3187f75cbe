// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The terminal's lines: what the player types, one line at a time, and what
// the game says, one line at a time. The plain mode reads and writes nothing
// else, so a test scripts the whole of a game through it without a terminal.
class LineIo {
public:
    virtual ~LineIo() = default;
    // The next line the player typed, without its end; nothing once the
    // input has ended.
    virtual std::optional<QString> readLine() = 0;
    virtual void writeLine(const QString& line) = 0;
    // Shows every line written so far, before the program waits on
    // something other than the player (a sound to its end).
    virtual void flush() {}
};

// A line as rows of at most `width` characters, broken at the last space
// that fits (or within a word longer than a row); the spaces at a break go.
QStringList WrappedLines(const QString& line, int width);

// Standard input and output. While it waits for a line, Qt's events are
// delivered (a request to end from the system among them).
class StdLineIo : public LineIo {
public:
    std::optional<QString> readLine() override;
    void writeLine(const QString& line) override;

private:
    // Reads what is there to read; false once the input has ended.
    bool readMore();

    QByteArray m_buffer;
    bool m_ended = false;
};
