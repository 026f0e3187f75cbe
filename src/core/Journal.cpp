// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "core/Journal.h"

#include <cmath>

#include "core/Catalogue.h"
#include "core/Game.h"
#include "core/Numbers.h"

namespace {

QString storeName(Store store)
{
    return QString::fromLatin1(SupermarketAt(store).caption).remove(QLatin1Char('&'));
}

// A price as the truck list shows an average: rounded half to even.
QString price(double amount)
{
    return MoneyText(RoundHalfEven(amount));
}

QString quantityText(double quantity)
{
    return PlainNumber(quantity);
}

QString cops(qint16 n)
{
    return n == 1 ? QStringLiteral("1 cop") : QString::number(n) + QStringLiteral(" cops");
}

// The words for each happening.
struct Words {
    QString operator()(const Happened::NewGame& h) const
    {
        return QStringLiteral("A new game in Coles with %1 in cash and a debt of %2")
            .arg(MoneyText(h.cash), MoneyText(h.debt));
    }
    QString operator()(const Happened::Trip& h) const
    {
        const QString drove = QStringLiteral("Drove from %1 to %2").arg(storeName(h.from), storeName(h.to));
        if (h.debt == 0)
            return drove + QStringLiteral(": no debt, no interest");
        return drove
            + QStringLiteral(": interest %1, the debt is now %2").arg(MoneyText(h.interest), MoneyText(h.debt));
    }
    QString operator()(const Happened::PriceNews& h) const
    {
        if (h.after > h.before)
            return QStringLiteral("News: the price of %1 jumped from %2 to %3")
                .arg(FoodName(h.food), MoneyText(h.before), MoneyText(h.after));
        return QStringLiteral("News: a special on %1, down from %2 to %3")
            .arg(FoodName(h.food), MoneyText(h.before), MoneyText(h.after));
    }
    QString operator()(const Happened::TruckOffer& h) const
    {
        return QStringLiteral("Offered a truck for %1 items at %2: %3")
            .arg(QString::number(h.capacity), MoneyText(h.price),
                 h.bought ? QStringLiteral("bought it") : QStringLiteral("turned it down"));
    }
    QString operator()(const Happened::FoundFood& h) const
    {
        return QStringLiteral("Found %1 %2 for nothing").arg(QString::number(h.quantity), FoodName(h.food));
    }
    QString operator()(const Happened::Mugged& h) const
    {
        return QStringLiteral("Mugged: lost %1").arg(MoneyText(h.taken));
    }
    QString operator()(const Happened::BikeFine& h) const
    {
        return QStringLiteral("Fined %1 for a bike you did not steal").arg(MoneyText(h.paid));
    }
    QString operator()(const Happened::Purchase& h) const
    {
        return QStringLiteral("Bought %1 %2 at %3 each: %4")
            .arg(quantityText(h.quantity), FoodName(h.food), MoneyText(h.price), MoneyText(h.quantity * h.price));
    }
    QString operator()(const Happened::Sale& h) const
    {
        const double total = h.quantity * h.price;
        const double profit = total - h.quantity * h.averagePaid;
        const QString sold = QStringLiteral("Sold %1 %2 at %3 each: %4")
                                 .arg(quantityText(h.quantity), FoodName(h.food), MoneyText(h.price), MoneyText(total));
        const QString paid = price(h.averagePaid);
        if (std::round(profit) == 0)
            return sold + QStringLiteral(", no profit on the %1 paid each").arg(paid);
        if (profit > 0)
            return sold + QStringLiteral(", a profit of %1 on the %2 paid each").arg(MoneyText(profit), paid);
        return sold + QStringLiteral(", a loss of %1 on the %2 paid each").arg(MoneyText(-profit), paid);
    }
    QString operator()(const Happened::Theft& h) const
    {
        const QString goods = quantityText(h.quantity) + QLatin1Char(' ') + FoodName(h.food);
        switch (h.outcome) {
        case Happened::Theft::Outcome::GotAway:
            return QStringLiteral("Stole %1 and got away").arg(goods);
        case Happened::Theft::Outcome::Fined:
            return QStringLiteral("Caught stealing %1: fined %2").arg(goods, MoneyText(h.fine));
        case Happened::Theft::Outcome::Arrested:
            return QStringLiteral("Caught stealing %1 a third time: arrested").arg(goods);
        }
        return QString();
    }
    QString operator()(const Happened::Loan& h) const
    {
        return QStringLiteral("Borrowed %1: the debt is now %2").arg(MoneyText(h.amount), MoneyText(h.debt));
    }
    QString operator()(const Happened::Payment& h) const
    {
        return QStringLiteral("Paid back %1: the debt is now %2").arg(MoneyText(h.amount), MoneyText(h.debt));
    }
    QString operator()(const Happened::BankWarning& h) const
    {
        return QStringLiteral("The bank warned you about the debt of %1").arg(MoneyText(h.debt));
    }
    QString operator()(const Happened::BankDemand& h) const
    {
        return QStringLiteral("The bank called in the debt of %1: pay it now").arg(MoneyText(h.debt));
    }
    QString operator()(const Happened::Bankrupt& h) const
    {
        return QStringLiteral("The bank called in the debt of %1, and %2 in cash could not pay it")
            .arg(MoneyText(h.debt), MoneyText(h.cash));
    }
    QString operator()(const Happened::ChaseBegins& h) const
    {
        if (h.police)
            return QStringLiteral("Police chase: %1 after you").arg(cops(h.cops));
        return QStringLiteral("The manager chases you from the supermarket");
    }
    QString operator()(const Happened::ChaseMove& h) const
    {
        switch (h.move) {
        case Happened::ChaseMove::Move::Run:
            return QStringLiteral("You run");
        case Happened::ChaseMove::Move::Stay:
            return QStringLiteral("You stand still");
        case Happened::ChaseMove::Move::Fight:
            return QStringLiteral("You fire the %1").arg(WeaponName(h.weapon));
        }
        return QString();
    }
    QString operator()(const Happened::Shot& h) const
    {
        const QString said = QLatin1Char('"') + h.text + QLatin1Char('"');
        if (h.damage == 0)
            return said;
        return said + QStringLiteral(" %1 health, %2 left").arg(QString::number(-h.damage), QString::number(h.health));
    }
    QString operator()(const Happened::CopsLeft& h) const { return QStringLiteral("%1 left").arg(cops(h.cops)); }
    QString operator()(const Happened::Reward& h) const
    {
        return QStringLiteral("Won the chase: %1 from the cops").arg(MoneyText(h.amount));
    }
    QString operator()(const Happened::LetOff&) const
    {
        return QStringLiteral("The manager let you off: no food on you");
    }
    QString operator()(const Happened::Treatment& h) const
    {
        return QStringLiteral("The doctor gave you %1 health for %2: health %3")
            .arg(quantityText(h.points), MoneyText(h.cost), QString::number(h.health));
    }
    QString operator()(const Happened::WeaponBought& h) const
    {
        return QStringLiteral("Bought a %1 for %2").arg(WeaponName(h.weapon), MoneyText(h.price));
    }
    QString operator()(const Happened::GameOver& h) const
    {
        return QStringLiteral("The game is over: your score is %1").arg(MoneyText(h.score));
    }
};

} // namespace

Journal::Journal(Game& game, QObject* parent)
    : QAbstractTableModel(parent)
    , m_game(game)
{
    setObjectName(QStringLiteral("journal"));
    connect(&m_game, &Game::happened, this, &Journal::record);
}

void Journal::record(const Happening& what)
{
    if (std::holds_alternative<Happened::NewGame>(what.what) && !m_entries.empty()) {
        beginResetModel();
        m_entries.clear();
        endResetModel();
    }
    const int row = int(m_entries.size());
    beginInsertRows(QModelIndex(), row, row);
    m_entries.push_back({m_game.day(), what});
    endInsertRows();
}

void Journal::restore(std::vector<Entry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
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
    const QString day = QStringLiteral("Day ") + QString::number(entry.day);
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
    return section == DayColumn ? QStringLiteral("Day") : QStringLiteral("What happened");
}

QString Journal::line(int row) const
{
    const Entry& entry = m_entries[std::size_t(row)];
    return QStringLiteral("Day ") + QString::number(entry.day) + QStringLiteral(": ")
        + std::visit(Words(), entry.what.what);
}

QStringList Journal::lines() const
{
    QStringList all;
    for (int row = 0; row < rowCount(); ++row)
        all << line(row);
    return all;
}
