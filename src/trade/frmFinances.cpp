// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "trade/frmFinances.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "controls/Accessibility.h"
#include "controls/ListSelection.h"
#include "controls/NamedWidgets.h"
#include "core/Figures.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Rules.h"

namespace {
QString percent()
{
    return QString::number(qRound(kInterestPerTrip * 100));
}
} // namespace

frmFinances::frmFinances(Game& game, QWidget* parent)
    : GameDialog(parent, "frmFinances", tr("Your Finances"), {294, 208}, Placement::OverOwner)
    , m_game(game)
{
    QFont bold = font();
    bold.setBold(true);
    QLabel* lblCash = NamedLabel(*this, "lblCash", tr("Cash"), {8, 10, 60, 16});
    //: What the player owes the bank (the game calls the debt its "debit").
    QLabel* lblDept = NamedLabel(*this, "lblDept", tr("Debit"), {8, 37, 60, 16});
    lblCash->setFont(bold);
    lblDept->setFont(bold);
    auto field = [this](const char* name, int y) {
        auto* box = Named<QLineEdit>(*this, name, {72, y, 121, 21});
        // Display fields: written by this window, never read back.
        box->setReadOnly(true);
        return box;
    };
    m_txtCash = field("txtCash", 8);
    m_txtDebit = field("txtDebit", 35);
    NameByLabel(*m_txtCash, *lblCash);
    NameByLabel(*m_txtDebit, *lblDept);

    QLabel* caption = NamedLabel(*this, "lblLoan", tr("&Loan"), {8, 64, 185, 16});
    m_lstLoan = ReportList(*this, "lstLoan", {tr("Amount"), tr("Interest")}, {8, 80, 185, 80});
    m_lstLoan->setColumnWidth(0, 110);
    NameByLabel(*m_lstLoan, *caption);

    QPushButton* loan = NamedButton(*this, "cmdLoan", tr("&Loan"), {205, 8, 81, 25});
    QPushButton* pay = NamedButton(*this, "cmdPay", tr("&Pay"), {205, 39, 81, 25});
    m_cmdExit = NamedButton(*this, "cmdExit", tr("&Exit"), {205, 175, 81, 25});

    // What the interest means for the debt shown, under the list.
    NamedLabel(*this, "lblInterest", tr("Interest: %1 % per trip").arg(percent()), {8, 166, 190, 16});
    m_lblNextTrip = NamedLabel(*this, "lblNextTrip", QString(), {8, 184, 190, 16});
    connect(loan, &QPushButton::clicked, this, &frmFinances::cmdLoan_Click);
    connect(pay, &QPushButton::clicked, this, &frmFinances::cmdPay_Click);
    connect(m_cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    // This window's own loans and payments show here before the bank has its
    // say; trading in the main window does not refresh it.
    connect(&m_game, &Game::accountChanged, this, &frmFinances::showAccount);

    showAccount();
}

// The debt is one figure, so the list holds one row while there is a debt.
void frmFinances::showAccount()
{
    const GameState& s = m_game.state();
    m_lstLoan->clear();
    if (s.Debit > 0) {
        const QString interest = percent() + QLatin1Char('%');
        m_lstLoan->addTopLevelItem(new QTreeWidgetItem(QStringList{MoneyText(s.Debit), interest}));
        SelectFirstRow(*m_lstLoan);
    }
    m_txtCash->setText(MoneyText(s.Cash));
    m_txtDebit->setText(MoneyText(s.Debit));
    m_lblNextTrip->setText(tr("After the next trip: %1").arg(MoneyText(DebtAfterTrip(s.Debit))));
}

// The answer as a number; the bank floors it and checks it against its
// limits in double precision, so that 1e20 or 99999999999 meets the limit
// instead of overflowing the debt.
double frmFinances::askAmount(const QString& prompt, const QString& proposed)
{
    return ReadNumber(m_game.services().AskText(prompt, tr("Bank Loan"), proposed)).value_or(0);
}

void frmFinances::cmdLoan_Click()
{
    if (m_game.borrow(askAmount(tr("How much money would you like to borrow?"), PlainNumber(kProposedLoan))))
        m_cmdExit->setFocus();
}

void frmFinances::cmdPay_Click()
{
    const QString proposed = PlainNumber(m_game.proposedPayment());
    if (m_game.pay(askAmount(tr("How much of the loan would you like to pay off?"), proposed)))
        m_cmdExit->setFocus();
}
