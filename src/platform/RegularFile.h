// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QByteArray>
#include <QString>

// The game's own files (the high-score list, the saved game) are regular
// files, and it reads or replaces nothing else: opening a FIFO waits for its
// other end for ever, and reading or replacing a device harms the system.
// Every open here is non-blocking and checks the kind again on what it
// opened, so that something put in the file's place in between cannot block
// the game either. `problem` words what went wrong for the log, as "<the
// file> ...": "is not a regular file", "cannot be read (reason)".

enum class FileKind { Missing, Regular, Other };

// Whether a symlink may stand for the file: followed to a regular file, or
// refused like anything else that is not one.
enum class Links { Follow, Refuse };

// The system's words for the last failed call (errno).
QString SystemError();

// What stands at `path`.
FileKind KindOfFile(const QString& path, Links links, QString& problem);

// The first `limit` bytes of a regular file (all of it when shorter); false
// when it is not one or cannot be opened or read. A limit of 0 only tries
// the opening.
bool ReadFileHead(const QString& path, qsizetype limit, Links links, QByteArray& head, QString& problem);

// Whether a regular file could be opened for writing, tried without
// changing it.
bool CanWriteRegularFile(const QString& path);

// What RenameWithoutReplacing did.
enum class Renamed { Done, NameTaken, Failed };

// Gives what stands at `from` the name `to`, in the same folder, without
// ever replacing anything that already has that name, however late it came:
// NameTaken then. Only the name moves: nothing is opened, and a symlink is
// moved as the link. Failed, with `problem`, when the move cannot be made.
Renamed RenameWithoutReplacing(const QString& from, const QString& to, QString& problem);
