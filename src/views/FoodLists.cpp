// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "views/FoodLists.h"

#include <QCoreApplication>
#include <QHeaderView>

#include "controls/Colours.h"
#include "controls/Fonts.h"
#include "controls/ListSelection.h"
#include "controls/NamedWidgets.h"
#include "controls/StaticTextDelegate.h"
#include "core/Catalogue.h"
#include "core/Figures.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "core/modMain.h"
#include "views/TrendIcons.h"

QString PriceLevelsText(int food)
{
    const PriceRange daily = DailyPriceRange(food);
    const PriceRange news = NewsPriceRange(food);
    return QCoreApplication::translate(
               "FoodLists", "Usual price %1. Most days %2 to %3; a jump can take it to %4, a special down to %5.")
        .arg(QString::number(BasePrice(food)), QString::number(daily.lowest), QString::number(daily.highest),
             QString::number(news.highest), QString::number(news.lowest));
}

namespace {

// A market row words its food's price levels only when a tooltip asks for
// them, so that filling the market costs nothing more.
class MarketRow : public QTreeWidgetItem {
public:
    MarketRow(const QString& name, int food)
        : QTreeWidgetItem(QStringList{name})
    {
        setData(0, Qt::UserRole, food);
    }

    QVariant data(int column, int role) const override
    {
        if (role == Qt::ToolTipRole)
            return PriceLevelsText(QTreeWidgetItem::data(0, Qt::UserRole).toInt());
        return QTreeWidgetItem::data(column, role);
    }
};

} // namespace

FoodList::FoodList(Game& game, QWidget* parent, const char* name, const QStringList& headers, QRect geometry)
    : QTreeWidget(parent)
    , m_game(game)
{
    SetUpReportList(*this, name, headers, geometry);
    setFont(GameFont(QStringLiteral("Comic Sans MS"), 8.25));
    setItemDelegate(new StaticTextDelegate(this));
    // The trend icons take their colours when painted.
    connect(&Contrast::instance(), &Contrast::changed, viewport(), qOverload<>(&QWidget::update));
}

int FoodList::selectedFood() const
{
    const QTreeWidgetItem* row = currentItem();
    return row ? row->data(0, Qt::UserRole).toInt() : 0;
}

QTreeWidgetItem* FoodList::foodRow(const QStringList& texts, int food)
{
    auto* row = new QTreeWidgetItem(texts);
    row->setData(0, Qt::UserRole, food);
    return row;
}

namespace {

// The market's header gives up what the seventeen rows need of the list's
// height, down to its text's own height: all the foods then fit without a
// scroll bar (at the game's fonts a header of 17 pixels left the last row
// one pixel short, so that End scrolled the first food away).
class MarketHeader : public QHeaderView {
public:
    explicit MarketHeader(QTreeView& list)
        : QHeaderView(Qt::Horizontal, &list)
        , m_list(list)
    {
        setStretchLastSection(true);
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setSectionsMovable(false);
    }

    QSize sizeHint() const override
    {
        QSize hint = QHeaderView::sizeHint();
        const int rows = m_list.model()->rowCount() > 0 ? m_list.sizeHintForRow(0) * kFoodCount : 0;
        const int room = m_list.height() - 2 * m_list.frameWidth() - rows;
        if (rows > 0 && room < hint.height())
            hint.setHeight(qMax(room, fontMetrics().height()));
        return hint;
    }

private:
    QTreeView& m_list;
};

} // namespace

MarketList::MarketList(Game& game, QWidget* parent)
    //: Column headers of the market list.
    : FoodList(game, parent, "lstFoods", {tr("Food"), tr("Price")}, {5, 168, 180, 273})
{
    setHeader(new MarketHeader(*this));
    setIconSize(QSize(9, 10));
    setColumnWidth(0, 118);
    connect(&m_game, &Game::marketChanged, this, &MarketList::showFoods);
    connect(&m_game, &Game::pricesChanged, this, &MarketList::showPrices);
}

void MarketList::showFoods()
{
    clear();
    QList<QTreeWidgetItem*> rows;
    for (int i = 1; i <= kFoodCount; ++i)
        rows.append(new MarketRow(m_game.state().FoodNames[i], i));
    addTopLevelItems(rows);
    SelectFirstRow(*this);
}

void MarketList::showPrices()
{
    const GameState& s = m_game.state();
    for (int r = 0; r < topLevelItemCount(); ++r) {
        QTreeWidgetItem* row = topLevelItem(r);
        const int food = row->data(0, Qt::UserRole).toInt();
        const Trend trend = TrendOf(food, s.FoodPrices[food]);
        const QString price = QString::number(s.FoodPrices[food]);
        row->setText(1, price);
        row->setIcon(0, TrendIcon(trend));
        // The arrow cannot be heard: the price says it.
        row->setData(1, Qt::AccessibleTextRole, price + QStringLiteral(", ") + TrendWords(trend));
    }
}

TruckList::TruckList(Game& game, QWidget* parent)
    //: Column headers of the truck list; Qty is the quantity held.
    : FoodList(game, parent, "lstItems", {tr("Food"), tr("Price"), tr("Qty")}, {264, 168, 209, 273})
{
    setColumnWidth(0, 110);
    setColumnWidth(1, 50);
    connect(&m_game, &Game::truckChanged, this, &TruckList::refresh);
    connect(&m_game, &Game::truckRowChanged, this, &TruckList::showRow);
}

void TruckList::refresh()
{
    const GameState& s = m_game.state();
    clear();
    QList<QTreeWidgetItem*> rows;
    for (int i = 1; i <= kFoodCount; ++i) {
        if (s.FoodQty[i] > 0)
            rows.append(foodRow(
                {s.FoodNames[i], QString::number(RoundHalfEven(s.FoodCost[i]), 'f', 0), QString::number(s.FoodQty[i])},
                i));
    }
    addTopLevelItems(rows);
    SelectFirstRow(*this);
}

void TruckList::showRow(int food)
{
    QTreeWidgetItem* row = nullptr;
    for (int r = 0; r < topLevelItemCount() && !row; ++r)
        if (topLevelItem(r)->data(0, Qt::UserRole).toInt() == food)
            row = topLevelItem(r);
    if (!row)
        return;
    const qint16 held = m_game.state().FoodQty[food];
    if (held > 0) {
        // The row keeps its place and every other text.
        row->setText(2, QString::number(held));
        return;
    }
    delete row;
    // The list keeps a row selected while it has rows.
    if (topLevelItemCount() > 0 && selectedItems().isEmpty())
        setCurrentItem(currentItem() ? currentItem() : topLevelItem(0));
}
