// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "controls/GameDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Options > Score Board: the address of the score board a challenge's
// result can be sent to. None is set at first, and an empty address sends
// nothing. Save is offered only for an address that reads; a mistyped one
// says what is wrong as it is typed.
class frmScoreBoard : public GameDialog {
    Q_OBJECT
public:
    frmScoreBoard(const QString& address, QWidget* parent);

    // The address to keep, once the dialog was accepted: tidied, or empty
    // for no board.
    QString address() const;

private:
    void showProblem();
    bool readable() const;

    QLineEdit* m_txtAddress = nullptr;
    QLabel* m_lblProblem = nullptr;
    QPushButton* m_cmdSave = nullptr;
};
