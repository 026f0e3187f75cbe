// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "core/Game.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/Chase.h"
#include "core/DailyEvents.h"
#include "core/Figures.h"
#include "core/Journal.h"
#include "core/Numbers.h"
#include "core/Rules.h"
#include "core/Truck.h"
#include "core/modMain.h"
#include "platform/Logging.h"
#include "scores/HighScoreList.h"

namespace {

bool settingIsTrue(const QString& text)
{
    const QString t = text.trimmed();
    return !(t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0"));
}

const QString kOptions = QStringLiteral("Options");

} // namespace

// What the game waits for: a chase move, the bank's forced payment, or an
// answer; `then` goes on once the wait is over (with the answer).
struct Game::Wait {
    Waiting what = Waiting::Nothing;
    QString question;
    std::function<void(bool yes)> then;
};

Game::Game(GameState& state, Services& services, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_services(services)
{
    m_journal = new Journal(this);
    // First, so that whoever follows the end of a game finds its summary.
    connect(this, &Game::gameEnded, this, &Game::keepEndedGame);
    connect(this, &Game::newGame, this, [this] { m_nextGameLaidOut = m_endedGame.has_value(); });
    // An ended game is not taken back.
    connect(this, &Game::gameEnded, this, &Game::forgetUndo);
    connect(this, &Game::gameEnded, this, &Game::endChallenge);
}

Game::~Game() = default;

void Game::report(const Happening& what)
{
    m_journal->record(day(), what);
    Q_EMIT happened(what);
}

QString Game::soundFolder() const
{
    return SoundFolder(m_services.ProgramFolder());
}

QString Game::soundFile(const char* name) const
{
    return m_state.SoundPath + QString::fromLatin1(name);
}

// ---- waiting for the player ---------------------------------------------------------

Game::Waiting Game::waitingFor() const
{
    return m_waits.empty() ? Waiting::Nothing : m_waits.back().what;
}

bool Game::waitingFor(Waiting what) const
{
    return std::any_of(m_waits.begin(), m_waits.end(), [what](const Wait& w) { return w.what == what; });
}

QString Game::question() const
{
    return waitingFor() == Waiting::Answer ? m_waits.back().question : QString();
}

const Chase* Game::chase() const
{
    return m_chase.get();
}

bool Game::atRest() const
{
    return m_waits.empty() && m_agenda.empty();
}

void Game::play(std::initializer_list<Step> steps)
{
    m_agenda.insert(m_agenda.begin(), steps.begin(), steps.end());
    proceed();
}

void Game::proceed()
{
    // An answer given from inside asked() returns here while the step that
    // asked is still running: that step's caller goes on.
    if (m_proceeding)
        return;
    const QScopedValueRollback<bool> proceeding(m_proceeding, true);
    while (m_waits.empty() && !m_agenda.empty()) {
        const Step step = std::move(m_agenda.front());
        m_agenda.pop_front();
        step();
    }
}

void Game::ask(const QString& question, std::function<void(bool yes)> then)
{
    m_waits.push_back({Waiting::Answer, question, std::move(then)});
    Q_EMIT asked();
}

void Game::answer(bool yes)
{
    if (waitingFor() != Waiting::Answer)
        return;
    tellDecision(Decision::answer(yes));
    const Wait wait = std::move(m_waits.back());
    m_waits.pop_back();
    Q_EMIT answered(yes);
    wait.then(yes);
    proceed();
}

void Game::tellDecision(Decision decision)
{
    // The next game's first move: the last game is behind the player.
    if (m_nextGameLaidOut) {
        m_nextGameLaidOut = false;
        m_endedGame.reset();
        Q_EMIT endedGameChanged();
    }
    ++m_decisionsTaken;
    settleLastStep();
    Q_EMIT decided(decision);
    recordDecision(decision);
    rememberForUndo(decision.kind);
}

bool Game::take(const Decision& decision)
{
    const quint64 before = m_decisionsTaken;
    using Kind = Decision::Kind;
    switch (decision.kind) {
    case Kind::Trip:
        if (decision.target >= 0 && decision.target < kStoreCount)
            travelTo(Store(decision.target));
        break;
    case Kind::Buy:
        if (decision.target >= 1 && decision.target <= kFoodCount)
            buy(decision.target, decision.amount);
        break;
    case Kind::Sell:
        if (decision.target >= 1 && decision.target <= kFoodCount)
            sell(decision.target, decision.amount);
        break;
    case Kind::Steal:
        if (decision.target >= 1 && decision.target <= kFoodCount)
            steal(decision.target, decision.amount);
        break;
    case Kind::Borrow:
        borrow(decision.amount.value_or(0));
        break;
    case Kind::Pay:
        pay(decision.amount.value_or(0));
        break;
    case Kind::Weapon:
        if (decision.target >= 1 && decision.target <= kWeaponCount)
            buyWeapon(decision.target);
        break;
    case Kind::Doctor:
        treat(decision.amount);
        break;
    case Kind::Chase:
        chaseMove(decision.chaseMove, decision.target);
        break;
    case Kind::Answer:
        answer(decision.yes);
        break;
    case Kind::LeaveBank:
        leaveBank();
        break;
    case Kind::LeaveChase:
        leaveChase();
        break;
    case Kind::Undo:
        if (undoable() != Undoable::NewGame)
            undo();
        break;
    }
    return m_decisionsTaken != before;
}

// ---- the draws of a kept game --------------------------------------------------------

namespace {

// SplitMix64's finaliser: every bit of the key and of where the game is
// reaches every bit of the result.
quint64 mixed(quint64 h)
{
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}

// What a key is seeded for: the parts of where the game is.
enum Where : quint64 { kTripDraws = 1, kDayDraws, kPriceDraws, kChaseDraws, kTheftDraws, kNewGameDraws };

} // namespace

void Game::seedDraws(std::initializer_list<quint64> where)
{
    if (!m_gameKey)
        return;
    quint64 key = *m_gameKey;
    for (const quint64 part : where)
        key = mixed(key ^ mixed(part + 0x9E3779B97F4A7C15ull));
    m_services.SeedDrawsFrom(key);
}

void Game::unseedDraws()
{
    if (m_gameKey)
        m_services.SeedDrawsFrom(std::nullopt);
}

// ---- starting -------------------------------------------------------------------

void Game::Load()
{
    if (m_services.AnotherInstanceRunning())
        m_services.EndProgram();
    m_state.SoundPath = soundFolder();
    m_state.TruckSound = soundFolder() + QStringLiteral("Truck.wav");
    setUpScoreList();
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

void Game::setUpScoreList()
{
    if (!m_state.ScoreList)
        m_state.ScoreList = std::make_unique<HighScoreList>(m_services);
    m_state.ScoreList->SetListCount(kHighScoreEntries);
    m_state.ScoreList->FileName(m_state.ScoreList->DefaultFileName());
}

void Game::Init()
{
    m_challenge.reset();
    // A kept game's draws come from a key of its own from its first day.
    layOutNewGame(m_keyed ? std::optional<quint64>(m_services.NewDrawKey()) : std::nullopt);
}

void Game::layOutNewGame(std::optional<quint64> key)
{
    m_gameKey = key;
    seedDraws({kNewGameDraws});
    m_services.Reseed();
    forgetUndo();
    m_newGameOffered = false;
    LoadSoundOptions();
    m_over = false;
    m_finishing = false;
    m_state.WeaponOwned.fill(false);
    // A challenge keeps its scores apart, and a record played through with
    // no window has no list to look for.
    if (!m_challenge)
        setUpScoreList();

    m_state.FinalScore = 0;
    m_state.Cash = kStartCash;
    m_state.Debit = kStartDebit;
    m_day = kFirstDay;
    // The new game's first day begins afresh, even over a game still on
    // its first day: its draws are those of every new game on the same key.
    m_dayStarted = -1;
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
    startDay();
    setPlace(Store::Coles);
    showDebit();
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
    if (atRest())
        unseedDraws();
    Q_EMIT newGame();
}

// ---- travel and the day clock ------------------------------------------------------

void Game::travelTo(Store store)
{
    if (!atRest())
        return;
    // Food left on the last day: refused, nothing taken.
    if (m_day == kLastDay && CarriesFood(m_state)) {
        CheckGameEnd();
        return;
    }
    tellDecision({Decision::Kind::Trip, int(store)});
    if (!CheckGameEnd())
        return;
    // The last day's trip ends the game instead.
    if (m_day == kLastDay)
        return;
    Q_EMIT moveTaken({Move::Kind::Trip, int(store), std::nullopt});
    // Where the trip arrives, and when: the key of all its draws.
    const quint64 day = quint64(m_day + 1);
    const quint64 to = quint64(store);
    play({
        [this, store] { chargeTheTrip(store); },
        [this] {
            showDebit();
            bankRules();
        },
        [this, store] { setPlace(store); },
        [this, day, to] {
            seedDraws({kTripDraws, day, to, kDayDraws});
            m_tripDraws = {day, to};
            startDay();
        },
        [this, store] {
            m_storeHere = store;
            Q_EMIT buttonsChanged();
        },
        [this, day, to] {
            seedDraws({kTripDraws, day, to, kPriceDraws});
            NewPrices();
        },
        [this] {
            unseedDraws();
            Q_EMIT moveDone();
        },
    });
}

void Game::chargeTheTrip(Store store)
{
    m_day = qint16(m_day + 1);
    const qint32 before = m_state.Debit;
    m_state.Debit = DebtAfterTrip(m_state.Debit);
    report({Happened::Trip{m_place, store, m_state.Debit - before, m_state.Debit}});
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
    const qint32 score = FloorToInt32(m_state.FinalScore);
    report({Happened::GameOver{score}});
    Q_EMIT gameEnded();
    // A challenge's score goes to the challenge's own list, beside its record.
    if (m_challenge)
        return true;
    setUpScoreList();
    HighScoreList& scores = *m_state.ScoreList;
    scores.fill();
    if (scores.add(m_state.PlayerName, score))
        Q_EMIT highScoreEntered();
    else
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
    ask(tr("You're dead, begin new game?"), [this](bool yes) {
        playAgainOrQuit(yes);
        // A chase still open ends with the game it was in.
        endChase();
        Q_EMIT died();
    });
}

void Game::playAgainOrQuit(bool yes)
{
    if (yes)
        Init();
    else
        m_services.EndProgram();
}

void Game::startDay()
{
    if (m_day == m_dayStarted)
        return;
    m_dayStarted = m_day;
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
    switch (const DailyEvent event = EventOfRoll(roll, m_state)) {
    case DailyEvent::None:
        break;
    case DailyEvent::BigTruck:
    case DailyEvent::BiggestTruck:
        offerTruck(OfferOf(event));
        break;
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
        startChase(Chaser::Manager);
        break;
    case DailyEvent::Police:
        m_services.PlaySoundFile(soundFile("Police.wav"));
        startChase(Chaser::Police);
        break;
    }
}

void Game::offerTruck(const TruckOnOffer& offer)
{
    ask(TruckOfferQuestion(offer), [this, &offer](bool yes) {
        if (yes) {
            ChangeTruck(m_state, offer.capacity, offer.price);
            showCash();
            showItems();
        }
        report({Happened::TruckOffer{offer.capacity, offer.price, yes}});
    });
}

// ---- the chases ------------------------------------------------------------------------

void Game::startChase(Chaser chaser)
{
    if (m_chase)
        return;
    m_endedChase.reset();
    if (chaser == Chaser::Police)
        m_chase = std::make_unique<PoliceChase>(m_state, m_services);
    else
        m_chase = std::make_unique<ManagerChase>(m_state, m_services);
    // What the chase tells, the game tells, in the same breath.
    Chase* chase = m_chase.get();
    connect(chase, &Chase::playerMoved, this, &Game::moveTaken);
    connect(chase, &Chase::turnTaken, this, &Game::chaseAnnounced);
    connect(chase, &Chase::copsDown, this, &Game::copsChanged);
    connect(chase, &Chase::chaseReported, this, &Game::report);
    connect(chase, &Chase::healthHit, this, &Game::showHealth);
    connect(chase, &Chase::rewardPaid, this, &Game::showCash);
    connect(chase, &Chase::ended, this, &Game::endChase);
    connect(chase, &Chase::killedThePlayer, this, &Game::Dead);
    m_chaseMoves = 0;
    seedDraws({kTripDraws, m_tripDraws.first, m_tripDraws.second, kChaseDraws, 0});
    chase->begin();
    m_waits.push_back({Waiting::Chase, {}, {}});
    Q_EMIT asked();
}

void Game::chaseMove(ChaseMove move, int weapon)
{
    if (waitingFor() != Waiting::Chase || !m_chase)
        return;
    takeChaseMove(move, weapon);
    proceed();
}

bool Game::takeChaseMove(ChaseMove move, int weapon)
{
    if (!m_chase->allows(move))
        return false;
    if (move == ChaseMove::Fight && (weapon < 1 || weapon > kWeaponCount || !m_state.WeaponOwned[weapon]))
        return false;
    Decision decision{Decision::Kind::Chase, move == ChaseMove::Fight ? weapon : 0};
    decision.chaseMove = move;
    tellDecision(decision);
    seedDraws({kTripDraws, m_tripDraws.first, m_tripDraws.second, kChaseDraws, quint64(++m_chaseMoves)});
    Chase& chase = *m_chase;
    switch (move) {
    case ChaseMove::Run:
        chase.run();
        break;
    case ChaseMove::Stay:
        chase.stay();
        break;
    case ChaseMove::Fight:
        chase.fight(weapon);
        break;
    }
    // The chase that ended in this move has returned from it.
    m_endedChase.reset();
    return true;
}

void Game::endChase()
{
    if (!m_chase)
        return;
    m_endedChase = std::move(m_chase);
    const auto chaseWait =
        std::find_if(m_waits.rbegin(), m_waits.rend(), [](const Wait& w) { return w.what == Waiting::Chase; });
    if (chaseWait != m_waits.rend())
        m_waits.erase(std::next(chaseWait).base());
    Q_EMIT chaseEnded();
}

void Game::leaveChase()
{
    if (!m_chase)
        return;
    tellDecision({Decision::Kind::LeaveChase});
    endChase();
    proceed();
}

// ---- the bank ------------------------------------------------------------------------

void Game::showDebit()
{
    m_shownDebit = m_state.Debit;
    Q_EMIT debitChanged();
}

void Game::ShowDebit()
{
    if (m_state.Debit == m_shownDebit)
        return;
    showDebit();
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

    // A payment while the bank holds the player can show a new debt again;
    // the bank already asks until the debt is paid, and does not ask twice.
    if (m_state.Cash > double(m_state.Debit) && !waitingFor(Waiting::Payment)) {
        m_services.ShowMessage(tr("The bank wants their money, you have enough money to pay off this "
                                  "loan. You have to pay it now"),
                               MessageIcon::Information);
        report({Happened::BankDemand{m_state.Debit}});
        m_waits.push_back({Waiting::Payment, {}, [this](bool) {
                               showDebit();
                               showCash();
                               goBankruptIfShort();
                           }});
        Q_EMIT asked();
        return;
    }
    goBankruptIfShort();
}

void Game::leaveBank()
{
    if (waitingFor() != Waiting::Payment || m_state.Debit != 0)
        return;
    tellDecision({Decision::Kind::LeaveBank});
    const Wait wait = std::move(m_waits.back());
    m_waits.pop_back();
    wait.then(false);
    proceed();
}

void Game::goBankruptIfShort()
{
    if (m_state.Cash >= double(m_state.Debit))
        return;
    Q_EMIT gameEnded();
    m_services.ShowMessage(tr("You don't have enough money to pay of this loan. Next time try to keep "
                              "track of your debit"),
                           MessageIcon::Critical);
    report({Happened::Bankrupt{m_state.Debit, m_state.Cash}});
    ask(tr("Do you want to play again?"), [this](bool yes) { playAgainOrQuit(yes); });
}

bool Game::mayHandleMoney() const
{
    return m_waits.empty() || waitingFor() == Waiting::Payment;
}

bool Game::borrow(double answer)
{
    if (!mayHandleMoney())
        return false;
    const double a = std::floor(answer);
    if (a < 1)
        return false;
    if (a + m_state.Debit > kLoanLimit) {
        //: %1 is the most the bank lends.
        m_services.ShowMessage(tr("You cannot loan more than %1.").arg(MoneyText(kLoanLimit)));
        return false;
    }
    tellDecision({Decision::Kind::Borrow, 0, answer});
    m_state.Debit = m_state.Debit + qint32(a);
    m_state.Cash = m_state.Cash + a;
    report({Happened::Loan{a, m_state.Debit}});
    Q_EMIT accountChanged();
    showDebit();
    bankRules();
    showCash();
    return true;
}

bool Game::pay(double answer)
{
    if (!mayHandleMoney())
        return false;
    const double a = std::floor(answer);
    if (a < 1 || a > m_state.Debit)
        return false;
    tellDecision({Decision::Kind::Pay, 0, answer});
    // Paying is not limited by the cash in hand: paying more leaves it negative.
    m_state.Debit = m_state.Debit - qint32(a);
    m_state.Cash = m_state.Cash - a;
    report({Happened::Payment{a, m_state.Debit}});
    Q_EMIT accountChanged();
    showDebit();
    bankRules();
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
        //: %1 is the first day stealing is possible.
        m_services.ShowMessage(tr("You cannot risk getting caught before day %1").arg(kFirstStealDay),
                               MessageIcon::Information);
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
    if (!atRest())
        return false;
    // A whole number from 1 to the free space, paid for by the cash.
    const TradeQuote quote = QuoteBuy(m_state, food, quantity);
    if (quote.refusal != Refusal::None)
        return false;
    tellDecision({Decision::Kind::Buy, food, quantity});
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
    if (!atRest())
        return false;
    // A whole number from 1 to the units held.
    const TradeQuote quote = QuoteSell(m_state, food, quantity);
    if (quote.refusal != Refusal::None)
        return false;
    tellDecision({Decision::Kind::Sell, food, quantity});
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
    if (!atRest())
        return StealOutcome::Refused;
    // A theft is decided once its quantity stands; each one of a day draws
    // from a key of its own.
    if (QuoteSteal(m_state, food, quantity).refusal == Refusal::None) {
        tellDecision({Decision::Kind::Steal, food, quantity});
        if (m_theftDay != m_day) {
            m_theftDay = m_day;
            m_thefts = 0;
        }
        seedDraws({kTheftDraws, quint64(m_day), quint64(m_storeHere), quint64(++m_thefts)});
    }
    Q_EMIT moveTaken({Move::Kind::Theft, food, quantity});
    const StealOutcome outcome = attemptTheft(food, quantity);
    unseedDraws();
    Q_EMIT moveDone();
    if (outcome == StealOutcome::Arrested)
        ask(tr("You have stolen too many times and will be arrested. Do you want to play again?"),
            [this](bool yes) { playAgainOrQuit(yes); });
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
        : tr("%1 has been deducted from your account").arg(PlainNumber(StealFine(m_state.Cash)));
    m_services.ShowMessage(told, MessageIcon::Warning);
    const double fine = StealFine(m_state.Cash);
    m_state.Cash = m_state.Cash - fine;
    m_state.StealCount = quint8(m_state.StealCount + 1);
    showCash();
    report({Happened::Theft{food, q, Happened::Theft::Outcome::Fined, fine}});
    return StealOutcome::Fined;
}

// ---- the weapon store and the doctor -------------------------------------------------

Game::WeaponPurchase Game::buyWeapon(int weapon)
{
    if (!atRest() || m_state.WeaponOwned[weapon])
        return WeaponPurchase::AlreadyOwned;
    const qint32 price = WeaponAt(weapon).price;
    if (price > m_state.Cash) {
        m_services.ShowMessage(tr("You cannot afford to pay for this"));
        return WeaponPurchase::CannotAfford;
    }
    tellDecision({Decision::Kind::Weapon, weapon});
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
    if (!points || !atRest())
        return false;
    const double n = *points;
    if (n * kDoctorPointPrice > m_state.Cash || n < 1 || n > kFullHealth - m_state.Health)
        return false;
    tellDecision({Decision::Kind::Doctor, 0, points});
    m_state.Cash = m_state.Cash - n * kDoctorPointPrice;
    m_state.Health = ToWhole<qint16>(n + m_state.Health);
    showHealth();
    showCash();
    report({Happened::Treatment{n, n * kDoctorPointPrice, m_state.Health}});
    return true;
}

// ---- taking back ---------------------------------------------------------------------

namespace {

// Enough to take back a busy player's day; the oldest are forgotten first.
constexpr std::size_t kMostTaken = 100;

// The game's own figures; the player's name, the sound paths and the
// high-score list are the program's and stay as they are.
void copyFigures(const GameState& from, GameState& to)
{
    to.PriceHistory = from.PriceHistory;
    to.FoodNames = from.FoodNames;
    to.FoodPrices = from.FoodPrices;
    to.FoodQty = from.FoodQty;
    to.WeaponNames = from.WeaponNames;
    to.WeaponOwned = from.WeaponOwned;
    to.Cash = from.Cash;
    to.Debit = from.Debit;
    to.FoodCost = from.FoodCost;
    to.FreeSpace = from.FreeSpace;
    to.ItemsHeld = from.ItemsHeld;
    to.Capacity = from.Capacity;
    to.StealCount = from.StealCount;
    to.HasStolen = from.HasStolen;
    to.HasSold = from.HasSold;
    to.HasFought = from.HasFought;
    to.Health = from.Health;
    to.FinalScore = from.FinalScore;
}

// What a purchase, a sale, a loan, a payment, a weapon or the doctor can
// change: the money, the truck, the weapons and the health. A few hundred
// bytes, where the whole game's figures (its price history above all) are
// kilobytes: a busy player's trades keep only these.
struct Holdings {
    double cash = 0;
    qint32 debit = 0;
    OneBased<qint16, kFoodCount> quantities;
    OneBased<double, kFoodCount> costs;
    qint16 freeSpace = 0;
    qint16 itemsHeld = 0;
    bool hasSold = false;
    OneBased<bool, kWeaponCount> weapons;
    qint16 health = 0;

    static Holdings of(const GameState& s)
    {
        return {s.Cash, s.Debit, s.FoodQty, s.FoodCost, s.FreeSpace, s.ItemsHeld, s.HasSold, s.WeaponOwned, s.Health};
    }
    void applyTo(GameState& s) const
    {
        s.Cash = cash;
        s.Debit = debit;
        s.FoodQty = quantities;
        s.FoodCost = costs;
        s.FreeSpace = freeSpace;
        s.ItemsHeld = itemsHeld;
        s.HasSold = hasSold;
        s.WeaponOwned = weapons;
        s.Health = health;
    }
};

} // namespace

// How the game stood before an action that may be taken back.
struct Game::Taken {
    Undoable what = Undoable::Nothing;
    Holdings holdings;
    // A game left for a new one: every figure of it, its whole journal.
    std::unique_ptr<GameState> whole;
    std::vector<Journal::Entry> journal;
    // An action takes back the journal's rows it added.
    std::size_t journalRows = 0;
    qint16 day = 0;
    Scene scene;
    qint32 shownDebit = 0;
    qint16 dayStarted = 0;
    std::optional<quint64> gameKey;
    std::optional<ChallengeRecord> challenge;
    int thefts = 0;
    qint16 theftDay = 0;
};

Game::Taken Game::standing(Undoable what) const
{
    Taken t;
    t.what = what;
    t.holdings = Holdings::of(m_state);
    if (what == Undoable::NewGame) {
        t.whole = std::make_unique<GameState>();
        copyFigures(m_state, *t.whole);
        t.journal = m_journal->entries();
        t.challenge = m_challenge;
    }
    t.journalRows = m_journal->entries().size();
    t.day = m_day;
    t.scene = scene();
    t.shownDebit = m_shownDebit;
    t.dayStarted = m_dayStarted;
    t.gameKey = m_gameKey;
    t.thefts = m_thefts;
    t.theftDay = m_theftDay;
    return t;
}

void Game::rememberForUndo(Decision::Kind kind)
{
    using Kind = Decision::Kind;
    static constexpr std::pair<Kind, Undoable> kTakenBack[] = {
        {Kind::Buy, Undoable::Purchase}, {Kind::Sell, Undoable::Sale},     {Kind::Borrow, Undoable::Loan},
        {Kind::Pay, Undoable::Payment},  {Kind::Weapon, Undoable::Weapon}, {Kind::Doctor, Undoable::Treatment},
    };
    // A trip or a theft draws: nothing before it can be taken back.
    if (kind == Kind::Trip || kind == Kind::Steal) {
        forgetUndo();
        return;
    }
    // Money handled while the bank holds the player belongs to the trip.
    if (!atRest())
        return;
    for (const auto& [decision, what] : kTakenBack) {
        if (decision != kind)
            continue;
        if (m_taken.size() == kMostTaken)
            m_taken.pop_front();
        m_taken.push_back(standing(what));
        Q_EMIT undoableChanged();
        return;
    }
}

Game::Undoable Game::undoable() const
{
    if (m_taken.empty() || !atRest() || m_over)
        return Undoable::Nothing;
    return m_taken.back().what;
}

bool Game::undo()
{
    const Undoable what = undoable();
    if (what == Undoable::Nothing)
        return false;
    Taken t = std::move(m_taken.back());
    m_taken.pop_back();
    // A record of the game takes the action back too; a game brought back
    // starts a record of its own.
    if (what != Undoable::NewGame)
        tellDecision({Decision::Kind::Undo});
    if (t.whole)
        copyFigures(*t.whole, m_state);
    else
        t.holdings.applyTo(m_state);
    m_day = t.day;
    m_place = t.scene.place;
    m_storeHere = t.scene.storeHere;
    m_finishing = t.scene.finishing;
    m_over = t.scene.over;
    m_newGameOffered = t.scene.newGameOffered;
    m_shownDebit = t.shownDebit;
    m_dayStarted = t.dayStarted;
    if (what == Undoable::NewGame) {
        m_journal->restore(std::move(t.journal));
        m_challenge = std::move(t.challenge);
    } else
        m_journal->truncate(t.journalRows);
    m_gameKey = t.gameKey;
    m_thefts = t.thefts;
    m_theftDay = t.theftDay;
    showAll();
    if (what == Undoable::NewGame)
        Q_EMIT restored();
    Q_EMIT undoableChanged();
    return true;
}

void Game::newGameKeepingAside()
{
    if (!atRest())
        return;
    std::optional<Taken> left;
    if (!m_over)
        left = standing(Undoable::NewGame);
    Init();
    if (left) {
        m_taken.push_back(std::move(*left));
        Q_EMIT undoableChanged();
    }
}

void Game::beginChallenge(const ChallengeCode& code)
{
    if (!atRest())
        return;
    std::optional<Taken> left;
    if (!m_over)
        left = standing(Undoable::NewGame);
    m_challenge = ChallengeRecord{};
    m_challenge->code = code;
    m_challenge->name = m_state.PlayerName;
    layOutNewGame(code.key());
    if (left) {
        m_taken.push_back(std::move(*left));
        Q_EMIT undoableChanged();
    }
}

void Game::forgetUndo()
{
    if (m_taken.empty())
        return;
    m_taken.clear();
    Q_EMIT undoableChanged();
}

// ---- looking back on a game -------------------------------------------------------

GameSummary Game::summary() const
{
    return SummariseGame(*m_journal, m_state, m_day);
}

void Game::keepEndedGame()
{
    m_endedGame = summary();
    m_nextGameLaidOut = false;
    Q_EMIT endedGameChanged();
}

// ---- challenges ------------------------------------------------------------------

namespace {

// Every figure in a fixed order and width, each folded in whole, so that
// every machine comes to the same check.
class Check {
public:
    template <typename Int> void add(Int value) { fold(quint64(qint64(value))); }
    void add(double value)
    {
        quint64 bits = 0;
        static_assert(sizeof bits == sizeof value, "a double has 64 bits");
        std::memcpy(&bits, &value, sizeof bits);
        fold(bits);
    }
    quint32 value() const { return quint32(m_hash ^ (m_hash >> 32)); }

private:
    void fold(quint64 bits)
    {
        m_hash = (m_hash ^ bits) * 0x9E3779B97F4A7C15ull;
        m_hash ^= m_hash >> 29;
    }
    quint64 m_hash = 0xCBF29CE484222325ull;
};

} // namespace

StepResult Game::standingNow() const
{
    Check c;
    c.add(m_day);
    c.add(int(m_place));
    c.add(int(m_storeHere));
    c.add(m_state.Cash);
    c.add(m_state.Debit);
    c.add(m_state.Health);
    c.add(m_state.ItemsHeld);
    c.add(m_state.Capacity);
    c.add(m_state.FreeSpace);
    c.add(m_state.StealCount);
    c.add(int(m_state.HasStolen) | int(m_state.HasSold) << 1 | int(m_state.HasFought) << 2 | int(m_over) << 3);
    for (int food = 1; food <= kFoodCount; ++food) {
        c.add(m_state.FoodQty[food]);
        c.add(m_state.FoodCost[food]);
        c.add(m_state.FoodPrices[food]);
    }
    for (const bool owned : m_state.WeaponOwned)
        c.add(int(owned));
    if (const Chase* chase = this->chase())
        c.add(chase->copCount());
    return {m_day, m_state.Cash, m_state.Debit, c.value()};
}

void Game::settleLastStep()
{
    if (m_challenge && !m_challenge->end && !m_challenge->steps.empty() && !m_challenge->steps.back().after)
        m_challenge->steps.back().after = standingNow();
}

void Game::recordDecision(const Decision& decision)
{
    if (m_challenge && !m_challenge->end && !m_challenge->full())
        m_challenge->steps.push_back({decision, std::nullopt});
}

void Game::endChallenge()
{
    if (!m_challenge || m_challenge->end)
        return;
    settleLastStep();
    const bool finished = m_over && m_day == kLastDay;
    m_challenge->end = ChallengeRecord::End{finished ? FloorToInt32(m_state.FinalScore) : 0, m_day};
    Q_EMIT challengeEnded();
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
    m_shownDebit = m_state.Debit;
    m_dayStarted = m_day;
    // What a new game sets up beside the figures: the sounds, the high-score
    // list, the names in the player's language.
    LoadSoundOptions();
    setUpScoreList();
    LoadFoods(m_state);
    LoadWeapons(m_state);
    showAll();
}

void Game::showAll()
{
    Q_EMIT soundOptionsChanged();
    Q_EMIT buttonsChanged();
    Q_EMIT dayChanged();
    Q_EMIT placeChanged();
    Q_EMIT debitChanged();
    Q_EMIT cashChanged();
    Q_EMIT itemsChanged();
    Q_EMIT healthChanged();
    Q_EMIT truckChanged();
    Q_EMIT marketChanged();
    Q_EMIT pricesChanged();
    Q_EMIT weaponsChanged();
}
