// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QCoreApplication>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/Catalogue.h"
#include "core/Game.h"
#include "core/Happening.h"

// What the player typed, read against what the game waits for.
struct TermCommand {
    enum class Kind {
        Nothing,
        Unknown,
        Help,
        Market,
        Truck,
        Prices,
        Journal,
        Scores,
        Status,
        Buy,
        Sell,
        Steal,
        Drive,
        Borrow,
        Pay,
        Store,
        Doctor,
        Undo,
        New,
        Quit,
        Yes,
        No,
        Run,
        Stay,
        Fight,
        Leave,
    };
    Kind kind = Kind::Nothing;
    // The food, the weapon or the supermarket's number (0: none given).
    int target = 0;
    // A quantity or an amount as typed (nothing when none was given, NaN
    // for text that is not a number: the game refuses it as it would).
    std::optional<double> amount;
    // What was typed after the command's word that names nothing.
    QString notUnderstood;
};

// The commands of the terminal, shared by every mode of it: reads a typed
// line into a command, and turns the command into the game's calls (the
// same calls the desktop's windows make). What it has to say goes to `say`,
// one line at a time; the game says the rest through its signals and the
// platform's messages.
class TermCommands {
    Q_DECLARE_TR_FUNCTIONS(TermCommands)
public:
    using Say = std::function<void(const QString&)>;
    TermCommands(Game& game, Say say);

    TermCommand read(const QString& line) const;
    enum class Result { Done, Quit };
    Result carryOut(const TermCommand& command);
    Result handle(const QString& line) { return carryOut(read(line)); }

    // What the game waits for, with the choices to type; empty at rest.
    QString waitingLine() const;
    // "Day 4 of 35. Maxi. Cash 12,450."
    QString statusLine() const;
    QStringList statusLines() const;
    QStringList marketLines() const;
    QStringList truckLines() const;
    QStringList pricesLines() const;
    QStringList journalLines() const;
    QStringList scoresLines() const;
    QStringList storeLines() const;
    QStringList helpLines() const;
    // One short line of what can be typed now.
    QString possibleLine() const;
    // What to say of what the game just did, once: the journal's words, a
    // trade with the cash left; nothing for what the game has said in a
    // message of its own (the day's news and events, the bank, a fine).
    QString happeningLine(const Happening& what) const;
    // A challenge's game has ended: its record and score are kept beside the
    // saved game, as the desktop keeps them, and the result is said.
    void keepChallenge();

    // A command's word in the player's language ("kaufen"), and the shortest
    // thing that types it where the game waits for `waiting`: its letter, or
    // the shortest start of its word that names it alone ("ste").
    static QString word(TermCommand::Kind kind);
    static QString shortForm(TermCommand::Kind kind, Game::Waiting waiting);
    // "The game is over: type new for a new game, or quit."
    static QString overLine();

    // A food by its number in the market's list or the start of its name.
    static int findFood(const QString& word);
    static std::optional<Store> findStore(const QString& word);
    static int findWeapon(const QString& word);

private:
    void sayAll(const QStringList& lines) const;
    void trade(const TermCommand& command);
    void chase(const TermCommand& command);
    int bestWeapon() const;

    Game& m_game;
    Say m_say;
};
