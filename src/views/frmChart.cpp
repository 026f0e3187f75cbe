// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "views/frmChart.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

#include "controls/Accessibility.h"
#include "controls/ListSelection.h"
#include "controls/NamedWidgets.h"
#include "core/Catalogue.h"
#include "core/Figures.h"
#include "core/Game.h"
#include "views/FoodLists.h"
#include "views/PriceChart.h"

namespace {

// The explanation's room for two lines; it grows when a language needs more.
constexpr int kLegendHeight = 34;

QString dayText(int day)
{
    return frmChart::tr("Day %1").arg(day);
}

// How to read the chart, with the food's levels.
QString legend(const PriceSeries& series)
{
    //: How to read the chart: %1 is the usual price, %2 to %3 the prices of most days, %4 a jump's top, %5 a
    //: special's bottom.
    return frmChart::tr("Dashed: the usual price, %1. Band: most days, %2 to %3. A ring marks a jump (up to %4) "
                        "or a special (down to %5).")
        .arg(QString::number(series.base), QString::number(series.daily.lowest), QString::number(series.daily.highest),
             QString::number(series.news.highest), QString::number(series.news.lowest));
}

// What the chart shows, in words: for the chart's accessible description.
QString summary(const PriceSeries& series)
{
    QString words = ShownFoodName(series.food);
    if (!series.points.empty()) {
        const auto [low, high] =
            std::minmax_element(series.points.begin(), series.points.end(),
                                [](const PricePoint& a, const PricePoint& b) { return a.price < b.price; });
        //: Follows a food's name, for screen readers: %1 is the last day, %2 and %4 the lowest and highest
        //: prices, %3 and %5 their days, %6 the last price.
        words += frmChart::tr(", days 1 to %1: lowest %2 on day %3, highest %4 on day %5, last %6. ")
                     .arg(QString::number(series.points.back().day), QString::number(low->price),
                          QString::number(low->day), QString::number(high->price), QString::number(high->day),
                          QString::number(series.points.back().price));
    }
    return words + PriceLevelsText(series.food);
}

} // namespace

frmChart::frmChart(Game& game, int food, QWidget* parent)
    : ToolWindow(parent, "frmChart", tr("Price Chart"), {560, 334})
    , m_game(game)
{
    QLabel* caption = NamedLabel(*this, "lblFood", tr("&Food:"), {8, 11, 40, 16});
    m_cmbFood = Named<QComboBox>(*this, "cmbFood", {48, 8, 160, 22});
    m_cmbFood->setEditable(false);
    for (int i = 1; i <= kFoodCount; ++i)
        m_cmbFood->addItem(ShownFoodName(i), i);
    setFood(food);
    NameByLabel(*m_cmbFood, *caption);

    m_chart = Named<PriceChart>(*this, "picChart", {8, 38, 400, 250});

    m_lstPrices = ReportList(*this, "lstPrices", {tr("Day"), tr("Price")}, {416, 38, 136, 250});
    m_lstPrices->setColumnWidth(0, 58);
    m_lstPrices->setAccessibleName(tr("Prices by day"));

    m_lblLevels = NamedLabel(*this, "lblLevels", QString(), {8, 292, 400, kLegendHeight});
    m_lblLevels->setWordWrap(true);
    m_lblLevels->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The explanation is shown whole for every food: the window grows by
    // what the longest needs in the player's language and font.
    int tallest = m_lblLevels->height();
    for (int i = 1; i <= kFoodCount; ++i) {
        m_lblLevels->setText(legend(PriceSeriesOf(game.state(), game.day(), i)));
        tallest = std::max(tallest, m_lblLevels->heightForWidth(m_lblLevels->width()));
    }
    m_lblLevels->resize(m_lblLevels->width(), tallest);
    setFixedHeight(height() + tallest - kLegendHeight);

    QPushButton* close = NamedButton(*this, "cmdClose", tr("&Close"), {471, 301, 81, 25});
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    connect(m_cmbFood, &QComboBox::currentIndexChanged, this, &frmChart::showFood);
    connect(m_lstPrices, &QTreeWidget::currentItemChanged, this, &frmChart::markSelectedDay);
    // A new day (or a new game) brings new prices while the window is open.
    connect(&m_game, &Game::pricesChanged, this, &frmChart::showFood);
    showFood();
}

int frmChart::food() const
{
    return m_cmbFood->currentData().toInt();
}

// A food out of range (no market row selected) shows the first.
void frmChart::setFood(int food)
{
    m_cmbFood->setCurrentIndex(std::clamp(food, 1, int(kFoodCount)) - 1);
}

void frmChart::showFood()
{
    PriceSeries series = PriceSeriesOf(m_game.state(), m_game.day(), food());
    m_lblLevels->setText(legend(series));
    m_chart->setAccessibleDescription(summary(series));
    m_lstPrices->clear();
    for (const PricePoint& p : series.points) {
        auto* row = new QTreeWidgetItem(QStringList{dayText(p.day), QString::number(p.price)});
        row->setData(0, Qt::UserRole, int(p.day));
        m_lstPrices->addTopLevelItem(row);
    }
    m_chart->setSeries(std::move(series));
    // Today is the day a trader looks at first.
    if (QTreeWidgetItem* last = m_lstPrices->topLevelItem(m_lstPrices->topLevelItemCount() - 1)) {
        m_lstPrices->setCurrentItem(last);
        m_lstPrices->scrollToItem(last);
    }
    markSelectedDay();
}

void frmChart::markSelectedDay()
{
    const QTreeWidgetItem* row = m_lstPrices->currentItem();
    m_chart->setMarkedDay(row ? row->data(0, Qt::UserRole).toInt() : 0);
}
