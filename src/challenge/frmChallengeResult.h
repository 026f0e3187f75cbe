// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QPointer>
#include <QUrl>
#include <vector>

#include "core/Challenge.h"
#include "save/ChallengeScores.h"
#include "views/ToolWindow.h"

class BoardClient;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class Services;

// A challenge's end: its score, the one line to share, the best on this
// code on this computer, and where the record that proves the score was
// saved. It opens beside the main window and leaves the keyboard to the
// messages of the game's end. With a score board's address set, a result
// played to the last day can be sent there; the game goes on meanwhile.
class frmChallengeResult : public ToolWindow {
    Q_OBJECT
public:
    // `place`: the result's place among `best` (-1: not among them);
    // `recordPath` the record saved, or empty with `problem`; `board` the
    // score board's address (empty: none set).
    frmChallengeResult(const ChallengeRecord& record, const std::vector<ChallengeScores::Entry>& best, int place,
                       const QString& recordPath, const QString& problem, Services& services, const QUrl& board,
                       QWidget* parent);

    QString resultLine() const;
    // The board's client while a board can be sent to (tests shorten its wait).
    BoardClient* boardClient() const;

private:
    void addBoardRow(int top, const QUrl& board);
    void sendToBoard();

    ChallengeRecord m_record;
    Services& m_services;
    QPointer<BoardClient> m_board;
    QPushButton* m_cmdSend = nullptr;
    QLabel* m_lblBoard = nullptr;
    QLineEdit* m_txtResult = nullptr;
    QPushButton* m_cmdCopy = nullptr;
};
