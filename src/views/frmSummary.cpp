// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "views/frmSummary.h"

#include <QLabel>
#include <QPushButton>

#include "controls/NamedWidgets.h"
#include "core/Catalogue.h"
#include "core/Numbers.h"

namespace {
constexpr int kWidth = 440;
constexpr int kRowHeight = 18;
constexpr int kTop = 10;
constexpr int kCaptionLeft = 8;
constexpr int kCaptionWidth = 150;
constexpr int kValueLeft = kCaptionLeft + kCaptionWidth + 6;
constexpr int kValueWidth = kWidth - kValueLeft - 8;
constexpr int kRows = 15;
constexpr int kButtonTop = kTop + kRows * kRowHeight + 6;

QString countText(int n)
{
    return QString::number(n);
}
} // namespace

frmSummary::frmSummary(const GameSummary& summary, QWidget* parent)
    : ToolWindow(parent, "frmSummary", tr("Game Summary"), {kWidth, kButtonTop + 25 + 8})
{
    //: The player's cash, as the status panel calls it.
    m_cash = figureRow("lblSummaryCash", tr("Cash:"), 0);
    //: The player's debt, as the status panel calls it.
    m_debt = figureRow("lblSummaryDebt", tr("Debit:"), 1);
    m_worth = figureRow("lblSummaryWorth", tr("Cash less debit:"), 2);
    m_days = figureRow("lblSummaryDays", tr("Days played:"), 3);
    //: The sale that made the most; the next two lines name its food and figures.
    m_best = figureRow("lblSummaryBest", tr("Best sale:"), 5);
    m_bestPrices = figureRow("lblSummaryBestPrices", QString(), 6);
    m_bestGain = figureRow("lblSummaryBestGain", QString(), 7);
    m_worst = figureRow("lblSummaryWorst", tr("Worst sale:"), 8);
    m_worstPrices = figureRow("lblSummaryWorstPrices", QString(), 9);
    m_worstGain = figureRow("lblSummaryWorstGain", QString(), 10);
    //: How many chases (the police or a manager) the player met.
    m_chases = figureRow("lblSummaryChases", tr("Chases met:"), 12);
    //: Chases ended by shooting the manager or the last cop.
    m_won = figureRow("lblSummaryWon", tr("Chases won:"), 13);
    //: Chases ended by running away or being let off.
    m_escaped = figureRow("lblSummaryEscaped", tr("Chases escaped:"), 14);
    m_bestPrices->setAccessibleName(tr("Best sale's prices"));
    m_bestGain->setAccessibleName(tr("Best sale's gain"));
    m_worstPrices->setAccessibleName(tr("Worst sale's prices"));
    m_worstGain->setAccessibleName(tr("Worst sale's gain"));

    m_close = NamedButton(*this, "cmdClose", tr("&Close"), {kWidth - 8 - 81, kButtonTop, 81, 25});
    m_close->setDefault(true);
    m_close->setFocus();
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    showSummary(summary);
}

QLabel* frmSummary::figureRow(const char* name, const QString& caption, int row)
{
    const int y = kTop + row * kRowHeight;
    if (!caption.isEmpty()) {
        QLabel* label = NamedLabel(*this, (QByteArray(name) + "Caption").constData(), caption,
                                   {kCaptionLeft, y, kCaptionWidth, 16});
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    QLabel* shown = NamedLabel(*this, name, QString(), {kValueLeft, y, kValueWidth, 16});
    // Read out as its caption, without the colon.
    QString spoken = caption;
    spoken.remove(QLatin1Char(':'));
    shown->setAccessibleName(spoken.trimmed().remove(QChar(0xa0)));
    // The figures can be selected with the mouse and copied.
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return shown;
}

QString frmSummary::tradeText(const TradeResult& trade)
{
    //: A sale: %1 the units sold, %2 the food.
    return tr("%1 %2").arg(PlainNumber(trade.quantity), ShownFoodName(trade.food));
}

QString frmSummary::pricesText(const TradeResult& trade)
{
    //: A sale: %1 the average price its units had cost, %2 the price they were sold at.
    return tr("Bought at %1, sold at %2").arg(MoneyText(trade.boughtAt), MoneyText(trade.soldAt));
}

QString frmSummary::gainText(const TradeResult& trade)
{
    //: What a sale made over what its units had cost.
    return trade.gain >= 0 ? tr("Made %1").arg(MoneyText(trade.gain))
                           //: What a sale lost against what its units had cost.
                           : tr("Lost %1").arg(MoneyText(-trade.gain));
}

void frmSummary::showSummary(const GameSummary& summary)
{
    m_cash->setText(MoneyText(summary.cash));
    m_debt->setText(MoneyText(summary.debt));
    m_worth->setText(MoneyText(summary.worth));
    m_days->setText(QString::number(summary.days));
    auto showTrade = [](QLabel& what, QLabel& prices, QLabel& gain, const std::optional<TradeResult>& trade) {
        //: Instead of a sale: no food was sold (or only once, for the worst sale).
        what.setText(trade ? tradeText(*trade) : tr("None"));
        prices.setText(trade ? pricesText(*trade) : QString());
        gain.setText(trade ? gainText(*trade) : QString());
    };
    showTrade(*m_best, *m_bestPrices, *m_bestGain, summary.best);
    showTrade(*m_worst, *m_worstPrices, *m_worstGain, summary.worst);
    m_chases->setText(countText(summary.chases));
    m_won->setText(countText(summary.chasesWon));
    m_escaped->setText(countText(summary.chasesEscaped));
}
