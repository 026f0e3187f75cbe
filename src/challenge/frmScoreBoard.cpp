// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "challenge/frmScoreBoard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "challenge/BoardClient.h"
#include "controls/NamedWidgets.h"

namespace {
// Lets the player enter, change or clear the score board's address. Each change of the text is
// checked, Save repeats the check, and address() parses the same text again into the form to keep.
// BoardClient::readAddress() decides what an address is, here as in ChallengeCommands, so both go
// by the same rule.
constexpr int kWidth = 400;
constexpr int kMargin = 10;
constexpr int kButtonWidth = 81;
} // namespace

frmScoreBoard::frmScoreBoard(const QString& address, QWidget* parent)
    : GameDialog(parent, "frmScoreBoard", tr("Score Board"), {kWidth, 176}, Placement::OverOwner)
{
    QLabel* explain = NamedLabel(*this, "lblBoardExplain",
                                 tr("A score board plays each challenge's record it is sent through the rules "
                                    "and ranks the results on the same code. Leave the address empty to send "
                                    "nothing."),
                                 {kMargin, kMargin, kWidth - 2 * kMargin, 50});
    explain->setWordWrap(true);
    explain->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QLabel* caption = NamedLabel(*this, "lblBoardAddress", tr("Board &address:"), {kMargin, 66, kWidth, 18});
    m_txtAddress = Named<QLineEdit>(*this, "txtBoardAddress", {kMargin, 86, kWidth - 2 * kMargin, 24});
    m_txtAddress->setPlaceholderText(QStringLiteral("https://board.example.org"));
    m_txtAddress->setAccessibleName(tr("Score board address"));
    caption->setBuddy(m_txtAddress);

    m_lblProblem = NamedLabel(*this, "lblBoardProblem", QString(), {kMargin, 114, kWidth - 2 * kMargin, 18});

    m_cmdSave =
        NamedButton(*this, "cmdSave", tr("&Save"), {kWidth - 2 * kMargin - 2 * kButtonWidth, 140, kButtonWidth, 25});
    QPushButton* cancel =
        NamedButton(*this, "cmdCancel", tr("Cancel"), {kWidth - kMargin - kButtonWidth, 140, kButtonWidth, 25});
    m_cmdSave->setDefault(true);

    connect(m_txtAddress, &QLineEdit::textChanged, this, &frmScoreBoard::showProblem);
    connect(m_cmdSave, &QPushButton::clicked, this, [this] {
        // The same check that enables the button, made again before the dialog is accepted.
        if (readable())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_txtAddress->setText(address);
    // Called directly because an empty address leaves the empty box unchanged, and textChanged is
    // then not raised.
    showProblem();
    // With the whole text selected, typing or pasting replaces the old address.
    m_txtAddress->selectAll();
    m_txtAddress->setFocus();
    setTabOrder(m_txtAddress, m_cmdSave);
    setTabOrder(m_cmdSave, cancel);
}

QString frmScoreBoard::address() const
{
    // Blank text and text that does not read both give an empty string, so the result means "no
    // board" only after Save, which lets through no unreadable text.
    const std::optional<QUrl> url = BoardClient::readAddress(m_txtAddress->text());
    return url ? url->toString() : QString();
}

bool frmScoreBoard::readable() const
{
    // Blank text passes by a test of its own: it is the way to set no board, and Save must stay on
    // for it.
    return m_txtAddress->text().trimmed().isEmpty() || BoardClient::readAddress(m_txtAddress->text());
}

void frmScoreBoard::showProblem()
{
    const bool ok = readable();
    // The message and the button are set from one result, so Save is off exactly when the problem
    // is shown.
    m_lblProblem->setText(ok ? QString() : tr("An address starts with http:// or https:// and names a host."));
    m_cmdSave->setEnabled(ok);
}
