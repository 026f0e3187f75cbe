// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "views/frmHistory.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include "controls/Accessibility.h"
#include "controls/Fonts.h"
#include "controls/ListSelection.h"
#include "controls/NamedWidgets.h"
#include "core/GameState.h"

frmHistory::frmHistory(const GameState& state, qint16 day, QWidget* parent)
    : GameDialog(parent, "frmHistory", tr("Price History"), {287, 270}, Placement::OnScreen)
    , m_state(state)
    , m_day(day)
    , m_cmbDay(Named<QComboBox>(*this, "cmbDay", {8, 8, 97, 21}))
    , m_lvPrice(Named<QTreeWidget>(*this, "lvPrice", {8, 36, 190, 226}))
    , m_cmdClose(NamedButton(*this, "cmdClose", tr("&Close"), {206, 36, 73, 25}))
    , m_cmdChart(NamedButton(*this, "cmdChart", tr("C&hart"), {206, 68, 73, 25}))
{
    const QFont small = GameFont(QStringLiteral("Comic Sans MS"), 6.75);

    // A closed list to choose from: no typing of days that have not begun.
    m_cmbDay->setEditable(false);
    m_cmbDay->setFont(small);

    m_lvPrice->setFont(small);
    m_lvPrice->setHeaderLabels({tr("Item"), tr("Price")});
    m_lvPrice->setRootIsDecorated(false);
    m_lvPrice->setUniformRowHeights(true);
    m_lvPrice->setAllColumnsShowFocus(true);
    m_lvPrice->header()->setSectionsMovable(false);
    m_lvPrice->setColumnWidth(0, 133);
    m_lvPrice->setColumnWidth(1, 53);
    KeepRowSelected(*m_lvPrice);

    m_cmdClose->setDefault(true);
    // No label stands beside them: named for a screen reader.
    //: The price history's list of days, as a screen reader names it.
    NameForReaders(*m_cmbDay, tr("Day"), tr("The day whose prices the list shows"));
    NameForReaders(*m_lvPrice, tr("Prices"), tr("Each food's price on the chosen day"));

    // A choice of the entry already shown refills the list too, as a choice
    // by program does; the refill starts from an empty list either way.
    connect(m_cmbDay, &QComboBox::currentIndexChanged, this, &frmHistory::cmbDay_Click);
    connect(m_cmbDay, &QComboBox::activated, this, &frmHistory::cmbDay_Click);
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // Enter still closes the window, whichever button has the focus.
    m_cmdChart->setAutoDefault(false);
    m_cmdChart->setToolTip(tr("The selected food's prices as a chart"));
    connect(m_cmdChart, &QPushButton::clicked, this, [this] {
        const QTreeWidgetItem* row = m_lvPrice->currentItem();
        Q_EMIT chartRequested(row ? row->data(0, Qt::UserRole).toInt() : 1);
    });
}

void frmHistory::Start()
{
    // Only days that have begun have prices; the bound also keeps a stray
    // day number from reading past the history.
    const int lastDay = qMin<int>(m_day, kLastDay);
    for (int i = 1; i <= lastDay; ++i)
        m_cmbDay->addItem(tr("Day %1").arg(i));
    m_cmbDay->setCurrentIndex(m_cmbDay->count() - 1);
}

void frmHistory::cmbDay_Click()
{
    m_lvPrice->clear();
    if (m_cmbDay->currentIndex() < 0)
        return;
    SelectedDay = qint16(m_cmbDay->currentIndex() + 1);
    for (int i = 1; i <= kFoodCount; ++i) {
        const std::optional<qint32>& price = m_state.PriceHistory[SelectedDay][i];
        auto* row = new QTreeWidgetItem(m_lvPrice);
        row->setText(0, m_state.FoodNames[i]);
        row->setData(0, Qt::UserRole, i);
        row->setText(1, price ? QString::number(*price) : QString());
    }
    SelectFirstRow(*m_lvPrice);
}
