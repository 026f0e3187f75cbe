// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>

#include "core/Challenge.h"

class BoardTransport;
struct BoardReply;

// The game's side of a score board: it posts a challenge's record to the
// board, which plays it through the rules before the result stands there,
// and reads the board's answer. Everything the game and the board agree on
// lives here:
//
//   POST {address}/challenges/{CODE}/results
//   Content-Type: application/x-marlowick-record
//   (the record's bytes, as GameRecord::write gives them)
//
//   201 {"hash":"<64 hex>","name":"…","score":12556,"days":35,"rank":3,"page":"/challenges/7KQM-4XPD"}
//   409 the same, with "error": the same record is on the board already
//   4xx/5xx {"error":"<a sentence>"}: refused, for that reason
//
// A send runs in the background; the game goes on meanwhile. The network
// itself is the marlowick_net module's, loaded at the first send.
class BoardClient : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kTimeout{10000};
    static const char kContentType[];

    // The board's address as the player typed it, if it is one: http or
    // https, with a host, and nothing after the path. Trailing slashes are
    // dropped, so that the paths below join cleanly.
    static std::optional<QUrl> readAddress(const QString& text);
    // Where a code's results are posted.
    static QUrl resultsUrl(const QUrl& address, const ChallengeCode& code);

    struct Answer {
        enum class Outcome {
            Placed, // on the board now
            AlreadyThere, // the same record was sent before
            Refused, // the board's reason in `reason`
            Unreadable, // an HTTP answer that is not the board's
            NoAnswer, // no HTTP answer at all (`reason`: what went wrong)
            TimedOut,
        };
        Outcome outcome = Outcome::NoAnswer;
        int status = 0;
        QString statusText; // the HTTP reason phrase
        QString reason;
        QString name;
        qint64 score = 0;
        int days = 0;
        int rank = 0;
        QUrl page; // resolved against the address; empty when the board gave none usable
    };
    // What an HTTP answer means: pure, so that every kind of answer is
    // read the same whether it came over the wire or from a test.
    static Answer readAnswer(const QUrl& address, int status, const QString& statusText, const QByteArray& body);
    // The answer in the player's words, for the status line.
    static QString describe(const Answer& answer, const QUrl& address);

    explicit BoardClient(const QUrl& address, QObject* parent = nullptr);
    ~BoardClient() override;

    QUrl address() const { return m_address; }
    // Tests shorten the wait for a board that never answers.
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    bool sending() const { return m_sending; }
    // Where to look for the network module after the program's own folder
    // (the tests' build folder).
    static void lookForModuleIn(const QString& folder);

    // Posts the record; answered() follows, once. Ignored while a send is
    // in flight.
    void send(const ChallengeCode& code, const QByteArray& record);

Q_SIGNALS:
    void answered(const BoardClient::Answer& answer);

private:
    void finish(const BoardReply& reply);

    QUrl m_address;
    std::chrono::milliseconds m_timeout = kTimeout;
    bool m_sending = false;
    std::unique_ptr<BoardTransport> m_transport;
};
