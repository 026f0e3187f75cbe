// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "board/BoardStore.h"

#include <QMutex>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>
#include <atomic>

namespace {

// Each store's connections are named after it, so that two stores in one
// process (as the tests open) never share one.
std::atomic<int> g_stores{0};
QMutex g_connections;

QString dateText(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

BoardStore::Result resultOf(const QSqlQuery& q)
{
    BoardStore::Result r;
    r.hash = q.value(0).toString();
    r.code = q.value(1).toString();
    r.name = q.value(2).toString();
    r.score = q.value(3).toLongLong();
    r.days = q.value(4).toInt();
    r.played = QDate::fromString(q.value(5).toString(), Qt::ISODate);
    r.received = q.value(6).toLongLong();
    return r;
}

const char* const kResultColumns = "hash, code, name, score, days, played, received";

} // namespace

bool BoardStore::open(const QString& address, QString& problem)
{
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("postgresql") || scheme == QLatin1String("postgres")) {
        m_driver = QStringLiteral("QPSQL");
        m_database = url.path().mid(1);
        m_host = url.host();
        // libpq's own way to name a Unix socket's folder: ?host=/run/postgresql
        const QString socketFolder = QUrlQuery(url).queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
        if (!socketFolder.isEmpty())
            m_host = socketFolder;
        m_port = url.port(-1);
        m_user = url.userName(QUrl::FullyDecoded);
        m_password = url.password(QUrl::FullyDecoded);
    } else {
        m_driver = QStringLiteral("QSQLITE");
        m_database = scheme == QLatin1String("sqlite") ? url.path() : address;
    }
    if (m_database.isEmpty()) {
        problem = QStringLiteral("no database named in \"%1\"").arg(address);
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(m_driver)) {
        problem = QStringLiteral("Qt's %1 driver is not installed").arg(m_driver);
        return false;
    }
    m_prefix = QStringLiteral("board-%1-").arg(++g_stores);

    const QString name = connectionForThisThread(&problem);
    if (name.isEmpty())
        return false;
    QSqlDatabase db = QSqlDatabase::database(name, false);
    const bool postgres = m_driver == QLatin1String("QPSQL");
    const QStringList schema = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS results (hash CHAR(64) PRIMARY KEY, code VARCHAR(9) NOT NULL, "
                       "name VARCHAR(64) NOT NULL, score BIGINT NOT NULL, days INTEGER NOT NULL, "
                       "played VARCHAR(10) NOT NULL, received BIGINT NOT NULL, record %1 NOT NULL)")
            .arg(postgres ? QStringLiteral("BYTEA") : QStringLiteral("BLOB")),
        QStringLiteral("CREATE INDEX IF NOT EXISTS results_by_rank ON results (code, score DESC, received, hash)"),
        // Each board's version: a reader that has the board as it stood at a
        // version asks only for the version.
        QStringLiteral("CREATE TABLE IF NOT EXISTS boards (code VARCHAR(9) PRIMARY KEY, version BIGINT NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS attempts (address VARCHAR(64) NOT NULL, at BIGINT NOT NULL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS attempts_by_address ON attempts (address, at)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS attempts_by_time ON attempts (at)"),
    };
    for (const QString& statement : schema) {
        QSqlQuery q(db);
        // Two boards starting together on one server may both create a
        // table; the second finds it made.
        if (!q.exec(statement) && !QSqlQuery(db).exec(statement)) {
            problem = q.lastError().text();
            return false;
        }
    }
    return true;
}

BoardStore::~BoardStore()
{
    if (m_prefix.isEmpty())
        return;
    QMutexLocker lock(&g_connections);
    for (const QString& name : QSqlDatabase::connectionNames())
        if (name.startsWith(m_prefix))
            QSqlDatabase::removeDatabase(name);
}

