// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once

struct GameState;
class Services;

// Loads the main window (its load step starts the first game) and shows it.
// It lives on its own, as a top-level window, and is destroyed when it
// closes; the program ends with it.
void OpenMainWindow(GameState& state, Services& services);
