// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "save/ReplayServices.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>

#include "platform/Logging.h"

namespace {

using Kind = Game::Move::Kind;

// A window is known by its object name alone, so these must match the names the chase windows are
// given. During a replay, a window that is neither one of these nor the finances window makes
// ShowModal drop the rest of the record.
bool isChase(const QDialog& dialog)
{
    return dialog.objectName() == QLatin1String("frmPolice") || dialog.objectName() == QLatin1String("frmManager");
}

} // namespace

ReplayServices::ReplayServices(Services& platform)
    : m_platform(platform)
{}

void ReplayServices::replay(const QVector<SavedGame::Decision>& decisions)
{
    // Starts again at the first decision and replaces whatever was left of an earlier record. An
    // empty list leaves replaying() false, so calls go straight to the platform unless quiet is
    // set.
    m_decisions = decisions;
    m_next = 0;
}

// This is where m_next moves on for a chase move: press() only clicks, and replayChase() then
// looks at m_next to learn whether the game took the move.
bool ReplayServices::takeChaseMove(const Game::Move& move)
{
    if (!nextIsChaseMove())
        return false;
    const Game::Move& expected = *next().chase;
    // Kind and target decide the match; the quantity is not compared.
    if (expected.kind != move.kind || expected.target != move.target) {
        stopReplay("a chase move other than the one kept");
        return false;
    }
    ++m_next;
    return true;
}

void ReplayServices::stopReplay(const char* why)
{
    // Makes a second call harmless: replayChase() may call this after the record is used up or
    // already dropped, and nothing more is logged.
    if (!replaying())
        return;
    qCWarning(lcSave, "the kept move went its own way (%s); it plays on from here", why);
    // Cutting the list at m_next ends the replay but keeps the count of what was given. With 5
    // decisions and m_next at 2, the list shrinks to 2, replaying() turns false and replayed()
    // still says 2.
    m_decisions.resize(m_next);
}

// ---- what the player has seen already is not shown again ---------------------------

MessageAnswer ReplayServices::ShowMessage(const QString& text, MessageIcon icon, MessageButtons buttons,
                                          const QString& title)
{
    // Tested before the record, so a message answered while quiet uses up no decision.
    if (m_quiet)
        return buttons == MessageButtons::OK ? MessageAnswer::OK : MessageAnswer::No;
    if (replaying()) {
        // A plain message holds no decision, so m_next stays where it is.
        if (buttons == MessageButtons::OK)
            return MessageAnswer::OK;
        if (!next().chase) {
            // Read before m_next moves: after the last decision next() would index past the end of
            // the list.
            const bool yes = next().yes;
            ++m_next;
            return yes ? MessageAnswer::Yes : MessageAnswer::No;
        }
        stopReplay("a question where a chase move was kept");
    }
    const MessageAnswer answer = m_platform.ShowMessage(text, icon, buttons, title);
    if (buttons == MessageButtons::YesNo && onAnswer)
        onAnswer(answer == MessageAnswer::Yes);
    return answer;
}

QString ReplayServices::AskText(const QString& prompt, const QString& title, const QString& defaultText)
{
    // Only the bank asks for a figure inside a move, and what it proposes
    // while it holds the player is the whole debt.
    if (silent())
        return defaultText;
    return m_platform.AskText(prompt, title, defaultText);
}

int ReplayServices::ShowModal(QDialog& dialog)
{
    if (!m_quiet && replaying()) {
        if (isChase(dialog))
            return replayChase(dialog);
        if (dialog.objectName() == QLatin1String("frmFinances"))
            return payTheBank(dialog);
        stopReplay("a window that was not there");
    }
    return m_platform.ShowModal(dialog);
}

