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
constexpr int kWidth = 420;
constexpr int kMargin = 10;
constexpr int kCaptionWidth = 130;
constexpr int kRowHeight = 24;
constexpr int kFirstRow = 50;
constexpr int kButtonWidth = 81;
} // namespace

frmSendResult::frmSendResult(const ChallengeRecord& record, qint64 recordSize, const QUrl& destination, QWidget* parent)
    : GameDialog(parent, "frmSendResult", tr("Send My Result"), {kWidth, kFirstRow + 6 * kRowHeight + 45},
                 Placement::OverOwner)
{
    QLabel* explain = NamedLabel(*this, "lblSendExplain",
                                 tr("The record of this game goes to the score board, which plays it through "
                                    "the rules before the result stands there."),
                                 {kMargin, kMargin, kWidth - 2 * kMargin, 36});
    explain->setWordWrap(true);
    explain->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const ChallengeRecord::End end = record.end.value_or(ChallengeRecord::End{});
    int row = 0;
    auto addRow = [&](const char* captionName, const QString& caption, const char* valueName, const QString& value) {
        const int top = kFirstRow + row++ * kRowHeight;
        NamedLabel(*this, captionName, caption, {kMargin, top, kCaptionWidth, 22});
        auto* shown = Named<QLineEdit>(*this, valueName,
                                       {kMargin + kCaptionWidth, top, kWidth - 2 * kMargin - kCaptionWidth, 22});
        shown->setText(value);
        shown->setReadOnly(true);
        shown->setFrame(false);
        shown->setCursorPosition(0);
        shown->setAccessibleName(caption);
    };
    addRow("lblSendTo", tr("Sent to:"), "txtSendTo", destination.toDisplayString());
    addRow("lblSendCode", tr("Code:"), "txtSendCode", record.code.text());
    addRow("lblSendName", tr("Name:"), "txtSendName", record.name);
    addRow("lblSendScore", tr("Score:"), "txtSendScore", MoneyText(end.score));
    addRow("lblSendDecisions", tr("Decisions:"), "txtSendDecisions",
           QLocale().toString(qulonglong(record.steps.size())));
    addRow("lblSendSize", tr("Record's size:"), "txtSendSize", QLocale().formattedDataSize(recordSize));

    const int buttonTop = kFirstRow + row * kRowHeight + 10;
    QPushButton* send = NamedButton(*this, "cmdSend", tr("&Send"),
                                    {kWidth - 2 * kMargin - 2 * kButtonWidth, buttonTop, kButtonWidth, 25});
    QPushButton* cancel =
        NamedButton(*this, "cmdCancel", tr("Cancel"), {kWidth - kMargin - kButtonWidth, buttonTop, kButtonWidth, 25});
    send->setDefault(true);
    connect(send, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    send->setFocus();
}
