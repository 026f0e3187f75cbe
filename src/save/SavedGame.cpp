// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "save/SavedGame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <type_traits>
#include <variant>

#include "core/Catalogue.h"
#include "core/Rules.h"
#include "platform/RegularFile.h"

namespace {

const QString kFormat = QStringLiteral("Marlowick saved game");

using Kind = Game::Move::Kind;

QString storeName(Store store)
{
    return QString::fromLatin1(SupermarketAt(store).caption).remove(QLatin1Char('&'));
}

std::optional<Store> storeNamed(const QString& name)
{
    for (int s = 0; s < kStoreCount; ++s)
        if (storeName(Store(s)) == name)
            return Store(s);
    return std::nullopt;
}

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

// The highest price a food can show: the top of its daily range, jumped.
qint64 highestPrice(int food)
{
    return (qint64(std::floor(BasePrice(food) / kPriceTopDivisor)) + 1) * kPriceEventFactor;
}

bool possiblePrice(int food, qint64 price)
{
    return price >= 1 && price <= highestPrice(food);
}

// Reads a document strictly. The first problem is kept; after it every read
// gives a harmless value, so that the reading code needs no checks of its own.
class Reader {
public:
    QString problem;

    void fail(const QString& why)
    {
        if (problem.isEmpty())
            problem = why;
    }

    QJsonValue field(const QJsonObject& object, const char* key)
    {
        const auto it = object.constFind(QLatin1String(key));
        if (it == object.constEnd()) {
            fail(QStringLiteral("no \"%1\"").arg(QLatin1String(key)));
            return QJsonValue();
        }
        return *it;
    }

    double number(const QJsonValue& value, const char* what)
    {
        if (!value.isDouble()) {
            fail(QStringLiteral("\"%1\" is not a number").arg(QLatin1String(what)));
            return 0;
        }
        return value.toDouble();
    }

    qint64 whole(const QJsonValue& value, const char* what, qint64 lowest, qint64 highest)
    {
        const double d = number(value, what);
        if (d != std::floor(d) || d < double(lowest) || d > double(highest)) {
            fail(QStringLiteral("\"%1\" is not a whole number from %2 to %3")
                     .arg(QLatin1String(what))
                     .arg(lowest)
                     .arg(highest));
            return lowest;
        }
        return qint64(d);
    }

