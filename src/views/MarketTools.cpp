// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "views/MarketTools.h"

#include "core/Game.h"
#include "core/Journal.h"
#include "views/frmChart.h"
#include "views/frmJournal.h"

// Opens the chart and the journal beside the main window and reuses the one already there. Closing
// a window deletes it, which sets its QPointer to null, so the next call builds a new one.
MarketTools::MarketTools(Game& game, QWidget& owner)
    : QObject(&owner)
    , m_game(game)
    , m_owner(owner)
{}

void MarketTools::showChart(int food)
{
    if (m_chart) {
        m_chart->setFood(food);
    } else {
        m_chart = new frmChart(m_game, food, &m_owner);
        m_chart->setAttribute(Qt::WA_DeleteOnClose);
        m_chart->setWindowModality(Qt::NonModal);
    }
    m_chart->bringForward();
}

void MarketTools::showJournal()
{
    if (!m_journalWindow) {
        m_journalWindow = new frmJournal(m_game.journal(), &m_owner);
        m_journalWindow->setAttribute(Qt::WA_DeleteOnClose);
        m_journalWindow->setWindowModality(Qt::NonModal);
    }
    m_journalWindow->bringForward();
}

void MarketTools::showChartOver(QWidget& window, int food)
{
    // Lives on the stack until ShowModal returns and stays out of m_chart, so a chart open beside
    // the main window keeps its food.
    frmChart chart(m_game, food, &window);
    m_game.services().ShowModal(chart);
}

void MarketTools::closeAll()
{
    if (m_chart)
        m_chart->close();
    if (m_journalWindow)
        m_journalWindow->close();
}
