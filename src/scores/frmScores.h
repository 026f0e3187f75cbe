// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "controls/GameDialog.h"

class QListWidget;
class QPushButton;

// The high-score view: the list filled by its caller, and Close.
class frmScores : public GameDialog {
    Q_OBJECT
public:
    explicit frmScores(QWidget* parent = nullptr);
    QListWidget& lstScores() { return *m_lstScores; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void speakRows(int first, int last);

    QListWidget* m_lstScores = nullptr;
    QPushButton* m_cmdClose = nullptr;
};
