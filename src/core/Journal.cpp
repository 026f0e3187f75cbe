// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "core/Journal.h"

#include <cmath>

#include "core/Catalogue.h"
#include "core/Numbers.h"

namespace {

// A price as the truck list shows an average: rounded half to even.
QString price(double amount)
{
    return MoneyText(RoundHalfEven(amount));
}

// Quantities are whole numbers of units (the truck holds at most a few
// hundred), so the count a translation's plural forms need is exact.
int unitCount(double quantity)
{
    return int(quantity);
}

// The words for each happening. A count in the English text is "1 cop" or
// "%n cops": a translation gives the plural forms of the second.
struct Words {
    QString operator()(const Happened::NewGame& h) const
    {
        //: %1 is the cash, %2 the debt.
        return Journal::tr("A new game in Coles with %1 in cash and a debt of %2")
            .arg(MoneyText(h.cash), MoneyText(h.debt));
    }
    QString operator()(const Happened::Trip& h) const
    {
        //: A trip: %1 and %2 are supermarkets; the interest follows.
        const QString drove = Journal::tr("Drove from %1 to %2").arg(StoreName(h.from), StoreName(h.to));
        if (h.debt == 0)
            //: Follows "Drove from ... to ...".
            return drove + Journal::tr(": no debt, no interest");
        return drove
            //: Follows "Drove from ... to ...": %1 is the interest, %2 the new debt.
            + Journal::tr(": interest %1, the debt is now %2").arg(MoneyText(h.interest), MoneyText(h.debt));
    }
    QString operator()(const Happened::PriceNews& h) const
    {
        if (h.after > h.before)
            //: %1 is a food, %2 and %3 prices.
            return Journal::tr("News: the price of %1 jumped from %2 to %3")
                .arg(ShownFoodName(h.food), MoneyText(h.before), MoneyText(h.after));
        //: %1 is a food, %2 and %3 prices.
        return Journal::tr("News: a special on %1, down from %2 to %3")
            .arg(ShownFoodName(h.food), MoneyText(h.before), MoneyText(h.after));
    }
    QString operator()(const Happened::TruckOffer& h) const
    {
        //: %1 is the truck's capacity, %2 its price, %3 "bought it" or "turned it down".
        return Journal::tr("Offered a truck for %1 items at %2: %3")
            .arg(QString::number(h.capacity), MoneyText(h.price),
                 h.bought ? Journal::tr("bought it") : Journal::tr("turned it down"));
    }
    QString operator()(const Happened::FoundFood& h) const
    {
        //: %n units of the food %1.
        return Journal::tr("Found %n %1 for nothing", nullptr, h.quantity).arg(ShownFoodName(h.food));
    }
    QString operator()(const Happened::Mugged& h) const
    {
        return Journal::tr("Mugged: lost %1").arg(MoneyText(h.taken));
    }
    QString operator()(const Happened::BikeFine& h) const
    {
        return Journal::tr("Fined %1 for a bike you did not steal").arg(MoneyText(h.paid));
    }
    QString operator()(const Happened::Purchase& h) const
    {
        //: %n units of the food %1, %2 the price of one, %3 the total.
        return Journal::tr("Bought %n %1 at %2 each: %3", nullptr, unitCount(h.quantity))
            .arg(ShownFoodName(h.food), MoneyText(h.price), MoneyText(h.quantity * h.price));
    }
    QString operator()(const Happened::Sale& h) const
    {
        const double total = h.quantity * h.price;
        const double profit = total - h.quantity * h.averagePaid;
        //: %n units of the food %1, %2 the price of one, %3 the total.
        const QString sold = Journal::tr("Sold %n %1 at %2 each: %3", nullptr, unitCount(h.quantity))
                                 .arg(ShownFoodName(h.food), MoneyText(h.price), MoneyText(total));
        const QString paid = price(h.averagePaid);
        if (std::round(profit) == 0)
            //: Follows "Sold ...": %1 is the average price paid for one.
            return sold + Journal::tr(", no profit on the %1 paid each").arg(paid);
        if (profit > 0)
            //: Follows "Sold ...": %1 is the profit, %2 the average price paid for one.
            return sold + Journal::tr(", a profit of %1 on the %2 paid each").arg(MoneyText(profit), paid);
        //: Follows "Sold ...": %1 is the loss, %2 the average price paid for one.
        return sold + Journal::tr(", a loss of %1 on the %2 paid each").arg(MoneyText(-profit), paid);
    }
    QString operator()(const Happened::Theft& h) const
    {
        const int n = unitCount(h.quantity);
        const QString food = ShownFoodName(h.food);
        switch (h.outcome) {
        case Happened::Theft::Outcome::GotAway:
            //: %n units of the food %1.
            return Journal::tr("Stole %n %1 and got away", nullptr, n).arg(food);
        case Happened::Theft::Outcome::Fined:
            //: %n units of the food %1; %2 is the fine.
            return Journal::tr("Caught stealing %n %1: fined %2", nullptr, n).arg(food, MoneyText(h.fine));
        case Happened::Theft::Outcome::Arrested:
            //: %n units of the food %1.
            return Journal::tr("Caught stealing %n %1 a third time: arrested", nullptr, n).arg(food);
        }
        return QString();
    }
    QString operator()(const Happened::Loan& h) const
    {
        return Journal::tr("Borrowed %1: the debt is now %2").arg(MoneyText(h.amount), MoneyText(h.debt));
    }
    QString operator()(const Happened::Payment& h) const
    {
        return Journal::tr("Paid back %1: the debt is now %2").arg(MoneyText(h.amount), MoneyText(h.debt));
    }
    QString operator()(const Happened::BankWarning& h) const
    {
        return Journal::tr("The bank warned you about the debt of %1").arg(MoneyText(h.debt));
    }
    QString operator()(const Happened::BankDemand& h) const
    {
        return Journal::tr("The bank called in the debt of %1: pay it now").arg(MoneyText(h.debt));
    }
    QString operator()(const Happened::Bankrupt& h) const
    {
        //: %1 is the debt, %2 the cash.
        return Journal::tr("The bank called in the debt of %1, and %2 in cash could not pay it")
            .arg(MoneyText(h.debt), MoneyText(h.cash));
    }
    QString operator()(const Happened::ChaseBegins& h) const
    {
        if (h.police)
            return h.cops == 1 ? Journal::tr("Police chase: 1 cop after you")
                               : Journal::tr("Police chase: %n cops after you", nullptr, h.cops);
        return Journal::tr("The manager chases you from the supermarket");
    }
    QString operator()(const Happened::ChaseMove& h) const
    {
        switch (h.move) {
        case Happened::ChaseMove::Move::Run:
            return Journal::tr("You run");
        case Happened::ChaseMove::Move::Stay:
            return Journal::tr("You stand still");
        case Happened::ChaseMove::Move::Fight:
            //: %1 is a weapon.
            return Journal::tr("You fire the %1").arg(ShownWeaponName(h.weapon));
        }
        return QString();
    }
    QString operator()(const Happened::Shot& h) const
    {
        const QString said = QLatin1Char('"') + h.text + QLatin1Char('"');
        if (h.damage == 0)
            return said;
        //: Follows what a chase window said: %1 is the health lost (a negative number), %2 the health left.
        return said + Journal::tr(" %1 health, %2 left").arg(QString::number(-h.damage), QString::number(h.health));
    }
    QString operator()(const Happened::CopsLeft& h) const
    {
        return h.cops == 1 ? Journal::tr("1 cop left") : Journal::tr("%n cops left", nullptr, h.cops);
    }
    QString operator()(const Happened::Reward& h) const
    {
        return Journal::tr("Won the chase: %1 from the cops").arg(MoneyText(h.amount));
    }
    QString operator()(const Happened::LetOff&) const { return Journal::tr("The manager let you off: no food on you"); }
    QString operator()(const Happened::Treatment& h) const
    {
        //: %1 is the health points bought, %2 their cost, %3 the health now.
        return Journal::tr("The doctor gave you %1 health for %2: health %3")
            .arg(PlainNumber(h.points), MoneyText(h.cost), QString::number(h.health));
    }
    QString operator()(const Happened::WeaponBought& h) const
    {
        //: %1 is a weapon, %2 its price.
        return Journal::tr("Bought a %1 for %2").arg(ShownWeaponName(h.weapon), MoneyText(h.price));
    }
    QString operator()(const Happened::GameOver& h) const
    {
        return Journal::tr("The game is over: your score is %1").arg(MoneyText(h.score));
    }
    QString operator()(const Happened::NotKept&) const
    {
        return Journal::tr("The game could not be saved on the disk");
    }
    QString operator()(const Happened::JournalShortened& h) const
    {
        //: The oldest entries of a very long journal were dropped when the game was saved.
        return Journal::tr("%n earlier entries of the journal were dropped", nullptr, h.dropped);
    }
};

} // namespace

