// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "trade/frmFinances.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "controls/ListSelection.h"
#include "controls/NamedWidgets.h"
#include "core/Numbers.h"
#include "core/frmMain.h"
#include "platform/Services.h"

namespace {
constexpr double kLoanLimit = 500000;
const QString kBankTitle = QStringLiteral("Bank Loan");
} // namespace

frmFinances::frmFinances(GameState& state, Services& services, frmMain& main)
    : QDialog(&main)
    , m_state(state)
    , m_services(services)
    , m_main(main)
{
    setObjectName(QStringLiteral("frmFinances"));
    SetFixedDialog(*this, QStringLiteral("Your Finances"), 294, 168);

    QFont bold = font();
    bold.setBold(true);
    NamedLabel(*this, "lblCash", QStringLiteral("Cash"), {8, 10, 60, 16})->setFont(bold);
    NamedLabel(*this, "lblDept", QStringLiteral("Debit"), {8, 37, 60, 16})->setFont(bold);
    auto field = [this](const char* name, int y) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(72, y, 121, 21);
        // Display fields: written by this window, never read back.
        box->setReadOnly(true);
        return box;
    };
    m_txtCash = field("txtCash", 8);
    m_txtDebit = field("txtDebit", 35);

    QLabel* caption = NamedLabel(*this, "lblLoan", QStringLiteral("&Loan"), {8, 64, 185, 16});
    m_lstLoan = ReportList(*this, "lstLoan", {QStringLiteral("Amount"), QStringLiteral("Interest")}, {8, 80, 185, 80});
    m_lstLoan->setColumnWidth(0, 110);
    caption->setBuddy(m_lstLoan);

    QPushButton* loan = NamedButton(*this, "cmdLoan", QStringLiteral("&Loan"), {205, 8, 81, 25});
    QPushButton* pay = NamedButton(*this, "cmdPay", QStringLiteral("&Pay"), {205, 39, 81, 25});
    m_cmdExit = NamedButton(*this, "cmdExit", QStringLiteral("&Exit"), {205, 135, 81, 25});
    connect(loan, &QPushButton::clicked, this, &frmFinances::cmdLoan_Click);
    connect(pay, &QPushButton::clicked, this, &frmFinances::cmdPay_Click);
    connect(m_cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    Form_Load();
}

void frmFinances::Form_Load()
{
    showFields();
    showDebtRow();
}

void frmFinances::showFields()
{
    m_txtCash->setText(MoneyText(m_state.Cash));
    m_txtDebit->setText(MoneyText(m_state.Debit));
}

// The debt is one figure, so the list holds one row while there is a debt.
void frmFinances::showDebtRow()
{
    m_lstLoan->clear();
    if (m_state.Debit > 0) {
        m_lstLoan->addTopLevelItem(new QTreeWidgetItem(QStringList{MoneyText(m_state.Debit), QStringLiteral("15%")}));
        SelectFirstRow(*m_lstLoan);
    }
}

// The answer as a whole amount, floored. It is read in double precision and
// compared before it is stored, so that an answer such as 1e20 or
// 99999999999 meets the bank's limits instead of overflowing the debt.
double frmFinances::askAmount(const QString& prompt, const QString& proposed)
{
    const QString answer = m_services.AskText(prompt, kBankTitle, proposed);
    return std::floor(ReadNumber(answer).value_or(0));
}

void frmFinances::cmdLoan_Click()
{
    const double a = askAmount(QStringLiteral("How much money would you like to borrow?"), QStringLiteral("1000"));
    if (a < 1)
        return;
    if (a + m_state.Debit > kLoanLimit) {
        m_services.ShowMessage(QStringLiteral("You cannot loan more than 500,000."));
        return;
    }
    m_state.Debit = m_state.Debit + qint32(a);
    showDebtRow();
    m_state.Cash = m_state.Cash + a;
    showFields();
    // A new debit text runs the bank's rules.
    m_main.ShowDebit();
    m_main.ShowCash();
    m_cmdExit->setFocus();
}

void frmFinances::cmdPay_Click()
{
    const double proposed = std::min(double(m_state.Debit), m_state.Cash);
    const double a =
        askAmount(QStringLiteral("How much of the loan would you like to pay off?"), PlainNumber(proposed));
    if (a < 1)
        return;
    if (a > m_state.Debit)
        return;
    // Paying is not limited by the cash in hand: paying more leaves it negative.
    m_state.Debit = m_state.Debit - qint32(a);
    m_state.Cash = m_state.Cash - a;
    showDebtRow();
    showFields();
    m_main.ShowDebit();
    m_main.ShowCash();
    m_cmdExit->setFocus();
}
