// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "platform/Draws.h"
#include "platform/Services.h"

// The platform of a game nobody watches: a record played through the rules
// to see what it comes to. Messages are taken as read, nothing sounds, the
// settings are the defaults and nothing is written; the draws are the same
// as every platform's, so a keyed game draws here what it drew on the desktop.
class HeadlessServices : public Services {
public:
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
    // A game played through has nothing to end: the rules ask for it only
    // after a game's end, where a record stops.
    [[noreturn]] void EndProgram() override;
    double Random01() override;
    void Reseed() override;
    quint64 NewDrawKey() override;
    void SeedDrawsFrom(std::optional<quint64> key) override;

private:
    Draws m_draws;
};
