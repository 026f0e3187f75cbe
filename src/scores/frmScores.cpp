// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "scores/frmScores.h"

#include <QListWidget>

frmScores::frmScores(QWidget* parent)
    : QDialog(parent)
    , m_lstScores(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmScores"));
    m_lstScores->setObjectName(QStringLiteral("lstScores"));
}
