// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "term/TermCommands.h"

#include <QDateTime>
#include <QFileInfo>
#include <array>
#include <cmath>
#include <utility>
#include <variant>

#include "core/Announcements.h"
#include "core/Chase.h"
#include "core/Figures.h"
#include "core/Game.h"
#include "core/Journal.h"
#include "core/Numbers.h"
#include "core/Rules.h"
#include "save/ChallengeScores.h"
#include "save/GameRecord.h"
#include "scores/HighScoreList.h"
#include "term/TermServices.h"

namespace {

using Kind = TermCommand::Kind;

// A command's word: English, and the player's language's (a translator's
// choice of one lower-case word). Both are read in every language, so that
// a script in English words goes on working; a start of a word names a
// command where it names it alone among the words of both languages.
struct Word {
    struct {
        const char* source;
        const char* comment;
    } text;
    Kind kind;
};

constexpr std::array<Word, 22> kWords = {{
    {QT_TRANSLATE_NOOP3("TermCommands", "help", "A command the player types: one lower-case word, to show the help"),
     Kind::Help},
    {QT_TRANSLATE_NOOP3("TermCommands", "market", "A command the player types: one word, to list the market"),
     Kind::Market},
    {QT_TRANSLATE_NOOP3("TermCommands", "truck", "A command the player types: one word, to list the truck"),
     Kind::Truck},
    {QT_TRANSLATE_NOOP3("TermCommands", "prices", "A command the player types: one word, to list the prices"),
     Kind::Prices},
    {QT_TRANSLATE_NOOP3("TermCommands", "journal", "A command the player types: one word, to read the journal"),
     Kind::Journal},
    {QT_TRANSLATE_NOOP3("TermCommands", "scores", "A command the player types: one word, to list the high scores"),
     Kind::Scores},
    {QT_TRANSLATE_NOOP3("TermCommands", "status",
                        "A command the player types: one word, to hear cash, debt and health"),
     Kind::Status},
    {QT_TRANSLATE_NOOP3("TermCommands", "buy", "A command the player types: one word, to buy food"), Kind::Buy},
    {QT_TRANSLATE_NOOP3("TermCommands", "sell", "A command the player types: one word, to sell food"), Kind::Sell},
    {QT_TRANSLATE_NOOP3("TermCommands", "steal", "A command the player types: one word, to steal food"), Kind::Steal},
    {QT_TRANSLATE_NOOP3("TermCommands", "drive", "A command the player types: one word, to drive to a supermarket"),
     Kind::Drive},
    {QT_TRANSLATE_NOOP3("TermCommands", "borrow", "A command the player types: one word, to borrow from the bank"),
     Kind::Borrow},
    {QT_TRANSLATE_NOOP3("TermCommands", "pay", "A command the player types: one word, to pay the bank"), Kind::Pay},
    {QT_TRANSLATE_NOOP3("TermCommands", "store", "A command the player types: one word, for the weapon store"),
     Kind::Store},
    {QT_TRANSLATE_NOOP3("TermCommands", "doctor", "A command the player types: one word, to call the doctor"),
     Kind::Doctor},
    {QT_TRANSLATE_NOOP3("TermCommands", "undo", "A command the player types: one word, to undo"), Kind::Undo},
    {QT_TRANSLATE_NOOP3("TermCommands", "new", "A command the player types: one word, to begin a new game"), Kind::New},
    {QT_TRANSLATE_NOOP3("TermCommands", "quit", "A command the player types: one word, to quit (the game is kept)"),
     Kind::Quit},
    {QT_TRANSLATE_NOOP3("TermCommands", "run", "A command the player types in a chase: one word, to run"), Kind::Run},
    {QT_TRANSLATE_NOOP3("TermCommands", "stay", "A command the player types in a chase: one word, to stand still"),
     Kind::Stay},
    {QT_TRANSLATE_NOOP3("TermCommands", "fight", "A command the player types in a chase: one word, to fight"),
     Kind::Fight},
    {QT_TRANSLATE_NOOP3("TermCommands", "leave", "A command the player types at the bank: one word, to leave it"),
     Kind::Leave},
}};

// Words read in English only: another name for a command.
struct Alias {
    const char* word;
    Kind kind;
};
constexpr std::array<Alias, 5> kAliases = {{
    {"?", Kind::Help},
    {"where", Kind::Status},
    {"exit", Kind::Quit},
    {"yes", Kind::Yes},
    {"no", Kind::No},
}};

QString englishWord(const Word& w)
{
    return QLatin1String(w.text.source);
}

QString translatedWord(const Word& w)
{
    return QCoreApplication::translate("TermCommands", w.text.source, w.text.comment).toLower();
}

const Word* wordOf(Kind kind)
{
    for (const Word& w : kWords) {
        if (w.kind == kind)
            return &w;
    }
    return nullptr;
}

// Single letters, first those of what the game waits for. They are the
// screen mode's keys, the same in every language (the screen shows them
// beside the translated words).
struct Letter {
    char letter;
    Kind kind;
};
constexpr std::array<Letter, 3> kChaseLetters = {{{'r', Kind::Run}, {'s', Kind::Stay}, {'f', Kind::Fight}}};
constexpr std::array<Letter, 2> kBankLetters = {{{'p', Kind::Pay}, {'l', Kind::Leave}}};
constexpr std::array<Letter, 11> kLetters = {{{'b', Kind::Buy},
                                              {'s', Kind::Sell},
                                              {'d', Kind::Drive},
                                              {'m', Kind::Market},
                                              {'t', Kind::Truck},
                                              {'p', Kind::Prices},
                                              {'j', Kind::Journal},
                                              {'h', Kind::Help},
                                              {'q', Kind::Quit},
                                              {'u', Kind::Undo},
                                              {'w', Kind::Status}}};

template <std::size_t N> std::optional<Kind> letter(const std::array<Letter, N>& letters, const QString& word)
{
    if (word.size() != 1)
        return std::nullopt;
    for (const Letter& l : letters) {
        if (word.at(0) == QLatin1Char(l.letter))
            return l.kind;
    }
    return std::nullopt;
}

// A word without its accents: "médico" is "medico", as a keyboard without
// the accent types it.
QString withoutAccents(const QString& word)
{
    QString plain = word.normalized(QString::NormalizationForm_D);
    plain.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return plain;
}

// The command whose word, in either language, is `typed`, or begins with it
// and no other command's does; words are compared in the form `form` gives.
template <typename Form> std::optional<Kind> wordOrStart(const QString& typed, Form form)
{
    for (const Word& w : kWords) {
        if (typed == form(translatedWord(w)) || typed == form(englishWord(w)))
            return w.kind;
    }
    for (const Alias& a : kAliases) {
        if (typed == QLatin1String(a.word))
            return a.kind;
    }
    if (typed.size() < 2)
        return std::nullopt;
    std::optional<Kind> found;
    for (const Word& w : kWords) {
        if (form(translatedWord(w)).startsWith(typed) || form(englishWord(w)).startsWith(typed)) {
            if (found && *found != w.kind)
                return std::nullopt;
            found = w.kind;
        }
    }
    for (const Alias& a : kAliases) {
        if (QLatin1String(a.word).startsWith(typed)) {
            if (found && *found != a.kind)
                return std::nullopt;
            found = a.kind;
        }
    }
    return found;
}

std::optional<Kind> commandWord(const QString& word, Game::Waiting waiting)
{
    // A question takes its answers first, in the player's language: "j" is
    // a German yes before it is the journal.
    if (waiting == Game::Waiting::Answer) {
        if (const std::optional<bool> yes = LineQuestions::readYesNo(word))
            return *yes ? Kind::Yes : Kind::No;
    }
    // Letters after whole words (a word may be one character: "?").
    const auto asItIs = [](const QString& w) { return w; };
    if (word.size() == 1) {
        if (const std::optional<Kind> whole = wordOrStart(word, asItIs))
            return whole;
        std::optional<Kind> found;
        if (waiting == Game::Waiting::Chase)
            found = letter(kChaseLetters, word);
        else if (waiting == Game::Waiting::Payment)
            found = letter(kBankLetters, word);
        return found ? found : letter(kLetters, word);
    }
    if (const std::optional<Kind> found = wordOrStart(word, asItIs))
        return found;
    // Typed without the word's accents.
    return wordOrStart(withoutAccents(word), withoutAccents);
}

bool startsName(const QString& name, const QString& word)
{
    return name.startsWith(word, Qt::CaseInsensitive);
}

// The words of a quantity the rules refuse, as the trading windows word them.
QString refusalWords(const TradeQuote& quote, const GameState& state, int food)
{
    switch (quote.refusal) {
    case Refusal::None:
        return QString();
    case Refusal::NotANumber:
        return QCoreApplication::translate("TradeFigures", "type a whole number");
    case Refusal::BelowOne:
        return QCoreApplication::translate("TradeFigures", "at least 1");
    case Refusal::NoRoom:
        return state.FreeSpace == 1
            ? QCoreApplication::translate("TradeFigures", "only 1 fits in the truck")
            : QCoreApplication::translate("TradeFigures", "only %n fit in the truck", nullptr, state.FreeSpace);
    case Refusal::NotEnoughHeld:
        return QCoreApplication::translate("TradeFigures", "you have only %1").arg(state.FoodQty[food]);
    case Refusal::CannotPay:
        return QCoreApplication::translate("TradeFigures", "%1, more than your %2")
            .arg(MoneyText(quote.total), MoneyText(state.Cash));
    }
    return QString();
}

} // namespace

