// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The saved game's document: its schema, written and read strictly.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Catalogue.h"
#include "core/Rules.h"
#include "save/JournalCodec.h"
#include "save/JsonReader.h"
#include "save/SavedGame.h"

using SavedGameJson::Reader;
using SavedGameJson::storeName;

namespace {

// Both directions use this text: toObject writes it and fromObject compares it before anything
// else. Changing it would make every file written so far be refused as not a saved game.
const QString kFormat = QStringLiteral("Marlowick saved game");

using Kind = Game::Move::Kind;

// Serves both directions: decisionObject writes these names and readDecision looks for them, so a
// spelling changed here breaks older files. Trip and Theft are not chase moves and give an empty
// name.
QString chaseMoveName(Kind kind)
{
    switch (kind) {
    case Kind::Run:
        return QStringLiteral("run");
    case Kind::Stay:
        return QStringLiteral("stay");
    case Kind::Fight:
        return QStringLiteral("fight");
    case Kind::Trip:
    case Kind::Theft:
        break;
    }
    return QString();
}

// No price becomes null rather than 0, so that an absent price and a price of 0 stay apart when
// read back.
QJsonValue optionalPrice(const std::optional<qint32>& price)
{
    return price ? QJsonValue(*price) : QJsonValue(QJsonValue::Null);
}

// A decision is written either as a chase move or as an answer, never as both, and the chase wins
// when it is set. A fight with weapon 2 becomes {"chase":"fight","weapon":2}, and a plain yes
// becomes {"answer":"yes"}.
QJsonObject decisionObject(const SavedGame::Decision& decision)
{
    if (!decision.chase)
        return {{QStringLiteral("answer"), decision.yes ? QStringLiteral("yes") : QStringLiteral("no")}};
    QJsonObject o{{QStringLiteral("chase"), chaseMoveName(decision.chase->kind)}};
    // Only a fight keeps its target. For run and stay it is not written, and readDecision gives
    // them 0.
    if (decision.chase->kind == Kind::Fight)
        o.insert(QStringLiteral("weapon"), decision.chase->target);
    return o;
}

// Whatever is not a trip is written as a theft, so the caller must hold one of those two kinds
// here; chase moves belong in the list of decisions.
QJsonObject moveObject(const SavedGame::MoveUnderWay& m)
{
    QJsonObject o;
    if (m.move.kind == Kind::Trip) {
        o.insert(QStringLiteral("kind"), QStringLiteral("trip"));
        o.insert(QStringLiteral("to"), storeName(Store(m.move.target)));
    } else {
        o.insert(QStringLiteral("kind"), QStringLiteral("theft"));
        o.insert(QStringLiteral("food"), m.move.target);
        o.insert(QStringLiteral("quantity"),
                 m.move.quantity ? QJsonValue(*m.move.quantity) : QJsonValue(QJsonValue::Null));
    }
    // The key goes out as text, 16 hexadecimal digits padded with zeros: 255 becomes
    // 00000000000000ff. A JSON number handled as a double is exact only up to 2^53, so a larger
    // key could come back changed.
    o.insert(QStringLiteral("key"), QStringLiteral("%1").arg(m.key, 16, 16, QLatin1Char('0')));
    QJsonArray then;
    for (const SavedGame::Decision& d : m.then)
        then.append(decisionObject(d));
    o.insert(QStringLiteral("then"), then);
    return o;
}

// The reverse of decisionObject. "answer" is looked for first, so an object with both keys is read
// as an answer. Failures are noted in the reader and a decision is returned regardless, so the
// caller has to look at r.problem before using it.
SavedGame::Decision readDecision(Reader& r, const QJsonValue& value)
{
    const QJsonObject o = r.object(value, "then");
    SavedGame::Decision d;
    if (o.contains(QLatin1String("answer"))) {
        const QString answer = r.text(o, "answer");
        if (answer != QLatin1String("yes") && answer != QLatin1String("no"))
            r.fail(QStringLiteral("an answer is neither yes nor no"));
        d.yes = answer == QLatin1String("yes");
        return d;
    }
    const QString name = r.text(o, "chase");
    // Only the three chase kinds are tried, so a name such as "trip" matches nothing and is
    // refused below. The target stays 0 unless the move is a fight.
    for (const Kind kind : {Kind::Run, Kind::Stay, Kind::Fight})
        if (name == chaseMoveName(kind))
            d.chase = Game::Move{kind, 0, std::nullopt};
    if (!d.chase) {
        r.fail(QStringLiteral("a chase move is neither run, stay nor fight"));
        return d;
    }
    if (d.chase->kind == Kind::Fight)
        d.chase->target = int(r.whole(r.field(o, "weapon"), "weapon", 1, kWeaponCount));
    return d;
}

// Reading goes on after a failure and returns whatever was filled in; fromObject discards the
// whole game once the reader holds a problem.
SavedGame::MoveUnderWay readMove(Reader& r, const QJsonObject& o)
{
    SavedGame::MoveUnderWay m;
    const QString kind = r.text(o, "kind");
    if (kind == QLatin1String("trip")) {
        m.move = {Kind::Trip, int(r.store(o, "to")), std::nullopt};
    } else if (kind == QLatin1String("theft")) {
        m.move.kind = Kind::Theft;
        m.move.target = int(r.whole(r.field(o, "food"), "food", 1, kFoodCount));
        const QJsonValue quantity = r.field(o, "quantity");
        if (!quantity.isNull())
            m.move.quantity = r.number(quantity, "quantity");
    } else {
        r.fail(QStringLiteral("the move is neither a trip nor a theft"));
    }
    m.key = r.key(o);
    const QJsonArray then = r.array(r.field(o, "then"), "then");
    // Checked before the loop, whose condition then fails at once, so not one decision of an
    // overlong list is read.
    if (then.size() > SavedGame::kMaxDecisions)
        r.fail(QStringLiteral("the move holds too many decisions"));
    for (qsizetype i = 0; i < then.size() && r.problem.isEmpty(); ++i)
        m.then.append(readDecision(r, then.at(i)));
    return m;
}

} // namespace

