// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "trade/frmSell.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "controls/NamedWidgets.h"
#include "core/Numbers.h"
#include "core/frmMain.h"
#include "platform/Services.h"
#include "trade/QuantityEntry.h"

frmSell::frmSell(GameState& state, Services& services, frmMain& main)
    : QDialog(&main)
    , m_state(state)
    , m_services(services)
    , m_main(main)
{
    setObjectName(QStringLiteral("frmSell"));
    m_entry = new QuantityEntry(*this);
    QPushButton* sell = LayOutQuantityWindow(*this, *m_entry, QStringLiteral("Sell"), 264,
                                             QStringLiteral("Enter how many would you like to sell"), 16, "cmdSell",
                                             QStringLiteral("&Sell"));
    connect(sell, &QPushButton::clicked, this, &frmSell::cmdSell_Click);

    Form_Load();
}

int frmSell::selectedFood() const
{
    // The truck row names its food; the names are distinct.
    const QTreeWidgetItem* row = m_main.truckList().currentItem();
    if (!row)
        return 0;
    for (int i = 1; i <= kFoodCount; ++i)
        if (m_state.FoodNames[i] == row->text(0))
            return i;
    return 0;
}

void frmSell::Form_Load()
{
    const QTreeWidgetItem* row = m_main.truckList().currentItem();
    const int held = row ? ToWhole<qint16>(ReadNumber(row->text(2)).value_or(0)) : 0;
    m_entry->setMinimum(1);
    m_entry->setMaximum(held);
    m_entry->setValue(held);
    m_entry->selectAll();
}

void frmSell::cmdSell_Click()
{
    const int f = selectedFood();
    // A row that names no food has nothing to sell.
    if (f == 0)
        return;
    const std::optional<double> entered = m_entry->quantityUpTo(m_state.FoodQty[f]);
    if (!entered)
        return;
    const double q = *entered;

    const double p = ReadNumber(m_main.foodList().topLevelItem(f - 1)->text(1)).value_or(0);
    m_state.Cash = m_state.Cash + q * p;
    m_main.ShowCash();
    m_state.FoodQty[f] = ToWhole<qint16>(m_state.FoodQty[f] - q);
    // Selling never changes the average cost of the units left.
    if (m_state.FoodQty[f] == 0)
        m_state.FoodCost[f] = 0;

    // The truck list is updated in place, not rebuilt.
    QTreeWidget& truck = m_main.truckList();
    QTreeWidgetItem* row = truck.currentItem();
    if (m_state.FoodQty[f] == 0) {
        delete row;
        // The list keeps a row selected while it has rows.
        if (truck.topLevelItemCount() > 0 && truck.selectedItems().isEmpty())
            truck.setCurrentItem(truck.currentItem() ? truck.currentItem() : truck.topLevelItem(0));
    } else {
        row->setText(2, QString::number(m_state.FoodQty[f]));
    }

    m_state.FreeSpace = ToWhole<qint16>(m_state.FreeSpace + q);
    m_state.ItemsHeld = ToWhole<qint16>(m_state.ItemsHeld - q);
    m_main.ShowItems();
    m_state.HasSold = true;
    m_services.PlaySoundFile(m_state.SoundPath + QStringLiteral("cashreg.wav"));
    accept();
}
