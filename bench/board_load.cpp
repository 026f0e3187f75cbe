// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// Load on a score board, on this machine only (loopback):
//   board_load submit HOST PORT SECONDS CLIENTS RECORD
//     CLIENTS clients send the record, each copy under a name of its
//     own so that none is a duplicate, as fast as the board takes them;
//     prints the records' size and the verified submissions a second.
//   board_load read HOST PORT RATE SECONDS CLIENTS RECORD
//     reads the record's challenge's board at RATE requests a second, spread over
//     CLIENTS kept-alive connections, each request at its appointed time
//     (open loop: a slow answer delays none after it, and its wait counts
//     from when it was due), after a second's warming up not counted;
//     prints the latencies' percentiles in ms.
#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <httplib.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <QFile>

#include "save/GameRecord.h"

namespace {

using Clock = std::chrono::steady_clock;
ChallengeRecord recordIn(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        std::exit(2);
    const GameRecord::Reading reading = GameRecord::read(file.readAll());
    if (reading.found != GameRecord::Reading::Found::Record)
        std::exit(2);
    return reading.record;
}

int submit(const std::string& host, int port, double seconds, int clients, const ChallengeRecord& record)
{
    const std::string path = "/challenges/" + record.code.text().toStdString() + "/results";
    std::atomic<long> taken{0};
    std::atomic<long> refused{0};
    std::atomic<long> next{0};
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    // Each body is made before the clock starts.
    std::vector<std::string> bodies;
    const long most = long(seconds * 2000) + 1000;
    for (long i = 0; i < most; ++i) {
        ChallengeRecord r = record;
        r.name = QStringLiteral("L%1").arg(i);
        bodies.push_back(GameRecord::write(r).toStdString());
    }
    std::printf("record_bytes %zu\nrecord_decisions %zu\n", bodies.front().size(), record.steps.size());
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&] {
            httplib::Client client(host, port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.set_read_timeout(30, 0);
            while (Clock::now() < until) {
                const long i = next++;
                if (i >= most)
                    break;
                auto res = client.Post(path, bodies[std::size_t(i)], "application/x-marlowick-record");
                if (res && res->status == 201)
                    ++taken;
                else
                    ++refused;
            }
        });
    for (std::thread& t : threads)
        t.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("submissions_per_second %.1f\nrefused %ld\n", double(taken) / elapsed, refused.load());
    return refused == 0 ? 0 : 1;
}

int read(const std::string& host, int port, double rate, double seconds, int clients, const ChallengeRecord& record)
{
    const std::string path = "/challenges/" + record.code.text().toStdString() + "/board";
    // A second's requests first, not counted: each connection's first
    // requests find the board opening its database connection.
    const long warm = long(rate);
    const long total = warm + long(rate * seconds);
    const auto interval = std::chrono::duration<double>(1.0 / rate);
    std::vector<double> latencies;
    std::mutex lock;
    std::atomic<long> failed{0};
    const auto start = Clock::now() + std::chrono::milliseconds(100);
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            httplib::Client client(host, port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.set_read_timeout(30, 0);
            std::vector<double> mine;
            for (long i = c; i < total; i += clients) {
                const auto due = start + std::chrono::duration_cast<Clock::duration>(interval * double(i));
                std::this_thread::sleep_until(due);
                auto res = client.Get(path);
                if (!res || res->status != 200)
                    ++failed;
                if (i >= warm)
                    mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - due).count());
            }
            std::lock_guard<std::mutex> guard(lock);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
        });
    for (std::thread& t : threads)
        t.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count() - 1.0;
    std::sort(latencies.begin(), latencies.end());
    auto at = [&](double q) {
        return latencies[std::min(latencies.size() - 1, std::size_t(q * double(latencies.size())))];
    };
    std::printf("requests %zu\nrate %.1f\np50_ms %.3f\np90_ms %.3f\np99_ms %.3f\nmax_ms %.3f\nfailed %ld\n",
                latencies.size(), double(latencies.size()) / elapsed, at(0.5), at(0.9), at(0.99), latencies.back(),
                failed.load());
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "submit" && argc == 7)
        return submit(argv[2], std::atoi(argv[3]), std::atof(argv[4]), std::atoi(argv[5]), recordIn(argv[6]));
    if (mode == "read" && argc == 8)
        return read(argv[2], std::atoi(argv[3]), std::atof(argv[4]), std::atof(argv[5]), std::atoi(argv[6]),
                    recordIn(argv[7]));
    std::fputs(
        "usage: board_load submit HOST PORT SECONDS CLIENTS RECORD | read HOST PORT RATE SECONDS CLIENTS RECORD\n",
        stderr);
    return 2;
}
