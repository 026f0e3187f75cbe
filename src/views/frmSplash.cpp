// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "views/frmSplash.h"

frmSplash::frmSplash(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSplash"));
}

void frmSplash::NewGradient(qint16, qint16, qint16, qint16, qint16, qint16, QWidget&, qint16, qint16)
{
}
