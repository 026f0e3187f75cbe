// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "board/BoardService.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QUrlQuery>

#include "board/BoardStore.h"
#include "core/Challenge.h"
#include "core/Numbers.h"
#include "save/GameRecord.h"
#include "save/RecordCheck.h"

namespace {

const QByteArray kJson = QByteArrayLiteral("application/json; charset=utf-8");
const QByteArray kHtml = QByteArrayLiteral("text/html; charset=utf-8");
const QByteArray kRecordType = QByteArrayLiteral("application/x-marlowick-record");

// The braces fill BoardResponse by position: status, content type, body, headers. A field added to
// or moved in that struct must be followed here and in the other brace-built responses.
BoardResponse json(int status, const QJsonObject& object)
{
    return {status, kJson, QJsonDocument(object).toJson(QJsonDocument::Compact), {}};
}

// Gives a refusal one shape, {"error": why}, so a client reads the reason from the same field
// whatever the status. The text reaches the sender as it stands.
BoardResponse refusal(int status, const QString& why)
{
    return json(status, {{QStringLiteral("error"), why}});
}

// The one place that spells a board's address: redirects, links and the "page" field all take it
// from here, and handle() has to keep parsing the same shape. Code 7KQM-4XPD gives
// /challenges/7KQM-4XPD.
QString pageOf(const QString& code)
{
    return QStringLiteral("/challenges/") + code;
}

// The day is cut in UTC, so the machine's time zone has no say in which day it is: 86399999 ms is
// still 1970-01-01, 86400000 ms is 1970-01-02.
QDate utcDay(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).date();
}

// The rank is passed in because a stored result doesn't hold one: it depends on the other results
// at the moment of asking. A field added here must also be added to boardJsonText(), which writes
// the same fields by hand.
QJsonObject resultObject(const BoardStore::Result& r, int rank)
{
    return {{QStringLiteral("rank"), rank},
            {QStringLiteral("name"), r.name},
            {QStringLiteral("score"), r.score},
            {QStringLiteral("days"), r.days},
            {QStringLiteral("played"), r.played.toString(Qt::ISODate)},
            {QStringLiteral("hash"), r.hash}};
}

