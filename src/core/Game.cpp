// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "core/Game.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>

#include "core/DailyEvents.h"
#include "core/Figures.h"
#include "core/Numbers.h"
#include "core/Rules.h"
#include "core/Truck.h"
#include "core/modMain.h"
#include "scores/HighScoreList.h"

namespace {

bool settingIsTrue(const QString& text)
{
    const QString t = text.trimmed();
    return !(t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0"));
}

const QString kOptions = QStringLiteral("Options");

} // namespace

Game::Game(GameState& state, Services& services, qint16& day, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_services(services)
    , m_day(day)
{}

QString Game::soundFolder() const
{
    return SoundFolder(m_services.ProgramFolder());
}

QString Game::soundFile(const char* name) const
{
    return m_state.SoundPath + QString::fromLatin1(name);
}

// ---- starting -------------------------------------------------------------------

void Game::Load()
{
    if (m_services.AnotherInstanceRunning())
        m_services.EndProgram();
    m_state.SoundPath = soundFolder();
    m_state.TruckSound = soundFolder() + QStringLiteral("Truck.wav");
}

void Game::LoadSoundOptions()
{
    m_truckSound = settingIsTrue(m_services.ReadSetting(kOptions, QStringLiteral("Truck"), QStringLiteral("True")));
    m_otherSounds = settingIsTrue(m_services.ReadSetting(kOptions, QStringLiteral("Sounds"), QStringLiteral("True")));
    // A sound whose option is off is asked for without its folder, and so
    // plays nothing (a chase hears the system's default sound instead).
    m_state.SoundPath = m_otherSounds ? soundFolder() : QString();
    m_state.TruckSound = m_truckSound ? soundFolder() + QStringLiteral("Truck.wav") : QString();
    Q_EMIT soundOptionsChanged();
}

void Game::setSoundOption(const QString& key, bool on)
{
    m_services.WriteSetting(kOptions, key, on ? QStringLiteral("True") : QStringLiteral("False"));
    LoadSoundOptions();
}

void Game::Init()
{
    m_services.Reseed();
    m_newGameOffered = false;
    LoadSoundOptions();
    m_over = false;
    m_finishing = false;
    m_state.WeaponOwned.fill(false);
    if (!m_state.ScoreList)
        m_state.ScoreList = std::make_unique<HighScoreList>(m_services);
    m_state.ScoreList->SetListCount(kHighScoreEntries);
    m_state.ScoreList->FileName(m_state.ScoreList->DefaultFileName());

    m_state.FinalScore = 0;
    m_state.Cash = kStartCash;
    m_state.Debit = kStartDebit;
    m_day = kFirstDay;
    m_state.FreeSpace = kSmallTruck;
    m_state.ItemsHeld = 0;
    m_state.Capacity = kSmallTruck;
    m_state.StealCount = 0;
    m_state.Health = kFullHealth;
    m_state.HasStolen = false;
    m_state.HasFought = false;
    m_state.HasSold = false;
    report({Happened::NewGame{m_state.Cash, m_state.Debit}});

    // The game starts in Coles.
    m_storeHere = Store::Coles;
    Q_EMIT buttonsChanged();
    showDay();
    setPlace(Store::Coles);
    ShowDebit();
    showCash();
    showItems();
    showHealth();
    m_state.FoodCost.fill(0);
    m_state.FoodQty.fill(0);
    Q_EMIT truckChanged();
    LoadFoods(m_state);
    Q_EMIT marketChanged();
    NewPrices();
    LoadWeapons(m_state);
    Q_EMIT newGame();
}

// ---- travel and the day clock ------------------------------------------------------

void Game::travelTo(Store store)
{
    if (!CheckGameEnd())
        return;
    if (m_day == kLastDay)
        return;
    Q_EMIT moveTaken({Move::Kind::Trip, int(store), std::nullopt});
    m_day = qint16(m_day + 1);
    const qint32 before = m_state.Debit;
    m_state.Debit = DebtAfterTrip(m_state.Debit);
    report({Happened::Trip{m_place, store, m_state.Debit - before, m_state.Debit}});
    ShowDebit();
    setPlace(store);
    showDay();
    m_storeHere = store;
    Q_EMIT buttonsChanged();
    NewPrices();
    Q_EMIT moveDone();
}

void Game::setPlace(Store store)
{
    m_place = store;
    Q_EMIT placeChanged();
}

bool Game::CheckGameEnd()
{
    if (m_day == kFinishDay)
        ChangeCaptions();
    if (m_day != kLastDay)
        return true;
    m_state.FinalScore = m_state.Cash;
    if (CarriesFood(m_state)) {
        m_services.ShowMessage(tr("You have to get rid of all your food before you can finish off"));
        return false;
    }
    m_over = true;
    Q_EMIT buttonsChanged();
    report({Happened::GameOver{FloorToInt32(m_state.FinalScore)}});
    Q_EMIT gameEnded();
    if (!m_front.enterHighScore(m_state.PlayerName, FloorToInt32(m_state.FinalScore)))
        m_services.ShowMessage(tr("Your time has run out. You can play a new game or quit?"));
    return true;
}

void Game::ChangeCaptions()
{
    m_finishing = true;
    Q_EMIT buttonsChanged();
}

void Game::NewPrices()
{
    if (const std::optional<Happened::PriceNews> news = ::NewPrices(m_state, m_services, m_day))
        report({*news});
    Q_EMIT pricesChanged();
}

void Game::Dead()
{
    Q_EMIT gameEnded();
    playAgainOrQuit(
        m_services.ShowMessage(tr("You're dead, begin new game?"), MessageIcon::Question, MessageButtons::YesNo));
    Q_EMIT died();
}

void Game::playAgainOrQuit(MessageAnswer answer)
{
    if (answer == MessageAnswer::Yes)
        Init();
    else
        m_services.EndProgram();
}

void Game::showDay()
{
    if (m_day == m_shownDay)
        return;
    m_shownDay = m_day;
    Q_EMIT dayChanged();
    dailyEvents();
}

void Game::dailyEvents()
{
    m_services.Reseed();
    if (m_day >= kNewGameFromDay) {
        m_newGameOffered = true;
        Q_EMIT buttonsChanged();
    }
    // A new game's first day brings nothing.
    if (m_day <= kFirstDay)
        return;
    m_services.PlaySoundFile(m_state.TruckSound);

    const int roll = int(std::floor(m_services.Random01() * kDailyRollSides));
    switch (EventOfRoll(roll, m_state)) {
    case DailyEvent::None:
        break;
    case DailyEvent::BigTruck: {
        const bool bought = OfferBigTruck(m_state, m_services);
        if (bought) {
            showCash();
            showItems();
        }
        report({Happened::TruckOffer{kBigTruck, kBigTruckPrice, bought}});
        break;
    }
    case DailyEvent::BiggestTruck: {
        const bool bought = OfferBiggestTruck(m_state, m_services);
        if (bought) {
            showItems();
            showCash();
        }
        report({Happened::TruckOffer{kBiggestTruck, kBiggestTruckPrice, bought}});
        break;
    }
    case DailyEvent::Chocolates:
        FindChocolates(m_state, m_services);
        showItems();
        Q_EMIT truckChanged();
        report({Happened::FoundFood{kChocolates, kFoundChocolates}});
        break;
    case DailyEvent::Muggers: {
        const double before = m_state.Cash;
        MeetMuggers(m_state, m_services);
        showCash();
        report({Happened::Mugged{before - m_state.Cash}});
        break;
    }
    case DailyEvent::BikeFine: {
        const double before = m_state.Cash;
        PayBikeFine(m_state, m_services);
        showCash();
        report({Happened::BikeFine{before - m_state.Cash}});
        break;
    }
    case DailyEvent::Manager:
        m_front.managerChase();
        break;
    case DailyEvent::Police:
        m_services.PlaySoundFile(soundFile("Police.wav"));
        m_front.policeChase();
        break;
    }
}

// ---- the bank ------------------------------------------------------------------------

void Game::ShowDebit()
{
    if (m_state.Debit == m_shownDebit)
        return;
    m_shownDebit = m_state.Debit;
    Q_EMIT debitChanged();
    bankRules();
}

void Game::bankRules()
{
    if (kWarnDebtAbove < m_state.Debit && m_state.Debit < kCallInDebtAbove) {
        m_services.ShowMessage(tr("The bank want their money, they don't trust you with that huge debit. "
                                  "Pay up or else they will take you to court"),
                               MessageIcon::Warning);
        report({Happened::BankWarning{m_state.Debit}});
    }
    if (m_state.Debit <= kCallInDebtAbove)
        return;

    // A payment inside the forced loop can show a new debt again; the loop
    // already brings the window back until the debt is paid, so a nested run
    // must not ask for a second one.
    if (m_state.Cash > double(m_state.Debit) && !m_forcedPayment) {
        m_services.ShowMessage(tr("The bank wants their money, you have enough money to pay off this "
                                  "loan. You have to pay it now"),
                               MessageIcon::Information);
        report({Happened::BankDemand{m_state.Debit}});
        const QScopedValueRollback<bool> holding(m_forcedPayment, true);
        do
            m_front.demandPayment();
        while (m_state.Debit != 0);
        ShowDebit();
        showCash();
    }
    if (m_state.Cash < double(m_state.Debit)) {
        Q_EMIT gameEnded();
        m_services.ShowMessage(tr("You don't have enough money to pay of this loan. Next time try to keep "
                                  "track of your debit"),
                               MessageIcon::Critical);
        report({Happened::Bankrupt{m_state.Debit, m_state.Cash}});
        playAgainOrQuit(
            m_services.ShowMessage(tr("Do you want to play again?"), MessageIcon::Question, MessageButtons::YesNo));
    }
}

bool Game::borrow(double answer)
{
    const double a = std::floor(answer);
    if (a < 1)
        return false;
    if (a + m_state.Debit > kLoanLimit) {
        m_services.ShowMessage(tr("You cannot loan more than 500,000."));
        return false;
    }
    m_state.Debit = m_state.Debit + qint32(a);
    m_state.Cash = m_state.Cash + a;
    report({Happened::Loan{a, m_state.Debit}});
    Q_EMIT accountChanged();
    ShowDebit();
    showCash();
    return true;
}

bool Game::pay(double answer)
{
    const double a = std::floor(answer);
    if (a < 1 || a > m_state.Debit)
        return false;
    // Paying is not limited by the cash in hand: paying more leaves it negative.
    m_state.Debit = m_state.Debit - qint32(a);
    m_state.Cash = m_state.Cash - a;
    report({Happened::Payment{a, m_state.Debit}});
    Q_EMIT accountChanged();
    ShowDebit();
    showCash();
    return true;
}

double Game::proposedPayment() const
{
    return std::min(double(m_state.Debit), m_state.Cash);
}

// ---- the commands' checks --------------------------------------------------------

bool Game::mayBuy(int food)
{
    if (m_state.FreeSpace == 0)
        return false;
    if (m_state.FoodPrices[food] > m_state.Cash) {
        m_services.ShowMessage(tr("You can't afford it, borrow some money if you really want it!"),
                               MessageIcon::Warning);
        return false;
    }
    return true;
}

bool Game::maySteal()
{
    if (m_day < kFirstStealDay) {
        m_services.ShowMessage(tr("You cannot risk getting caught before day 20"), MessageIcon::Information);
        return false;
    }
    return m_state.FreeSpace > 0;
}

bool Game::maySell()
{
    if (m_state.ItemsHeld == 0) {
        m_services.ShowMessage(tr("You have nothing to sell"), MessageIcon::Information);
        return false;
    }
    return true;
}

bool Game::callDoctor()
{
    if (m_state.Health == kFullHealth) {
        m_services.ShowMessage(tr("You don't need a doctor at the moment"));
        return false;
    }
    if (m_state.Cash < kDoctorPointPrice) {
        m_services.ShowMessage(tr("You can't afford a doctor"));
        return false;
    }
    m_services.PlaySoundFile(soundFile("Doctor.wav"));
    return true;
}

// ---- trading -----------------------------------------------------------------------

int Game::mostToBuy(int food) const
{
    // A cash or price that is not finite leaves the free space as the limit.
    const double affordable = std::floor(m_state.Cash / m_state.FoodPrices[food]);
    return affordable < m_state.FreeSpace ? int(affordable) : m_state.FreeSpace;
}

bool Game::buy(int food, std::optional<double> quantity)
{
    // A whole number from 1 to the free space, paid for by the cash.
    const TradeQuote quote = QuoteBuy(m_state, food, quantity);
    if (quote.refusal != Refusal::None)
        return false;
    const double q = quote.quantity;
    const double p = m_state.FoodPrices[food];

    m_state.Cash = m_state.Cash - q * p;
    showCash();
    LoadTruck(m_state, food, q, p);
    Q_EMIT truckChanged();
    showItems();
    m_services.PlaySoundFile(soundFile("cashreg.wav"));
    report({Happened::Purchase{food, q, quote.unitPrice}});
    return true;
}

bool Game::sell(int food, std::optional<double> quantity)
{
    // A whole number from 1 to the units held.
    const TradeQuote quote = QuoteSell(m_state, food, quantity);
    if (quote.refusal != Refusal::None)
        return false;
    const double q = quote.quantity;
    m_state.Cash = m_state.Cash + q * m_state.FoodPrices[food];
    showCash();
    UnloadTruck(m_state, food, q);
    // The truck's row is updated in place, not rebuilt.
    Q_EMIT truckRowChanged(food);
    showItems();
    m_state.HasSold = true;
    m_services.PlaySoundFile(soundFile("cashreg.wav"));
    report({Happened::Sale{food, q, quote.unitPrice, quote.averagePaid}});
    return true;
}

Game::StealOutcome Game::steal(int food, std::optional<double> quantity)
{
    Q_EMIT moveTaken({Move::Kind::Theft, food, quantity});
    const StealOutcome outcome = attemptTheft(food, quantity);
    Q_EMIT moveDone();
    return outcome;
}

Game::StealOutcome Game::attemptTheft(int food, std::optional<double> quantity)
{
    m_services.Reseed();
    // A whole number from 1 to the free space; the price plays no part.
    const TradeQuote quote = QuoteSteal(m_state, food, quantity);
    if (quote.refusal != Refusal::None)
        return StealOutcome::Refused;
    const double q = quote.quantity;

    const int r = DrawFrom1To(m_services, kStealSides);
    m_state.HasStolen = true;
    if (r == kStealSuccessRoll) {
        // Stolen units enter the average cost at a price of nothing.
        LoadTruck(m_state, food, q, 0);
        Q_EMIT truckChanged();
        showItems();
        m_services.PlaySoundFile(soundFile("cashreg.wav"));
        report({Happened::Theft{food, q, Happened::Theft::Outcome::GotAway, 0}});
        return StealOutcome::GotAway;
    }
    if (NextCatchArrests(m_state)) {
        report({Happened::Theft{food, q, Happened::Theft::Outcome::Arrested, 0}});
        Q_EMIT gameEnded();
        return StealOutcome::Arrested;
    }

    // The message tells the fine from the cash before it is taken.
    const QString told = m_state.Cash < 1
        ? tr("You have been caught, 0 has been deducted from your account")
        //: %1 is the fine, a plain number without grouping.
        : tr("%1 has been deducted from your account").arg(PlainNumber(m_state.Cash * (kStealFineTenths / 10.0)));
    m_services.ShowMessage(told, MessageIcon::Warning);
    const double fine = StealFine(m_state.Cash);
    m_state.Cash = m_state.Cash - fine;
    m_state.StealCount = quint8(m_state.StealCount + 1);
    showCash();
    report({Happened::Theft{food, q, Happened::Theft::Outcome::Fined, fine}});
    return StealOutcome::Fined;
}

MessageAnswer Game::arrest()
{
    return m_services.ShowMessage(tr("You have stolen too many times and will be arrested. Do you want to play again?"),
                                  MessageIcon::Question, MessageButtons::YesNo);
}

// ---- the weapon store and the doctor -------------------------------------------------

Game::WeaponPurchase Game::buyWeapon(int weapon)
{
    if (m_state.WeaponOwned[weapon])
        return WeaponPurchase::AlreadyOwned;
    const qint32 price = WeaponAt(weapon).price;
    if (price > m_state.Cash) {
        m_services.ShowMessage(tr("You cannot afford to pay for this"));
        return WeaponPurchase::CannotAfford;
    }
    m_state.Cash = m_state.Cash - price;
    m_state.WeaponOwned[weapon] = true;
    showCash();
    Q_EMIT weaponsChanged();
    report({Happened::WeaponBought{weapon, price}});
    return WeaponPurchase::Bought;
}

bool Game::ownsEveryWeapon() const
{
    return std::all_of(m_state.WeaponOwned.begin(), m_state.WeaponOwned.end(), [](bool owned) { return owned; });
}

int Game::doctorPointsOffered() const
{
    // In double precision, so that any cash, however large, still offers no
    // more than full health needs.
    const double canPay = std::floor(m_state.Cash / kDoctorPointPrice);
    return int(std::min(canPay, double(kFullHealth - m_state.Health)));
}

bool Game::treat(std::optional<double> points)
{
    if (!points)
        return false;
    const double n = *points;
    if (n * kDoctorPointPrice > m_state.Cash || n < 1 || n > kFullHealth - m_state.Health)
        return false;
    m_state.Cash = m_state.Cash - n * kDoctorPointPrice;
    m_state.Health = ToWhole<qint16>(n + m_state.Health);
    showHealth();
    showCash();
    report({Happened::Treatment{n, n * kDoctorPointPrice, m_state.Health}});
    return true;
}

// ---- a game kept between runs ------------------------------------------------------

Game::Scene Game::scene() const
{
    return {m_place, m_storeHere, m_finishing, m_over, m_newGameOffered};
}

void Game::resume(const Scene& scene)
{
    m_place = scene.place;
    m_storeHere = scene.storeHere;
    m_finishing = scene.finishing;
    m_over = scene.over;
    m_newGameOffered = scene.newGameOffered;
    // The figures count as shown: the bank and the day's events do not run.
    m_shownDay = m_day;
    m_shownDebit = m_state.Debit;
    Q_EMIT buttonsChanged();
    Q_EMIT dayChanged();
    Q_EMIT placeChanged();
    Q_EMIT debitChanged();
    Q_EMIT cashChanged();
    Q_EMIT itemsChanged();
    Q_EMIT healthChanged();
    Q_EMIT truckChanged();
    Q_EMIT pricesChanged();
    Q_EMIT weaponsChanged();
}
