// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QByteArray>
#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <optional>
#include <vector>

// Where a score board keeps its results: SQLite in a file on one machine, or
// a PostgreSQL server that several board processes share. Every query is the
// same prepared statement on either; nothing lives in the process but the
// connections, so two boards on one database agree.
//
// Each thread that uses the store gets a connection of its own (Qt's database
// connections belong to the thread that opened them).
class BoardStore {
public:
    struct Result {
        QString hash;
        QString code;
        QString name;
        qint64 score = 0;
        int days = 0;
        QDate played;
        // Milliseconds since 1970 (UTC) when the board took it: the earlier
        // of two equal scores stands higher.
        qint64 received = 0;
    };
    enum class Added { Added, Duplicate, Failed };

    // "sqlite:/var/lib/board/board.db", a plain path (SQLite), or
    // "postgresql://user:password@host:port/database" (a host starting with
    // "/" in `?host=` is the folder of the server's Unix socket).
    // Makes the tables when missing; false and `problem` when it cannot.
    bool open(const QString& address, QString& problem);
    ~BoardStore();

    // Opens this thread's connection now rather than at its first request
    // (for PostgreSQL a new server process, which takes a moment).
    bool openForThisThread();

    // Stores the result and moves its board's version on, in one transaction.
    Added add(const Result& result, const QByteArray& record);
    // A number that changes whenever a result joins the board of `code`,
    // in any process on the database (0: no result yet; -1: no answer).
    qint64 boardVersion(const QString& code);
    bool contains(const QString& hash);
    // The best `count` results of a challenge, the best first.
    std::vector<Result> board(const QString& code, int count);
    // 1 for the best result of its challenge.
    int rankOf(const Result& result);
    std::optional<Result> result(const QString& hash);
    std::optional<QByteArray> record(const QString& hash);

    // Notes an attempt from `address` at `now` (ms) and says how many it made
    // in the minute up to it, this one included; forgets older attempts.
    int attemptsInLastMinute(const QString& address, qint64 now);

    // Forgets every result and attempt: a board starting over, and each test.
    bool clear();

    // "sqlite" or "postgresql", for messages.
    QString kind() const
    {
        return m_driver == QLatin1String("QPSQL") ? QStringLiteral("postgresql") : QStringLiteral("sqlite");
    }

private:
    QString connectionForThisThread(QString* problem = nullptr);
    // A statement prepared on this thread's connection, its values bound in
    // order, run; nothing when the connection or the statement failed.
    std::optional<QSqlQuery> run(const QString& statement, std::initializer_list<QVariant> values);

    QString m_driver;
    QString m_database;
    QString m_host;
    int m_port = -1;
    QString m_user;
    QString m_password;
    QString m_prefix;
};
