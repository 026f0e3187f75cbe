// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QHash>
#include <QPointer>
#include <memory>
#include <random>

#include "platform/Services.h"

class QLockFile;
class QSoundEffect;

// The real platform: Qt's message and input boxes, QSettings, QSoundEffect,
// a lock file against a second copy, and a 64-bit Mersenne Twister.
class QtServices : public Services {
public:
    // lockPath: where the single-instance lock lives; empty for the user's
    // runtime (or temporary) folder.
    explicit QtServices(const QString& lockPath = QString());
    ~QtServices() override;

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

    // Finds a sound file whatever the case of its name; empty when there is none.
    static QString resolveSoundFile(const QString& path);

    // Waits (bounded) for every sound still loading, then releases them: Qt
    // can hang at exit when the process ends while an effect loads its file.
    void shutdownSound();

private:
    QSoundEffect* effectFor(const QString& file);

    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
    QHash<QString, QSoundEffect*> m_effects;
    QPointer<QSoundEffect> m_playing;
    std::mt19937_64 m_generator;
    quint64 m_reseeds = 0;
};
