// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <functional>
#include <memory>

// The few calls the game makes to a sound back end (the desktop's sound
// server on Linux, Qt Multimedia elsewhere), kept behind a plain interface so
// that only the marlowick_sound module links it: loading the back end and its
// libraries costs start-up time and memory, and no sound plays before the
// first trip. The module and the game are built together, so both sides
// share this header and its layout.

// One sound file, loading in the background from the moment it is made.
class SoundEffect {
public:
    virtual ~SoundEffect() = default;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isLoading() const = 0;
    // True from play() for as long as the back end still means to play the
    // sound to its end through a server; false once it ended, was stopped or
    // failed. A back end that cannot tell says false.
    virtual bool isPlaying() const { return false; }
    // Calls done once the sound that the last play() started stops: heard
    // true when it was played to its real end, false when it was stopped or
    // its server failed. Called from any thread, never after a later call
    // of whenFinished has returned; an empty handler clears it. A back end
    // that cannot tell never calls it.
    virtual void whenFinished(std::function<void(bool heard)> done) { (void)done; }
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
