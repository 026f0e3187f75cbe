// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QObject>
#include <optional>

#include "core/Catalogue.h"
#include "core/GameFront.h"
#include "core/GameState.h"
#include "core/Happening.h"
#include "platform/Services.h"

// The game: the rules over GameState, one action at a time, each in the order
// the game plays it. What the player sees changes through the signals, at the
// moments the rules show it; the windows follow them and never keep a figure
// of their own. Messages, sounds and random numbers go through Services; the
// few steps that need a window (the chases, the bank's demand, the high-score
// list) go through the GameFront.
class Game : public QObject {
    Q_OBJECT
public:
    // The day lives in the main window's public Day, where callers outside
    // the game read and write it; the game works on it there.
    Game(GameState& state, Services& services, qint16& day, QObject* parent = nullptr);

    void setFront(GameFront front) { m_front = std::move(front); }

    GameState& state() { return m_state; }
    const GameState& state() const { return m_state; }
    Services& services() { return m_services; }
    qint16 day() const { return m_day; }

    // ---- what the main window shows besides the state ----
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
    // A trip: the bank speaks first, then the day's event, then the prices.
    void travelTo(Store store);
    bool CheckGameEnd();
    void ChangeCaptions();
    void NewPrices();
    // The player's health ran out: a new game, or the end of the program.
    void Dead();
    // After a death, a bankruptcy or an arrest: Yes plays again, No ends.
    void playAgainOrQuit(MessageAnswer answer);

    // The debt as shown. The bank's rules run whenever it shows a new figure.
    void ShowDebit();
    // The day as shown. A new day runs the day's events.
    void showDay();
    void showCash() { Q_EMIT cashChanged(); }
    void showItems() { Q_EMIT itemsChanged(); }
    void showHealth() { Q_EMIT healthChanged(); }
    void showTruck() { Q_EMIT truckChanged(); }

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
    StealOutcome steal(int food, std::optional<double> quantity);
    // Asks the arrested player whether to play again.
    MessageAnswer arrest();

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

    // ---- a game kept between runs ----
    // A move whose outcome the dice decide: a trip, a theft, or inside a trip
    // the player's move in a chase.
    struct Move {
        enum class Kind { Trip, Theft, Run, Stay, Fight };
        Kind kind = Kind::Trip;
        // The supermarket of a trip (its Store number), the food of a theft,
        // the weapon of a fight.
        int target = 0;
        // A theft's quantity, as typed (nothing when it was not a number).
        std::optional<double> quantity;
    };
    // What the main window shows beside the state and the day.
    struct Scene {
        Store place = Store::Coles;
        Store storeHere = Store::Coles;
        bool finishing = false;
        bool over = false;
        bool newGameOffered = false;
    };
    Scene scene() const;
    // Takes up a game kept from an earlier run, whose state and day are
    // already in place: every display shows it afresh, and no rule runs (the
    // bank and the day's events had their say when the figures were new).
    void resume(const Scene& scene);

    // Tells whoever keeps a record what the rules just did (the chases report
    // their moves and shots through it too).
    void report(const Happening& what) { Q_EMIT happened(what); }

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

    // What the rules did, with its figures, at the moment they did it.
    void happened(const Happening& what);

private:
    StealOutcome attemptTheft(int food, std::optional<double> quantity);
    void dailyEvents();
    void bankRules();
    void setPlace(Store store);
    QString soundFolder() const;

    GameState& m_state;
    Services& m_services;
    qint16& m_day;
    GameFront m_front;

    Store m_place = Store::Coles;
    Store m_storeHere = Store::Coles;
    bool m_finishing = false;
    bool m_over = false;
    bool m_newGameOffered = false;
    bool m_truckSound = true;
    bool m_otherSounds = true;
    // What the day and debt displays last showed: a rule runs only when its
    // figure changes (none yet for the day; the debt display starts at 0).
    qint16 m_shownDay = -1;
    qint32 m_shownDebit = 0;
    // Set while the bank holds the player in its forced-payment loop.
    bool m_forcedPayment = false;
};
