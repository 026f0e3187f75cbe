// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QMainWindow>
#include <QPointer>

#include "core/Game.h"
#include "core/GameState.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class MarketList;
class ProgBar;
class Services;
class StatusPanel;
class TruckList;
class MarketTools;
class ChallengeCommands;
class frmFinances;
class frmHowToPlay;
class frmScores;
class frmSummary;
class QMenu;

// The game's one permanent window: the status panel, the market and the
// truck, the six supermarkets and the commands. It shows the game, hands the
// player's commands to it, and answers what the game waits for with the
// game's own windows (a chase, the bank, a question). Its constructor is the
// load step and ends by starting the first game.
class frmMain : public QMainWindow {
    Q_OBJECT
    // First, so that Day can refer to the game's day.
    Game* m_game;

public:
    frmMain(GameState& state, Services& services, QWidget* parent = nullptr);
    // A window over a game already under way (one kept from an earlier run):
    // it shows the game as it stands and starts nothing. The window owns the
    // game from now on.
    frmMain(Game& game, QWidget* parent = nullptr);
    ~frmMain() override;

    // The current day, 1 to 35: the game's own, which callers may set.
    qint16& Day;

    // The game's own routines, as the rest of the program has always called
    // them; each hands over to the game, whose displays follow.
    void Init() { m_game->Init(); }
    void Dead() { m_game->Dead(); }
    void ChangeCaptions() { m_game->ChangeCaptions(); }
    // The player's New Game keeps the game left aside, for Undo.
    void mnuNew_Click() { m_game->newGameKeepingAside(); }
    void ShowCash() { m_game->showCash(); }
    // The bank's rules run when the debt shown is a new figure.
    void ShowDebit() { m_game->ShowDebit(); }
    void ShowItems() { m_game->showItems(); }
    void RefreshTruckList() { m_game->showTruck(); }

    Game& game() { return *m_game; }
    // The main window's own displays, for tests that look at them.
    QTreeWidget& foodList();
    QTreeWidget& truckList();
    ProgBar& healthBar();
    // The score view, created hidden on first use and kept for the run.
    frmScores& scoresWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void buildMenus();
    // A menu command with its object name and shortcut, which works from the
    // whole window; placed before `before`, or last.
    QAction* addCommand(QMenu& menu, const char* name, const QString& text, const QKeySequence& keys = {},
                        QAction* before = nullptr);
    void followTheGame();
    // The high-score list pads names as the score view's list measures them.
    void lendFontsToTheScoreList();

    // The displays that follow the game beside the panel and the lists.
    void showPlace();
    void showButtons();
    void showSoundOptions();
    void showUndo();
    // Options > High Contrast: the player's choice, kept in the settings;
    // until the player chooses, the desktop's own wish.
    void addHighContrastOption(QMenu& options);

    // The commands.
    void cmdBuy_Click();
    void cmdSteal_Click();
    void cmdSell_Click();
    void cmdFinances_Click();
    void cmdDoctor_Click();
    void cmdStore_Click();
    void cmdHistory_Click();
    void cmdNewGame_Click();
    void mnuFinances_Click();
    bool raiseFinances();
    void mnuViewScores_Click();
    void mnuHelp_Click();
    void mnuAbout_Click();

    // The rules to read, and how the last game went: beside the game's own
    // windows, each one at a time.
    void buildGuideCommands(QMenu& tools, QMenu& help, QAction& before);
    void mnuHowToPlay_Click();
    void mnuSummary_Click();
    void followTheEndedGame();
    void closeGuides();

    // What the game waits for, answered with its window.
    void answerTheGame();
    void openChase();
    void openFinancesForTheBank();
    void showEnteredScore();

    QList<QPushButton*> commands() const;

    GameState& m_state;
    Services& m_services;

    StatusPanel* m_panel = nullptr;
    QLabel* m_lblPlace = nullptr;
    MarketList* m_lstFoods = nullptr;
    TruckList* m_lstItems = nullptr;
    QPushButton* m_cmdBuy = nullptr;
    QPushButton* m_cmdSteal = nullptr;
    QPushButton* m_cmdSell = nullptr;
    QPushButton* m_cmdFinances = nullptr;
    QPushButton* m_cmdCalc = nullptr;
    QPushButton* m_cmdDoctor = nullptr;
    QPushButton* m_cmdStore = nullptr;
    QPushButton* m_cmdHistory = nullptr;
    QPushButton* m_cmdNewGame = nullptr;
    QAction* m_mnuNew = nullptr;
    QAction* m_mnuUndo = nullptr;
    QAction* m_mnuFinances = nullptr;
    QAction* m_mnuTruck = nullptr;
    QAction* m_mnuOther = nullptr;
    QAction* m_mnuHighContrast = nullptr;

    frmScores* m_scores = nullptr;
    // The price chart and the journal, beside the game's own windows.
    MarketTools* m_tools = nullptr;
    ChallengeCommands* m_challenges = nullptr;
    // The one finances window, however it was opened.
    QPointer<frmFinances> m_finances;
    QAction* m_mnuSummary = nullptr;
    QPointer<frmHowToPlay> m_howToPlay;
    QPointer<frmSummary> m_summary;
    bool m_placed = false;
};
