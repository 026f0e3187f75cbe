// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QTimer>
#include <cstddef>
#include <memory>

#include "core/Challenge.h"
#include "core/GameState.h"
#include "platform/HeadlessServices.h"
#include "views/ToolWindow.h"

class Game;
class MarketList;
class MarketTools;
class QLabel;
class QPushButton;
class StatusPanel;
class TruckList;

// A challenge's record played again, one decision at a time, for a player to
// watch: the market, the truck and the figures as the recorded player saw
// them. The window plays the record on a game of its own, on a platform
// nobody sees (messages taken as read, no sound, nothing written), so that
// nothing the watched game does reaches the player's game, the player's kept
// game or the high-score list. It stops at the game's end, or at a decision
// the rules refuse (a record edited by hand). It opens without modality
// beside the main window; whoever opens it deletes it once it closes
// (Qt::WA_DeleteOnClose), and the game watched goes with it.
class frmWatch : public ToolWindow {
    Q_OBJECT
public:
    frmWatch(const ChallengeRecord& record, QWidget* parent);
    ~frmWatch() override;

    // The watched game (never the player's).
    Game& game() { return *m_game; }
    const ChallengeRecord& record() const { return m_record; }
    // Decisions taken so far, counted from the record's first.
    std::size_t stepsTaken() const { return m_taken; }
    bool playing() const { return m_timer.isActive(); }
    int stepsPerSecond() const;
    // Every step taken, or one refused: nothing is left to play.
    bool stopped() const { return m_stopped; }

public Q_SLOTS:
    // Takes the record's next decision; false when none was taken (the
    // record is over, or the rules refused it, which stops the watching).
    bool step();
    void setPlaying(bool on);
    void faster();
    void slower();

private:
    void buildWindow();
    void showPlace();
    void showStep();
    void showSpeed();
    void showChart();
    // Nothing more will be played: the label says why.
    void stop(const QString& why);

    ChallengeRecord m_record;
    // Declared in the order they are made: the game uses the platform and
    // the state, and is destroyed before them.
    HeadlessServices m_services;
    GameState m_state;
    std::unique_ptr<Game> m_game;

    std::size_t m_taken = 0;
    bool m_stopped = false;
    std::size_t m_speed;
    QTimer m_timer;

    StatusPanel* m_panel = nullptr;
    QLabel* m_lblPlace = nullptr;
    MarketList* m_lstFoods = nullptr;
    TruckList* m_lstItems = nullptr;
    QLabel* m_lblStep = nullptr;
    QLabel* m_lblSpeed = nullptr;
    QPushButton* m_cmdPlay = nullptr;
    QPushButton* m_cmdStep = nullptr;
    QPushButton* m_cmdFaster = nullptr;
    QPushButton* m_cmdSlower = nullptr;
    QPushButton* m_cmdClose = nullptr;
    MarketTools* m_tools = nullptr;
};
