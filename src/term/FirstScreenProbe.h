// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once

// For the start-up benchmarks only: when MARLOWICK_EXIT_ON_FIRST_SCREEN is set
// in the environment, the first screen drawn gives the terminal back, writes
// "drawn" to the standard error and ends the program. Otherwise this does
// nothing. Called once a screen has been refreshed.
void FirstScreenDrawn();
