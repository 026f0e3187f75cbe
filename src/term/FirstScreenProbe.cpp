// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "term/FirstScreenProbe.h"

#include <cstdio>
#include <cstdlib>

#define NCURSES_NOMACROS
#include <curses.h>

// Looks the environment up on the first call only; ending through _Exit means no destructors or
// exit handlers run after the word.
void FirstScreenDrawn()
{
    static const bool wanted = std::getenv("MARLOWICK_EXIT_ON_FIRST_SCREEN") != nullptr;
    if (!wanted)
        return;
    ::endwin();
    std::fputs("drawn\n", stderr);
    std::fflush(stderr);
    std::_Exit(0);
}
