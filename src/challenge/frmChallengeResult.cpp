// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "challenge/frmChallengeResult.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>

#include "controls/NamedWidgets.h"
#include "core/GameState.h"
#include "core/Numbers.h"

namespace {
constexpr int kWidth = 430;
constexpr int kMargin = 10;
constexpr int kListTop = 112;
constexpr int kListHeight = 170;
constexpr int kRecordTop = kListTop + kListHeight + 8;
constexpr int kButtonTop = kRecordTop + 40;
} // namespace

frmChallengeResult::frmChallengeResult(const ChallengeRecord& record, const std::vector<ChallengeScores::Entry>& best,
                                       int place, const QString& recordPath, const QString& problem, QWidget* parent)
    : ToolWindow(parent, "frmChallengeResult", tr("Challenge %1").arg(record.code.text()),
                 {kWidth, kButtonTop + 25 + kMargin})
{
    const ChallengeRecord::End end = record.end.value_or(ChallengeRecord::End{});
    QLabel* score =
        NamedLabel(*this, "lblChallengeScore",
                   end.days == kLastDay ? tr("Your score: %1").arg(MoneyText(end.score))
                                        : tr("The game ended on day %1, before the last day: no score.").arg(end.days),
                   {kMargin, kMargin, kWidth - 2 * kMargin, 20});
    QFont bold = score->font();
    bold.setBold(true);
    score->setFont(bold);

    QLabel* share = NamedLabel(*this, "lblShare", tr("&Result to share:"), {kMargin, 38, kWidth - 2 * kMargin, 18});
    m_txtResult = Named<QLineEdit>(*this, "txtResult", {kMargin, 58, kWidth - 3 * kMargin - 110, 24});
    m_txtResult->setText(record.resultLine());
    m_txtResult->setReadOnly(true);
    m_txtResult->setCursorPosition(0);
    share->setBuddy(m_txtResult);
    m_cmdCopy = NamedButton(*this, "cmdCopyResult", tr("&Copy"), {kWidth - kMargin - 110, 58, 110, 25});
    connect(m_cmdCopy, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(m_txtResult->text());
        m_cmdCopy->setText(tr("Copied"));
    });

    QLabel* caption = NamedLabel(*this, "lblChallengeBest", tr("&Best on this code on this computer:"),
                                 {kMargin, kListTop - 22, kWidth - 2 * kMargin, 18});
    QTreeWidget* list = ReportList(*this, "lstChallengeBest", {tr("Name"), tr("Score"), tr("Days"), tr("Played")},
                                   {kMargin, kListTop, kWidth - 2 * kMargin, kListHeight});
    list->setAccessibleName(tr("Best on this code"));
    caption->setBuddy(list);
    for (std::size_t i = 0; i < best.size(); ++i) {
        const ChallengeScores::Entry& e = best[i];
        auto* row = new QTreeWidgetItem(list,
                                        {e.name, MoneyText(e.score), QString::number(e.days),
                                         QLocale().toString(e.played.toLocalTime().date(), QLocale::ShortFormat)});
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        if (int(i) == place)
            list->setCurrentItem(row);
    }
    list->setColumnWidth(0, 150);
    list->setColumnWidth(1, 100);
    list->setColumnWidth(2, 50);

    QLabel* saved = NamedLabel(
        *this, "lblRecordSaved",
        recordPath.isEmpty()
            ? tr("The record of this game could not be saved: %1").arg(problem)
            : tr("The record that proves this score is saved as %1").arg(QDir::toNativeSeparators(recordPath)),
        {kMargin, kRecordTop, kWidth - 2 * kMargin, 36});
    saved->setWordWrap(true);
    saved->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    saved->setTextInteractionFlags(Qt::TextSelectableByMouse);

    QPushButton* close = NamedButton(*this, "cmdClose", tr("C&lose"), {kWidth - kMargin - 81, kButtonTop, 81, 25});
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    m_cmdCopy->setFocus();
}

QString frmChallengeResult::resultLine() const
{
    return m_txtResult->text();
}
