// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "controls/NamedWidgets.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "controls/ListSelection.h"

// Builds labels, buttons and row lists that are already parented, named and placed. The parent
// widget owns each new control and deletes it, so callers must not. ReportList only makes the
// plain tree and hands it to SetUpReportList, which does the same work for a tree the caller made.
QLabel* NamedLabel(QWidget& parent, const char* name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, &parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

QPushButton* NamedButton(QWidget& parent, const char* name, const QString& text, QRect geometry)
{
    auto* button = new QPushButton(text, &parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

QTreeWidget* ReportList(QWidget& parent, const char* name, const QStringList& headers, QRect geometry)
{
    auto* list = new QTreeWidget(&parent);
    SetUpReportList(*list, name, headers, geometry);
    return list;
}

void SetUpReportList(QTreeWidget& list, const char* name, const QStringList& headers, QRect geometry)
{
    list.setObjectName(QString::fromLatin1(name));
    list.setHeaderLabels(headers);
    list.setRootIsDecorated(false);
    // Qt measures one row and takes its height for the rest, so rows of differing heights would be
    // drawn wrongly.
    list.setUniformRowHeights(true);
    list.setAllColumnsShowFocus(true);
    list.header()->setSectionsMovable(false);
    // Columns wider together than the list are cut off at its right edge, so their widths have to
    // fit.
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setGeometry(geometry);
    KeepRowSelected(list);
}
