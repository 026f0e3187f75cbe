// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "controls/GameDialog.h"

class Game;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The player's cash and debt, with borrowing and paying back. The debt is the
// one figure Debit; its single row in the list shows it with the trip
// interest. The figures are those at opening, brought up to date by this
// window's own loans and payments only.
class frmFinances : public GameDialog {
    Q_OBJECT
public:
    frmFinances(Game& game, QWidget* parent);

private:
    void cmdLoan_Click();
    void cmdPay_Click();
    void showAccount();
    double askAmount(const QString& prompt, const QString& proposed);

    Game& m_game;
    QLineEdit* m_txtCash = nullptr;
    QLineEdit* m_txtDebit = nullptr;
    QTreeWidget* m_lstLoan = nullptr;
    QPushButton* m_cmdExit = nullptr;
    QLabel* m_lblNextTrip = nullptr;
};
