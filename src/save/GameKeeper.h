// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

#include "save/GameLog.h"
#include "save/LogFile.h"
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

// Keeps the game in progress, so that a quit, a crash, a kill or a logout
// never loses it, and killing the game never improves the player's lot.
//
// The game is kept as a log (GameLog.h): how the game stood when the log
// began, then each decision of the player's as the game takes it, written
// before anything of it is drawn or shown. The game draws every move from
// its own key and where it is (Game::useDrawKeys), so a game played again
// from its log meets the same outcomes, and a move taken again after a kill,
// or after a copy of the log is put back, meets nothing new. A game that
// ends, and a game left for a new one, are marked as such in their log and
// not offered again; a new game's log begins with its first decision.
//
// A game continued is laid out as its log began and played again through
// its decisions, showing and sounding nothing the player has met already
// (QuietServices); a move the log ends in the middle of takes its last
// decision again in front of the player (a chase move in the open chase),
// and goes on from there with the player.
//
// When the game cannot be kept (a folder that cannot be written, a full
// disk), the player is told once, the journal says so, and the game goes
// on; what could not be written is written as soon as it can be.
class GameKeeper : public QObject {
    Q_OBJECT
public:
    // The files are beside the platform's SavedGameFile().
    GameKeeper(GameState& state, Services& platform, QObject* parent = nullptr);
    ~GameKeeper() override;

    // The platform the game must be built on.
    Services& services() { return m_services; }

    // Before the game is laid out: looks at what the last run left. A game
    // found there is put into `game` (built on services() and loaded) and
    // played again up to where the player takes over, then offered once: true
    // when the player continues it, false when a new game is to begin (the
    // kept game is left behind; a file that cannot be read is set aside and
    // the player told).
    bool continueKeptGame(Game& game);
    // Keeps the game from now on (a new one, or the one continued).
    void keep(Game& game);
    // What the front end knows beside the game; a continued game's
    // selection is shown at once.
    void setSelection(std::unique_ptr<KeptSelection> selection);
    // Takes the last decision of the move the continued game was in the
    // middle of, in front of the player; once the front end shows the game.
    void resumeMove();
    // Writes now what is not written yet (the program is asked to end).
    void keepBeforeEnding();
    // Waits until everything written is safe on the disk (the program ends,
    // or a test looks at the files).
    void settle();

    QString savedGamePath() const { return m_file; }
    // The game the last run left is being continued.
    bool continuing() const { return m_continuing; }
    // The game cannot be kept now.
    bool failing() const { return m_failing; }
    // The continued game stopped in the middle of a move, which resumeMove()
    // takes on.
    bool resumesAMove() const { return m_live.has_value(); }

private:
    struct Continued;
    bool offerLog(Game& game, const LogFile::Found& found);
    bool offerFirstVersion(Game& game);
    void layOut(Game& game, const SavedGame& start);
    void playAgain(Game& game, const Continued& continued);
    bool ask(Game& game);
    void setAside(const QString& path, const QString& why);

    void keepDecision(const Decision& decision);
    void keepMoveDone();
    void keepEnd(GameLog::End end);
    // Writes a line of the game's log, beginning the log first when the game
    // has none yet; what cannot be written waits for the next line.
    void write(const QByteArray& line);
    bool writeWaiting();
    void cannotKeep(const QString& why);
    SavedGame snapshot() const;
    QByteArray startLine() const;

    GameState& m_state;
    Services& m_platform;
    QuietServices m_services;
    QString m_file;
    LogFile m_log;
    QPointer<Game> m_game;
    std::unique_ptr<KeptSelection> m_selection;
    // The selection the continued game had, and what the log holds of it.
    int m_marketFood = 0;
    int m_truckFood = 0;
    bool m_continuing = false;

    // Playing the log again: nothing is shown, heard or written.
    bool m_replaying = false;
    // The last decision of an unfinished move, taken in front of the player.
    std::optional<Decision> m_live;
    bool m_takingLive = false;
    // The first version's move under way is being taken again, under its
    // own key; the game's key applies once it is done.
    bool m_firstVersionMove = false;
    std::optional<quint64> m_firstVersionKey;
    // Playing the log again went another way than the log.
    bool m_distrusted = false;

    // The game in progress has a log.
    bool m_logged = false;
    // The log's first line and lines not written yet, while writing fails.
    QByteArray m_pendingStart;
    std::vector<QByteArray> m_waiting;
    // A move's decision was written and its end not yet.
    bool m_moveOpen = false;
    // A move goes on without a log (told once).
    bool m_unloggedMove = false;
    bool m_failing = false;
    bool m_told = false;
};
