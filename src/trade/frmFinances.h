// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDialog>

struct GameState;
class Services;
class frmMain;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The player's cash and debt, with borrowing and paying back. The debt is the
// one figure Debit; its single row in the list shows it with the trip
// interest.
class frmFinances : public QDialog {
    Q_OBJECT
public:
    frmFinances(GameState& state, Services& services, frmMain& main);

private:
    void Form_Load();
    void cmdLoan_Click();
    void cmdPay_Click();
    void showFields();
    void showDebtRow();
    double askAmount(const QString& prompt, const QString& proposed);

    GameState& m_state;
    Services& m_services;
    frmMain& m_main;
    QLineEdit* m_txtCash = nullptr;
    QLineEdit* m_txtDebit = nullptr;
    QTreeWidget* m_lstLoan = nullptr;
    QPushButton* m_cmdExit = nullptr;
};
