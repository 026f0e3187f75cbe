// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

// A second copy of the game ends itself (one game at a time), but first it
// knocks on the door of the copy that holds the lock, so that the player
// finds that copy's window in front instead of nothing at all. The door is
// a Unix socket in the abstract namespace named after the lock: nothing on
// the disk, gone with the process that listens. A knock carries nothing; the
// first copy's game is untouched.
class FirstCopyDoor {
public:
    // Listens beside the lock at `lockPath`; `knocked` runs on the thread
    // that made the door, in its event loop, once per knock.
    FirstCopyDoor(const QString& lockPath, std::function<void()> knocked);
    ~FirstCopyDoor();
    FirstCopyDoor(const FirstCopyDoor&) = delete;
    FirstCopyDoor& operator=(const FirstCopyDoor&) = delete;

    bool listening() const { return m_fd >= 0; }

private:
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_knocked;
};

// Knocks on the door of the copy holding the lock at `lockPath`; false when
// nobody listens there. Never waits.
bool KnockOnFirstCopy(const QString& lockPath);
