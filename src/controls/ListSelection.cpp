// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "controls/ListSelection.h"

#include <QTreeWidget>

// Starts a list on its first row and puts a row back when the selection is cleared.
void SelectFirstRow(QTreeWidget& list)
{
    if (list.topLevelItemCount() > 0)
        list.setCurrentItem(list.topLevelItem(0));
}

void KeepRowSelected(QTreeWidget& list)
{
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(&list, &QTreeWidget::itemSelectionChanged, &list, [&list] {
        if (list.topLevelItemCount() == 0 || !list.selectedItems().isEmpty())
            return;
        // Ctrl+click leaves the current row current, so the same row comes back. Selecting it
        // signals again, and that nested call returns above.
        QTreeWidgetItem* item = list.currentItem() ? list.currentItem() : list.topLevelItem(0);
        item->setSelected(true);
    });
}
