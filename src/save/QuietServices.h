// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <functional>

#include "platform/Services.h"

// The platform as a kept game plays through it. Every call passes on to the
// real platform, but while `quiet` says so (a move left unfinished by the
// last run is taken again, up to the last decision the player had made in
// it), nothing the player has already seen is shown or heard again: messages
// are taken as read, and sounds are not played. The game gives the player's
// own decisions again itself (Game::replay); it asks the front end nothing
// meanwhile.
class QuietServices : public Services {
public:
    explicit QuietServices(Services& platform);

    std::function<bool()> quiet;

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
    bool silent() const { return quiet && quiet(); }

    Services& m_platform;
};
