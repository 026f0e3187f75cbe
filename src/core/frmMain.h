// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QMainWindow>
#include <QPointer>
#include <array>

#include "core/GameState.h"

class QAction;
class QLabel;
class QPushButton;
class QTreeWidget;
class ProgBar;
class Services;
class WatchedLabel;
class frmFinances;
class frmScores;

// The game's one permanent window: the status panel, the market and the
// truck, the six supermarkets and the commands. Its constructor is the load
// step and ends by starting the first game.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    frmMain(GameState& state, Services& services, QWidget* parent = nullptr);
    ~frmMain() override;

    qint16 Day = 0;

    void Init();
    void Dead();
    void ChangeCaptions();
    void mnuNew_Click();
    void ShowCash();
    void ShowDebit();
    void ShowItems();
    void RefreshTruckList();

    // For the dialogs that read and write the main window's displays.
    GameState& state() { return m_state; }
    Services& services() { return m_services; }
    QTreeWidget& foodList() { return *m_lstFoods; }
    QTreeWidget& truckList() { return *m_lstItems; }
    ProgBar& healthBar() { return *m_pbHealth; }
    // The score view, created hidden on first use and kept for the run.
    frmScores& scoresWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum Store { Coles, Maxi, Safeway, IGA, Franklins, BILO, StoreCount };

    void buildWindow();
    void buildMenus();
    void LoadSoundOptions();
    void EnableStores(QPushButton* b1, QPushButton* b2, QPushButton* b3, QPushButton* b4, QPushButton* b5);
    void EnableButtons();
    void ResetCaptions();
    void SetButtonStyle(QPushButton* button);
    bool CheckGameEnd();
    void DisableButtons();
    void travelTo(Store store);

    void lblDay_Change();
    void lblDebit_Change();
    void offerTruck(qint16 newCapacity, double price, const QString& question);

    void cmdBuy_Click();
    void cmdSteal_Click();
    void cmdSell_Click();
    void cmdFinances_Click();
    void cmdDoctor_Click();
    void cmdStore_Click();
    void cmdHistory_Click();
    void cmdNewGame_Click();
    void mnuFinances_Click();
    void mnuViewScores_Click();
    void mnuSound_Click(QAction* option, const QString& key);
    void mnuHelp_Click();
    void mnuAbout_Click();

    QString soundFolder();
    QList<QPushButton*> commandButtons() const;

    GameState& m_state;
    Services& m_services;

    QLabel* m_lblCash = nullptr;
    WatchedLabel* m_lblDebit = nullptr;
    WatchedLabel* m_lblDay = nullptr;
    QLabel* m_lblItems = nullptr;
    QLabel* m_lblPlace = nullptr;
    ProgBar* m_pbHealth = nullptr;
    QTreeWidget* m_lstFoods = nullptr;
    QTreeWidget* m_lstItems = nullptr;
    std::array<QPushButton*, StoreCount> m_stores{};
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
    // The one finances window, however it was opened.
    QPointer<frmFinances> m_finances;
    // Set while the bank holds the player in its forced-payment loop.
    bool m_forcedPayment = false;
    bool m_placed = false;
};
