// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The yardstick for the terminal program's start-up time and memory: the
// barest Qt Core program with an ncurses screen (a title, a few lines and a
// line of keys). With FirstScreenProbe on (see FirstScreenProbe.h) it reports
// its first screen and quits; otherwise a key ends it.
#include <QCoreApplication>
#include <clocale>

#include "term/FirstScreenProbe.h"

#define NCURSES_NOMACROS
#include <curses.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_ALL, "");
    ::initscr();
    ::cbreak();
    ::noecho();
    ::keypad(stdscr, TRUE);
    if (::has_colors()) {
        ::start_color();
        ::use_default_colors();
        ::init_pair(1, COLOR_WHITE, COLOR_BLUE);
    }
    ::attron(A_REVERSE);
    ::mvaddstr(0, 0, "Hello");
    ::attroff(A_REVERSE);
    ::mvaddstr(2, 0, "Please enter your name");
    ::mvaddstr(3, 0, "> player_");
    ::mvaddstr(LINES - 1, 0, "Enter OK  Esc Cancel");
    ::refresh();
    FirstScreenDrawn();
    ::getch();
    ::endwin();
    return 0;
}
