// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "views/frmJournal.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeView>

#include "controls/NamedWidgets.h"
#include "core/Journal.h"

namespace {

// The row that opens a day stands out in bold; a long line wraps within its
// column instead of being cut short.
class JournalDelegate : public QStyledItemDelegate {
public:
    explicit JournalDelegate(QTreeView& view)
        : QStyledItemDelegate(&view)
        , m_view(view)
    {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The style wraps the text to the width it is given: the column's.
        QStyleOptionViewItem within(option);
        within.rect.setSize({m_view.columnWidth(index.column()), qMax(1, option.rect.height())});
        within.features |= QStyleOptionViewItem::WrapText;
        return QStyledItemDelegate::sizeHint(within, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(Journal::DayOpensRole).toBool())
            option->font.setBold(true);
    }

private:
    QTreeView& m_view;
};

} // namespace

frmJournal::frmJournal(Journal& journal, QWidget* parent)
    : ToolWindow(parent, "frmJournal", tr("Journal"), {520, 364})
{
    m_lvJournal = Named<QTreeView>(*this, "lvJournal", {8, 8, 504, 316});
    m_lvJournal->setAccessibleName(tr("What happened, day by day"));
    m_lvJournal->setRootIsDecorated(false);
    m_lvJournal->setAllColumnsShowFocus(true);
    m_lvJournal->setWordWrap(true);
    // A line too long for its row wraps; it is never cut short.
    m_lvJournal->setTextElideMode(Qt::ElideNone);
    m_lvJournal->setUniformRowHeights(false);
    m_lvJournal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lvJournal->setItemDelegate(new JournalDelegate(*m_lvJournal));
    m_lvJournal->setModel(&journal);
    m_lvJournal->header()->setSectionsMovable(false);
    m_lvJournal->header()->setStretchLastSection(true);
    m_lvJournal->setColumnWidth(Journal::DayColumn, 56);
    // The rows' heights were measured for the columns' widths: when a column
    // changes width (the last one stretches as the window is laid out), the
    // lines wrap afresh.
    connect(m_lvJournal->header(), &QHeaderView::sectionResized, m_lvJournal, &QTreeView::doItemsLayout);

    QPushButton* close = NamedButton(*this, "cmdClose", tr("&Close"), {431, 331, 81, 25});
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // The newest line stays in view, also when the game starts afresh.
    connect(&journal, &QAbstractItemModel::rowsInserted, m_lvJournal, &QAbstractItemView::scrollToBottom);
    connect(&journal, &QAbstractItemModel::modelReset, m_lvJournal, &QAbstractItemView::scrollToBottom);
    m_lvJournal->scrollToBottom();
    if (journal.rowCount() > 0)
        m_lvJournal->setCurrentIndex(journal.index(journal.rowCount() - 1, Journal::WhatColumn));
}
