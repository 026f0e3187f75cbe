// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The marlowick_net module: the score board's posts through Qt Network. The
// game loads it with QLibrary at its first send.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "challenge/BoardTransport.h"

namespace {

class QtBoardTransport final : public BoardTransport {
public:
    ~QtBoardTransport() override
    {
        // A send still in flight when its window closes ends quietly, and
        // the board sees the connection end.
        for (QNetworkReply* reply : m_network.findChildren<QNetworkReply*>()) {
            QObject::disconnect(reply, nullptr, &m_handlers, nullptr);
            reply->abort();
        }
    }

    void post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, int timeoutMs,
              std::function<void(const BoardReply&)> done) override
    {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        request.setTransferTimeout(timeoutMs);
        QNetworkReply* reply = m_network.post(request, body);
        QObject::connect(reply, &QNetworkReply::finished, &m_handlers, [reply, done = std::move(done)] {
            reply->deleteLater();
            done(replyOf(*reply));
        });
    }

private:
    static BoardReply replyOf(QNetworkReply& reply)
    {
        BoardReply answer;
        const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && status.toInt() > 0) {
            answer.status = status.toInt();
            answer.statusText = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            answer.body = reply.readAll();
        } else if (reply.error() == QNetworkReply::TimeoutError
                   || reply.error() == QNetworkReply::OperationCanceledError) {
            // The transfer's timeout cancels the request; nothing else here
            // does while a handler is connected.
            answer.failure = BoardReply::Failure::TimedOut;
        } else {
            answer.failure = BoardReply::Failure::NoAnswer;
            answer.error = reply.errorString();
        }
        return answer;
    }

    QNetworkAccessManager m_network;
    // The handlers' context, destroyed before the manager: the replies the
    // manager then deletes, and so aborts, call no handler.
    QObject m_handlers;
};

} // namespace

extern "C" Q_DECL_EXPORT BoardTransport* marlowick_create_board_transport()
{
    return new QtBoardTransport;
}
