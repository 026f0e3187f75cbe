// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The marlowick_sound module: the game's sounds through QSoundEffect. The game
// loads it with QLibrary at its first sound and plays silently without it.
#include <QSoundEffect>
#include <QUrl>

#include "platform/SoundPlayer.h"

namespace {

class QSoundEffectSound : public SoundEffect {
public:
    explicit QSoundEffectSound(const QString& file) { m_effect.setSource(QUrl::fromLocalFile(file)); }
    void play() override { m_effect.play(); }
    void stop() override { m_effect.stop(); }
    bool isLoading() const override { return m_effect.status() == QSoundEffect::Loading; }

private:
    QSoundEffect m_effect;
};

class QSoundEffectPlayer : public SoundPlayer {
public:
    std::unique_ptr<SoundEffect> load(const QString& file) override
    {
        return std::make_unique<QSoundEffectSound>(file);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT SoundPlayer* marlowick_create_sound_player()
{
    return new QSoundEffectPlayer;
}
