// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <memory>

// The few calls the game makes to Qt Multimedia, kept behind a plain
// interface so that only the marlowick_sound module links it: loading Qt
// Multimedia and its libraries costs start-up time and memory, and no sound
// plays before the first trip. The module and the game are built together,
// so both sides share this header and its layout.

// One sound file, loading in the background from the moment it is made.
class SoundEffect {
public:
    virtual ~SoundEffect() = default;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isLoading() const = 0;
};

// Makes the effects; the module's factory function returns one.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual std::unique_ptr<SoundEffect> load(const QString& file) = 0;
};

// The module's one exported function: extern "C" so that QLibrary finds it by
// this plain name. The caller owns the player.
inline constexpr char kSoundPlayerFactory[] = "marlowick_create_sound_player";
using SoundPlayerFactory = SoundPlayer* (*)();
// The module's base name; QLibrary adds the platform's prefix and suffix.
inline constexpr char kSoundModuleName[] = "marlowick_sound";
