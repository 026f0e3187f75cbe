// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "controls/GameDialog.h"
#include "core/GameState.h"

class QComboBox;
class QPushButton;
class QTreeWidget;

// Looks up what every food cost on any day of the current game so far. It
// only reads the state; each showing gets a new window.
class frmHistory : public GameDialog {
    Q_OBJECT
public:
    frmHistory(const GameState& state, qint16 day, QWidget* parent);
    // Offers days 1 to today and opens on today's prices.
    void Start();

Q_SIGNALS:
    // The Chart button asks for the chart of the food selected in the list.
    void chartRequested(int food);

private:
    void cmbDay_Click();

    const GameState& m_state;
    qint16 m_day;
    QComboBox* m_cmbDay = nullptr;
    QTreeWidget* m_lvPrice = nullptr;
    QPushButton* m_cmdClose = nullptr;
    QPushButton* m_cmdChart = nullptr;
    // The day on show, counted from 1.
    qint16 SelectedDay = 0;
};
