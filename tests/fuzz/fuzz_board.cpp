// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// Feeds arbitrary requests to the score board: the first line is the method
// and the target, the rest the body. Never a crash or a hang; every answer
// has a status and, when it says JSON, is JSON; and a result the board takes
// is stored as a record that plays through the rules to the score the board
// gave (no record is accepted whose replay differs).
#include <QByteArray>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "board/BoardService.h"
#include "board/BoardStore.h"
#include "save/RecordCheck.h"

namespace {

struct Board {
    std::unique_ptr<QCoreApplication> app;
    BoardStore store;
    std::unique_ptr<BoardService> service;
    qint64 now = 1798804800000;
};

Board& board()
{
    static Board* b = [] {
        static int argc = 1;
        static char name[] = "fuzz_board";
        static char* argv[] = {name, nullptr};
        auto* made = new Board;
        made->app = std::make_unique<QCoreApplication>(argc, argv);
        QString problem;
        if (!made->store.open(QStringLiteral("sqlite::memory:"), problem))
            std::abort();
        made->service = std::make_unique<BoardService>(made->store);
        return made;
    }();
    return *b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Board& b = board();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype lineEnd = bytes.indexOf('\n');
    const QByteArray line = lineEnd < 0 ? bytes : bytes.left(lineEnd);
    const qsizetype space = line.indexOf(' ');
    BoardRequest request;
    request.method = space < 0 ? line : line.left(space);
    request.target = space < 0 ? QByteArray() : line.mid(space + 1);
    request.body = lineEnd < 0 ? QByteArray() : bytes.mid(lineEnd + 1);
    request.address = QStringLiteral("192.0.2.1");
    // A minute apart: the limit on one address never decides.
    b.now += 61000;
    request.now = b.now;

    const BoardResponse r = b.service->handle(request);
    if (r.status < 200 || r.status > 599)
        std::abort();
    const bool isJson = r.contentType.startsWith("application/json");
    if (isJson && !QJsonDocument::fromJson(r.body).isObject())
        std::abort();
    if (r.status == 201) {
        const QJsonObject o = QJsonDocument::fromJson(r.body).object();
        const QString hash = o[QStringLiteral("hash")].toString();
        const std::optional<QByteArray> stored = b.store.record(hash);
        if (!stored)
            std::abort();
        const RecordVerdict verdict = VerifyRecord(*stored);
        if (!verdict.verified() || qint64(verdict.end.score) != o[QStringLiteral("score")].toInteger())
            std::abort();
        // The board stays small: each accepted result is forgotten again.
        b.store.clear();
    }
    return 0;
}