// A text as a JSON string, in UTF-8.
void appendJsonString(QByteArray& out, const QString& text)
{
    out += '"';
    for (const char c : text.toUtf8()) {
        // Where plain char is signed, the bytes of a non-ASCII letter are negative and would pass
        // the test below 0x20. Unsigned, they are 0x80 and up and go out unchanged as UTF-8.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

// The board is read far more often than anything else: its JSON is written
// directly, the same fields as resultObject() in the same order as Qt's
// writer puts them (alphabetical), without building an object per row.
QByteArray boardJsonText(const QString& code, const std::vector<BoardStore::Result>& results)
{
    QByteArray out;
    // Only a guess to spare regrowing the buffer: a full board of 100 results reserves 64 + 100 *
    // 160 = 16064 bytes. Longer rows still fit, since the array grows as needed.
    out.reserve(64 + qsizetype(results.size()) * 160);
    out += "{\"code\":";
    appendJsonString(out, code);
    out += ",\"results\":[";
    int rank = 0;
    for (const BoardStore::Result& r : results) {
        // The rank is still that of the row before, so it is 0 on the first row alone and no comma
        // is written there. It goes up only where the rank itself is written, which makes the
        // first row 1.
        if (rank)
            out += ',';
        out += "{\"days\":" + QByteArray::number(r.days) + ",\"hash\":";
        appendJsonString(out, r.hash);
        out += ",\"name\":";
        appendJsonString(out, r.name);
        out += ",\"played\":";
        appendJsonString(out, r.played.toString(Qt::ISODate));
        out += ",\"rank\":" + QByteArray::number(++rank) + ",\"score\":" + QByteArray::number(r.score) + '}';
    }
    out += "]}";
    return out;
}

// A code in a path: a few letters, digits and dashes that read as a code.
std::optional<ChallengeCode> codeIn(const QByteArray& segment, QString* why = nullptr)
{
    // Length and characters are checked on the raw bytes before anything is parsed. 16 is also the
    // maxlength of the index page's field, so the two should change together.
    const bool plain =
        !segment.isEmpty() && segment.size() <= 16 && std::all_of(segment.begin(), segment.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
        });
    // Preset for a segment that fails the plain test: parse() is not called then, and `why` still
    // needs a reason to explain. Callers go on with the parsed code's text(), not with the segment
    // as it was typed.
    ChallengeCode::Problem problem = ChallengeCode::Problem::Character;
    const std::optional<ChallengeCode> code =
        plain ? ChallengeCode::parse(QString::fromLatin1(segment), &problem) : std::nullopt;
    if (!code && why)
        *why = QStringLiteral("This is no challenge code: %1").arg(ChallengeCode::explain(problem));
    return code;
}

// Matches what submit() makes of a record: SHA-256 is 32 bytes, so 64 hex digits, which toHex()
// writes in lower case. Upper-case digits are turned down, not converted.
bool isHash(const QByteArray& segment)
{
    return segment.size() == 64 && std::all_of(segment.begin(), segment.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// A name stands on a public page: printable characters only, none that
// turn the text's direction or hide themselves.
bool nameFitsTheBoard(const QString& name)
{
    // Trimming serves only to turn down a name made of blanks; spaces around a name are left in
    // it. size() counts UTF-16 units, so an emoji beyond the first plane counts as two.
    if (name.trimmed().isEmpty() || name.size() > GameRecord::kMaxNameLength)
        return false;
    // Whole characters, so that a letter beyond the first plane (an emoji)
    // is judged as itself, not as the two halves that spell it.
    const QList<uint> characters = name.toUcs4();
    return std::all_of(characters.begin(), characters.end(), [](uint c) {
        const QChar::Category category = QChar::category(char32_t(c));
        // The format category holds the direction overrides, such as U+202E, and invisible
        // characters such as U+200B. Private-use and unassigned characters have no agreed look, so
        // they are kept out as well.
        return QChar::isPrint(char32_t(c)) && category != QChar::Other_Format && category != QChar::Other_PrivateUse
            && category != QChar::Other_NotAssigned && category != QChar::Other_Surrogate;
    });
}

QString escaped(const QString& text)
{
    // toHtmlEscaped() leaves the single quote alone, so it is added here. It has to come second:
    // done first, the & of &#39; would itself be escaped and the page would show the entity's
    // text.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

// The page's frame: readable on a phone, no script, no outside resource.
QByteArray page(const QString& title, const QString& content)
{
    // The title is escaped here, but the content goes in as markup, so callers must escape any
    // text they put into it. Both are given to a single arg() call, which fills the places in one
    // pass: a %1 inside the content is not replaced again.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                          "<title>%1</title>\n<style>\n"
                          "body{font-family:sans-serif;margin:0 auto;max-width:40em;padding:1em;line-height:1.4}\n"
                          "table{border-collapse:collapse;width:100%}\n"
                          "th,td{padding:.3em .5em;border-bottom:1px solid #ccc;text-align:left}\n"
                          "td.n,th.n{text-align:right;font-variant-numeric:tabular-nums}\n"
                          "td.name{overflow-wrap:anywhere}\n"
                          "td.d{white-space:nowrap}\n"
                          "</style>\n</head>\n<body>\n%2</body>\n</html>\n")
        .arg(escaped(title), content)
        .toUtf8();
}

BoardResponse html(int status, const QString& title, const QString& content)
{
    // The style exception in the policy below is for the style block that page() writes into the
    // head; without it browsers would drop the page's layout. The index page's form still works,
    // as form targets do not fall under default-src.
    BoardResponse r{status, kHtml, page(title, content), {}};
    // Nothing on a page runs or loads from elsewhere, whatever a name holds.
    r.headers.push_back({QByteArrayLiteral("Content-Security-Policy"),
                         QByteArrayLiteral("default-src 'none'; style-src 'unsafe-inline'")});
    return r;
}

} // namespace

// The store is held by reference and must outlive the service; the limits are copied.
BoardService::BoardService(BoardStore& store, Limits limits)
    : m_store(store)
    , m_limits(limits)
{}

// Finds the answer by path first and method second: an unknown path is 404 whatever the method,
// while a known path with the wrong method is 405 and names the right one in Allow. The code is
// parsed once here, and the methods below receive its text().
BoardResponse BoardService::handle(const BoardRequest& request)
{
    const qsizetype queryAt = request.target.indexOf('?');
    const QByteArray path = queryAt < 0 ? request.target : request.target.left(queryAt);
    const QByteArray query = queryAt < 0 ? QByteArray() : request.target.mid(queryAt + 1);
    // The leading slash makes an empty first part: /challenges/7KQM-4XPD/board splits into "",
    // "challenges", the code and "board", four parts. A slash at the end adds an empty part, so
    // /challenges/7KQM-4XPD/ has four parts too and matches no route.
    const QList<QByteArray> parts = path.split('/');
    const bool get = request.method == "GET" || request.method == "HEAD";
    const bool post = request.method == "POST";
    auto onlyBy = [](const QByteArray& allowed) {
        BoardResponse r = refusal(405, QStringLiteral("Only %1 is taken here.").arg(QString::fromLatin1(allowed)));
        r.headers.push_back({QByteArrayLiteral("Allow"), allowed});
        return r;
    };

    if (path == "/")
        return get ? index(request.now) : onlyBy("GET");
    if (path == "/health")
        return get ? BoardResponse{200, QByteArrayLiteral("text/plain"), QByteArrayLiteral("ok\n"), {}} : onlyBy("GET");
    if (path == "/challenges") {
        // The index page's form asks for a code this way.
        const QByteArray asked =
            QUrlQuery(QString::fromLatin1(query)).queryItemValue(QStringLiteral("code")).toLatin1().trimmed();
        const std::optional<ChallengeCode> code = codeIn(asked);
        if (!get)
            return onlyBy("GET");
        // A person typed this code into the form, so the answer is a page with a way back, not the
        // JSON refusal used for a bad code in a path.
        if (!code)
            return html(404, QStringLiteral("No such challenge"),
                        QStringLiteral("<p>That is no challenge code. <a href=\"/\">Back</a></p>\n"));
        // 303 makes the browser fetch the board with GET at its own address, so a board reached
        // through the form has the same address as one reached by a link.
        BoardResponse r{303, kHtml, QByteArray(), {}};
        r.headers.push_back({QByteArrayLiteral("Location"), pageOf(code->text()).toLatin1()});
        return r;
    }
    if (parts.size() < 3 || !parts[0].isEmpty() || parts[1] != "challenges")
        return refusal(404, QStringLiteral("There is nothing here."));

    QString why;
    const std::optional<ChallengeCode> code = codeIn(parts[2], &why);
    if (!code)
        return refusal(404, why);
    if (parts.size() == 3)
        return get ? boardPage(code->text(), request.now) : onlyBy("GET");
    if (parts.size() == 4 && parts[3] == "board")
        return get ? boardJson(code->text()) : onlyBy("GET");
    if (parts.size() == 4 && parts[3] == "results")
        return post ? submit(code->text(), request) : onlyBy("POST");
    if (parts.size() == 5 && parts[3] == "results" && isHash(parts[4]))
        return get ? record(code->text(), QString::fromLatin1(parts[4])) : onlyBy("GET");
    return refusal(404, QStringLiteral("There is nothing here."));
}

// The checks run from cheap to dear: size, rate, reading, code, name, known hash, and only then
// the replay of the whole game. Keep the replay last, and keep the name check ahead of the store,
// since what is stored is shown on the public page.
BoardResponse BoardService::submit(const QString& code, const BoardRequest& request)
{
    if (request.body.size() > m_limits.maxBody)
        return refusal(
            413, QStringLiteral("The record is larger than a board takes (%1 bytes at most).").arg(m_limits.maxBody));
    // Counted before the record is played, so that a flood of records costs
    // the board no more than a look at the database.
    if (m_store.attemptsInLastMinute(request.address, request.now) > m_limits.submissionsPerMinute) {
        BoardResponse r = refusal(429, QStringLiteral("Too many results from one address; try again in a minute."));
        r.headers.push_back({QByteArrayLiteral("Retry-After"), QByteArrayLiteral("60")});
        return r;
    }
    const GameRecord::Reading reading = GameRecord::read(request.body);
    // Tested before the general failure below, so that a record from other rules is told both
    // versions instead of being called no record at all.
    if (reading.found == GameRecord::Reading::Found::OtherRules)
        return refusal(422,
                       QStringLiteral("This record was played under version %1 of the rules; this board plays "
                                      "version %2.")
                           .arg(reading.record.rules)
                           .arg(kRulesVersion));
    if (reading.found != GameRecord::Reading::Found::Record)
        return refusal(400,
                       QStringLiteral("This is no challenge record (line %1: %2).").arg(reading.line).arg(reading.why));
    const ChallengeRecord& sent = reading.record;
    // The record carries its own code, and it must match the path's, or a game of one challenge
    // could be entered on another's board.
    if (sent.code.text() != code)
        return refusal(400, QStringLiteral("This record is of challenge %1, not %2.").arg(sent.code.text(), code));
    if (!nameFitsTheBoard(sent.name))
        return refusal(400,
                       QStringLiteral("A name on the board has 1 to %1 letters, digits, spaces or punctuation.")
                           .arg(GameRecord::kMaxNameLength));

    // The record as this board writes it: the same game sent again, however
    // it was spaced, is the same record.
    const QByteArray record = GameRecord::write(sent);
    // The hash is taken over the rewritten bytes, not the body as sent, and the same bytes are
    // stored below. The hash thus identifies the result, forms its address and can be recomputed
    // from the downloaded record.
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(record, QCryptographicHash::Sha256).toHex());
    // Answers with a result's place on the board, for a new result and for one already there. The
    // rank is asked of the store at this moment, so a record sent twice may get a different rank
    // the second time.
    auto standing = [&](int status, const BoardStore::Result& r, const QString& error) {
        QJsonObject o = resultObject(r, m_store.rankOf(r));
        o.insert(QStringLiteral("page"), pageOf(code));
        if (!error.isEmpty())
            o.insert(QStringLiteral("error"), error);
        return json(status, o);
    };
    const QString already = QStringLiteral("This record is on the board already.");
    // Looked up before the replay, so sending a known record again costs a query and not a whole
    // game. The sender still gets the rank and the page along with the 409.
    if (const std::optional<BoardStore::Result> known = m_store.result(hash))
        return standing(409, *known, already);

    const RecordVerdict verdict = VerifyRecord(sent);
    if (!verdict.verified()) {
        QJsonObject o{{QStringLiteral("error"), verdict.text}};
        // A step of 0 means the verdict points at no step, and the field is then left out.
        if (verdict.step)
            o.insert(QStringLiteral("step"), qint64(verdict.step));
        return json(422, o);
    }
    BoardStore::Result r;
    r.hash = hash;
    r.code = code;
    r.name = sent.name;
    // Score and days come from the replay's end. Only the name and the game's moves are taken from
    // what was sent.
    r.score = verdict.end.score;
    r.days = verdict.end.days;
    // The day the result arrived here in UTC, not a day told by the sender.
    r.played = utcDay(request.now);
    r.received = request.now;
    switch (m_store.add(r, record)) {
    case BoardStore::Added::Added:
        return standing(201, r, QString());
    case BoardStore::Added::Duplicate:
        // The same record may have been added by another request since the check above, while this
        // one was being replayed. The store's answer decides, and the sender sees the same 409 as
        // if it had been found at first.
        if (const std::optional<BoardStore::Result> known = m_store.result(hash))
            return standing(409, *known, already);
        break;
    case BoardStore::Added::Failed:
        break;
    }
    // Reached when the store failed, and also when it reported a duplicate that could not then be
    // read back.
    return refusal(503, QStringLiteral("The board cannot store results just now; try again later."));
}

// Asks the store for the board's version and sends the kept JSON if it shows that version;
// otherwise it reads the board, writes the JSON and keeps it. A version of 0 or less is neither
// looked up nor kept.
BoardResponse BoardService::boardJson(const QString& code)
{
    // The version must be read before the board. If a result joins in between, newer JSON is kept
    // under the older version and the next read merely writes it again. The other way round, old
    // JSON could be kept under the new version and go on being served.
    const qint64 version = m_store.boardVersion(code);
    if (version > 0) {
        // The lock covers the table only and is let go before the database is read, so a slow read
        // holds up no other board. Two requests may then write the same board at once; the later
        // insert stands, and an outdated version is caught at the next read.
        QMutexLocker lock(&m_writtenLock);
        const auto it = m_written.constFind(code);
        if (it != m_written.cend() && it->version == version)
            return {200, kJson, it->json, {}};
    }
    QByteArray json = boardJsonText(code, m_store.board(code, kBoardLength));
    if (version > 0) {
        QMutexLocker lock(&m_writtenLock);
        // A few hundred boards are read at once at most: today's and the
        // last days'. More are forgotten rather than kept without end.
        if (m_written.size() >= 256)
            m_written.clear();
        // Inserting after the clearing keeps the table at 256 boards at most. It also replaces the
        // entry under the same code, so a board has one version kept at a time.
        m_written.insert(code, {version, json});
    }
    return {200, kJson, json, {}};
}

// Reads the board from the store on each call; the kept JSON is not used here. Names and the code
// are escaped on their way in, because page() takes the content as finished markup.
BoardResponse BoardService::boardPage(const QString& code, qint64 now)
{
    const std::vector<BoardStore::Result> results = m_store.board(code, kBoardLength);
    QString content = QStringLiteral("<h1>Marlowick challenge %1</h1>\n").arg(escaped(code));
    if (code == ChallengeCode::ofDay(utcDay(now)).text())
        content += QStringLiteral("<p>Today&#39;s challenge.</p>\n");
    if (results.empty()) {
        content += QStringLiteral("<p id=\"empty\">No results yet. Play this code in Marlowick "
                                  "(File, New Challenge) and send your result.</p>\n");
    } else {
        content += QStringLiteral("<table id=\"board\">\n<thead><tr><th class=\"n\">#</th><th>Name</th>"
                                  "<th class=\"n\">Score</th><th class=\"n\">Days</th><th>Played</th></tr></thead>\n"
                                  "<tbody>\n");
        int rank = 0;
        // All seven values go into one arg() call, which fills the places in a single pass. With
        // chained calls, a player named %5 would have the score put into the name.
        for (const BoardStore::Result& r : results)
            content += QStringLiteral("<tr><td class=\"n\">%1</td><td class=\"name\">%2</td>"
                                      "<td class=\"n\"><a href=\"%3/results/%4\">%5</a></td>"
                                      "<td class=\"n\">%6</td><td class=\"d\">%7</td></tr>\n")
                           .arg(QString::number(++rank), escaped(r.name), pageOf(code), r.hash,
                                MoneyText(double(r.score)), QString::number(r.days), r.played.toString(Qt::ISODate));
        content += QStringLiteral("</tbody>\n</table>\n<p>Each score links to its record, which anyone can check "
                                  "with <code>Marlowick --verify</code>.</p>\n");
    }
    content += QStringLiteral("<p><a href=\"/\">All challenges</a></p>\n");
    return html(200, QStringLiteral("Marlowick challenge %1").arg(code), content);
}

BoardResponse BoardService::record(const QString& code, const QString& hash)
{
    const std::optional<BoardStore::Result> r = m_store.result(hash);
    // A result is given only under its own challenge: a hash that exists but belongs to another
    // code gets the same 404 as an unknown one, and its record is not read.
    const std::optional<QByteArray> bytes = r && r->code == code ? m_store.record(hash) : std::nullopt;
    if (!bytes)
        return refusal(404, QStringLiteral("There is no such result on this challenge's board."));
    BoardResponse response{200, kRecordType, *bytes, {}};
    // Sent as an attachment so that a browser saves the record instead of showing it. The first 12
    // digits of the hash tell several records of one challenge apart by file name.
    response.headers.push_back(
        {QByteArrayLiteral("Content-Disposition"),
         QStringLiteral("attachment; filename=\"%1 %2.marlowick-record\"").arg(code, hash.left(12)).toLatin1()});
    return response;
}

// Today's code is worked out from the request's own time, in UTC as on the board page, so the link
// here and the note there agree on the day. The form leads to the /challenges branch of handle().
BoardResponse BoardService::index(qint64 now)
{
    const QString today = ChallengeCode::ofDay(utcDay(now)).text();
    return html(200, QStringLiteral("Marlowick challenges"),
                QStringLiteral("<h1>Marlowick challenges</h1>\n"
                               "<p>Today&#39;s challenge: <a href=\"%1\">%2</a></p>\n"
                               "<form action=\"/challenges\" method=\"get\">\n"
                               "<label for=\"code\">Another challenge&#39;s code</label>\n"
                               "<input id=\"code\" name=\"code\" maxlength=\"16\" autocapitalize=\"characters\">\n"
                               "<button type=\"submit\">Show its board</button>\n</form>\n")
                    .arg(pageOf(today), today));
}