TermCommands::TermCommands(Game& game, Say say)
    : m_game(game)
    , m_say(std::move(say))
{}

int TermCommands::findFood(const QString& word)
{
    const QString w = word.trimmed();
    if (w.isEmpty())
        return 0;
    bool isNumber = false;
    const int number = w.toInt(&isNumber);
    if (isNumber)
        return number >= 1 && number <= kFoodCount ? number : 0;
    for (int food = 1; food <= kFoodCount; ++food) {
        if (ShownFoodName(food).compare(w, Qt::CaseInsensitive) == 0
            || FoodName(food).compare(w, Qt::CaseInsensitive) == 0)
            return food;
    }
    for (int food = 1; food <= kFoodCount; ++food) {
        if (startsName(ShownFoodName(food), w) || startsName(FoodName(food), w))
            return food;
    }
    return 0;
}

std::optional<Store> TermCommands::findStore(const QString& word)
{
    const QString w = word.trimmed();
    if (w.isEmpty())
        return std::nullopt;
    bool isNumber = false;
    const int number = w.toInt(&isNumber);
    if (isNumber)
        return number >= 1 && number <= kStoreCount ? std::optional<Store>(Store(number - 1)) : std::nullopt;
    for (int s = 0; s < kStoreCount; ++s) {
        const Store store = Store(s);
        if (startsName(StoreName(store), w) || startsName(StoreName(store).remove(QLatin1Char('-')), w))
            return store;
    }
    return std::nullopt;
}

