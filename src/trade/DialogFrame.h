// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "core/Fonts.h"

// The frame the trading and finance windows share: a fixed single border with
// a caption and a close box, no minimise or maximise box. With the main window
// as parent the window opens centred on it.
inline void SetFixedDialog(QDialog& dialog, const QString& caption, int width, int height)
{
    dialog.setWindowTitle(caption);
    dialog.setFont(GameFont(QStringLiteral("MS Sans Serif"), 8.25));
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setFixedSize(width, height);
}

inline QLabel* DialogLabel(QWidget& parent, const char* name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, &parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

inline QPushButton* DialogButton(QWidget& parent, const char* name, const QString& text, QRect geometry)
{
    auto* button = new QPushButton(text, &parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}
