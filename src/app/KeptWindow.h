// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once

class GameKeeper;
class frmMain;
struct GameState;

// The main window over a game that `keeper` keeps: the game the last run
// left, continued if the player wants it, or a new one; the keeper reads the
// window's selected rows and keeps the game when the window closes, and goes
// with the window. The window is built, not shown.
frmMain* OpenKeptGame(GameState& state, GameKeeper& keeper);
