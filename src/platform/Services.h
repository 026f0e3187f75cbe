// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <optional>
class QDialog;

enum class MessageIcon { None, Information, Warning, Question, Critical };
// YesNoEscapeIsYes: Yes and No, where Escape or closing the box answers Yes,
// for a question whose No loses something (the offer to continue a game).
enum class MessageButtons { OK, YesNo, YesNoEscapeIsYes };
enum class MessageAnswer { OK, Yes, No };

// Every call the game makes to the platform goes through here, so that the
// windows run headless and deterministic under a scripted fake in the tests.
class Services {
public:
    virtual ~Services() = default;
    virtual MessageAnswer ShowMessage(const QString& text, MessageIcon icon = MessageIcon::None,
                                      MessageButtons buttons = MessageButtons::OK,
                                      const QString& title = QStringLiteral("Marlowick")) = 0;
    virtual QString AskText(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    virtual int ShowModal(QDialog& dialog) = 0; // real: dialog.exec()
    virtual void PlaySoundFile(const QString& path) = 0;
    virtual void PlaySoundAndWait(const QString& path) = 0;
    virtual QString ReadSetting(const QString& section, const QString& key, const QString& defaultValue) = 0;
    virtual void WriteSetting(const QString& section, const QString& key, const QString& value) = 0;
    virtual QString LoginUserName() = 0;
    virtual bool AnotherInstanceRunning() = 0;
    virtual QString ProgramFolder() = 0;
    virtual void LaunchCalculator() = 0;
    [[noreturn]] virtual void EndProgram() = 0;
    virtual double Random01() = 0; // 0 <= r < 1
    virtual void Reseed() = 0;

    // ---- keeping the game in progress between runs: off unless implemented ----
    // The file that keeps the game in progress; empty when games are not
    // kept, and the game then plays exactly as it always has.
    virtual QString SavedGameFile() { return QString(); }
    // A key nobody can foresee, for the draws of one move (a trip, a theft).
    virtual quint64 NewDrawKey() { return 0; }
    // While a key is set, every Reseed() seeds the generator from the key and
    // the number of reseeds since it was set instead of from the clock, so
    // that a move taken again from a saved game draws the same numbers;
    // std::nullopt hands reseeding back to the clock. A platform that keeps
    // games implements all three.
    virtual void SeedDrawsFrom(std::optional<quint64> /*key*/) {}
};
