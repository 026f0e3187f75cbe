// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "save/GameLog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cmath>

#include "core/Catalogue.h"
#include "save/JsonReader.h"

namespace GameLog {

namespace {

// Turns a game and the player's decisions into lines of compact JSON and reads such lines back. A
// log is one start line, holding the game as it stood with its key and challenge, followed by
// lines for decisions, finished moves, selections and the end. The writing functions each return
// one line with its newline, and storing it is up to the caller. On the way back, read() checks
// the start line strictly, then passes the later lines to readLine() until one fails. Writing and
// reading share the same name tables, so a change to a name or its order affects both.
const QString kLogFormat = QStringLiteral("Marlowick game");
constexpr int kLogVersion = 1;

using Kind = Decision::Kind;
using SavedGameJson::Reader;

// The decisions' names in the file, in the order of Decision::Kind.
constexpr std::array<const char*, 13> kNames = {"trip",   "buy",   "sell",   "steal",     "borrow",     "pay", "weapon",
                                                "doctor", "chase", "answer", "leaveBank", "leaveChase", "undo"};
// Catches a kind added or removed before Undo. Two kinds that swap places still pass, so kNames
// must be kept in step by hand: its index is the enum value.
static_assert(int(Kind::Undo) == 12, "the names follow the kinds' order");
// Indexed by ChaseMove when writing and cast back to it when reading, so the order must match that
// enum.
constexpr std::array<const char*, 3> kChaseMoves = {"run", "stay", "fight"};

QByteArray line(const QJsonObject& o)
{
    // Compact JSON holds no raw line break, as one inside a string is escaped, so the newline
    // added here is the only one and read() can split on it.
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

// The key goes into the file as text because a JSON number is handled as a double, which is exact
// only up to 2^53. It is padded to 16 digits: 255 becomes 00000000000000ff.
QString hex(quint64 key)
{
    return QStringLiteral("%1").arg(key, 16, 16, QLatin1Char('0'));
}

std::optional<quint64> keyOf(const QString& text)
{
    // Checked by hand because toULongLong is more lenient, taking capitals and surrounding spaces
    // for instance. Only the form hex() writes is accepted.
    bool ok = text.size() == 16;
    for (const QChar c : text)
        ok = ok
            && ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')));
    return ok ? std::optional<quint64>(text.toULongLong(nullptr, 16)) : std::nullopt;
}

// A number as the player gave it: null stands for text that was no number.
QJsonValue amount(const std::optional<double>& value)
{
    // JSON has no NaN or infinity, so these are written as null too and come back as no number.
    return value && std::isfinite(*value) ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

std::optional<double> amountOf(Reader& r, const QJsonValue& value, const char* what)
{
    if (value.isNull())
        return std::nullopt;
    return r.number(value, what);
}

// Takes the first known name found in the object and reads its values. A bad value is noted in the
// reader while the decision is still returned, so callers must look at r.problem before using it.
std::optional<Decision> readDecision(Reader& r, const QJsonObject& o)
{
    // A chase move names its weapon under "weapon", which is also the name
    // of a purchase at the store: the chase is looked for first.
    constexpr std::array<Kind, 13> kOrder = {
        Kind::Chase,  Kind::Trip,   Kind::Buy,    Kind::Sell,      Kind::Steal,      Kind::Borrow, Kind::Pay,
        Kind::Weapon, Kind::Doctor, Kind::Answer, Kind::LeaveBank, Kind::LeaveChase, Kind::Undo};
    // With {"chase":"fight","weapon":2} the chase is met first and 2 becomes its target; with
    // Weapon first, the same line would read as a purchase.
    for (const Kind kind : kOrder) {
        const std::size_t k = std::size_t(kind);
        const auto named = o.constFind(QLatin1String(kNames[k]));
        if (named == o.constEnd())
            continue;
        Decision d;
        d.kind = Kind(k);
        switch (d.kind) {
        case Kind::Trip: {
            const std::optional<Store> store = SavedGameJson::storeNamed(r.text(*named, "trip"));
            if (!store)
                r.fail(QStringLiteral("a trip to no supermarket"));
            // The fallback store only fills the field; the failure noted above makes the callers
            // drop the decision.
            d.target = int(store.value_or(Store::Coles));
            break;
        }
        case Kind::Buy:
        case Kind::Sell:
        case Kind::Steal:
            d.target = int(r.whole(*named, kNames[k], 1, kFoodCount));
            d.amount = amountOf(r, r.field(o, "quantity"), "quantity");
            break;
        case Kind::Borrow:
        case Kind::Pay:
            d.amount = r.number(*named, kNames[k]);
            break;
        case Kind::Weapon:
            d.target = int(r.whole(*named, "weapon", 1, kWeaponCount));
            break;
        case Kind::Doctor:
            d.amount = amountOf(r, *named, "doctor");
            break;
        case Kind::Chase: {
            const QString move = r.text(*named, "chase");
            std::size_t m = 0;
            while (m < kChaseMoves.size() && move != QLatin1String(kChaseMoves[m]))
                ++m;
            if (m == kChaseMoves.size())
                r.fail(QStringLiteral("a chase move that is neither run, stay nor fight"));
            // An unknown move leaves m at 3, and 3 % 3 gives 0, a valid enum value, until the
            // caller sees the failure. Known moves are unchanged.
            d.chaseMove = ChaseMove(m % kChaseMoves.size());
            if (d.chaseMove == ChaseMove::Fight)
                d.target = int(r.whole(r.field(o, "weapon"), "weapon", 1, kWeaponCount));
            break;
        }
        case Kind::Answer: {
            const QString answer = r.text(*named, "answer");
            if (answer != QLatin1String("yes") && answer != QLatin1String("no"))
                r.fail(QStringLiteral("an answer that is neither yes nor no"));
            d.yes = answer == QLatin1String("yes");
            break;
        }
        // The name alone decides these; the value beside it is not looked at.
        case Kind::LeaveBank:
        case Kind::LeaveChase:
        case Kind::Undo:
            break;
        }
        return d;
    }
    // No known name is not noted as a problem, so callers word that case themselves.
    return std::nullopt;
}

std::optional<Line> readLine(const QByteArray& text, QString& why)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        why = QStringLiteral("a line that is no JSON object");
        return std::nullopt;
    }
    const QJsonObject o = document.object();
    Reader r;
    Line l;
    // For done and ended the name is enough, so a game that was over and one that was abandoned
    // read alike.
    if (o.contains(QLatin1String("done"))) {
        l.kind = Line::Kind::Done;
    } else if (o.contains(QLatin1String("view"))) {
        l.kind = Line::Kind::View;
        const QJsonObject view = r.object(o.value(QLatin1String("view")), "view");
        // Unlike the target of a purchase, 0 is allowed here: it means no row is selected.
        l.marketFood = int(r.whole(r.field(view, "market"), "market", 0, kFoodCount));
        l.truckFood = int(r.whole(r.field(view, "truck"), "truck", 0, kFoodCount));
    } else if (o.contains(QLatin1String("ended"))) {
        l.kind = Line::Kind::Ended;
    } else if (const std::optional<Decision> decision = readDecision(r, o)) {
        l.decision = *decision;
    } else {
        why = QStringLiteral("a line that holds no decision");
        return std::nullopt;
    }
    // Checked after all the branches, so one bad value rejects the whole line even though l is
    // already filled.
    if (!r.problem.isEmpty()) {
        why = r.problem;
        return std::nullopt;
    }
    return l;
}

} // namespace

QByteArray startLine(const SavedGame& game, std::optional<quint64> key, const QJsonObject& challenge)
{
    QJsonObject o{{QStringLiteral("log"), kLogFormat},
                  {QStringLiteral("version"), kLogVersion},
                  {QStringLiteral("game"), game.toObject()}};
    if (key)
        o.insert(QStringLiteral("key"), hex(*key));
    // An empty challenge is left out because read() refuses a log whose challenge is present but
    // empty.
    if (!challenge.isEmpty())
        o.insert(QStringLiteral("challenge"), challenge);
    return line(o);
}

QByteArray decisionLine(const Decision& d)
{
    return line(decisionObject(d));
}

std::optional<Decision> decisionOf(const QJsonObject& o, QString& why)
{
    Reader r;
    const std::optional<Decision> d = readDecision(r, o);
    // The reader's problem comes first, so a known name with a bad value reports that value and
    // not a missing decision.
    if (!r.problem.isEmpty()) {
        why = r.problem;
        return std::nullopt;
    }
    if (!d)
        why = QStringLiteral("a line that holds no decision");
    return d;
}

// The inverse of readDecision(): buying 5 of food 3 gives {"buy":3,"quantity":5}. Only the fields
// the kind uses are written.
QJsonObject decisionObject(const Decision& d)
{
    const QLatin1String name(kNames[std::size_t(d.kind)]);
    QJsonObject o;
    switch (d.kind) {
    case Kind::Trip:
        o.insert(name, SavedGameJson::storeName(Store(d.target)));
        break;
    case Kind::Buy:
    case Kind::Sell:
    case Kind::Steal:
        o.insert(name, d.target);
        o.insert(QStringLiteral("quantity"), amount(d.amount));
        break;
    case Kind::Borrow:
    case Kind::Pay:
        // A missing or non-finite amount becomes 0 here, not null, since readDecision() has no
        // null case for these two kinds.
        o.insert(name, amount(d.amount).isNull() ? QJsonValue(0) : amount(d.amount));
        break;
    case Kind::Weapon:
        o.insert(name, d.target);
        break;
    case Kind::Doctor:
        o.insert(name, amount(d.amount));
        break;
    case Kind::Chase:
        o.insert(name, QLatin1String(kChaseMoves[std::size_t(d.chaseMove)]));
        if (d.chaseMove == ChaseMove::Fight)
            o.insert(QStringLiteral("weapon"), d.target);
        break;
    case Kind::Answer:
        o.insert(name, d.yes ? QStringLiteral("yes") : QStringLiteral("no"));
        break;
    case Kind::LeaveBank:
    case Kind::LeaveChase:
    case Kind::Undo:
        o.insert(name, true);
        break;
    }
    return o;
}

// Closes a move. Without it, GameKeeper takes the log's last decision again in front of the
// player.
QByteArray doneLine()
{
    return line({{QStringLiteral("done"), true}});
}

QByteArray viewLine(int marketFood, int truckFood)
{
    return line({{QStringLiteral("view"),
                  QJsonObject{{QStringLiteral("market"), marketFood}, {QStringLiteral("truck"), truckFood}}}});
}

QByteArray endLine(End end)
{
    return line({{QStringLiteral("ended"), end == End::Over ? QStringLiteral("over") : QStringLiteral("abandoned")}});
}

// A fault in the first line makes the whole log unreadable, while a fault in a later line only
// ends the reading there and is reported in damage.
Reading read(const QByteArray& bytes)
{
    Reading reading;
    if (bytes.isEmpty())
        return reading;
    auto unreadable = [&reading](const QString& why) {
        reading.found = Reading::Found::Unreadable;
        reading.why = why;
        return reading;
    };
    if (bytes.size() > kMaxLogSize)
        return unreadable(QStringLiteral("it is too large"));

    qsizetype end = bytes.indexOf('\n');
    if (end < 0)
        return unreadable(QStringLiteral("its first line is cut off"));
    QJsonParseError error{};
    const QJsonDocument first = QJsonDocument::fromJson(bytes.left(end), &error);
    if (error.error != QJsonParseError::NoError || !first.isObject())
        return unreadable(QStringLiteral("its first line is not JSON"));
    const QJsonObject o = first.object();
    if (o.value(QLatin1String("log")).toString() != kLogFormat)
        return unreadable(QStringLiteral("it is not a game's log"));
    if (o.value(QLatin1String("version")).toDouble() > kLogVersion)
        return unreadable(QStringLiteral("it comes from a newer version"));
    QString why;
    std::optional<SavedGame> game = SavedGame::fromObject(o.value(QLatin1String("game")).toObject(), &why);
    if (!game)
        return unreadable(why);
    reading.start = std::move(*game);
    if (o.contains(QLatin1String("key"))) {
        reading.key = keyOf(o.value(QLatin1String("key")).toString());
        if (!reading.key)
            return unreadable(QStringLiteral("its key is not 16 hexadecimal digits"));
    }
    if (o.contains(QLatin1String("challenge"))) {
        reading.challenge = o.value(QLatin1String("challenge")).toObject();
        if (reading.challenge.isEmpty())
            return unreadable(QStringLiteral("its challenge is not an object"));
    }
    reading.found = Reading::Found::Game;
    // Counts the bytes up to and including the last good newline, which is where GameKeeper
    // resumes the log. With a first line of 100 bytes, a good one of 20 and a torn tail, it ends
    // at 120.
    reading.wholeSize = end + 1;

    // Every whole line after the first, up to the first that cannot be read:
    // a crash can cut the last line short, and whatever follows a damaged
    // line is not trusted.
    for (qsizetype at = end + 1; at < bytes.size();) {
        end = bytes.indexOf('\n', at);
        if (end < 0) {
            reading.damage = QStringLiteral("its last line is cut off");
            break;
        }
        const std::optional<Line> l = readLine(bytes.mid(at, end - at), why);
        if (!l) {
            reading.damage = why;
            break;
        }
        // Reading goes on after an end line, but nothing sets found back to Game, so the log stays
        // ended.
        if (l->kind == Line::Kind::Ended)
            reading.found = Reading::Found::Ended;
        reading.lines.push_back(*l);
        at = end + 1;
        // Moved on only once the line has been read, so a damaged line is never counted.
        reading.wholeSize = at;
    }
    return reading;
}

} // namespace GameLog
