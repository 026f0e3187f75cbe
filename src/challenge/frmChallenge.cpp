// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "challenge/frmChallenge.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/NamedWidgets.h"

namespace {
// Lets the player pick a challenge code by typing it, taking today's or drawing a random one. The
// text box is the one source: both buttons write into it, each change of its text runs
// showProblem(), and code() parses it anew when asked. No parsed code is stored, so the answer
// cannot differ from what the box shows.
constexpr int kWidth = 400;
constexpr int kMargin = 10;
constexpr int kButtonWidth = 120;
} // namespace

frmChallenge::frmChallenge(std::function<quint64()> randomNumber, QWidget* parent)
    : GameDialog(parent, "frmChallenge", tr("New Challenge"), {kWidth, 196}, Placement::OverOwner)
    , m_randomNumber(std::move(randomNumber))
{
    QLabel* explain = NamedLabel(*this, "lblChallengeExplain",
                                 tr("Everyone who plays the same code meets the same market: the same prices and "
                                    "the same luck on the same day at the same supermarket. Share the code, then "
                                    "compare scores."),
                                 {kMargin, kMargin, kWidth - 2 * kMargin, 64});
    explain->setWordWrap(true);
    explain->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QLabel* caption = NamedLabel(*this, "lblCode", tr("C&ode:"), {kMargin, 84, 60, 22});
    m_txtCode = Named<QLineEdit>(*this, "txtCode", {kMargin + 64, 82, 130, 24});
    // Twelve characters leave room for hyphens or spaces beside the eight that showProblem() waits
    // for.
    m_txtCode->setMaxLength(12);
    m_txtCode->setAccessibleName(tr("Challenge code"));
    caption->setBuddy(m_txtCode);
    QPushButton* today = NamedButton(*this, "cmdToday", tr("&Today's Challenge"),
                                     {kWidth - kMargin - kButtonWidth, 82, kButtonWidth, 25});
    QPushButton* random = NamedButton(*this, "cmdRandomCode", tr("&Random Code"),
                                      {kWidth - kMargin - kButtonWidth, 112, kButtonWidth, 25});

    m_lblProblem =
        NamedLabel(*this, "lblCodeProblem", QString(), {kMargin, 112, kWidth - 3 * kMargin - kButtonWidth, 44});
    m_lblProblem->setWordWrap(true);
    m_lblProblem->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_cmdPlay = NamedButton(*this, "cmdPlay", tr("&Play"), {kWidth - 2 * kMargin - 2 * 81, 160, 81, 25});
    QPushButton* cancel = NamedButton(*this, "cmdCancel", tr("Cancel"), {kWidth - kMargin - 81, 160, 81, 25});
    m_cmdPlay->setDefault(true);

    connect(today, &QPushButton::clicked, this, [this] {
        // Setting the text raises textChanged, so the message and the Play button follow without a
        // call here.
        m_txtCode->setText(ChallengeCode::today().text());
        m_txtCode->setFocus();
    });
    connect(random, &QPushButton::clicked, this, [this] {
        m_txtCode->setText(ChallengeCode::fromNumber(m_randomNumber()).text());
        m_txtCode->setFocus();
    });
    // Connected before today's code is filled in below, so that this first text also sets the Play
    // button.
    connect(m_txtCode, &QLineEdit::textChanged, this, &frmChallenge::showProblem);
    connect(m_cmdPlay, &QPushButton::clicked, this, [this] {
        // Parsed once more, so the dialog is not accepted without a code even if Play is reached
        // some other way.
        if (code())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Today's code is the one most players look for.
    m_txtCode->setText(ChallengeCode::today().text());
    m_txtCode->selectAll();
    m_txtCode->setFocus();
    setTabOrder(m_txtCode, today);
    setTabOrder(today, random);
    setTabOrder(random, m_cmdPlay);
    setTabOrder(m_cmdPlay, cancel);
}

std::optional<ChallengeCode> frmChallenge::code() const
{
    return ChallengeCode::parse(m_txtCode->text());
}

void frmChallenge::showProblem()
{
    // Given a value at the start because it is compared below even when the code reads.
    ChallengeCode::Problem problem{};
    const QString typed = m_txtCode->text();
    const bool read = ChallengeCode::parse(typed, &problem).has_value();
    // A code half typed is not yet wrong.
    QString plain = typed;
    plain.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    // "ABCD-12" is six characters without its hyphen: if parse() reports the length, no message is
    // shown yet. From eight characters on, or for another kind of problem, the message appears.
    const bool unfinished = problem == ChallengeCode::Problem::Length && plain.size() < 8;
    m_lblProblem->setText(read || unfinished || typed.isEmpty() ? QString() : ChallengeCode::explain(problem));
    // Play depends on the parse alone, so it stays off for an empty or half typed code although no
    // problem is shown.
    m_cmdPlay->setEnabled(read);
}
