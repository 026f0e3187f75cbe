// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once

// Every file of the player's (the saved game, the settings, the high scores
// kept for a player who cannot write beside the program) is found from the
// home folder. A session with no HOME (a service, a cron job, `env -i`)
// would put them in the file system's root: the home the player's account
// names is taken instead. Called first thing, before any thread starts.
void SettleHomeFolder();