int TermCommands::findWeapon(const QString& word)
{
    const QString w = word.trimmed();
    if (w.isEmpty())
        return 0;
    bool isNumber = false;
    const int number = w.toInt(&isNumber);
    if (isNumber)
        return number >= 1 && number <= kWeaponCount ? number : 0;
    for (int weapon = 1; weapon <= kWeaponCount; ++weapon) {
        if (startsName(ShownWeaponName(weapon), w) || startsName(WeaponName(weapon), w))
            return weapon;
    }
    return 0;
}

TermCommand TermCommands::read(const QString& line) const
{
    TermCommand command;
    QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return command;
    const Game::Waiting waiting = m_game.waitingFor();
    const QString first = words.takeFirst().toLower();
    // The bank's demand takes a bare amount as a payment.
    if (waiting == Game::Waiting::Payment && ReadNumber(first)) {
        command.kind = Kind::Pay;
        command.amount = ReadNumber(first);
        return command;
    }
    const std::optional<Kind> kind = commandWord(first, waiting);
    if (!kind) {
        command.kind = Kind::Unknown;
        command.notUnderstood = first;
        return command;
    }
    command.kind = *kind;
    const QString rest = words.join(QLatin1Char(' '));
    switch (*kind) {
    case Kind::Buy:
    case Kind::Sell:
    case Kind::Steal: {
        // The food, then the quantity: "buy 3 12", "b frozen pizza 2".
        QString food = rest;
        if (words.size() >= 2) {
            command.amount = ReadWholeNumber(words.last());
            if (command.amount)
                food = words.mid(0, words.size() - 1).join(QLatin1Char(' '));
        }
        command.target = findFood(food);
        if (command.target == 0)
            command.notUnderstood = food;
        break;
    }
    case Kind::Drive:
        if (const std::optional<Store> store = findStore(rest))
            command.target = int(*store) + 1;
        else
            command.notUnderstood = rest;
        break;
    case Kind::Store:
    case Kind::Fight:
        command.target = findWeapon(rest);
        if (!rest.isEmpty() && command.target == 0)
            command.notUnderstood = rest;
        break;
    case Kind::Borrow:
    case Kind::Pay:
    case Kind::Doctor:
        if (!rest.isEmpty()) {
            command.amount = *kind == Kind::Doctor ? ReadWholeNumber(rest) : ReadNumber(rest);
            if (!command.amount)
                command.notUnderstood = rest;
        }
        break;
    default:
        break;
    }
    return command;
}