int ReplayServices::replayChase(QDialog& chase)
{
    // The window is not shown during the loop, so its finished signal is what tells that a move
    // ended the chase. The lambda refers to a local variable, so the connection has to be cut
    // before this function returns.
    bool closed = false;
    const QMetaObject::Connection watch = QObject::connect(&chase, &QDialog::finished, [&closed] { closed = true; });
    while (!closed && nextIsChaseMove()) {
        // A copy, because the click can advance m_next or shrink the list, and the timer below
        // uses the move later still.
        const Game::Move move = *next().chase;
        // With three decisions left from m_next 0, the first two are pressed unseen; at m_next 2,
        // 2 + 1 equals the size and the window opens for the third.
        if (m_next + 1 == m_decisions.size()) {
            // The last move the player made: taken again in the open window,
            // as the player saw it.
            QObject::disconnect(watch);
            // The zero timer waits for an event loop, so the press comes after ShowModal has been
            // entered. With the window as its context, it is dropped if the window is destroyed
            // first.
            QTimer::singleShot(0, &chase, [this, &chase, move] {
                if (!press(chase, move))
                    stopReplay("a chase move the window did not allow");
            });
            return m_platform.ShowModal(chase);
        }
        const qsizetype before = m_next;
        // A click that went through but left m_next alone was not taken as the kept move. Without
        // the second test the loop could press the same move forever.
        if (!press(chase, move) || m_next == before) {
            stopReplay("a chase move the window did not allow");
            break;
        }
    }
    QObject::disconnect(watch);
    if (closed)
        return chase.result();
    // The chase goes on where the record does not.
    stopReplay("a chase that outlasted its moves");
    return m_platform.ShowModal(chase);
}

int ReplayServices::payTheBank(QDialog& finances)
{
    // The payment is not a kept decision, so m_next does not move. Success is read from the debt
    // field showing 0 after the click; without that, the player gets the window.
    auto* pay = finances.findChild<QPushButton*>(QStringLiteral("cmdPay"));
    auto* debit = finances.findChild<QLineEdit*>(QStringLiteral("txtDebit"));
    if (pay)
        pay->click();
    if (debit && debit->text() == QLatin1String("0"))
        return QDialog::Rejected;
    stopReplay("a forced payment that did not pay");
    return m_platform.ShowModal(finances);
}

bool ReplayServices::press(QDialog& chase, const Game::Move& move)
{
    // Any kind other than Run and Stay is treated as a fight.
    const char* name = move.kind == Kind::Run ? "cmdRun" : move.kind == Kind::Stay ? "cmdStay" : "cmdFight";
    auto* button = chase.findChild<QPushButton*>(QLatin1String(name));
    if (!button || !button->isEnabled())
        return false;
    if (move.kind == Kind::Fight) {
        auto* weapons = chase.findChild<QTreeWidget*>(QStringLiteral("lstWeapons"));
        QTreeWidgetItem* row = nullptr;
        // Column 0 of each row carries the weapon's number under UserRole. A missing list gives no
        // row, so the press is refused.
        for (int r = 0; weapons && r < weapons->topLevelItemCount() && !row; ++r)
            if (weapons->topLevelItem(r)->data(0, Qt::UserRole).toInt() == move.target)
                row = weapons->topLevelItem(r);
        if (!row)
            return false;
        // The row must be current before the click, so that the fight is made with the kept
        // weapon.
        weapons->setCurrentItem(row);
    }
    button->click();
    return true;
}

void ReplayServices::PlaySoundFile(const QString& path)
{
    if (!silent())
        m_platform.PlaySoundFile(path);
}

void ReplayServices::PlaySoundAndWait(const QString& path)
{
    if (!silent())
        m_platform.PlaySoundAndWait(path);
}

// ---- everything else passes on ---------------------------------------------------------

QString ReplayServices::ReadSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    return m_platform.ReadSetting(section, key, defaultValue);
}

void ReplayServices::WriteSetting(const QString& section, const QString& key, const QString& value)
{
    m_platform.WriteSetting(section, key, value);
}

QString ReplayServices::LoginUserName()
{
    return m_platform.LoginUserName();
}

bool ReplayServices::AnotherInstanceRunning()
{
    return m_platform.AnotherInstanceRunning();
}

QString ReplayServices::ProgramFolder()
{
    return m_platform.ProgramFolder();
}

void ReplayServices::LaunchCalculator()
{
    m_platform.LaunchCalculator();
}

void ReplayServices::EndProgram()
{
    m_platform.EndProgram();
    // Never reached: the platform's EndProgram does not return.
    std::abort();
}

// Draws are passed on even during a replay. A move comes out the same because its key seeds them
// again, not because outcomes are recorded here.
double ReplayServices::Random01()
{
    return m_platform.Random01();
}

void ReplayServices::Reseed()
{
    m_platform.Reseed();
}

QString ReplayServices::SavedGameFile()
{
    return m_platform.SavedGameFile();
}

quint64 ReplayServices::NewDrawKey()
{
    return m_platform.NewDrawKey();
}

void ReplayServices::SeedDrawsFrom(std::optional<quint64> key)
{
    m_platform.SeedDrawsFrom(key);
}
