// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <vector>

#include "core/Challenge.h"
#include "save/ChallengeScores.h"
#include "views/ToolWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// A challenge's end: its score, the one line to share, the best on this
// code on this computer, and where the record that proves the score was
// saved. It opens beside the main window and leaves the keyboard to the
// messages of the game's end.
class frmChallengeResult : public ToolWindow {
    Q_OBJECT
public:
    // `place`: the result's place among `best` (-1: not among them);
    // `recordPath` the record saved, or empty with `problem`.
    frmChallengeResult(const ChallengeRecord& record, const std::vector<ChallengeScores::Entry>& best, int place,
                       const QString& recordPath, const QString& problem, QWidget* parent);

    QString resultLine() const;

private:
    QLineEdit* m_txtResult = nullptr;
    QPushButton* m_cmdCopy = nullptr;
};