TermCommands::Result TermCommands::carryOut(const TermCommand& command)
{
    const Game::Waiting waiting = m_game.waitingFor();
    switch (command.kind) {
    case Kind::Nothing:
        return Result::Done;
    case Kind::Quit:
        return Result::Quit;
    case Kind::Unknown:
        m_say(possibleLine());
        return Result::Done;
    case Kind::Help:
        sayAll(helpLines());
        return Result::Done;
    case Kind::Market:
        sayAll(marketLines());
        return Result::Done;
    case Kind::Truck:
        sayAll(truckLines());
        return Result::Done;
    case Kind::Prices:
        sayAll(pricesLines());
        return Result::Done;
    case Kind::Journal:
        sayAll(journalLines());
        return Result::Done;
    case Kind::Scores:
        sayAll(scoresLines());
        return Result::Done;
    case Kind::Status:
        sayAll(statusLines());
        return Result::Done;
    case Kind::Yes:
    case Kind::No:
        if (waiting == Game::Waiting::Answer)
            m_game.answer(command.kind == Kind::Yes);
        else
            m_say(possibleLine());
        return Result::Done;
    case Kind::Run:
    case Kind::Stay:
    case Kind::Fight:
        chase(command);
        return Result::Done;
    case Kind::Leave:
        if (waiting == Game::Waiting::Payment)
            m_game.leaveBank();
        else
            m_say(possibleLine());
        return Result::Done;
    default:
        break;
    }

    if (!command.notUnderstood.isEmpty()) {
        //: The player typed a command with something it cannot take: %1 is what was typed.
        //: %2 is the word for the help.
        m_say(tr("\"%1\" is not understood here. Type %2 for the commands.")
                  .arg(command.notUnderstood, word(Kind::Help)));
        return Result::Done;
    }
    // Loans and payments go on while the bank holds the player; the rest
    // waits until nothing is asked.
    const bool money = command.kind == Kind::Borrow || command.kind == Kind::Pay;
    if (waiting == Game::Waiting::Payment && money) {
        if (command.kind == Kind::Pay)
            m_game.pay(command.amount.value_or(m_game.proposedPayment()));
        else if (command.amount)
            m_game.borrow(*command.amount);
        if (command.kind == Kind::Pay)
            m_game.leaveBank();
        return Result::Done;
    }
    if (waiting != Game::Waiting::Nothing) {
        m_say(possibleLine());
        return Result::Done;
    }
    if (m_game.isOver() && command.kind != Kind::New) {
        m_say(overLine());
        return Result::Done;
    }
    trade(command);
    return Result::Done;
}

