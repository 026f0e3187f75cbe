// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QRect>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;

// The small pieces every window is built from. Each control carries its name
// as its object name, which is how the game's windows and tests find it.

// Any control, by its kind: Named<QLineEdit>(*this, "txtQty", {8, 8, 121, 21}).
template <typename Control> Control* Named(QWidget& parent, const char* name, QRect geometry)
{
    auto* control = new Control(&parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

QLabel* NamedLabel(QWidget& parent, const char* name, const QString& text, QRect geometry);
QPushButton* NamedButton(QWidget& parent, const char* name, const QString& text, QRect geometry);

// A list in report style (columns with headers, no tree decoration, whole
// rows selected) that keeps a row selected whenever it has rows.
QTreeWidget* ReportList(QWidget& parent, const char* name, const QStringList& headers, QRect geometry);
// Makes a list of one's own (a subclass) into such a list.
void SetUpReportList(QTreeWidget& list, const char* name, const QStringList& headers, QRect geometry);
