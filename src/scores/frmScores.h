// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDialog>

class QListWidget;

// The high-score view: the list filled by its caller, and Close.
class frmScores : public QDialog {
    Q_OBJECT
public:
    explicit frmScores(QWidget* parent = nullptr);
    QListWidget& lstScores() { return *m_lstScores; }

private:
    QListWidget* m_lstScores = nullptr;
};