QByteArray SavedGame::toJson() const
{
    // Compact: what is written is never larger than what is read back.
    return QJsonDocument(toObject()).toJson(QJsonDocument::Compact);
}

// The keys and the order inside the arrays are a contract with fromObject: a key renamed or an
// array reordered here must change there too. The state is written as it stands, without the
// checks that reading makes.
QJsonObject SavedGame::toObject() const
{
    QJsonArray foods;
    // Foods count from 1 and JSON arrays from 0, so food 1 is element 0. The name goes along so
    // that the reader can confirm each food is in its place.
    for (int i = 1; i <= kFoodCount; ++i)
        foods.append(QJsonObject{{QStringLiteral("name"), FoodName(i)},
                                 {QStringLiteral("price"), foodPrices[i]},
                                 {QStringLiteral("qty"), foodQty[i]},
                                 {QStringLiteral("cost"), foodCost[i]}});
    QJsonArray weapons;
    // Only owned weapons are listed, by name and not by number, so the array may be empty.
    for (int w = 1; w <= kWeaponCount; ++w)
        if (weaponOwned[w])
            weapons.append(WeaponName(w));
    QJsonArray history;
    for (int d = 1; d <= kLastDay; ++d) {
        const auto& prices = priceHistory[d];
        // A day without a single price takes one null instead of a column of nulls, but still
        // takes its element, so that day d stays at index d - 1.
        if (std::none_of(prices.begin(), prices.end(), [](const auto& p) { return p.has_value(); })) {
            history.append(QJsonValue::Null);
            continue;
        }
        QJsonArray column;
        // Missing prices are kept as nulls because position alone says which food a price belongs
        // to: the reader takes element 2 as food 3.
        for (const auto& price : prices)
            column.append(optionalPrice(price));
        history.append(column);
    }
    const QJsonObject window{{QStringLiteral("place"), storeName(scene.place)},
                             {QStringLiteral("storeHere"), storeName(scene.storeHere)},
                             {QStringLiteral("finishing"), scene.finishing},
                             {QStringLiteral("over"), scene.over},
                             {QStringLiteral("newGameOffered"), scene.newGameOffered},
                             {QStringLiteral("marketFood"), marketFood},
                             {QStringLiteral("truckFood"), truckFood}};
    QJsonArray entries;
    for (const Journal::Entry& entry : journal)
        entries.append(JournalCodec::entryObject(entry));
    const QJsonObject document{
        {QStringLiteral("format"), kFormat},
        {QStringLiteral("version"), kVersion},
        {QStringLiteral("player"), playerName},
        {QStringLiteral("day"), day},
        {QStringLiteral("cash"), cash},
        {QStringLiteral("debit"), debit},
        {QStringLiteral("finalScore"), finalScore},
        {QStringLiteral("health"), health},
        {QStringLiteral("capacity"), capacity},
        {QStringLiteral("freeSpace"), freeSpace},
        {QStringLiteral("itemsHeld"), itemsHeld},
        {QStringLiteral("stealCount"), stealCount},
        {QStringLiteral("hasStolen"), hasStolen},
        {QStringLiteral("hasSold"), hasSold},
        {QStringLiteral("hasFought"), hasFought},
        {QStringLiteral("foods"), foods},
        {QStringLiteral("weapons"), weapons},
        {QStringLiteral("priceHistory"), history},
        {QStringLiteral("window"), window},
        {QStringLiteral("move"), move ? QJsonValue(moveObject(*move)) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("journal"), entries},
    };
    return document;
}

