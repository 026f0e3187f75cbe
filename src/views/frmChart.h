// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "views/ToolWindow.h"

class Game;
class PriceChart;
class QComboBox;
class QLabel;
class QTreeWidget;

// One food's prices over the days so far: the chart, the food to show, and
// beside the chart the same prices as a list of days (which a screen reader
// reads, and whose selected day the chart marks). It follows the game's new
// prices while it is open.
class frmChart : public ToolWindow {
    Q_OBJECT
public:
    frmChart(Game& game, int food, QWidget* parent);

    int food() const;
    void setFood(int food);
    PriceChart& chart() const { return *m_chart; }

private:
    void showFood();
    void markSelectedDay();

    Game& m_game;
    QComboBox* m_cmbFood = nullptr;
    PriceChart* m_chart = nullptr;
    QTreeWidget* m_lstPrices = nullptr;
    QLabel* m_lblLevels = nullptr;
};
