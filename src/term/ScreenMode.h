// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QCoreApplication>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "core/Happening.h"
#include "term/LineIo.h"

class Game;
class TermCommands;

// The screen mode: the market, the truck and the figures on one screen
// (80×24 and larger, drawn again when the terminal is resized), the game's
// last words below them, and one key for each command, shown on the screen.
// Arrows and Enter choose in the lists, Escape goes back, ? helps. It is
// also the lines the platform asks through: a message joins the words, a
// question is answered on the screen's last line.
class ScreenMode : public QObject, public LineIo {
    Q_OBJECT
public:
    ScreenMode();
    ~ScreenMode() override;

    // Whether this terminal can show it.
    static bool available();
    // Gives the terminal back as it was (also before the program ends at once).
    void end();

    std::optional<QString> readLine() override;
    void writeLine(const QString& line) override;
    void flush() override;

    // Plays until the player quits or the input ends; `start` first.
    void play(Game& game, const std::function<void()>& start);

private:
    enum class Focus { Market, Truck };
    // A key, while Qt's events go on; nothing once the input has ended.
    std::optional<int> key();
    // Reads a line on the screen's last line; nothing for Escape or the end.
    std::optional<QString> edit(const QString& prompt, const QString& preset, bool* ended = nullptr);
    void draw();
    void drawLists(int top, int rows);
    void drawWords(int top, int rows);
    void view(const QString& title, const QStringList& lines);
    void viewScores();
    // One key at rest; false to quit.
    bool restKey(int key);
    void waitingKey(int key);
    int selectedFood() const;
    QStringList helpLines() const;
    QList<int> marketFoods() const;
    QList<int> truckFoods() const;
    void command(const QString& line);
    void put(int row, int column, const QString& text, int width, int attributes = 0);
    // Writes what the screen just put that the terminal's screen does not
    // show yet, and blanks what it no longer puts.
    void showFrame();
    void tellHappening(const Happening& what);

    Game* m_game = nullptr;
    std::unique_ptr<TermCommands> m_commands;
    QStringList m_words;
    QString m_bottom;
    Focus m_focus = Focus::Market;
    int m_marketRow = 0;
    int m_truckRow = 0;
    bool m_started = false;
    // The terminal speaks UTF-8: lines are drawn, not dashed.
    bool m_utf8 = false;
    bool m_colour = false;
    bool m_ended = false;
    bool m_quit = false;
    // A command is being carried out: the lines it writes are drawn once,
    // with the rest of what it changed, not a whole screen for each line.
    bool m_busy = false;
    bool m_unshown = false;
    // The main screen's texts as put, row, column and all: ncurses takes a
    // whole screen written again cell by cell, and only what changed is
    // handed to it. Nothing known after another screen or a resize.
    struct Put {
        int row = 0;
        int column = 0;
        QString text;
        int attributes = 0;
        bool operator==(const Put& other) const
        {
            return row == other.row && column == other.column && text == other.text && attributes == other.attributes;
        }
    };
    std::vector<Put> m_frame;
    std::vector<Put> m_shown;
    bool m_framing = false;
    int m_shownLines = 0;
    int m_shownColumns = 0;
};
