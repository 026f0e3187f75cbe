// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// marlowick-board: a challenge's score board over HTTP. Results are taken
// only after their records play through the rules here.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <condition_variable>
#include <cstdio>
#include <grp.h>
#include <httplib.h>
#include <mutex>
#include <pthread.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

#include "board/BoardService.h"
#include "board/BoardStore.h"
#include "platform/AppInfo.h"

namespace {

void say(const QString& text, std::FILE* to = stdout)
{
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fputc('\n', to);
    std::fflush(to);
}

// Where the results are kept when no database is named: systemd's state
// folder for the service, or the user's data folder.
QString defaultDatabase()
{
    const QString state = qEnvironmentVariable("STATE_DIRECTORY").section(QLatin1Char(':'), 0, 0);
    const QString folder = state.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Marlowick")
        : state;
    QDir().mkpath(folder);
    return QStringLiteral("sqlite:") + folder + QStringLiteral("/board.db");
}

BoardRequest requestOf(const httplib::Request& req)
{
    BoardRequest r;
    r.method = QByteArray::fromStdString(req.method);
    r.target = QByteArray::fromStdString(req.target);
    r.body = QByteArray::fromStdString(req.body);
    r.address = QString::fromStdString(req.remote_addr);
    r.now = QDateTime::currentMSecsSinceEpoch();
    return r;
}

void answer(const BoardResponse& from, httplib::Response& res)
{
    res.status = from.status;
    for (const auto& [name, value] : from.headers)
        res.set_header(name.toStdString(), value.toStdString());
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Cache-Control", "no-store");
    res.set_content(from.body.toStdString(),
                    from.contentType.isEmpty() ? "text/plain" : from.contentType.toStdString());
}

// Started as root (to listen on a low port, say), the board becomes `user`
// for good before it touches a file or a request: it keeps no way back.
bool becomeUser(const QString& user, QString& problem)
{
    const struct passwd* pw = getpwnam(user.toLocal8Bit().constData());
    if (!pw || pw->pw_uid == 0) {
        problem = QStringLiteral("no such user other than root: %1").arg(user);
        return false;
    }
    const uid_t uid = pw->pw_uid;
    const gid_t gid = pw->pw_gid;
    if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0 || setuid(0) == 0) {
        problem = QStringLiteral("cannot become %1").arg(user);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Every thread the server starts leaves these signals to the one that
    // waits for them below.
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGTERM);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);
    // Nothing it runs can gain privileges it was not started with.
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);

    // A service waits in its own loop: Qt's plain event dispatcher, not
    // GLib's, which only a desktop needs.
    qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Marlowick"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kAppVersion));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Marlowick's challenge score board: a result stands only once its "
                                                    "record has played through the rules here."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("The address to listen on (127.0.0.1)."),
                                    QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("The port (8080; 0: any free one)."),
                                  QStringLiteral("PORT"), QStringLiteral("8080"));
    const QCommandLineOption database(QStringLiteral("database"),
                                      QStringLiteral("sqlite:PATH or postgresql://USER@HOST/DATABASE "
                                                     "(SQLite in the data folder)."),
                                      QStringLiteral("ADDRESS"));
    const QCommandLineOption perMinute(QStringLiteral("submissions-per-minute"),
                                       QStringLiteral("Results taken from one address in a minute (30)."),
                                       QStringLiteral("N"), QStringLiteral("30"));
    // Each connection holds a thread while it is kept alive: as many as a
    // load balancer keeps open, and a few slow clients besides.
    const QCommandLineOption threads(QStringLiteral("threads"),
                                     QStringLiteral("Connections served at once (32); a kept-alive connection holds "
                                                    "one."),
                                     QStringLiteral("N"), QStringLiteral("32"));
    const QCommandLineOption user(QStringLiteral("user"),
                                  QStringLiteral("Started as root: the user to become once listening."),
                                  QStringLiteral("NAME"));
    parser.addOptions({listen, port, database, perMinute, threads, user});
    parser.process(app);

    if (geteuid() == 0 && !parser.isSet(user)) {
        say(QStringLiteral("marlowick-board: will not run as root; give --user NAME to become once listening, or "
                           "run it as a user of its own (its systemd unit does)."),
            stderr);
        return 2;
    }
    bool numbers = true;
    bool ok = false;
    const int portNumber = parser.value(port).toInt(&ok);
    numbers = numbers && ok && portNumber >= 0 && portNumber <= 65535;
    BoardService::Limits limits;
    limits.submissionsPerMinute = parser.value(perMinute).toInt(&ok);
    numbers = numbers && ok && limits.submissionsPerMinute >= 0;
    const int threadCount = parser.value(threads).toInt(&ok);
    numbers = numbers && ok && threadCount >= 1 && threadCount <= 256;
    if (!numbers) {
        say(QStringLiteral("marlowick-board: --port, --submissions-per-minute and --threads take whole numbers in "
                           "range."),
            stderr);
        return 2;
    }

    BoardStore store;
    BoardService service(store, limits);
    httplib::Server server;
    // On PostgreSQL every thread of the pool opens its database connection
    // before the first request, each at once with the others so that each
    // opens its own: a server process started in the middle of the load
    // would hold up the requests behind it. SQLite opens a file at once, and
    // a connection kept idle costs memory.
    std::mutex opening;
    std::condition_variable allStarted;
    int started = 0;
    server.new_task_queue = [&] {
        auto* pool = new httplib::ThreadPool(std::size_t(threadCount));
        const int openedEarly = store.kind() == QLatin1String("postgresql") ? threadCount : 0;
        for (int i = 0; i < openedEarly; ++i)
            pool->enqueue([&] {
                {
                    std::unique_lock<std::mutex> lock(opening);
                    ++started;
                    allStarted.notify_all();
                    allStarted.wait(lock, [&] { return started >= threadCount; });
                }
                store.openForThisThread();
            });
        return pool;
    };
    server.set_payload_max_length(std::size_t(limits.maxBody));
    // A client that sends slowly gives up its thread after a few seconds.
    server.set_read_timeout(5, 0);
    server.set_write_timeout(5, 0);
    server.set_keep_alive_max_count(10000);
    server.set_keep_alive_timeout(5);
    server.set_tcp_nodelay(true);
    auto handler = [&service](const httplib::Request& req, httplib::Response& res) {
        answer(service.handle(requestOf(req)), res);
    };
    server.Get(".*", handler);
    server.Post(".*", handler);
    server.Put(".*", handler);
    server.Delete(".*", handler);
    server.Patch(".*", handler);
    server.Options(".*", handler);
    server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        answer(BoardResponse{500, "application/json", R"({"error":"The board failed to answer."})", {}}, res);
    });

    const std::string host = parser.value(listen).toStdString();
    int bound = portNumber;
    if (portNumber == 0)
        bound = server.bind_to_any_port(host);
    else if (!server.bind_to_port(host, portNumber))
        bound = -1;
    if (bound <= 0) {
        say(QStringLiteral("marlowick-board: cannot listen on %1 port %2.").arg(parser.value(listen)).arg(portNumber),
            stderr);
        return 1;
    }
    QString problem;
    if (geteuid() == 0 && !becomeUser(parser.value(user), problem)) {
        say(QStringLiteral("marlowick-board: %1").arg(problem), stderr);
        return 1;
    }
    const QString databaseAddress = parser.isSet(database) ? parser.value(database) : defaultDatabase();
    if (!store.open(databaseAddress, problem)) {
        say(QStringLiteral("marlowick-board: cannot open the database: %1").arg(problem), stderr);
        return 1;
    }

    std::thread waiter([&server, quit] {
        int signal = 0;
        sigwait(&quit, &signal);
        server.stop();
    });
    say(QStringLiteral("marlowick-board: listening on http://%1:%2/, results in %3")
            .arg(parser.value(listen))
            .arg(bound)
            .arg(store.kind()));
    server.listen_after_bind();
    // Stopped by a signal, or the listening failed: either way the waiter
    // is woken and joined.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    return 0;
}