void TermCommands::trade(const TermCommand& command)
{
    GameState& state = m_game.state();
    const int food = command.target;
    switch (command.kind) {
    case Kind::Buy: {
        if (food == 0) {
            //: Buying, selling or stealing needs a food.
            m_say(tr("Say which food: a number or a name from the market."));
            return;
        }
        if (!m_game.mayBuy(food)) {
            if (state.FreeSpace == 0)
                m_say(QCoreApplication::translate("TradeFigures", "only %n fit in the truck", nullptr, 0));
            return;
        }
        const std::optional<double> quantity = command.amount ? command.amount : double(m_game.mostToBuy(food));
        const TradeQuote quote = QuoteBuy(state, food, quantity);
        if (quote.refusal != Refusal::None)
            m_say(refusalWords(quote, state, food));
        else
            m_game.buy(food, quantity);
        return;
    }
    case Kind::Sell: {
        if (!m_game.maySell())
            return;
        if (food == 0) {
            m_say(tr("Say which food: a number or a name from the market."));
            return;
        }
        const std::optional<double> quantity = command.amount ? command.amount : double(state.FoodQty[food]);
        const TradeQuote quote = QuoteSell(state, food, quantity);
        if (quote.refusal != Refusal::None)
            m_say(refusalWords(quote, state, food));
        else
            m_game.sell(food, quantity);
        return;
    }
    case Kind::Steal: {
        if (!m_game.maySteal())
            return;
        if (food == 0 || !command.amount) {
            //: How to steal: the command, the food and how many.
            m_say(tr("Say which food and how many: %1 FOOD QUANTITY.").arg(word(Kind::Steal)));
            return;
        }
        const TradeQuote quote = QuoteSteal(state, food, command.amount);
        if (quote.refusal != Refusal::None)
            m_say(refusalWords(quote, state, food));
        else
            m_game.steal(food, command.amount);
        return;
    }
    case Kind::Drive: {
        if (command.target == 0) {
            //: Driving needs a supermarket.
            m_say(tr("Say where: Coles, Maxi, Safeway, IGA, Franklins or BI-LO."));
            return;
        }
        const Store store = Store(command.target - 1);
        if (store == m_game.storeHere() && !m_game.finishing()) {
            //: %1 is the supermarket the player is in.
            m_say(tr("You are in %1 already.").arg(StoreName(store)));
            return;
        }
        m_game.travelTo(store);
        return;
    }
    case Kind::Borrow:
        if (!command.amount) {
            //: How to borrow: the command's word and the amount.
            m_say(tr("Say how much: %1 AMOUNT.").arg(word(Kind::Borrow)));
            return;
        }
        m_game.borrow(*command.amount);
        return;
    case Kind::Pay:
        m_game.pay(command.amount.value_or(m_game.proposedPayment()));
        return;
    case Kind::Store:
        if (command.target == 0) {
            sayAll(storeLines());
            return;
        }
        if (m_game.buyWeapon(command.target) == Game::WeaponPurchase::AlreadyOwned)
            //: %1 is a weapon.
            m_say(tr("You have the %1 already.").arg(ShownWeaponName(command.target)));
        return;
    case Kind::Doctor:
        if (m_game.callDoctor())
            m_game.treat(command.amount ? command.amount : double(m_game.doctorPointsOffered()));
        return;
    case Kind::Undo:
        if (!m_game.undo())
            //: Undo found nothing to take back.
            m_say(tr("There is nothing to undo."));
        return;
    case Kind::New:
        if (m_game.isOver() || m_game.newGameOffered())
            m_game.newGameKeepingAside();
        else
            //: %1 is the first day a new game may be begun.
            m_say(tr("A new game can begin from day %1.").arg(kNewGameFromDay));
        return;
    default:
        return;
    }
}

int TermCommands::bestWeapon() const
{
    for (int weapon = kWeaponCount; weapon >= 1; --weapon) {
        if (m_game.state().WeaponOwned[weapon])
            return weapon;
    }
    return 0;
}

void TermCommands::chase(const TermCommand& command)
{
    const Chase* chase = m_game.chase();
    if (m_game.waitingFor() != Game::Waiting::Chase || !chase) {
        m_say(possibleLine());
        return;
    }
    if (command.kind == Kind::Run) {
        m_game.chaseMove(ChaseMove::Run);
    } else if (command.kind == Kind::Stay) {
        if (chase->allows(ChaseMove::Stay))
            m_game.chaseMove(ChaseMove::Stay);
        else
            m_say(waitingLine());
    } else {
        const int weapon = command.target != 0 ? command.target : bestWeapon();
        if (weapon == 0 || !m_game.state().WeaponOwned[weapon])
            m_say(waitingLine());
        else
            m_game.chaseMove(ChaseMove::Fight, weapon);
    }
}

