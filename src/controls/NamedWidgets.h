// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QRect>
#include <QStringList>

class QDialog;
class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;

// The small pieces every window is built from. Each control carries its name
// as its object name, which is how the game's windows and tests find it.

// A fixed single border with a caption and a close box, no minimise or
// maximise box. With the main window as parent the window opens centred on it.
void SetFixedDialog(QDialog& dialog, const QString& caption, int width, int height);

QLabel* NamedLabel(QWidget& parent, const char* name, const QString& text, QRect geometry);
QPushButton* NamedButton(QWidget& parent, const char* name, const QString& text, QRect geometry);

// A list in report style (columns with headers, no tree decoration, whole
// rows selected) that keeps a row selected whenever it has rows.
QTreeWidget* ReportList(QWidget& parent, const char* name, const QStringList& headers, QRect geometry);
