// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QStringList>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/Draws.h"
#include "platform/Services.h"
#include "platform/SoundPlayer.h"

class FirstCopyDoor;
class QLockFile;

// The real platform as every front end shares it, on Qt Core alone: the
// settings file, the lock that keeps a second copy out (and the door a second
// copy knocks on), the program's folder, the saved game's file, the draws
// (a 64-bit Mersenne Twister), and the sounds through the marlowick_sound
// module. What is left is how a front end asks the player: the desktop's
// message and input boxes (QtServices), a terminal's lines.
class CoreServices : public Services {
public:
    // lockPath: where the single-instance lock lives; empty for beside the
    // saved game (or the runtime folder's). soundModuleFolders: where to look
    // for the sound module after the program's own folder (the tests' build
    // folder).
    explicit CoreServices(const QString& lockPath = QString(), const QStringList& soundModuleFolders = {});
    ~CoreServices() override;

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

    // Finds a sound file whatever the case of its name; empty when there is none.
    static QString resolveSoundFile(const QString& path);

    // Waits (bounded) for every sound still loading, then releases them: Qt
    // can hang at exit when the process ends while an effect loads its file.
    void shutdownSound();

    // What the copy holding the lock does when a second copy, about to end,
    // knocks (the desktop brings its windows to the front).
    std::function<void()> secondCopyKnocked;

    // The sound module's file once the first sound has loaded it; empty
    // before, and for good when there is none (the game then plays silently).
    QString soundModuleFile() const { return m_soundModuleFile; }

protected:
    // Finds and loads the sound module; nothing when it is missing or broken.
    virtual std::unique_ptr<SoundPlayer> loadSoundPlayer();
    // A sound to wait on that cannot be played: the platform's own bell
    // (nothing here).
    virtual void beep() {}

private:
    SoundEffect* effectFor(const QString& file);
    SoundEffect* startSound(const QString& file);

    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<FirstCopyDoor> m_door;
    QStringList m_soundModuleFolders;
    QString m_soundModuleFile;
    bool m_soundPlayerTried = false;
    // Declared before the effects it made, so that they go first.
    std::unique_ptr<SoundPlayer> m_soundPlayer;
    std::unordered_map<QString, std::unique_ptr<SoundEffect>> m_effects;
    SoundEffect* m_playing = nullptr;
    Draws m_draws;
};
