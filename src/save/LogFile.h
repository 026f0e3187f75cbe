// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The files that keep the game in progress, in the saved game's folder:
//
//   SavedGame-<n>.log   the logs, one generation a file; the newest that is
//                       not empty holds the game. An empty one is the next
//                       log, made ahead.
//   SavedGame.json      a game kept by the first version of the game.
//
// The game's thread only ever appends to a log that exists: a write that
// hands the line to the kernel, which no kill can take back, and which costs
// microseconds however busy the disk. Everything that waits on the disk runs
// on a writer thread of its own: the sync that follows the appends
// (coalesced: only the latest matters), making the next log ahead, and
// removing the older files once a new log is safe on the disk. A log is only
// ever opened without following a link and only when it is a regular file,
// and a failed append leaves the log as it was, byte for byte.
class LogFile {
public:
    // The folder of the saved game; it is made when the first log begins.
    explicit LogFile(const QString& folder);
    // Finishes the writer's work first.
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // The newest log's bytes, read without following a link, bounded; empty
    // when there is none. `path` names it; `problem` says why it cannot be
    // read (a link, a folder, a device in its place...).
    struct Found {
        QString path;
        QByteArray bytes;
        QString problem;
    };
    Found newest() const;
    // Every log that is not empty, newest first.
    std::vector<Found> logs() const;
    // The first version's file beside the logs.
    QString firstVersionFile() const;

    // Begins a new log, the newest generation, with its first line; the log
    // before it and the first version's file go once the new one is safe.
    bool begin(const QByteArray& firstLine, QString& why);
    // Continues the log at `path` (found by newest()) after its first
    // `wholeSize` bytes: a damaged tail beyond them is cut off, so that the
    // next lines follow the last one read.
    bool resume(const QString& path, qint64 wholeSize, QString& why);
    // Appends a line: in the kernel's hands when it returns true. A line that
    // would take the log past `limit` bytes is refused.
    bool append(const QByteArray& line, qint64 limit, QString& why);
    bool isOpen() const;
    qint64 size() const;

    // Waits until the writer has nothing left to do (the program ends, or a
    // test looks at the disk).
    void finish();

private:
    struct Writer;
    QString m_folder;
    int m_fd = -1;
    int m_generation = 0;
    qint64 m_size = 0;
    std::unique_ptr<Writer> m_writer;
};
