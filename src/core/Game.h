// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QObject>
#include <QVector>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Catalogue.h"
#include "core/Challenge.h"
#include "core/Chase.h"
#include "core/GameState.h"
#include "core/GameSummary.h"
#include "core/Happening.h"
#include "core/Moves.h"
#include "platform/Services.h"

class Journal;

// The game in progress: the rules over GameState, the day, what the player
// sees beside the figures (the scene), the journal, and every decision the
// rules wait for. What the player sees changes through the signals, at the
// moments the rules show it; a front end follows them and never keeps a
// figure of its own. Messages, sounds and random numbers go through Services.
//
// The game never waits on a front end. When the rules need the player's
// answer (a chase move, the bank's forced payment, a yes or a no), the game
// says what it waits for (waitingFor, asked) and stops; the rest of the move
// under way waits with it. The front end asks the player and hands the answer
// to the game (chaseMove, leaveBank, answer), which goes on from there. A
// front end may answer at once, from inside asked (the desktop shows a modal
// window there), or later, from its own event loop (a terminal, a replay):
// the rules run in the same order either way.
class Game : public QObject {
    Q_OBJECT
public:
    Game(GameState& state, Services& services, QObject* parent = nullptr);
    ~Game() override;

    GameState& state() { return m_state; }
    const GameState& state() const { return m_state; }
    Services& services() { return m_services; }
    Journal& journal() { return *m_journal; }
    const Journal& journal() const { return *m_journal; }

    // The current day, 1 to 35. Callers outside the game (the main window's
    // public Day, tests) may set it; the rules read it here.
    qint16 day() const { return m_day; }
    qint16& dayVariable() { return m_day; }

    // ---- the scene: what the player sees beside the state and the day ----
    // The supermarket the place label names, and the one whose button is
    // disabled. They differ only after a new game started inside a trip: the
    // label then names Coles while the trip's destination stays disabled.
    Store place() const { return m_place; }
    Store storeHere() const { return m_storeHere; }
    // The supermarkets' buttons read FINISH.
    bool finishing() const { return m_finishing; }
    // The game has ended: only History and New Game are left.
    bool isOver() const { return m_over; }
    // New Game is offered (from day 15 on).
    bool newGameOffered() const { return m_newGameOffered; }
    bool truckSoundOn() const { return m_truckSound; }
    bool otherSoundsOn() const { return m_otherSounds; }

    struct Scene {
        Store place = Store::Coles;
        Store storeHere = Store::Coles;
        bool finishing = false;
        bool over = false;
        bool newGameOffered = false;
    };
    Scene scene() const;

    // ---- what the game waits for ----
    enum class Waiting {
        Nothing,
        // A move in the chase under way (chase()).
        Chase,
        // The bank's forced payment: the player pays at the bank, then leaves it.
        Payment,
        // A yes or a no to question().
        Answer,
    };
    Waiting waitingFor() const;
    // The question waiting for its answer: a truck on offer, or whether to
    // play again.
    QString question() const;
    // The chase under way, or nullptr.
    const Chase* chase() const;

    // ---- the player's answers ----
    using ChaseMove = ::ChaseMove;
    // A move in the chase: running, standing still (the manager only), or
    // firing an owned weapon. A move the chase does not allow is ignored.
    void chaseMove(ChaseMove move, int weapon = 0);
    // The front end has closed the chase without the game's say (only a
    // test's window does that): the chase is over as it stands.
    void leaveChase();
    // The player leaves the bank's forced payment: the bank asks again while
    // any debt is left.
    void leaveBank();
    void answer(bool yes);

    // ---- starting ----
    // The load step's rules: a second copy ends itself; the sounds are
    // looked for beside the program.
    void Load();
    // A new game.
    void Init();
    // Reads both sound options back from the settings.
    void LoadSoundOptions();
    // Stores an option ("Truck" or "Sounds"), then reads both back.
    void setSoundOption(const QString& key, bool on);

