// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "challenge/BoardClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "challenge/BoardTransport.h"
#include "core/Numbers.h"
#include "platform/Modules.h"

const char BoardClient::kContentType[] = "application/x-marlowick-record";

namespace {
// The board's reason is shown in a line of the result window: a board that
// sends a page of text is cut short rather than let it push the window apart.
constexpr int kLongestReason = 300;

QStringList& moduleFolders()
{
    static QStringList folders;
    return folders;
}

// The network module beside the program (or where the tests built it); null
// without one.
std::unique_ptr<BoardTransport> loadTransport()
{
    std::unique_ptr<BoardTransport> transport;
    LoadModule(kNetModuleName, kBoardTransportFactory, moduleFolders(), [&](QFunctionPointer create, const QString&) {
        transport.reset(reinterpret_cast<BoardTransportFactory>(create)());
        return true;
    });
    return transport;
}

bool isWebScheme(const QUrl& url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

// The address with one trailing slash, so that a board that lives below a
// path keeps it when a page is resolved against it.
QUrl asFolder(const QUrl& address)
{
    QUrl folder = address;
    folder.setPath(address.path() + QLatin1Char('/'));
    return folder;
}

QString errorSentence(const QJsonObject& object)
{
    return object.value(QLatin1String("error")).toString().simplified().left(kLongestReason);
}

// The board's figures for a result it holds; false when any is missing.
bool readPlacing(const QUrl& address, const QJsonObject& object, BoardClient::Answer& answer)
{
    static const QRegularExpression hash(QStringLiteral("^[0-9a-f]{64}$"));
    const QJsonValue rank = object.value(QLatin1String("rank"));
    const QJsonValue score = object.value(QLatin1String("score"));
    const QJsonValue days = object.value(QLatin1String("days"));
    const QJsonValue name = object.value(QLatin1String("name"));
    if (!hash.match(object.value(QLatin1String("hash")).toString()).hasMatch() || !rank.isDouble() || !score.isDouble()
        || !days.isDouble() || !name.isString() || rank.toDouble() < 1)
        return false;
    answer.rank = rank.toInt();
    answer.score = qint64(score.toDouble());
    answer.days = days.toInt();
    answer.name = name.toString();
    const QString page = object.value(QLatin1String("page")).toString();
    if (!page.isEmpty()) {
        const QUrl resolved = asFolder(address).resolved(QUrl(page));
        if (resolved.isValid() && isWebScheme(resolved) && !resolved.host().isEmpty())
            answer.page = resolved;
    }
    return true;
}
} // namespace

std::optional<QUrl> BoardClient::readAddress(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || !isWebScheme(url) || url.host().isEmpty() || url.hasQuery() || url.hasFragment()
        || !url.userInfo().isEmpty())
        return std::nullopt;
    QUrl address = url;
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    address.setPath(path);
    return address;
}

QUrl BoardClient::resultsUrl(const QUrl& address, const ChallengeCode& code)
{
    QUrl url = address;
    url.setPath(address.path() + QStringLiteral("/challenges/") + code.text() + QStringLiteral("/results"));
    return url;
}

BoardClient::Answer BoardClient::readAnswer(const QUrl& address, int status, const QString& statusText,
                                            const QByteArray& body)
{
    Answer answer;
    answer.status = status;
    answer.statusText = statusText;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    const QJsonObject object = document.object();
    const bool json = error.error == QJsonParseError::NoError && document.isObject();
    answer.reason = json ? errorSentence(object) : QString();

    const bool success = status >= 200 && status < 300;
    if ((success || status == 409) && json && readPlacing(address, object, answer))
        answer.outcome = success ? Answer::Outcome::Placed : Answer::Outcome::AlreadyThere;
    else if (!success && !answer.reason.isEmpty())
        answer.outcome = Answer::Outcome::Refused;
    else
        answer.outcome = Answer::Outcome::Unreadable;
    return answer;
}

QString BoardClient::describe(const Answer& answer, const QUrl& address)
{
    const QString board = address.toDisplayString();
    QString text;
    switch (answer.outcome) {
    case Answer::Outcome::Placed:
        text = tr("The board placed your result at rank %1 with a score of %2.")
                   .arg(answer.rank)
                   .arg(MoneyText(double(answer.score)));
        break;
    case Answer::Outcome::AlreadyThere:
        text = tr("This result is already on the board, at rank %1 with a score of %2.")
                   .arg(answer.rank)
                   .arg(MoneyText(double(answer.score)));
        break;
    case Answer::Outcome::Refused:
        //: %1 is the board's own sentence, in the board's language.
        return tr("The board refused the result: %1").arg(answer.reason);
    case Answer::Outcome::Unreadable:
        //: %1 and %2: the HTTP status, such as "502 Bad Gateway".
        return tr("The board's answer could not be read (HTTP %1 %2).").arg(answer.status).arg(answer.statusText);
    case Answer::Outcome::NoAnswer:
        //: %2 says what went wrong, such as "Connection refused".
        return tr("No answer from the board at %1: %2").arg(board, answer.reason);
    case Answer::Outcome::TimedOut:
        return tr("The board at %1 took too long to answer.").arg(board);
    }
    if (!answer.page.isEmpty())
        text += QLatin1Char(' ') + tr("Its page: %1").arg(answer.page.toDisplayString());
    return text;
}

void BoardClient::lookForModuleIn(const QString& folder)
{
    moduleFolders() << folder;
}

BoardClient::BoardClient(const QUrl& address, QObject* parent)
    : QObject(parent)
    , m_address(address)
{}

// The transport, and with it any send in flight, ends here: its handler is
// never called on a client half gone.
BoardClient::~BoardClient() = default;

void BoardClient::send(const ChallengeCode& code, const QByteArray& record)
{
    if (m_sending)
        return;
    if (!m_transport)
        m_transport = loadTransport();
    if (!m_transport) {
        BoardReply missing;
        missing.failure = BoardReply::Failure::NoAnswer;
        missing.error = tr("this copy of the game has no network module");
        finish(missing);
        return;
    }
    m_sending = true;
    m_transport->post(resultsUrl(m_address, code), QByteArray(kContentType), record, int(m_timeout.count()),
                      [this](const BoardReply& reply) { finish(reply); });
}

void BoardClient::finish(const BoardReply& reply)
{
    m_sending = false;
    Answer answer;
    switch (reply.failure) {
    case BoardReply::Failure::None:
        answer = readAnswer(m_address, reply.status, reply.statusText, reply.body);
        break;
    case BoardReply::Failure::TimedOut:
        answer.outcome = Answer::Outcome::TimedOut;
        break;
    case BoardReply::Failure::NoAnswer:
        answer.outcome = Answer::Outcome::NoAnswer;
        answer.reason = reply.error;
        break;
    }
    Q_EMIT answered(answer);
}
