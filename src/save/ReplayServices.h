// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QVector>
#include <functional>

#include "platform/Services.h"
#include "save/SavedGame.h"

// The platform as a kept game plays through it. Every call passes on to the
// real platform, with two exceptions:
//
// - While a move left unfinished by the last run is taken again, up to the
//   last decision the player had made in it, nothing the player has already
//   seen is shown or heard again: messages are answered from the record (a
//   question with the player's own answer), a chase window is played with the
//   player's own moves without being shown, and the bank's forced payment pays
//   the whole debt, which is what the player had to do. From the last decision
//   on, the move plays as it happens: its last chase move is taken again in
//   the open window.
// - While quiet, nothing is shown or heard at all (the main window being built
//   for a game about to be continued draws a new game's prices first).
class ReplayServices : public Services {
public:
    explicit ReplayServices(Services& platform);

    // Gives these decisions again, in order.
    void replay(const QVector<SavedGame::Decision>& decisions);
    // Decisions are left to give again.
    bool replaying() const { return m_next < m_decisions.size(); }
    // How many of the decisions have been given again.
    int replayed() const { return int(m_next); }
    // The game has taken a chase move: when it is the next decision, it is
    // given; when it is not, the game has gone its own way and the rest of
    // the record is dropped. Says whether it was the next decision.
    bool takeChaseMove(const Game::Move& move);
    // The rest of the record is dropped: the move plays on as it happens.
    void stopReplay(const char* why);
    void setQuiet(bool quiet) { m_quiet = quiet; }

    // Told of every answer the player gives to a question (not of those
    // given again from the record).
    std::function<void(bool yes)> onAnswer;

    MessageAnswer ShowMessage(const QString& text, MessageIcon icon, MessageButtons buttons,
                              const QString& title) override;
    QString AskText(const QString& prompt, const QString& title, const QString& defaultText) override;
    int ShowModal(QDialog& dialog) override;
    void PlaySoundFile(const QString& path) override;
    void PlaySoundAndWait(const QString& path) override;
    QString ReadSetting(const QString& section, const QString& key, const QString& defaultValue) override;
    void WriteSetting(const QString& section, const QString& key, const QString& value) override;
    QString LoginUserName() override;
    bool AnotherInstanceRunning() override;
    QString ProgramFolder() override;
    void LaunchCalculator() override;
    [[noreturn]] void EndProgram() override;
    double Random01() override;
    void Reseed() override;
    QString SavedGameFile() override;
    quint64 NewDrawKey() override;
    void SeedDrawsFrom(std::optional<quint64> key) override;

private:
    bool silent() const { return m_quiet || replaying(); }
    const SavedGame::Decision& next() const { return m_decisions[m_next]; }
    bool nextIsChaseMove() const { return replaying() && next().chase.has_value(); }
    int replayChase(QDialog& chase);
    int payTheBank(QDialog& finances);
    // Takes the decision in the chase window as the player did: the weapon
    // chosen, the button pressed. False when the window does not allow it.
    static bool press(QDialog& chase, const Game::Move& move);

    Services& m_platform;
    QVector<SavedGame::Decision> m_decisions;
    qsizetype m_next = 0;
    bool m_quiet = false;
};