    template <typename Int> Int whole(const QJsonObject& object, const char* key)
    {
        return Int(whole(field(object, key), key, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
    }

    double number(const QJsonObject& object, const char* key) { return number(field(object, key), key); }

    bool flag(const QJsonObject& object, const char* key)
    {
        const QJsonValue value = field(object, key);
        if (!value.isBool())
            fail(QStringLiteral("\"%1\" is not true or false").arg(QLatin1String(key)));
        return value.toBool();
    }

    QString text(const QJsonValue& value, const char* what)
    {
        if (!value.isString())
            fail(QStringLiteral("\"%1\" is not a text").arg(QLatin1String(what)));
        return value.toString();
    }

    QString text(const QJsonObject& object, const char* key) { return text(field(object, key), key); }

    QJsonArray array(const QJsonValue& value, const char* what, int size = -1)
    {
        if (!value.isArray()) {
            fail(QStringLiteral("\"%1\" is not a list").arg(QLatin1String(what)));
            return QJsonArray();
        }
        const QJsonArray list = value.toArray();
        if (size >= 0 && list.size() != size) {
            fail(QStringLiteral("\"%1\" does not hold %2 entries").arg(QLatin1String(what)).arg(size));
            return QJsonArray();
        }
        return list;
    }

    QJsonObject object(const QJsonValue& value, const char* what)
    {
        if (!value.isObject())
            fail(QStringLiteral("\"%1\" is not an object").arg(QLatin1String(what)));
        return value.toObject();
    }

    Store store(const QJsonObject& object, const char* key)
    {
        const std::optional<Store> store = storeNamed(text(object, key));
        if (!store)
            fail(QStringLiteral("\"%1\" names no supermarket").arg(QLatin1String(key)));
        return store.value_or(Store::Coles);
    }

    quint64 key(const QJsonObject& object)
    {
        const QString hex = text(object, "key");
        bool ok = hex.size() == 16;
        for (const QChar c : hex)
            ok = ok
                && ((c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                    || (c >= QLatin1Char('a') && c <= QLatin1Char('f')));
        if (!ok) {
            fail(QStringLiteral("\"key\" is not 16 hexadecimal digits"));
            return 0;
        }
        return hex.toULongLong(nullptr, 16);
    }
};

QJsonValue optionalPrice(const std::optional<qint32>& price)
{
    return price ? QJsonValue(*price) : QJsonValue(QJsonValue::Null);
}

QJsonObject decisionObject(const SavedGame::Decision& decision)
{
    if (!decision.chase)
        return {{QStringLiteral("answer"), decision.yes ? QStringLiteral("yes") : QStringLiteral("no")}};
    QJsonObject o{{QStringLiteral("chase"), chaseMoveName(decision.chase->kind)}};
    if (decision.chase->kind == Kind::Fight)
        o.insert(QStringLiteral("weapon"), decision.chase->target);
    return o;
}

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
    o.insert(QStringLiteral("key"), QStringLiteral("%1").arg(m.key, 16, 16, QLatin1Char('0')));
    QJsonArray then;
    for (const SavedGame::Decision& d : m.then)
        then.append(decisionObject(d));
    o.insert(QStringLiteral("then"), then);
    return o;
}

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
    if (then.size() > SavedGame::kMaxDecisions)
        r.fail(QStringLiteral("the move holds too many decisions"));
    for (qsizetype i = 0; i < then.size() && r.problem.isEmpty(); ++i)
        m.then.append(readDecision(r, then.at(i)));
    return m;
}

// ---- the journal's entries ----

using Variant = decltype(Happening::what);
constexpr std::size_t kKindCount = std::variant_size_v<Variant>;

// The file's names of the kinds of happening, in the order of the variant.
constexpr std::array<const char*, kKindCount> kKinds = {
    "newGame",   "trip",  "priceNews", "truckOffer", "foundFood",   "mugged",     "bikeFine",     "purchase",
    "sale",      "theft", "loan",      "payment",    "bankWarning", "bankDemand", "bankrupt",     "chaseBegins",
    "chaseMove", "shot",  "copsLeft",  "reward",     "letOff",      "treatment",  "weaponBought", "gameOver"};
template <std::size_t I, typename H> constexpr bool kKindAt = std::is_same_v<std::variant_alternative_t<I, Variant>, H>;
static_assert(kKindAt<1, Happened::Trip> && kKindAt<17, Happened::Shot> && kKindAt<kKindCount - 1, Happened::GameOver>,
              "the kinds' names follow the happenings' order");

constexpr std::array<const char*, 3> kOutcomes = {"gotAway", "fined", "arrested"};
constexpr std::array<const char*, 3> kChaseMoves = {"run", "stay", "fight"};
static_assert(int(Happened::Theft::Outcome::Arrested) == 2 && int(Happened::ChaseMove::Move::Fight) == 2,
              "the names follow the enumerations' order");

// The figures of each kind under the names the file gives them: one list for
// the writer, the reader and the checks alike.
template <typename F> void figures(F& f, Happened::NewGame& h)
{
    f.number("cash", h.cash);
    f.whole("debt", h.debt);
}
template <typename F> void figures(F& f, Happened::Trip& h)
{
    f.store("from", h.from);
    f.store("to", h.to);
    f.whole("interest", h.interest);
    f.whole("debt", h.debt);
}
template <typename F> void figures(F& f, Happened::PriceNews& h)
{
    f.food("food", h.food);
    f.whole("before", h.before);
    f.whole("after", h.after);
}
template <typename F> void figures(F& f, Happened::TruckOffer& h)
{
    f.whole("capacity", h.capacity);
    f.number("price", h.price);
    f.flag("bought", h.bought);
}
template <typename F> void figures(F& f, Happened::FoundFood& h)
{
    f.food("food", h.food);
    f.whole("quantity", h.quantity);
}
template <typename F> void figures(F& f, Happened::Mugged& h)
{
    f.number("taken", h.taken);
}
template <typename F> void figures(F& f, Happened::BikeFine& h)
{
    f.number("paid", h.paid);
}
template <typename F> void figures(F& f, Happened::Purchase& h)
{
    f.food("food", h.food);
    f.number("quantity", h.quantity);
    f.whole("price", h.price);
}
template <typename F> void figures(F& f, Happened::Sale& h)
{
    f.food("food", h.food);
    f.number("quantity", h.quantity);
    f.whole("price", h.price);
    f.number("averagePaid", h.averagePaid);
}
template <typename F> void figures(F& f, Happened::Theft& h)
{
    f.food("food", h.food);
    f.number("quantity", h.quantity);
    f.choice("outcome", h.outcome, kOutcomes);
    f.number("fine", h.fine);
}
template <typename F> void figures(F& f, Happened::Loan& h)
{
    f.number("amount", h.amount);
    f.whole("debt", h.debt);
}
template <typename F> void figures(F& f, Happened::Payment& h)
{
    f.number("amount", h.amount);
    f.whole("debt", h.debt);
}
template <typename F> void figures(F& f, Happened::BankWarning& h)
{
    f.whole("debt", h.debt);
}
template <typename F> void figures(F& f, Happened::BankDemand& h)
{
    f.whole("debt", h.debt);
}
template <typename F> void figures(F& f, Happened::Bankrupt& h)
{
    f.whole("debt", h.debt);
    f.number("cash", h.cash);
}
template <typename F> void figures(F& f, Happened::ChaseBegins& h)
{
    f.flag("police", h.police);
    f.whole("cops", h.cops);
}
template <typename F> void figures(F& f, Happened::ChaseMove& h)
{
    f.choice("move", h.move, kChaseMoves);
    f.weapon("weapon", h.weapon, h.move == Happened::ChaseMove::Move::Fight);
}
template <typename F> void figures(F& f, Happened::Shot& h)
{
    f.text("text", h.text);
    f.whole("damage", h.damage);
    f.whole("health", h.health);
}
template <typename F> void figures(F& f, Happened::CopsLeft& h)
{
    f.whole("cops", h.cops);
}
template <typename F> void figures(F& f, Happened::Reward& h)
{
    f.whole("amount", h.amount);
}
template <typename F> void figures(F&, Happened::LetOff&)
{}
template <typename F> void figures(F& f, Happened::Treatment& h)
{
    f.number("points", h.points);
    f.number("cost", h.cost);
    f.whole("health", h.health);
}
template <typename F> void figures(F& f, Happened::WeaponBought& h)
{
    f.weapon("weapon", h.weapon, true);
    f.whole("price", h.price);
}
template <typename F> void figures(F& f, Happened::GameOver& h)
{
    f.whole("score", h.score);
}

// Puts the figures of a happening into its object.
class FigureWriter {
public:
    explicit FigureWriter(QJsonObject& object)
        : m_object(object)
    {}
    void number(const char* key, double value) { m_object.insert(QLatin1String(key), value); }
    template <typename Int> void whole(const char* key, Int value)
    {
        m_object.insert(QLatin1String(key), qint64(value));
    }
    void food(const char* key, int value) { whole(key, value); }
    void weapon(const char* key, int value, bool) { whole(key, value); }
    void store(const char* key, Store value) { m_object.insert(QLatin1String(key), storeName(value)); }
    void flag(const char* key, bool value) { m_object.insert(QLatin1String(key), value); }
    void text(const char* key, const QString& value) { m_object.insert(QLatin1String(key), value); }
    template <typename Enum, std::size_t N>
    void choice(const char* key, Enum value, const std::array<const char*, N>& names)
    {
        m_object.insert(QLatin1String(key), QLatin1String(names[std::size_t(value)]));
    }

private:
    QJsonObject& m_object;
};

// Takes the figures of a happening from its object, each of its type; what
// the figures may be is the checker's.
class FigureReader {
public:
    FigureReader(Reader& reader, const QJsonObject& object)
        : m_r(reader)
        , m_object(object)
    {}
    void number(const char* key, double& value) { value = m_r.number(m_object, key); }
    template <typename Int> void whole(const char* key, Int& value) { value = m_r.whole<Int>(m_object, key); }
    void food(const char* key, int& value) { whole(key, value); }
    void weapon(const char* key, int& value, bool) { whole(key, value); }
    void store(const char* key, Store& value) { value = m_r.store(m_object, key); }
    void flag(const char* key, bool& value) { value = m_r.flag(m_object, key); }
    void text(const char* key, QString& value) { value = m_r.text(m_object, key); }
    template <typename Enum, std::size_t N>
    void choice(const char* key, Enum& value, const std::array<const char*, N>& names)
    {
        const QString name = m_r.text(m_object, key);
        for (std::size_t i = 0; i < N; ++i) {
            if (name == QLatin1String(names[i])) {
                value = Enum(i);
                return;
            }
        }
        m_r.fail(QStringLiteral("\"%1\" in the journal is none of its names").arg(QLatin1String(key)));
    }

private:
    Reader& m_r;
    const QJsonObject& m_object;
};

// Whether a happening's figures are any a game reports: numbers, and foods
// and weapons of the catalogues.
class FigureCheck {
public:
    bool possible = true;
    void number(const char*, double value) { possible = possible && std::isfinite(value); }
    template <typename Int> void whole(const char*, Int) {}
    void food(const char*, int value) { possible = possible && value >= 1 && value <= kFoodCount; }
    void weapon(const char*, int value, bool fired)
    {
        possible = possible && (fired ? value >= 1 && value <= kWeaponCount : value == 0);
    }
    void store(const char*, Store) {}
    void flag(const char*, bool) {}
    void text(const char*, const QString&) {}
    template <typename Enum, std::size_t N> void choice(const char*, Enum value, const std::array<const char*, N>&)
    {
        possible = possible && std::size_t(value) < N;
    }
};

QJsonObject entryObject(const Journal::Entry& entry)
{
    QJsonObject o{{QStringLiteral("day"), entry.day},
                  {QStringLiteral("kind"), QLatin1String(kKinds[entry.what.what.index()])}};
    FigureWriter writer(o);
    Variant what = entry.what.what;
    std::visit([&writer](auto& h) { figures(writer, h); }, what);
    return o;
}

bool possibleEntry(const Journal::Entry& entry)
{
    FigureCheck check;
    Variant what = entry.what.what;
    std::visit([&check](auto& h) { figures(check, h); }, what);
    return check.possible;
}

// A happening of the kind at `index`, its figures all zero.
template <std::size_t I = 0> Variant blankOfKind(std::size_t index)
{
    if constexpr (I + 1 < kKindCount) {
        if (index != I)
            return blankOfKind<I + 1>(index);
    }
    return Variant(std::in_place_index<I>);
}

std::vector<Journal::Entry> readJournal(Reader& r, const QJsonValue& value)
{
    const QJsonArray list = r.array(value, "journal");
    if (list.size() > SavedGame::kMaxJournalEntries) {
        r.fail(QStringLiteral("the journal holds more than a game reports"));
        return {};
    }
    std::vector<Journal::Entry> entries;
    entries.reserve(std::size_t(list.size()));
    for (qsizetype i = 0; i < list.size() && r.problem.isEmpty(); ++i) {
        const QJsonObject o = r.object(list.at(i), "journal");
        const qint16 day = r.whole<qint16>(o, "day");
        const QString kind = r.text(o, "kind");
        const auto known = std::find_if(kKinds.begin(), kKinds.end(),
                                        [&kind](const char* name) { return kind == QLatin1String(name); });
        if (known == kKinds.end()) {
            r.fail(QStringLiteral("the journal holds an entry of no known kind"));
            break;
        }
        Journal::Entry entry{day, {blankOfKind(std::size_t(known - kKinds.begin()))}};
        FigureReader reader(r, o);
        std::visit([&reader](auto& h) { figures(reader, h); }, entry.what.what);
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool sameMove(const Game::Move& a, const Game::Move& b)
{
    return a.kind == b.kind && a.target == b.target && a.quantity == b.quantity;
}

} // namespace

// ---- the figures ------------------------------------------------------------------------

SavedGame SavedGame::of(const GameState& state, qint16 day, const Game::Scene& scene)
{
    SavedGame g;
    g.playerName = state.PlayerName;
    g.day = day;
    g.cash = state.Cash;
    g.debit = state.Debit;
    g.finalScore = state.FinalScore;
    g.health = state.Health;
    g.capacity = state.Capacity;
    g.freeSpace = state.FreeSpace;
    g.itemsHeld = state.ItemsHeld;
    g.stealCount = state.StealCount;
    g.hasStolen = state.HasStolen;
    g.hasSold = state.HasSold;
    g.hasFought = state.HasFought;
    g.foodPrices = state.FoodPrices;
    g.foodQty = state.FoodQty;
    g.foodCost = state.FoodCost;
    g.weaponOwned = state.WeaponOwned;
    g.priceHistory = state.PriceHistory;
    g.scene = scene;
    return g;
}

void SavedGame::applyTo(GameState& state) const
{
    state.Cash = cash;
    state.Debit = debit;
    state.FinalScore = finalScore;
    state.Health = health;
    state.Capacity = capacity;
    state.FreeSpace = freeSpace;
    state.ItemsHeld = itemsHeld;
    state.StealCount = stealCount;
    state.HasStolen = hasStolen;
    state.HasSold = hasSold;
    state.HasFought = hasFought;
    state.FoodPrices = foodPrices;
    state.FoodQty = foodQty;
    state.FoodCost = foodCost;
    state.WeaponOwned = weaponOwned;
    state.PriceHistory = priceHistory;
}

QString SavedGame::impossibility() const
{
    if (day < kFirstDay || day > kLastDay)
        return QStringLiteral("day %1 is outside the game").arg(day);
    if (!std::isfinite(cash) || !std::isfinite(finalScore))
        return QStringLiteral("money that is not a number");
    if (debit < 0)
        return QStringLiteral("a debt below nothing");
    if (health < 1 || health > kFullHealth)
        return QStringLiteral("health %1").arg(health);
    if (capacity != kSmallTruck && capacity != kBigTruck && capacity != kBiggestTruck)
        return QStringLiteral("a truck of %1").arg(capacity);
    int held = 0;
    for (int i = 1; i <= kFoodCount; ++i) {
        if (foodQty[i] < 0)
            return QStringLiteral("a quantity below nothing");
        held += foodQty[i];
        if (!std::isfinite(foodCost[i]) || foodCost[i] < 0)
            return QStringLiteral("an average cost that is not a price");
        if (!possiblePrice(i, foodPrices[i]))
            return QStringLiteral("a price of %1 for %2").arg(foodPrices[i]).arg(FoodName(i));
        for (int d = 1; d <= kLastDay; ++d)
            if (priceHistory[d][i] && !possiblePrice(i, *priceHistory[d][i]))
                return QStringLiteral("a past price of %1 for %2").arg(*priceHistory[d][i]).arg(FoodName(i));
    }
    if (held != itemsHeld || freeSpace < 0 || freeSpace + itemsHeld != capacity)
        return QStringLiteral("items held that do not match the truck");
    if (stealCount > kFinesBeforeArrest || (stealCount > 0 && !hasStolen))
        return QStringLiteral("%1 fines for stealing").arg(stealCount);
    if (scene.over && (day != kLastDay || itemsHeld != 0))
        return QStringLiteral("a game over before its end");
    if (marketFood < 0 || marketFood > kFoodCount)
        return QStringLiteral("a market row that is no food");
    if (truckFood < 0 || truckFood > kFoodCount || (truckFood > 0 && foodQty[truckFood] == 0))
        return QStringLiteral("a truck row that is not in the truck");
    if (journal.size() > std::size_t(kMaxJournalEntries))
        return QStringLiteral("a journal longer than any game's");
    for (const Journal::Entry& entry : journal) {
        if (entry.day < kFirstDay || entry.day > day)
            return QStringLiteral("a journal entry on day %1").arg(entry.day);
        if (!possibleEntry(entry))
            return QStringLiteral("a journal entry with figures no game reports");
    }
    if (!move)
        return QString();

    if (scene.over)
        return QStringLiteral("a move in a game that is over");
    if (move->move.kind == Kind::Trip) {
        if (day >= kLastDay || move->move.target == int(scene.storeHere))
            return QStringLiteral("a trip that cannot be taken");
    } else {
        if (day < kFirstStealDay || freeSpace == 0 || !move->then.isEmpty()
            || (move->move.quantity && !std::isfinite(*move->move.quantity)))
            return QStringLiteral("a theft that cannot be tried");
    }
    for (const Decision& d : move->then)
        if (d.chase && d.chase->kind == Kind::Fight && !weaponOwned[d.chase->target])
            return QStringLiteral("a fight with a weapon not owned");
    return QString();
}

// ---- the document -----------------------------------------------------------------------

QByteArray SavedGame::toJson() const
{
    QJsonArray foods;
    for (int i = 1; i <= kFoodCount; ++i)
        foods.append(QJsonObject{{QStringLiteral("name"), FoodName(i)},
                                 {QStringLiteral("price"), foodPrices[i]},
                                 {QStringLiteral("qty"), foodQty[i]},
                                 {QStringLiteral("cost"), foodCost[i]}});
    QJsonArray weapons;
    for (int w = 1; w <= kWeaponCount; ++w)
        if (weaponOwned[w])
            weapons.append(WeaponName(w));
    QJsonArray history;
    for (int d = 1; d <= kLastDay; ++d) {
        const auto& prices = priceHistory[d];
        if (std::none_of(prices.begin(), prices.end(), [](const auto& p) { return p.has_value(); })) {
            history.append(QJsonValue::Null);
            continue;
        }
        QJsonArray column;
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
        entries.append(entryObject(entry));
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
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

std::optional<SavedGame> SavedGame::fromJson(const QByteArray& json, QString* why)
{
    auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    if (json.size() > kMaxFileSize)
        return refuse(QStringLiteral("it is too large"));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return refuse(QStringLiteral("it is not JSON: %1 at %2").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        return refuse(QStringLiteral("it is not a JSON object"));
    const QJsonObject o = document.object();

    Reader r;
    if (r.text(o, "format") != kFormat)
        return refuse(QStringLiteral("it is not a saved game"));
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
        if (r.text(food, "name") != FoodName(i))
            r.fail(QStringLiteral("food %1 is not %2").arg(i).arg(FoodName(i)));
        g.foodPrices[i] = r.whole<qint32>(food, "price");
        g.foodQty[i] = r.whole<qint16>(food, "qty");
        g.foodCost[i] = r.number(food, "cost");
    }

    const QJsonArray weapons = r.array(r.field(o, "weapons"), "weapons");
    for (const QJsonValue& weapon : weapons) {
        const QString name = r.text(weapon, "weapons");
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
    g.marketFood = int(r.whole(r.field(window, "marketFood"), "marketFood", 0, kFoodCount));
    g.truckFood = int(r.whole(r.field(window, "truckFood"), "truckFood", 0, kFoodCount));

    const QJsonValue move = r.field(o, "move");
    if (!move.isNull())
        g.move = readMove(r, r.object(move, "move"));
    // Kept since the journal was; an older file has none.
    const auto journal = o.constFind(QLatin1String("journal"));
    if (journal != o.constEnd() && r.problem.isEmpty())
        g.journal = readJournal(r, *journal);

    if (!r.problem.isEmpty())
        return refuse(r.problem);
    const QString impossible = g.impossibility();
    if (!impossible.isEmpty())
        return refuse(QStringLiteral("the game is impossible: ") + impossible);
    return g;
}

bool SavedGame::operator==(const SavedGame& o) const
{
    auto sameMoves = [](const std::optional<MoveUnderWay>& a, const std::optional<MoveUnderWay>& b) {
        if (a.has_value() != b.has_value())
            return false;
        if (!a)
            return true;
        return sameMove(a->move, b->move) && a->key == b->key
            && std::equal(a->then.begin(), a->then.end(), b->then.begin(), b->then.end(),
                          [](const Decision& x, const Decision& y) {
                              if (x.chase.has_value() != y.chase.has_value())
                                  return false;
                              return x.chase ? sameMove(*x.chase, *y.chase) : x.yes == y.yes;
                          });
    };
    auto sameArray = [](const auto& a, const auto& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); };
    auto sameJournal = [](const std::vector<Journal::Entry>& a, const std::vector<Journal::Entry>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Journal::Entry& x, const Journal::Entry& y) {
            return x.day == y.day && x.what.what.index() == y.what.what.index() && entryObject(x) == entryObject(y);
        });
    };
    auto sameHistory = [&sameArray](const auto& a, const auto& b) {
        for (int d = 1; d <= kLastDay; ++d)
            if (!sameArray(a[d], b[d]))
                return false;
        return true;
    };
    return playerName == o.playerName && day == o.day && cash == o.cash && debit == o.debit
        && finalScore == o.finalScore && health == o.health && capacity == o.capacity && freeSpace == o.freeSpace
        && itemsHeld == o.itemsHeld && stealCount == o.stealCount && hasStolen == o.hasStolen && hasSold == o.hasSold
        && hasFought == o.hasFought && sameArray(foodPrices, o.foodPrices) && sameArray(foodQty, o.foodQty)
        && sameArray(foodCost, o.foodCost) && sameArray(weaponOwned, o.weaponOwned)
        && sameHistory(priceHistory, o.priceHistory) && scene.place == o.scene.place
        && scene.storeHere == o.scene.storeHere && scene.finishing == o.scene.finishing && scene.over == o.scene.over
        && scene.newGameOffered == o.scene.newGameOffered && marketFood == o.marketFood && truckFood == o.truckFood
        && sameMoves(move, o.move) && sameJournal(journal, o.journal);
}

// ---- the file -----------------------------------------------------------------------------

namespace {

SavedGameReading unreadable(const QString& why)
{
    return {SavedGameReading::Found::Unreadable, std::nullopt, why};
}

// Whether anything at all (a dangling link too) has this name.
bool taken(const QString& path)
{
    QString problem;
    return KindOfFile(path, Links::Refuse, problem) != FileKind::Missing;
}

// The file's bytes, read without following a link and without waiting on
// anything that is not a regular file. One byte more than allowed is read to
// tell a file that is too large.
std::optional<QByteArray> readRegularFile(const QString& path, QString& why, bool& missing)
{
    QString problem;
    const FileKind kind = KindOfFile(path, Links::Refuse, problem);
    missing = kind == FileKind::Missing;
    QByteArray bytes;
    if (kind != FileKind::Regular || !ReadFileHead(path, SavedGame::kMaxFileSize + 1, Links::Refuse, bytes, problem)) {
        why = QStringLiteral("it ") + problem;
        return std::nullopt;
    }
    if (bytes.size() > SavedGame::kMaxFileSize) {
        why = QStringLiteral("it is too large");
        return std::nullopt;
    }
    return bytes;
}

} // namespace

SavedGameReading SavedGame::readFile(const QString& path)
{
    QString why;
    bool missing = false;
    const std::optional<QByteArray> bytes = readRegularFile(path, why, missing);
    if (missing)
        return {};
    if (!bytes)
        return unreadable(why);
    std::optional<SavedGame> game = fromJson(*bytes, &why);
    if (!game)
        return unreadable(why);
    return {SavedGameReading::Found::Game, std::move(game), QString()};
}

bool SavedGame::writeFile(const QString& path, QString* why) const
{
    auto failed = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return failed(QStringLiteral("cannot make the folder ") + folder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    const QByteArray json = toJson();
    if (file.write(json) != json.size()) {
        file.cancelWriting();
        return failed(file.errorString());
    }
    if (!file.commit())
        return failed(file.errorString());
    return true;
}

std::optional<QString> SavedGame::setAside(const QString& path)
{
    for (int n = 1; n <= 100; ++n) {
        const QString aside =
            path + QStringLiteral(".unreadable") + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        if (taken(aside))
            continue;
        // Whatever it is (a folder, a link, a FIFO): it is moved, never opened or deleted.
        if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
            return std::nullopt;
        return aside;
    }
    return std::nullopt;
}