    // ---- travel and the day clock ----
    // A trip: the day moves on, the bank has its say, the day's event, the prices.
    void travelTo(Store store);
    bool CheckGameEnd();
    void ChangeCaptions();
    void NewPrices();
    // The player's health ran out: a new game, or the end of the program.
    void Dead();
    // The bank looks at the debt: a warning, a demand for payment, or the
    // end of the game.
    void bankRules();
    // The day shows and its events run, once for each day: a trip that began
    // a new game on the way (at the bank) finds the new game's day begun.
    void startDay();

    // ---- what the player sees ----
    void showCash() { Q_EMIT cashChanged(); }
    void showDebit();
    void showItems() { Q_EMIT itemsChanged(); }
    void showHealth() { Q_EMIT healthChanged(); }
    void showTruck() { Q_EMIT truckChanged(); }
    // The debt as shown, as the program has always shown it: a debt the
    // display has not shown yet goes to the bank.
    void ShowDebit();

    // ---- the main window's commands: the checks before a window opens ----
    bool mayBuy(int food);
    bool maySteal();
    bool maySell();
    // Plays the doctor's sound when the doctor can help and be paid.
    bool callDoctor();

    // ---- trading: quantities are whole numbers, or nothing for text that is not one ----
    // The most of a food the player can pay for and fit in the truck.
    int mostToBuy(int food) const;
    bool buy(int food, std::optional<double> quantity);
    bool sell(int food, std::optional<double> quantity);
    enum class StealOutcome { Refused, GotAway, Fined, Arrested };
    // An arrest asks at once whether to play again.
    StealOutcome steal(int food, std::optional<double> quantity);

    // ---- the bank: amounts as the player typed them, floored here ----
    bool borrow(double answer);
    bool pay(double answer);
    // What Pay proposes: the smaller of the debt and the cash.
    double proposedPayment() const;

    // ---- the weapon store and the doctor ----
    enum class WeaponPurchase { AlreadyOwned, CannotAfford, Bought };
    WeaponPurchase buyWeapon(int weapon);
    bool ownsEveryWeapon() const;
    // The most points the player can use and pay for.
    int doctorPointsOffered() const;
    bool treat(std::optional<double> points);

    // A sound of the game's own: the folder is empty while other sounds are off.
    QString soundFile(const char* name) const;

    // ---- chases, as the day's events begin them ----
    using Chaser = ::Chaser;
    void startChase(Chaser chaser);

    // ---- taking back ----
    // What Undo would take back now: the latest action since the last trip
    // or theft that drew nothing, or, until the new game's first trip, the
    // game the player left for it. Nothing while the game waits for the
    // player, and nothing once a game has ended.
    enum class Undoable { Nothing, Purchase, Sale, Loan, Payment, Weapon, Treatment, NewGame };
    Undoable undoable() const;
    // Takes it back, as though it had not been done; false when there is
    // nothing to take back.
    bool undo();
    // The player's New Game: the game left is kept aside until the new
    // game's first trip, and Undo brings it back.
    void newGameKeepingAside();
    // Forgets what Undo could take back: a record that starts afresh from
    // how the game stands could not take it back either.
    void forgetUndo();

    // ---- a game kept between runs ----
    using Move = GameMove;
    // Takes up a game kept from an earlier run, whose state and day are
    // already in place: every display shows it afresh, and no rule runs (the
    // bank and the day's events had their say when the figures were new).
    void resume(const Scene& scene);
    // Shows every figure and the scene afresh (a window built over a game
    // already under way).
    void showAll();
    // Nothing is asked and no move is under way: the player may act.
    bool atRest() const;
    // Takes a decision as a front end would hand it over: true when the game
    // took it, false when the game refused it or was not waiting for it.
    bool take(const Decision& decision);

