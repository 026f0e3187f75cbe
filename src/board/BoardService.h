// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <utility>
#include <vector>

class BoardStore;

// A request as the board sees it, whatever carried it.
struct BoardRequest {
    QByteArray method;
    // The path with its query, as sent: "/challenges/7KQM-4XPD/board".
    QByteArray target;
    QByteArray body;
    // Who sent it, for the limit on submissions.
    QString address;
    // When it came, in milliseconds since 1970 (UTC).
    qint64 now = 0;
};

struct BoardResponse {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
};

// The score board's answers: a result is taken only once its record has
// been played through the rules here, and then stands with the score the
// rules came to, never one the sender claims.
//
//   POST /challenges/{code}/results      a record; 201 and its rank, or 4xx and why
//   GET  /challenges/{code}/board        the best 100 as JSON, ties by time
//   GET  /challenges/{code}/results/{h}  the record itself, to check anywhere
//   GET  /challenges/{code}              the board as a web page
//   GET  /                               today's challenge
//
// Every answer is made from the request and the store alone: any number of
// boards on one database answer alike.
class BoardService {
public:
    struct Limits {
        // The largest body taken: a busy game's record is about 130 kB.
        qint64 maxBody = qint64(1) << 20;
        // Submissions from one address in a minute, refused ones included.
        int submissionsPerMinute = 30;
    };
    static constexpr int kBoardLength = 100;

    BoardService(BoardStore& store, Limits limits);
    BoardService(BoardStore& store)
        : BoardService(store, Limits{})
    {}

    BoardResponse handle(const BoardRequest& request);

private:
    BoardResponse submit(const QString& code, const BoardRequest& request);
    BoardResponse boardJson(const QString& code);
    BoardResponse boardPage(const QString& code, qint64 now);
    BoardResponse record(const QString& code, const QString& hash);
    BoardResponse index(qint64 now);

    BoardStore& m_store;
    Limits m_limits;
    // The boards' JSON as last written, each with the version it shows: a
    // read asks the database for the version alone, and the whole board
    // only when another result has joined it, here or in another process.
    struct Written {
        qint64 version = 0;
        QByteArray json;
    };
    QHash<QString, Written> m_written;
    QMutex m_writtenLock;
};