QString TermCommands::waitingLine() const
{
    switch (m_game.waitingFor()) {
    case Game::Waiting::Nothing:
        return QString();
    case Game::Waiting::Answer:
        return m_game.question() + LineQuestions::yesNoChoices();
    case Game::Waiting::Payment:
        //: The bank holds the player until the debt is paid: %1 the debt, %2 the cash, %3 and %4 the words to pay and
        //: to leave.
        return tr("The bank wants %1; you have %2. Pay how much? (%3 AMOUNT, %4)")
            .arg(MoneyText(m_game.state().Debit), MoneyText(m_game.state().Cash), word(Kind::Pay), word(Kind::Leave));
    case Game::Waiting::Chase:
        break;
    }
    QStringList weapons;
    QStringList fights;
    int owned = 0;
    for (int weapon = 1; weapon <= kWeaponCount; ++weapon)
        owned += m_game.state().WeaponOwned[weapon] ? 1 : 0;
    for (int weapon = 1; weapon <= kWeaponCount; ++weapon) {
        if (!m_game.state().WeaponOwned[weapon])
            continue;
        weapons << ShownWeaponName(weapon);
        const QString fight = shortForm(Kind::Fight, Game::Waiting::Chase);
        fights << (owned == 1 ? fight : QStringLiteral("%1 %2").arg(fight).arg(weapon));
    }
    const bool manager = m_game.chase() && m_game.chase()->allows(ChaseMove::Stay);
    QStringList choices{shortForm(Kind::Run, Game::Waiting::Chase)};
    if (manager)
        choices << shortForm(Kind::Stay, Game::Waiting::Chase);
    choices += fights;
    const QString letters = choices.join(QStringLiteral(", "));
    if (weapons.isEmpty()) {
        //: A chase's question, with the letters to type in brackets.
        return manager ? tr("Run, or stand still? (%1)").arg(letters) : tr("Run? (%1)").arg(letters);
    }
    //: A chase's question: %1 the weapons owned, %2 the letters to type.
    return manager ? tr("Run, stand still, or fight with: %1? (%2)").arg(weapons.join(QStringLiteral(", ")), letters)
                   : tr("Run, or fight with: %1? (%2)").arg(weapons.join(QStringLiteral(", ")), letters);
}

QString TermCommands::statusLine() const
{
    //: The line after each trip: %1 the day, %2 the last day, %3 the supermarket, %4 the cash.
    return tr("Day %1 of %2. %3. Cash %4.")
        .arg(m_game.day())
        .arg(kLastDay)
        .arg(StoreName(m_game.place()), MoneyText(m_game.state().Cash));
}

QStringList TermCommands::statusLines() const
{
    const GameState& state = m_game.state();
    //: %1 the debt, %2 the health, %3 and %4 the truck's places taken and all its places.
    return {statusLine(),
            tr("Debt %1. Health %2. Truck %3 of %4.")
                .arg(MoneyText(state.Debit))
                .arg(state.Health)
                .arg(state.ItemsHeld)
                .arg(state.Capacity)};
}

QStringList TermCommands::marketLines() const
{
    const GameState& state = m_game.state();
    //: The heading of the market's list: %1 the supermarket, %2 the day.
    QStringList lines{tr("The market in %1 on day %2:").arg(StoreName(m_game.place())).arg(m_game.day())};
    for (int food = 1; food <= kFoodCount; ++food) {
        if (state.FoodPrices[food] <= 0)
            continue;
        //: A row of the market: %1 its number, %2 the food, %3 the price, %4 the most the player can buy.
        lines << tr("%1. %2: %3, up to %4")
                     .arg(food)
                     .arg(ShownFoodName(food), MoneyText(state.FoodPrices[food]))
                     .arg(m_game.mostToBuy(food));
    }
    return lines;
}

QStringList TermCommands::truckLines() const
{
    const GameState& state = m_game.state();
    //: The heading of the truck's list: the places taken and all its places.
    QStringList lines{tr("The truck holds %1 of %2:").arg(state.ItemsHeld).arg(state.Capacity)};
    for (int food = 1; food <= kFoodCount; ++food) {
        if (state.FoodQty[food] <= 0)
            continue;
        //: A row of the truck: %1 the food's number, %2 the food, %3 how many, %4 the average paid, %5 today's price.
        lines << tr("%1. %2: %3, paid %4 each, now %5")
                     .arg(food)
                     .arg(ShownFoodName(food))
                     .arg(state.FoodQty[food])
                     .arg(MoneyText(state.FoodCost[food]), MoneyText(state.FoodPrices[food]));
    }
    return lines;
}

QStringList TermCommands::pricesLines() const
{
    const GameState& state = m_game.state();
    const int today = m_game.day();
    //: The heading of the prices: today's first, then the days before.
    QStringList lines{tr("Prices, today first, then the days before:")};
    for (int food = 1; food <= kFoodCount; ++food) {
        QStringList prices;
        for (int day = today; day >= 1 && day > today - 5; --day) {
            if (const std::optional<qint32> price = state.PriceHistory[day][food])
                prices << MoneyText(*price);
        }
        if (!prices.isEmpty())
            lines << QStringLiteral("%1. %2: %3").arg(food).arg(ShownFoodName(food), prices.join(QStringLiteral(", ")));
    }
    return lines;
}

