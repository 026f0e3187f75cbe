// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "save/QuietServices.h"
#include "save/SavedGame.h"

struct GameState;

// What only a front end knows of the game it shows and keeps with it: the
// food of the selected row of each list (0 for none).
class KeptSelection {
public:
    virtual ~KeptSelection() = default;
    virtual int marketFood() const = 0;
    virtual int truckFood() const = 0;
    virtual void select(int marketFood, int truckFood) = 0;
};

// Keeps the game in progress in one file, so that a quit, a crash or a logout
// never loses it, and killing the game never improves the player's lot.
//
// When it is written:
// - after every action the player completes (a purchase, a sale, a loan...),
//   once the game is at rest;
// - when a move whose outcome the dice decide is taken (a trip, a theft), as
//   the figures from just before it and the move, with a fresh key that
//   every draw of the move is seeded from; then again with each decision the
//   player makes inside it (a chase move, an answer); and once it is done;
// - when the program is asked to end (keepBeforeEnding).
// A game that ends (won, or lost to death, the bank or an arrest) and New
// Game remove it; a new game is kept from its first action on.
//
// A game continued in the middle of a move takes the move again with the
// same key, so it meets the same events with the same outcomes; the
// decisions already made are given to the game again (Game::replay), quietly
// but for the last chase move, which is taken again in the open chase, as
// the player saw it.
//
// The journal goes with the figures: kept with them, and with a move as it
// stood when the move began, so that the move taken again reports what
// happens in it once.
class GameKeeper : public QObject {
    Q_OBJECT
public:
    // The file is the platform's SavedGameFile().
    GameKeeper(GameState& state, Services& platform, QObject* parent = nullptr);

    // The platform the game must be built on.
    Services& services() { return m_services; }

    // Before the game is laid out: looks at the file the last run left. A
    // game in it is offered once, to continue (true) or to start anew (the
    // file goes); a file that cannot be read is set aside and the player told.
    bool offerKeptGame();
    // The offered game, continued: puts its figures, day, scene and journal
    // into `game` (built on services() and loaded).
    void restore(Game& game);
    // Keeps the game from now on (a new one, or the one restored).
    void keep(Game& game);
    // What the front end knows beside the game; a continued game's
    // selection is shown at once.
    void setSelection(std::unique_ptr<KeptSelection> selection);
    // Takes up the move the continued game was in the middle of, if any;
    // once the front end shows the game.
    void resumeMove();
    // Writes now what is not written yet (the program is asked to end).
    void keepBeforeEnding();

    QString savedGamePath() const { return m_file; }

private:
    void keepMoveTaken(const Game::Move& move);
    void keepMoveDone();
    void keepAnswer(bool yes);
    void forgetEndedGame();
    void keepDecision(const SavedGame::Decision& decision);
    void takeLiveMoveWhenAsked();
    // A display changed: an action may have completed.
    void noteChange();
    void keepNow();
    void writeKept();
    void discard();
    SavedGame capture() const;

    GameState& m_state;
    Services& m_platform;
    QuietServices m_services;
    QString m_file;
    QPointer<Game> m_game;
    std::unique_ptr<KeptSelection> m_selection;
    // What the file holds, or is about to.
    SavedGame m_kept;
    bool m_continuing = false;
    // The continued game's move under way, not yet taken up.
    bool m_movePending = false;
    // The game in progress is worth keeping: the player has acted in it.
    bool m_keeping = false;
    bool m_inMove = false;
    bool m_resuming = false;
    // The next decision after a kept move taken again is the first made live.
    bool m_firstLiveDecision = false;
    // Inside the move under way: the game ended, or a new one began.
    bool m_endedInMove = false;
    // An action has changed the game since it was last written.
    bool m_dirty = false;
    bool m_writeFailed = false;
    // Writes once the game is at rest, after the action that changed it.
    QTimer m_rest;
};
