// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The saved game's file: read without ever following a link or waiting,
// replaced whole, and set aside when it cannot be read.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "platform/RegularFile.h"
#include "save/SavedGame.h"

namespace {

SavedGameReading unreadable(const QString& why)
{
    return {SavedGameReading::Found::Unreadable, std::nullopt, why};
}

// Whether anything at all (a dangling link too) has this name.
bool taken(const QString& path)
{
    QString problem;
    return KindOfFile(path, Links::Refuse, problem) != FileKind::Missing;
}

// The file's bytes, read without following a link and without waiting on
// anything that is not a regular file. One byte more than allowed is read to
// tell a file that is too large.
std::optional<QByteArray> readRegularFile(const QString& path, QString& why, bool& missing)
{
    QString problem;
    const FileKind kind = KindOfFile(path, Links::Refuse, problem);
    missing = kind == FileKind::Missing;
    QByteArray bytes;
    if (kind != FileKind::Regular || !ReadFileHead(path, SavedGame::kMaxFileSize + 1, Links::Refuse, bytes, problem)) {
        why = QStringLiteral("it ") + problem;
        return std::nullopt;
    }
    if (bytes.size() > SavedGame::kMaxFileSize) {
        why = QStringLiteral("it is too large");
        return std::nullopt;
    }
    return bytes;
}

} // namespace

SavedGameReading SavedGame::readFile(const QString& path)
{
    QString why;
    bool missing = false;
    const std::optional<QByteArray> bytes = readRegularFile(path, why, missing);
    if (missing)
        return {};
    if (!bytes)
        return unreadable(why);
    std::optional<SavedGame> game = fromJson(*bytes, &why);
    if (!game)
        return unreadable(why);
    return {SavedGameReading::Found::Game, std::move(game), QString()};
}

std::optional<QString> SavedGame::setAside(const QString& path)
{
    for (int n = 1; n <= 100; ++n) {
        const QString aside =
            path + QStringLiteral(".unreadable") + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        if (taken(aside))
            continue;
        // Whatever it is (a folder, a link, a FIFO): it is moved, never opened or deleted.
        if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
            return std::nullopt;
        return aside;
    }
    return std::nullopt;
}
