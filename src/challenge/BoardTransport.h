// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

// The one call the score board needs from the network, kept behind a plain
// interface so that only the marlowick_net module links Qt Network: the
// library and the eight it loads in turn would otherwise be mapped at every
// start, for a command most games never use. The module and the game are
// built together, so both sides share this header and its layout.

// What came back from a post.
struct BoardReply {
    enum class Failure { None, TimedOut, NoAnswer };
    Failure failure = Failure::None;
    // With Failure::None: the HTTP answer.
    int status = 0;
    QString statusText;
    QByteArray body;
    // With Failure::NoAnswer: what went wrong, in the system's words.
    QString error;
};

class BoardTransport {
public:
    // Ends every post still in flight; their handlers are not called.
    virtual ~BoardTransport() = default;
    // Posts `body` in the background; `done` is called once, on the thread
    // that posted, when the answer is in or the post failed.
    virtual void post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, int timeoutMs,
                      std::function<void(const BoardReply&)> done) = 0;
};

// The module's one exported function: extern "C" so that QLibrary finds it by
// this plain name. The caller owns the transport.
inline constexpr char kBoardTransportFactory[] = "marlowick_create_board_transport";
using BoardTransportFactory = BoardTransport* (*)();
// The module's base name; QLibrary adds the platform's prefix and suffix.
inline constexpr char kNetModuleName[] = "marlowick_net";
