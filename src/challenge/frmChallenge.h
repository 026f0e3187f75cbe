// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <optional>

#include "controls/GameDialog.h"
#include "core/Challenge.h"

class QLabel;
class QLineEdit;
class QPushButton;

// File > New Challenge: the code to play, typed, today's, or a new random
// one. Play is offered only for a code that reads: a mistyped one says what
// is wrong as it is typed.
class frmChallenge : public GameDialog {
    Q_OBJECT
public:
    // `randomNumber` gives a number nobody foresees, for a new code.
    frmChallenge(std::function<quint64()> randomNumber, QWidget* parent);

    // The code chosen, once the dialog was accepted.
    std::optional<ChallengeCode> code() const;

private:
    void showProblem();

    std::function<quint64()> m_randomNumber;
    QLineEdit* m_txtCode = nullptr;
    QLabel* m_lblProblem = nullptr;
    QPushButton* m_cmdPlay = nullptr;
};