    // ---- the draws of a kept game ----
    // A game that is kept draws each move from its own key and where the
    // game is (the day, the destination or the place, the move's number), so
    // that the same choice at the same point meets the same outcome however
    // often the program was stopped in between. Off (the default), the draws
    // are the platform's own. On, every new game takes a fresh key.
    void useDrawKeys(bool on) { m_keyed = on; }
    bool drawsKeyed() const { return m_keyed; }
    std::optional<quint64> gameKey() const { return m_gameKey; }
    // The key of a game taken up again (nothing: the platform's own draws
    // until the next new game).
    void setGameKey(std::optional<quint64> key) { m_gameKey = key; }

    // ---- challenges ----
    // A new game on a challenge's market: every draw comes from the code's
    // key and where the game is, so everyone who plays the code meets the
    // same prices and the same roll of the day at the same supermarket on
    // the same day. The game keeps its record as it goes. Like New Game, the
    // game left is kept aside until the challenge's first trip.
    void beginChallenge(const ChallengeCode& code);
    // The challenge in play, or the one that just ended (until the next
    // game begins); nothing in a normal game.
    const std::optional<ChallengeRecord>& challenge() const { return m_challenge; }
    // A kept game taken up again: its challenge, as far as it had gone.
    void resumeChallenge(std::optional<ChallengeRecord> record) { m_challenge = std::move(record); }
    // How the game stands, as a record's step keeps it.
    StepResult standingNow() const;

    // ---- looking back on a game ----
    // How the game in progress has gone so far.
    GameSummary summary() const;
    // How the last game went, from the moment it ended until the next game's
    // first move (a game ended by death, bankruptcy or arrest is followed by
    // the next one at once, whose first day leaves time to look back).
    const std::optional<GameSummary>& endedGame() const { return m_endedGame; }

    // Tells whoever keeps a record what the rules just did (the chases report
    // their moves and shots through it too).
    // The journal keeps it first, then whoever listens hears it.
    void report(const Happening& what);

Q_SIGNALS:
    void cashChanged();
    void debitChanged();
    // Items held or the truck's capacity.
    void itemsChanged();
    // The truck's rows, rebuilt.
    void truckChanged();
    // One food's row after a sale, updated in place.
    void truckRowChanged(int food);
    void healthChanged();
    void dayChanged();
    void placeChanged();
    // The supermarkets' and the commands' buttons.
    void buttonsChanged();
    // A new game lists the foods afresh, before their first prices.
    void marketChanged();
    void pricesChanged();
    void soundOptionsChanged();
    // A loan or a payment moved the cash and the debt together.
    void accountChanged();
    void weaponsChanged();

    // The game has begun to wait for something of the player's (waitingFor()).
    void asked();
    // The player answered a question (told before the game goes on).
    void answered(bool yes);
    // A decision of the player's the game has taken, told before anything
    // of it is drawn or changed: all a record needs to play the game again.
    void decided(const Decision& decision);

    // ---- the chase under way ----
    // A shot or a turn of the chase, told with its sound: a window shows the
    // words while the sound plays to its end, then clears them (`clears`) or
    // leaves them up.
    void chaseAnnounced(const QString& text, const QString& soundFile, bool clears);
    // Cops are left after a hit.
    void copsChanged(qint16 cops);
    // The chase is over: its window closes.
    void chaseEnded();

    // The game ended and its score entered the high-score list: the list is
    // shown.
    void highScoreEntered();
    // Death has been dealt with: a new game began (or the program ended).
    void died();
    // A move is told before its first draw, so that a kept game can take it
    // again with the same draws; a trip or a theft also tells its end.
    void moveTaken(const Game::Move& move);
    void moveDone();
    // The game in progress is over: its score taken, or the player dead,
    // bankrupt or arrested. Told before the player is asked what comes next.
    void gameEnded();
    // A new game has been laid out.
    void newGame();
    // The game left for a new one is back in play, as it stood.
    void restored();
    // What Undo would take back has changed (undoable()).
    void undoableChanged();
    // The last game's summary came or went (endedGame()).
    void endedGameChanged();
    // A challenge's game has ended (told after gameEnded): its record is
    // whole, with its score (challenge()).
    void challengeEnded();

