// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "core/GameSummary.h"
#include "views/ToolWindow.h"

class QLabel;
class QPushButton;

// How the game that ended went: the money at its end, the best and the worst
// sale, the days played and the chases. It only shows the figures the rules
// summed up; it opens beside the main window and leaves it usable.
class frmSummary : public ToolWindow {
    Q_OBJECT
public:
    frmSummary(const GameSummary& summary, QWidget* parent);

    // Shows another game's figures (the window stays where it is).
    void showSummary(const GameSummary& summary);

    // The words of a sale: "10 Apricots", "Bought at 100, sold at 120".
    static QString tradeText(const TradeResult& trade);
    static QString pricesText(const TradeResult& trade);
    // A sale's gain, or its loss: "Made 200", "Lost 650".
    static QString gainText(const TradeResult& trade);

private:
    QLabel* figureRow(const char* name, const QString& caption, int row);

    QLabel* m_cash = nullptr;
    QLabel* m_debt = nullptr;
    QLabel* m_worth = nullptr;
    QLabel* m_days = nullptr;
    QLabel* m_best = nullptr;
    QLabel* m_bestPrices = nullptr;
    QLabel* m_bestGain = nullptr;
    QLabel* m_worst = nullptr;
    QLabel* m_worstPrices = nullptr;
    QLabel* m_worstGain = nullptr;
    QLabel* m_chases = nullptr;
    QLabel* m_won = nullptr;
    QLabel* m_escaped = nullptr;
    QPushButton* m_close = nullptr;
};
