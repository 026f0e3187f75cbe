// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QObject>
#include <QPointer>
#include <QUrl>

class Game;
class QAction;
class QMenu;
class QWidget;
class Services;
class frmChallengeResult;
class frmWatch;

// The main window's challenge commands, beside New Game: New Challenge
// begins a game on a code's market; Watch a Game plays a record for the
// player to watch. At a challenge's end its record is saved in the data
// folder, its score goes to the code's own list (the high-score list is not
// touched), and the result opens beside the main window.
class ChallengeCommands : public QObject {
    Q_OBJECT
public:
    ChallengeCommands(Game& game, Services& services, QWidget& owner);

    // Adds the commands to `file`, before `before`.
    void addTo(QMenu& file, QAction& before);
    // Adds Score Board to the end of `options`.
    void addOptionsTo(QMenu& options);

    void newChallenge();
    void watchAGame();
    void scoreBoard();
    // The score board's address the player set; empty when none is.
    QUrl boardAddress() const;
    // The folder the records and the challenge scores are kept in (the
    // saved game's); empty when the game keeps nothing.
    QString dataFolder() const;

private:
    void showResult();

    Game& m_game;
    Services& m_services;
    QWidget& m_owner;
    QPointer<frmChallengeResult> m_result;
    QPointer<frmWatch> m_watch;
};
