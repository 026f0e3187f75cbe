// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "save/JournalCodec.h"

#include <QJsonArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>
#include <variant>

using SavedGameJson::Reader;
using SavedGameJson::storeName;

namespace {

using Variant = decltype(Happening::what);
// The place of an alternative in the variant is also the place of its name in kKinds:
// entryObject() goes from index to name, readJournal() from name to index. A new kind of happening
// needs its name at the same place and a figures() of its own, without which the visits below do
// not compile.
constexpr std::size_t kKindCount = std::variant_size_v<Variant>;

// The file's names of the kinds of happening, in the order of the variant.
constexpr std::array<const char*, kKindCount> kKinds = {
    "newGame",   "trip",         "priceNews", "truckOffer", "foundFood",       "mugged",      "bikeFine",
    "purchase",  "sale",         "theft",     "loan",       "payment",         "bankWarning", "bankDemand",
    "bankrupt",  "chaseBegins",  "chaseMove", "shot",       "copsLeft",        "reward",      "letOff",
    "treatment", "weaponBought", "gameOver",  "notKept",    "journalShortened"};
template <std::size_t I, typename H> constexpr bool kKindAt = std::is_same_v<std::variant_alternative_t<I, Variant>, H>;
// Four places are sampled: 1, 17, 23 and the last. An alternative added or removed before one of
// them moves it and stops the build; a swap between them has to be matched in kKinds by hand.
static_assert(
    kKindAt<
        1,
        Happened::
            Trip> && kKindAt<17, Happened::Shot> && kKindAt<23, Happened::GameOver> && kKindAt<kKindCount - 1, Happened::JournalShortened>,
    "the kinds' names follow the happenings' order");

// Indexed by the enumeration's value: Arrested is 2 and gives "arrested". Renaming an entry here
// or in kChaseMoves makes files written with the old name unreadable.
constexpr std::array<const char*, 3> kOutcomes = {"gotAway", "fined", "arrested"};
constexpr std::array<const char*, 3> kChaseMoves = {"run", "stay", "fight"};
static_assert(int(Happened::Theft::Outcome::Arrested) == 2 && int(Happened::ChaseMove::Move::Fight) == 2,
              "the names follow the enumerations' order");

// The figures of each kind under the names the file gives them: one list for
// the writer, the reader and the checks alike.
template <typename F> void figures(F& f, Happened::NewGame& h)
{
    // The call chosen sets the check: number() takes a double, whole() an integer that must fit
    // the field's own type. The key is the name in the file, so changing it breaks files already
    // written.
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
    // The outcome is stored by name, so the file does not depend on the enumeration's numbers.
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
    // A weapon belongs to a fight alone. The flag makes FigureCheck ask for a weapon of the
    // catalogue when the move is Fight and for exactly 0 when it is Run or Stay; the 0 is written
    // to the file as well.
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
// There is nothing to store beyond day and kind, but the empty overload must exist, since
// std::visit needs one for each alternative.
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
    // True without a condition: a purchase names a weapon, so 0 does not pass the check here.
    f.weapon("weapon", h.weapon, true);
    f.whole("price", h.price);
}
template <typename F> void figures(F& f, Happened::GameOver& h)
{
    f.whole("score", h.score);
}
template <typename F> void figures(F&, Happened::NotKept&)
{}
template <typename F> void figures(F& f, Happened::JournalShortened& h)
{
    f.whole("dropped", h.dropped);
}

// Puts the figures of a happening into its object.
class FigureWriter {
public:
    // Only a reference is kept, so the object must outlive the writer; the figures land beside the
    // day and kind already in it.
    explicit FigureWriter(QJsonObject& object)
        : m_object(object)
    {}
    void number(const char* key, double value) { m_object.insert(QLatin1String(key), value); }
    template <typename Int> void whole(const char* key, Int value)
    {
        // Widening to qint64 settles on one QJsonValue constructor whatever the width of the
        // field.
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
        // The value is used as an index without a test, so it must be below N;
        // FigureCheck::choice() tests that same bound.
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
    // Int is deduced from the field, and its limits become the limits of the read: 40000 is
    // refused for a qint16 and taken for a qint32.
    template <typename Int> void whole(const char* key, Int& value) { value = m_r.whole<Int>(m_object, key); }
    void food(const char* key, int& value) { whole(key, value); }
    void weapon(const char* key, int& value, bool) { whole(key, value); }
    void store(const char* key, Store& value) { value = m_r.store(m_object, key); }
    void flag(const char* key, bool& value) { value = m_r.flag(m_object, key); }
    void text(const char* key, QString& value) { value = m_r.text(m_object, key); }
    template <typename Enum, std::size_t N>
    void choice(const char* key, Enum& value, const std::array<const char*, N>& names)
    {
        // The position of the name found becomes the enumeration's value, the reverse of
        // FigureWriter::choice(). An unknown name leaves the value as it was and puts a problem in
        // the reader.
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
    // Starts true and can only turn false, so one bad figure decides, and a happening without
    // figures is possible.
    bool possible = true;
    // JSON has no way to write an infinity or a NaN, so such a figure could not be read back.
    void number(const char*, double value) { possible = possible && std::isfinite(value); }
    template <typename Int> void whole(const char*, Int) {}
    void food(const char*, int value) { possible = possible && value >= 1 && value <= kFoodCount; }
    void weapon(const char*, int value, bool fired)
    {
        // With `fired`, 1 to kWeaponCount pass; without it, only 0 does.
        possible = possible && (fired ? value >= 1 && value <= kWeaponCount : value == 0);
    }
    void store(const char*, Store) {}
    void flag(const char*, bool) {}
    void text(const char*, const QString&) {}
    template <typename Enum, std::size_t N> void choice(const char*, Enum value, const std::array<const char*, N>&)
    {
        // A negative value turns into a huge one when made std::size_t, so this one comparison
        // refuses both ends.
        possible = possible && std::size_t(value) < N;
    }
};

} // namespace

QJsonObject JournalCodec::entryObject(const Journal::Entry& entry)
{
    QJsonObject o{{QStringLiteral("day"), entry.day},
                  {QStringLiteral("kind"), QLatin1String(kKinds[entry.what.what.index()])}};
    FigureWriter writer(o);
    // figures() takes the happening by non-const reference because FigureReader fills it through
    // the same list. The entry is const, so a copy is visited; possibleEntry() does the same.
    Variant what = entry.what.what;
    std::visit([&writer](auto& h) { figures(writer, h); }, what);
    return o;
}

bool JournalCodec::possibleEntry(const Journal::Entry& entry)
{
    FigureCheck check;
    Variant what = entry.what.what;
    std::visit([&check](auto& h) { figures(check, h); }, what);
    return check.possible;
}

namespace {

// A happening of the kind at `index`, its figures all zero.
template <std::size_t I = 0> Variant blankOfKind(std::size_t index)
{
    // Turns an index known only at run time into an alternative fixed at compile time by trying I
    // = 0, 1, 2 and so on: for index 3 the call with I = 3 returns. The last alternative is
    // returned without a comparison, so the index must be below kKindCount.
    if constexpr (I + 1 < kKindCount) {
        if (index != I)
            return blankOfKind<I + 1>(index);
    }
    return Variant(std::in_place_index<I>);
}

} // namespace

std::vector<Journal::Entry> JournalCodec::readJournal(Reader& r, const QJsonValue& value, int mostEntries)
{
    const QJsonArray list = r.array(value, "journal");
    // Tested before the reserve, so that an oversized list costs no memory for entries.
    if (list.size() > mostEntries) {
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
        // The entry first gets the right alternative with blank figures, so that the visit picks
        // the matching figures() and fills them in place.
        Journal::Entry entry{day, {blankOfKind(std::size_t(known - kKinds.begin()))}};
        FigureReader reader(r, o);
        std::visit([&reader](auto& h) { figures(reader, h); }, entry.what.what);
        entries.push_back(std::move(entry));
    }
    return entries;
}