    // What the rules did, with its figures, at the moment they did it.
    void happened(const Happening& what);

private:
    struct Wait;
    struct Taken;
    using Step = std::function<void()>;

    // ---- waiting for the player ----
    // Runs the steps in order, before whatever the move under way has left
    // to do; each step waits for the answers the one before asked for.
    void play(std::initializer_list<Step> steps);
    // Runs what is left to do while the game waits for nothing.
    void proceed();
    bool waitingFor(Waiting what) const;
    // Loans and payments: at rest, or while the bank holds the player.
    bool mayHandleMoney() const;
    // Asks a yes or a no; `then` goes on with the answer.
    void ask(const QString& question, std::function<void(bool yes)> then);
    // The chase's own way out (an escape, a kill, being let off, death).
    void endChase();
    bool takeChaseMove(ChaseMove move, int weapon);
    // The draws of what comes next are keyed by where the game is (a kept
    // game only); `unseedDraws` hands them back to the platform.
    void seedDraws(std::initializer_list<quint64> where);
    void unseedDraws();
    void tellDecision(Decision decision);
    // Keeps how the game stands before an action Undo may take back, or
    // forgets it all when a move draws.
    void rememberForUndo(Decision::Kind kind);
    Taken standing(Undoable what) const;

    // ---- the rules ----
    void chargeTheTrip(Store store);
    void dailyEvents();
    void offerTruck(const TruckOnOffer& offer);
    void goBankruptIfShort();
    void playAgainOrQuit(bool yes);
    StealOutcome attemptTheft(int food, std::optional<double> quantity);
    void setPlace(Store store);
    void setUpScoreList();
    QString soundFolder() const;
    void keepEndedGame();
    // Lays out a new game whose draws come from `key` (nothing: the
    // platform's own).
    void layOutNewGame(std::optional<quint64> key);
    // A challenge's record: the decision taken, how the game stood after the
    // one before it, and the end.
    void recordDecision(const Decision& decision);
    void settleLastStep();
    void endChallenge();

    GameState& m_state;
    Services& m_services;
    Journal* m_journal = nullptr;
    qint16 m_day = 0;

    Store m_place = Store::Coles;
    Store m_storeHere = Store::Coles;
    bool m_finishing = false;
    bool m_over = false;
    bool m_newGameOffered = false;
    bool m_truckSound = true;
    bool m_otherSounds = true;
    // What the debt display last showed (it starts at 0), and the day whose
    // events have run (none yet).
    qint32 m_shownDebit = 0;
    qint16 m_dayStarted = -1;

    // What the game waits for, the latest last, and what is left to do of
    // the move under way.
    std::vector<Wait> m_waits;
    std::deque<Step> m_agenda;
    bool m_proceeding = false;
    std::unique_ptr<Chase> m_chase;
    // A chase that ended stays until its last move has returned.
    std::unique_ptr<Chase> m_endedChase;

    quint64 m_decisionsTaken = 0;
    bool m_keyed = false;
    std::optional<quint64> m_gameKey;
    // The trip under way (its day and destination), whose draws its chase
    // keys too, and the chase's moves so far.
    std::pair<quint64, quint64> m_tripDraws{0, 0};
    quint64 m_chaseMoves = 0;
    // The last game's summary, and whether a new game has begun since.
    std::optional<GameSummary> m_endedGame;
    bool m_nextGameLaidOut = false;
    // Thefts tried on the day of m_theftDay.
    int m_thefts = 0;
    qint16 m_theftDay = 0;

    // The challenge in play, or the one just ended.
    std::optional<ChallengeRecord> m_challenge;

    // How the game stood before each action Undo may take back, the latest
    // last.
    std::deque<Taken> m_taken;
};
