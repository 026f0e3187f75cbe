// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
// A saved game as a version before the decision log kept it: one
// SavedGame.json holding the whole game. The game only reads these now (and
// carries them over into a log), so the tests and the benchmark write them
// themselves.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "save/SavedGame.h"

inline bool WriteOldSavedGame(const SavedGame& game, const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    const QByteArray json = game.toJson();
    return file.write(json) == json.size();
}
