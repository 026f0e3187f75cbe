// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QObject>
#include <QPointer>

class Game;
class Journal;
class QWidget;
class frmChart;
class frmJournal;

// The windows beside the game's own that help a player see the market: the
// price chart and the game's journal. The windows exist only while they are
// open, one of each at a time.
class MarketTools : public QObject {
    Q_OBJECT
public:
    // `owner` is the main window: the windows open beside it and close with it.
    MarketTools(Game& game, QWidget& owner);

    // Beside the main window, without modality: the game goes on and the
    // window follows it. An open window comes to the front (the chart turns
    // to the food asked for).
    void showChart(int food);
    void showJournal();
    // Over a modal window (the price history), shown modally in its turn.
    void showChartOver(QWidget& window, int food);
    void closeAll();

private:
    Game& m_game;
    QWidget& m_owner;
    QPointer<frmChart> m_chart;
    QPointer<frmJournal> m_journalWindow;
};
