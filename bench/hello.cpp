// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The yardstick for start-up time and memory: the barest Qt Widgets dialog (a
// label, a line edit and two buttons). With FirstPaintProbe on (see
// FirstPaintProbe.h) it reports its first paint and quits.
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/FirstPaintProbe.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Hello"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Please enter your name")));
    layout->addWidget(new QLineEdit(QStringLiteral("player")));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QPushButton(QStringLiteral("&OK")));
    buttons->addWidget(new QPushButton(QStringLiteral("&Cancel")));
    layout->addLayout(buttons);
    InstallFirstPaintProbe(app);
    dialog.show();
    return QApplication::exec();
}