// Cheap checks come first: size, then syntax, then the outermost type, and only then the contents
// in fromObject. On failure the reason goes to why, which may be null; these checks leave it
// untouched when they pass.
std::optional<SavedGame> SavedGame::fromJson(const QByteArray& json, QString* why)
{
    auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    // Tested before parsing, so an oversized file costs no parse. A file of exactly kMaxFileSize
    // bytes is still accepted.
    if (json.size() > kMaxFileSize)
        return refuse(QStringLiteral("it is too large"));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return refuse(QStringLiteral("it is not JSON: %1 at %2").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        return refuse(QStringLiteral("it is not a JSON object"));
    return fromObject(document.object(), why);
}

// The reader gathers problems while the fields are read one after another, and the result is
// judged near the end. The caller gets a complete game or nothing, never a half-read one.
std::optional<SavedGame> SavedGame::fromObject(const QJsonObject& o, QString* why)
{
    auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    Reader r;
    if (r.text(o, "format") != kFormat)
        return refuse(QStringLiteral("it is not a saved game"));
    // The upper bound is deliberately wider than kVersion: a file of version kVersion + 1 passes
    // here and gets the message about a newer version below, not one about a number out of range.
    const qint64 version = r.whole(r.field(o, "version"), "version", 1, std::numeric_limits<qint32>::max());
    if (!r.problem.isEmpty())
        return refuse(r.problem);
    if (version > kVersion)
        return refuse(QStringLiteral("it comes from a newer version (%1)").arg(version));

    SavedGame g;
    g.playerName = r.text(o, "player");
    g.day = r.whole<qint16>(o, "day");
    g.cash = r.number(o, "cash");
    g.debit = r.whole<qint32>(o, "debit");
    g.finalScore = r.number(o, "finalScore");
    g.health = r.whole<qint16>(o, "health");
    g.capacity = r.whole<qint16>(o, "capacity");
    g.freeSpace = r.whole<qint16>(o, "freeSpace");
    g.itemsHeld = r.whole<qint16>(o, "itemsHeld");
    g.stealCount = r.whole<quint8>(o, "stealCount");
    g.hasStolen = r.flag(o, "hasStolen");
    g.hasSold = r.flag(o, "hasSold");
    g.hasFought = r.flag(o, "hasFought");

    const QJsonArray foods = r.array(r.field(o, "foods"), "foods", kFoodCount);
    for (int i = 1; i <= kFoodCount && r.problem.isEmpty(); ++i) {
        const QJsonObject food = r.object(foods.at(i - 1), "foods");
        // Prices and quantities are stored by position, so a list in another order is refused
        // rather than giving one food the figures of another.
        if (r.text(food, "name") != FoodName(i))
            r.fail(QStringLiteral("food %1 is not %2").arg(i).arg(FoodName(i)));
        g.foodPrices[i] = r.whole<qint32>(food, "price");
        g.foodQty[i] = r.whole<qint16>(food, "qty");
        g.foodCost[i] = r.number(food, "cost");
    }

    const QJsonArray weapons = r.array(r.field(o, "weapons"), "weapons");
    for (const QJsonValue& weapon : weapons) {
        const QString name = r.text(weapon, "weapons");
        // A linear search from name to number. With no match w ends at kWeaponCount + 1, and the
        // test below checks that before it indexes weaponOwned.
        int w = 1;
        while (w <= kWeaponCount && WeaponName(w) != name)
            ++w;
        if (w > kWeaponCount || g.weaponOwned[w]) {
            r.fail(QStringLiteral("\"weapons\" holds an unknown or repeated weapon"));
            break;
        }
        g.weaponOwned[w] = true;
    }

    const QJsonArray history = r.array(r.field(o, "priceHistory"), "priceHistory", kLastDay);
    for (int d = 1; d <= kLastDay && r.problem.isEmpty(); ++d) {
        const QJsonValue column = history.at(d - 1);
        // A null day leaves its prices as the new SavedGame had them.
        if (column.isNull())
            continue;
        const QJsonArray prices = r.array(column, "priceHistory", kFoodCount);
        for (int i = 1; i <= kFoodCount && r.problem.isEmpty(); ++i)
            if (!prices.at(i - 1).isNull())
                g.priceHistory[d][i] =
                    qint32(r.whole(prices.at(i - 1), "priceHistory", std::numeric_limits<qint32>::min(),
                                   std::numeric_limits<qint32>::max()));
    }

    const QJsonObject window = r.object(r.field(o, "window"), "window");
    g.scene.place = r.store(window, "place");
    g.scene.storeHere = r.store(window, "storeHere");
    g.scene.finishing = r.flag(window, "finishing");
    g.scene.over = r.flag(window, "over");
    g.scene.newGameOffered = r.flag(window, "newGameOffered");
    // Here 0 is accepted beside the food numbers, unlike the food of a theft, which starts at 1.
    g.marketFood = int(r.whole(r.field(window, "marketFood"), "marketFood", 0, kFoodCount));
    g.truckFood = int(r.whole(r.field(window, "truckFood"), "truckFood", 0, kFoodCount));

    const QJsonValue move = r.field(o, "move");
    if (!move.isNull())
        g.move = readMove(r, r.object(move, "move"));
    // Kept since the journal was; an older file has none.
    const auto journal = o.constFind(QLatin1String("journal"));
    if (journal != o.constEnd() && r.problem.isEmpty())
        g.journal = JournalCodec::readJournal(r, *journal, kMaxJournalEntries);

    // Every problem met since the version check surfaces here. This has to come before
    // impossibility(), since fields read after a failure need not hold anything from the file.
    if (!r.problem.isEmpty())
        return refuse(r.problem);
    // Fields that are each in range can still contradict one another, so the game is judged as a
    // whole last; an empty text means nothing was found.
    const QString impossible = g.impossibility();
    if (!impossible.isEmpty())
        return refuse(QStringLiteral("the game is impossible: ") + impossible);
    return g;
}