QStringList TermCommands::journalLines() const
{
    return m_game.journal().lines();
}

QStringList TermCommands::scoresLines() const
{
    HighScoreList* scores = m_game.state().ScoreList.get();
    if (!scores)
        return {};
    scores->fill();
    //: The heading of the high scores.
    QStringList lines{tr("High scores:")};
    // The file's columns are spaces and tabs; a line reads them as one space.
    // The places no one has taken yet, at the list's end, are said once
    // rather than a line each.
    const QStringList rows = scores->rows();
    qsizetype firstFree = rows.size();
    while (firstFree > 0 && scores->isBlank(firstFree - 1))
        --firstFree;
    for (qsizetype row = 0; row < firstFree; ++row)
        lines << rows.at(row).simplified();
    if (firstFree == rows.size() - 1)
        //: The last place of the high scores holds no score yet: %1 its number.
        lines << tr("Place %1 is free.").arg(firstFree + 1);
    else if (firstFree < rows.size())
        //: The last places of the high scores hold no score yet: %1 the first of them, %2 the last.
        lines << tr("Places %1 to %2 are free.").arg(firstFree + 1).arg(rows.size());
    return lines;
}

QStringList TermCommands::storeLines() const
{
    //: The heading of the weapon store's list: %1 the store's word.
    QStringList lines{tr("The weapon store (%1 NUMBER buys one):").arg(word(Kind::Store))};
    for (int weapon = 1; weapon <= kWeaponCount; ++weapon) {
        const QString row =
            QStringLiteral("%1. %2: %3").arg(weapon).arg(ShownWeaponName(weapon), MoneyText(WeaponAt(weapon).price));
        //: A weapon the player has, in the store's list.
        lines << (m_game.state().WeaponOwned[weapon] ? tr("%1 (yours)").arg(row) : row);
    }
    return lines;
}

QString TermCommands::word(Kind kind)
{
    if (const Word* w = wordOf(kind))
        return translatedWord(*w);
    return QString();
}

QString TermCommands::shortForm(Kind kind, Game::Waiting waiting)
{
    // A letter of the command that types it where the game waits: in a
    // chase "s" stands still, in the market it sells.
    QString letter;
    const auto firstLetterOf = [&](const auto& letters) {
        for (const Letter& l : letters) {
            const QString typed(QLatin1Char(l.letter));
            if (letter.isEmpty() && l.kind == kind && commandWord(typed, waiting) == kind)
                letter = typed;
        }
    };
    firstLetterOf(kChaseLetters);
    firstLetterOf(kBankLetters);
    firstLetterOf(kLetters);
    if (!letter.isEmpty())
        return letter;
    const QString whole = word(kind);
    for (qsizetype length = 2; length < whole.size(); ++length) {
        if (commandWord(whole.left(length), waiting) == kind)
            return whole.left(length);
    }
    return whole;
}

QString TermCommands::overLine()
{
    //: The game has ended; only a new game (or quitting) is left: %1 and %2 the words for them.
    return tr("The game is over: type %1 for a new game, or %2.").arg(word(Kind::New), word(Kind::Quit));
}

QStringList TermCommands::helpLines() const
{
    const auto with = [](Kind kind) { return shortForm(kind, Game::Waiting::Nothing); };
    // "market (m), truck (t)": each command's word with what types it.
    const auto named = [&with](std::initializer_list<Kind> kinds) {
        QStringList items;
        for (const Kind kind : kinds) {
            const QString typed = with(kind);
            //: A command in the help: %1 its word, %2 its short form.
            items << (typed == word(kind) ? typed : tr("%1 (%2)").arg(word(kind), typed));
        }
        return items.join(QStringLiteral(", "));
    };
    return {
        //: The terminal's help, one command a line: %1 its word, %2 its short form.
        tr("%1 FOOD [QUANTITY] (%2): buy; the most you can without a quantity").arg(word(Kind::Buy), with(Kind::Buy)),
        tr("%1 FOOD [QUANTITY] (%2): sell; all you have without a quantity").arg(word(Kind::Sell), with(Kind::Sell)),
        tr("%1 FOOD QUANTITY (%2)").arg(word(Kind::Steal), with(Kind::Steal)),
        tr("%1 SUPERMARKET (%2): Coles, Maxi, Safeway, IGA, Franklins, BI-LO")
            .arg(word(Kind::Drive), with(Kind::Drive)),
        //: The terminal's help: the bank, the weapon store and the doctor, each word with its short form.
        tr("%1 AMOUNT (%2), %3 [AMOUNT] (%4), %5 [WEAPON] (%6), %7 [POINTS] (%8)")
            .arg(word(Kind::Borrow), with(Kind::Borrow), word(Kind::Pay), with(Kind::Pay), word(Kind::Store),
                 with(Kind::Store), word(Kind::Doctor), with(Kind::Doctor)),
        named({Kind::Market, Kind::Truck, Kind::Prices, Kind::Journal, Kind::Scores, Kind::Status}),
        // A new game is typed in full, as a hasty letter should not begin one.
        QStringList{named({Kind::Undo}), word(Kind::New), named({Kind::Help, Kind::Quit})}.join(QStringLiteral(", ")),
        tr("A food is its number in the market or the start of its name."),
        tr("In a chase: r to run, s to stand still, f to fight. To a question: y or n."),
    };
}