QString BoardStore::connectionForThisThread(QString* problem)
{
    const QString name = m_prefix + QString::number(quintptr(QThread::currentThreadId()));
    QMutexLocker lock(&g_connections);
    if (QSqlDatabase::contains(name))
        return name;
    QSqlDatabase db = QSqlDatabase::addDatabase(m_driver, name);
    db.setDatabaseName(m_database);
    if (m_driver == QLatin1String("QPSQL")) {
        if (!m_host.isEmpty())
            db.setHostName(m_host);
        if (m_port > 0)
            db.setPort(m_port);
        db.setUserName(m_user);
        db.setPassword(m_password);
        // The server's notices ("relation already exists") are no news.
        db.setConnectOptions(QStringLiteral("connect_timeout=5;options=-cclient_min_messages=warning"));
    } else {
        // Writers wait for each other instead of failing at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    }
    if (!db.open()) {
        if (problem)
            *problem = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return QString();
    }
    if (m_driver == QLatin1String("QSQLITE")) {
        // Readers never wait for a writer, and a commit survives the
        // process being killed.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    }
    return name;
}

bool BoardStore::openForThisThread()
{
    return boardVersion(QString()) >= 0;
}

std::optional<QSqlQuery> BoardStore::run(const QString& statement, std::initializer_list<QVariant> values)
{
    const QString name = connectionForThisThread();
    if (name.isEmpty())
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(name, false));
    q.setForwardOnly(true);
    if (!q.prepare(statement))
        return std::nullopt;
    for (const QVariant& value : values)
        q.addBindValue(value);
    if (!q.exec())
        return std::nullopt;
    return q;
}

BoardStore::Added BoardStore::add(const Result& r, const QByteArray& record)
{
    const QString name = connectionForThisThread();
    if (name.isEmpty())
        return Added::Failed;
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.transaction())
        return Added::Failed;
    if (run(QStringLiteral("INSERT INTO results (hash, code, name, score, days, played, received, record) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {r.hash, r.code, r.name, r.score, r.days, dateText(r.played), r.received, record})
        && run(QStringLiteral("INSERT INTO boards (code, version) VALUES (?, 1) "
                              "ON CONFLICT (code) DO UPDATE SET version = boards.version + 1"),
               {r.code})
        && db.commit())
        return Added::Added;
    db.rollback();
    // The same record sent twice at once: the second insert meets the first.
    return contains(r.hash) ? Added::Duplicate : Added::Failed;
}

qint64 BoardStore::boardVersion(const QString& code)
{
    std::optional<QSqlQuery> q = run(QStringLiteral("SELECT version FROM boards WHERE code = ?"), {code});
    if (!q)
        return -1;
    return q->next() ? q->value(0).toLongLong() : 0;
}

bool BoardStore::contains(const QString& hash)
{
    return result(hash).has_value();
}

std::vector<BoardStore::Result> BoardStore::board(const QString& code, int count)
{
    std::vector<Result> results;
    std::optional<QSqlQuery> q =
        run(QStringLiteral("SELECT %1 FROM results WHERE code = ? ORDER BY score DESC, received, hash LIMIT ?")
                .arg(QLatin1String(kResultColumns)),
            {code, count});
    while (q && q->next())
        results.push_back(resultOf(*q));
    return results;
}

int BoardStore::rankOf(const Result& r)
{
    std::optional<QSqlQuery> q =
        run(QStringLiteral("SELECT COUNT(*) FROM results WHERE code = ? AND (score > ? OR (score = ? AND "
                           "(received < ? OR (received = ? AND hash < ?))))"),
            {r.code, r.score, r.score, r.received, r.received, r.hash});
    return q && q->next() ? q->value(0).toInt() + 1 : 0;
}

std::optional<BoardStore::Result> BoardStore::result(const QString& hash)
{
    std::optional<QSqlQuery> q =
        run(QStringLiteral("SELECT %1 FROM results WHERE hash = ?").arg(QLatin1String(kResultColumns)), {hash});
    if (!q || !q->next())
        return std::nullopt;
    return resultOf(*q);
}

std::optional<QByteArray> BoardStore::record(const QString& hash)
{
    std::optional<QSqlQuery> q = run(QStringLiteral("SELECT record FROM results WHERE hash = ?"), {hash});
    if (!q || !q->next())
        return std::nullopt;
    return q->value(0).toByteArray();
}

int BoardStore::attemptsInLastMinute(const QString& address, qint64 now)
{
    const qint64 minuteAgo = now - 60000;
    run(QStringLiteral("DELETE FROM attempts WHERE at <= ?"), {minuteAgo});
    run(QStringLiteral("INSERT INTO attempts (address, at) VALUES (?, ?)"), {address, now});
    std::optional<QSqlQuery> q =
        run(QStringLiteral("SELECT COUNT(*) FROM attempts WHERE address = ? AND at > ?"), {address, minuteAgo});
    return q && q->next() ? q->value(0).toInt() : 0;
}

bool BoardStore::clear()
{
    // The versions go on rather than start again, so that no reader takes
    // a board from before for one after.
    return run(QStringLiteral("DELETE FROM results"), {}) && run(QStringLiteral("DELETE FROM attempts"), {})
        && run(QStringLiteral("UPDATE boards SET version = version + 1"), {});
}
