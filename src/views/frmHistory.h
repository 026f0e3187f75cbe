// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDialog>

struct GameState;
class frmMain;
class QComboBox;
class QPushButton;
class QTreeWidget;

// Looks up what every food cost on any day of the current game so far. It
// only reads the state; each showing gets a new window.
class frmHistory : public QDialog {
    Q_OBJECT
public:
    frmHistory(GameState& state, frmMain& main);
    // Offers days 1 to today and opens on today's prices.
    void Start();

private:
    void cmbDay_Click();

    GameState& m_state;
    frmMain& m_main;
    QComboBox* m_cmbDay = nullptr;
    QTreeWidget* m_lvPrice = nullptr;
    QPushButton* m_cmdClose = nullptr;
    // The day on show, counted from 1.
    qint16 SelectedDay = 0;
};
