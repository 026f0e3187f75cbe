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

#include "challenge/BoardClient.h"
#include "challenge/frmSendResult.h"
#include "controls/Accessibility.h"
#include "controls/NamedWidgets.h"
#include "core/GameState.h"
#include "core/Numbers.h"
#include "platform/Services.h"
#include "save/GameRecord.h"

namespace {
// Shows how a challenge ended and, on request, sends its record to a score board. The controls
// stand at fixed positions, and the height is worked out before they exist from the kind of board
// row needed. Sending goes from the button through a confirming dialog to BoardClient, whose
// answer comes back by signal to the status line and the button. The window holds its own copy of
// the record, so what it sends does not change with the game.
constexpr int kWidth = 430;
constexpr int kMargin = 10;
constexpr int kListTop = 112;
constexpr int kListHeight = 170;
// The positions build on each other: 112 + 170 + 8 puts the record's line at 290, and the board
// row starts at 330.
constexpr int kRecordTop = kListTop + kListHeight + 8;
constexpr int kBoardTop = kRecordTop + 40;
constexpr int kSendHeight = 25;
constexpr int kStatusHeight = 50;

// Only a game played to its last day has a score to rank.
bool hasScore(const ChallengeRecord& record)
{
    // `end` is tested first, so a record without an end counts as having no score.
    return record.end && record.end->days == kLastDay;
}

// The score board's row: a hint where the address is set when none is, the
// send button and its status line when one is; nothing for a game without a
// score.
int boardRowHeight(const ChallengeRecord& record, const QUrl& board)
{
    if (!hasScore(record))
        return 0;
    // The hint takes 40; the button and status line take 25 + 5 + 50 + 5 = 85. These must fit what
    // addBoardRow() places, or the Close button would overlap the row.
    return board.isEmpty() ? 40 : kSendHeight + 5 + kStatusHeight + 5;
}

// Gives both the window's height and the Close button's position, so the two agree: the button
// stands at 330 without a row, at 370 with the hint and at 415 with the send button.
int buttonTop(const ChallengeRecord& record, const QUrl& board)
{
    return kBoardTop + boardRowHeight(record, board);
}
} // namespace

frmChallengeResult::frmChallengeResult(const ChallengeRecord& record, const std::vector<ChallengeScores::Entry>& best,
                                       int place, const QString& recordPath, const QString& problem, Services& services,
                                       const QUrl& board, QWidget* parent)
    : ToolWindow(parent, "frmChallengeResult", tr("Challenge %1").arg(record.code.text()),
                 {kWidth, buttonTop(record, board) + 25 + kMargin})
    , m_record(record)
    , m_services(services)
{
    // Falls back to an empty end, so the lines below can read it without a test of their own.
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
    // Setting the text leaves the cursor at its end; moved back, a line longer than the box shows
    // its beginning.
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
        // Constructing the item with the list as parent also appends it. The time is turned into
        // local time before the date is taken: a game that ended at 23:30 UTC shows the next day's
        // date one hour east.
        auto* row = new QTreeWidgetItem(list,
                                        {e.name, MoneyText(e.score), QString::number(e.days),
                                         QLocale().toString(e.played.toLocalTime().date(), QLocale::ShortFormat)});
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // Rows are added in the order of `best`, so the index can be compared with `place`; -1
        // matches no row.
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

    addBoardRow(kBoardTop, board);

    QPushButton* close =
        NamedButton(*this, "cmdClose", tr("C&lose"), {kWidth - kMargin - 81, buttonTop(record, board), 81, 25});
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    m_cmdCopy->setFocus();
}

QString frmChallengeResult::resultLine() const
{
    return m_txtResult->text();
}

// Null when the game has no score or no address is set, since addBoardRow() then creates no
// client.
BoardClient* frmChallengeResult::boardClient() const
{
    return m_board;
}

void frmChallengeResult::addBoardRow(int top, const QUrl& board)
{
    // The three cases here are those of boardRowHeight(): nothing, the hint alone, or the button
    // with its status line.
    if (!hasScore(m_record))
        return;
    const int width = kWidth - 2 * kMargin;
    if (board.isEmpty()) {
        m_lblBoard = NamedLabel(*this, "lblBoardHint",
                                tr("A score board's address can be set in Options > Score Board, to send this "
                                   "result there."),
                                {kMargin, top, width, 36});
        m_lblBoard->setWordWrap(true);
        m_lblBoard->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return;
    }
    // A child of this window, so it is deleted with it.
    m_board = new BoardClient(board, this);
    m_cmdSend = NamedButton(*this, "cmdSendResult", tr("&Send my result"), {kMargin, top, 150, kSendHeight});
    m_lblBoard = NamedLabel(*this, "lblBoardStatus", QString(), {kMargin, top + kSendHeight + 5, width, kStatusHeight});
    m_lblBoard->setWordWrap(true);
    m_lblBoard->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblBoard->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(m_cmdSend, &QPushButton::clicked, this, &frmChallengeResult::sendToBoard);
    // The lambda is tied to this window, so it is not called once the window is gone.
    connect(m_board, &BoardClient::answered, this, [this](const BoardClient::Answer& answer) {
        const QString told = BoardClient::describe(answer, m_board->address());
        m_lblBoard->setText(told);
        // The answer comes while the player may be looking elsewhere.
        Announce(*this, told);
        // A result the board holds is sent once; after a failure the
        // player may try again.
        const bool held = answer.outcome == BoardClient::Answer::Outcome::Placed
            || answer.outcome == BoardClient::Answer::Outcome::AlreadyThere;
        // sendToBoard() switched the button off; this is where it comes back on.
        m_cmdSend->setEnabled(!held);
    });
}

void frmChallengeResult::sendToBoard()
{
    if (!m_board || m_board->sending())
        return;
    // Written once, before the question, so the size the player confirms is that of the very bytes
    // sent.
    const QByteArray bytes = GameRecord::write(m_record);
    // Asked over this window. Should the window go while the question is
    // open, the question goes with it (its child): both are watched, not
    // owned on the stack.
    const QPointer<frmChallengeResult> self(this);
    // The destination is built from the client's own address, not from the setting, which may have
    // changed since the window opened.
    const QPointer<frmSendResult> confirm =
        new frmSendResult(m_record, bytes.size(), BoardClient::resultsUrl(m_board->address(), m_record.code), this);
    // Events are handled while the question is open, so this window can be deleted during the
    // call. The result is kept in a local, and no member may be touched until `self` has been
    // tested.
    const int answer = m_services.ShowModal(*confirm);
    // If the dialog went with its parent, the pointer is null and the delete does nothing.
    delete confirm.data();
    if (!self || answer != QDialog::Accepted)
        return;
    // Button and label are set before the send, so that an answer, however soon it comes, replaces
    // "Sending..." and not the other way round.
    m_cmdSend->setEnabled(false);
    m_lblBoard->setText(tr("Sending..."));
    m_board->send(m_record.code, bytes);
}