Journal::Journal(QObject* parent)
    : QAbstractTableModel(parent)
{
    setObjectName(QStringLiteral("journal"));
}

void Journal::record(qint16 day, const Happening& what)
{
    if (std::holds_alternative<Happened::NewGame>(what.what) && !m_entries.empty()) {
        beginResetModel();
        m_entries.clear();
        endResetModel();
    }
    const int row = int(m_entries.size());
    beginInsertRows(QModelIndex(), row, row);
    m_entries.push_back({day, what});
    endInsertRows();
}

void Journal::restore(std::vector<Entry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

void Journal::truncate(std::size_t count)
{
    if (count >= m_entries.size())
        return;
    beginRemoveRows(QModelIndex(), int(count), int(m_entries.size()) - 1);
    m_entries.erase(m_entries.begin() + std::ptrdiff_t(count), m_entries.end());
    endRemoveRows();
}

int Journal::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int Journal::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

bool Journal::opensDay(int row) const
{
    const Happening& what = m_entries[std::size_t(row)].what;
    return std::holds_alternative<Happened::Trip>(what.what) || std::holds_alternative<Happened::NewGame>(what.what);
}

bool Journal::firstOfItsDay(int row) const
{
    return row == 0 || m_entries[std::size_t(row - 1)].day != m_entries[std::size_t(row)].day;
}

QVariant Journal::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const Entry& entry = m_entries[std::size_t(index.row())];
    const QString day = tr("Day %1").arg(entry.day);
    switch (role) {
    case Qt::DisplayRole:
        // The day stands on the first row of each day only, as in a diary.
        if (index.column() == DayColumn)
            return firstOfItsDay(index.row()) ? day : QString();
        return std::visit(Words(), entry.what.what);
    case Qt::AccessibleTextRole:
        // A screen reader hears the day on every row.
        return index.column() == DayColumn ? day : std::visit(Words(), entry.what.what);
    case DayOpensRole:
        return opensDay(index.row());
    default:
        return QVariant();
    }
}

QVariant Journal::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return section == DayColumn ? tr("Day") : tr("What happened");
}

QString Journal::line(int row) const
{
    const Entry& entry = m_entries[std::size_t(row)];
    //: A line of the journal as text: %1 is the day, %2 what happened.
    return tr("Day %1: %2").arg(QString::number(entry.day), std::visit(Words(), entry.what.what));
}

QStringList Journal::lines() const
{
    QStringList all;
    for (int row = 0; row < rowCount(); ++row)
        all << line(row);
    return all;
}
