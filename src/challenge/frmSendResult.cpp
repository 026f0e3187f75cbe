// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "challenge/frmSendResult.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "controls/NamedWidgets.h"
#include "core/Numbers.h"

namespace {
// Asks the player to confirm a result before it is sent, showing what goes and where. The
// constructor builds everything from the values passed in and keeps none of them. The dialog sends
// nothing itself: its buttons only accept or reject, and the caller acts on that.
constexpr int kWidth = 420;
constexpr int kMargin = 10;
constexpr int kCaptionWidth = 130;
constexpr int kRowHeight = 24;
constexpr int kFirstRow = 50;
constexpr int kButtonWidth = 81;
} // namespace

frmSendResult::frmSendResult(const ChallengeRecord& record, qint64 recordSize, const QUrl& destination, QWidget* parent)
    : GameDialog(parent, "frmSendResult", tr("Send My Result"), {kWidth, kFirstRow + 50 + 5 * kRowHeight + 45},
                 Placement::OverOwner)
{
    QLabel* explain = NamedLabel(*this, "lblSendExplain",
                                 tr("The record of this game goes to the score board, which plays it through "
                                    "the rules before the result stands there."),
                                 {kMargin, kMargin, kWidth - 2 * kMargin, 36});
    explain->setWordWrap(true);
    explain->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Without an end the score shown comes from an empty one, so the row can be filled in any
    // case.
    const ChallengeRecord::End end = record.end.value_or(ChallengeRecord::End{});
    // The address on a line of its own, in a box that scrolls: a board's
    // address can be longer than the window is wide.
    QLabel* to = NamedLabel(*this, "lblSendTo", tr("Sent &to:"), {kMargin, kFirstRow, kWidth - 2 * kMargin, 18});
    auto* address = Named<QLineEdit>(*this, "txtSendTo", {kMargin, kFirstRow + 20, kWidth - 2 * kMargin, 24});
    // The display form leaves out a password in the address, so the text can differ from the URL
    // itself.
    address->setText(destination.toDisplayString());
    address->setReadOnly(true);
    // Back to the start, so that the scheme and host are in view when the address is longer than
    // the box.
    address->setCursorPosition(0);
    to->setBuddy(address);

    int row = 0;
    auto addRow = [&](const char* captionName, const QString& caption, const char* valueName, const QString& value) {
        // `row` is captured by reference and goes up with each call: the first row stands at 50 +
        // 50 = 100, the second at 124, the fifth at 196.
        const int top = kFirstRow + 50 + row++ * kRowHeight;
        QLabel* named = NamedLabel(*this, captionName, caption, {kMargin, top, kCaptionWidth, 22});
        named->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QLabel* shown = NamedLabel(*this, valueName, value,
                                   {kMargin + kCaptionWidth, top, kWidth - 2 * kMargin - kCaptionWidth, 22});
        shown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    };
    addRow("lblSendCode", tr("Code:"), "lblSentCode", record.code.text());
    addRow("lblSendName", tr("Name:"), "lblSentName", record.name);
    addRow("lblSendScore", tr("Score:"), "lblSentScore", MoneyText(end.score));
    addRow("lblSendDecisions", tr("Decisions:"), "lblSentDecisions",
           QLocale().toString(qulonglong(record.steps.size())));
    // The size is passed in, so the caller must measure the bytes it will really send.
    addRow("lblSendSize", tr("Record's size:"), "lblSentSize", QLocale().formattedDataSize(recordSize));

    // After five rows this is 50 + 50 + 120 + 10 = 230, and a button 25 high ends at 255 in a
    // window of 265. The height given to GameDialog counts five rows by hand, so a row added above
    // needs that number raised too.
    const int buttonTop = kFirstRow + 50 + row * kRowHeight + 10;
    QPushButton* send = NamedButton(*this, "cmdSend", tr("&Send"),
                                    {kWidth - 2 * kMargin - 2 * kButtonWidth, buttonTop, kButtonWidth, 25});
    QPushButton* cancel =
        NamedButton(*this, "cmdCancel", tr("Cancel"), {kWidth - kMargin - kButtonWidth, buttonTop, kButtonWidth, 25});
    // Send is the default and gets the focus below, so Enter confirms at once.
    send->setDefault(true);
    connect(send, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    send->setFocus();
}