QString TermCommands::possibleLine() const
{
    switch (m_game.waitingFor()) {
    case Game::Waiting::Nothing:
        break;
    case Game::Waiting::Answer:
    case Game::Waiting::Payment:
    case Game::Waiting::Chase:
        return waitingLine();
    }
    QStringList words;
    for (const Kind kind :
         {Kind::Buy, Kind::Sell, Kind::Steal, Kind::Drive, Kind::Borrow, Kind::Pay, Kind::Store, Kind::Doctor,
          Kind::Undo, Kind::Market, Kind::Truck, Kind::Prices, Kind::Journal, Kind::Scores, Kind::Status, Kind::Help})
        words << word(kind);
    //: What can be typed when nothing is asked: %1 the commands' words with commas between, %2 the word to quit.
    return tr("Type %1 or %2.").arg(words.join(QStringLiteral(", ")), word(Kind::Quit));
}

void TermCommands::sayAll(const QStringList& lines) const
{
    for (const QString& line : lines)
        m_say(line);
}

QString TermCommands::happeningLine(const Happening& what) const
{
    const auto& w = what.what;
    if (std::holds_alternative<Happened::PriceNews>(w) || std::holds_alternative<Happened::FoundFood>(w)
        || std::holds_alternative<Happened::Mugged>(w) || std::holds_alternative<Happened::BikeFine>(w)
        || std::holds_alternative<Happened::BankWarning>(w) || std::holds_alternative<Happened::BankDemand>(w)
        || std::holds_alternative<Happened::Bankrupt>(w))
        return QString();
    if (const auto* theft = std::get_if<Happened::Theft>(&w);
        theft && theft->outcome == Happened::Theft::Outcome::Fined)
        return QString();
    const Journal& journal = m_game.journal();
    const int last = journal.rowCount() - 1;
    if (last < 0)
        return QString();
    const QString words = journal.data(journal.index(last, Journal::WhatColumn), Qt::DisplayRole).toString();
    if (std::holds_alternative<Happened::Purchase>(w) || std::holds_alternative<Happened::Sale>(w))
        return TradeAnnouncement(words, m_game.state().Cash);
    if (words.endsWith(QLatin1Char('.')) || words.endsWith(QLatin1Char('!')) || words.endsWith(QLatin1Char('?'))
        || words.endsWith(QLatin1Char('"')))
        return words;
    return words + QLatin1Char('.');
}

void TermCommands::keepChallenge()
{
    const std::optional<ChallengeRecord>& record = m_game.challenge();
    if (!record || !record->end)
        return;
    m_say(record->resultLine());
    const QString kept = m_game.services().SavedGameFile();
    if (kept.isEmpty())
        return;
    const QString folder = QFileInfo(kept).path();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QString problem;
    const QString path = GameRecord::save(*record, folder + QStringLiteral("/Records"), now, problem);
    if (path.isEmpty()) {
        //: The record of a challenge's game could not be written: %1 says why.
        m_say(tr("The game's record could not be kept: %1").arg(problem));
        return;
    }
    //: Where the record of a challenge's game was written: %1 is the file.
    m_say(tr("The game's record: %1").arg(path));
    ChallengeScores scores(folder + QStringLiteral("/ChallengeScores.json"));
    // Only a game played to its last day has a score to compare.
    if (record->end->days == kLastDay)
        scores.add(record->code,
                   {record->name, record->end->score, record->end->days, now, QFileInfo(path).fileName()});
}
