// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QMainWindow>
#include <QPointer>

#include "core/Game.h"
#include "core/GameState.h"

class QAction;
class QLabel;
class QPushButton;
class QTreeWidget;
class MarketList;
class ProgBar;
class Services;
class StatusPanel;
class TruckList;
class MarketTools;
class frmFinances;
class frmScores;

// The game's one permanent window: the status panel, the market and the
// truck, the six supermarkets and the commands. It shows the game and hands
// the player's commands to it; its constructor is the load step and ends by
// starting the first game.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    frmMain(GameState& state, Services& services, QWidget* parent = nullptr);
    ~frmMain() override;

    // The current day, 1 to 35. The game reads and writes it here.
    qint16 Day = 0;

    // The game's own routines, as the rest of the program has always called
    // them; each hands over to the game, whose displays follow.
    void Init() { m_game->Init(); }
    void Dead() { m_game->Dead(); }
    void ChangeCaptions() { m_game->ChangeCaptions(); }
    void mnuNew_Click() { Init(); }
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
    void followTheGame();

    // The displays that follow the game beside the panel and the lists.
    void showPlace();
    void showButtons();
    void showSoundOptions();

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

    // What the game asks of the windows.
    void openManagerChase();
    void openPoliceChase();
    void openFinancesForTheBank();
    bool enterScore(const QString& name, qint32 score);

    QList<QPushButton*> commands() const;

    GameState& m_state;
    Services& m_services;
    Game* m_game = nullptr;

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
    QAction* m_mnuFinances = nullptr;
    QAction* m_mnuTruck = nullptr;
    QAction* m_mnuOther = nullptr;

    frmScores* m_scores = nullptr;
    // The price chart and the journal, beside the game's own windows.
    MarketTools* m_tools = nullptr;
    // The one finances window, however it was opened.
    QPointer<frmFinances> m_finances;
    bool m_placed = false;
};
