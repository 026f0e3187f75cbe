// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The terminal's front end over the rules: what a typed line becomes, what
// each question says, a whole challenge played through lines, and a kept
// game taken up again in the terminal.
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>

#include "ScriptedServices.h"
#include "core/Game.h"
#include "core/Journal.h"
#include "platform/HeadlessServices.h"
#include "platform/Language.h"
#include "save/RecordCheck.h"
#include "scores/HighScoreList.h"
#include "term/LineIo.h"
#include "term/PlainSession.h"
#include "term/TermCommands.h"
#include "term/TermServices.h"
#include "term/TermStart.h"

namespace {

// Lines typed from a script (or by a player function that reads what the
// game said), and every line said, in order.
class ScriptLines : public LineIo {
public:
    // Taken from the front, one entry for each read. A test may assign a new script at a later
    // point, and reading goes on from its first line.
    std::deque<QString> typed;
    // Asked for the next line once the script is used up; nothing ends the input.
    std::function<std::optional<QString>()> player;
    // Kept in the order written, so a test can look at the first or last line, count repeats, or
    // read on from an index it remembers.
    QStringList said;

    // The two kinds of "nothing" differ here: an empty QString is an empty line the player
    // entered, while nullopt means the input has ended. Tests rely on both, so one must not be
    // turned into the other.
    std::optional<QString> readLine() override
    {
        if (!typed.empty()) {
            QString line = typed.front();
            typed.pop_front();
            return line;
        }
        // The player function may return nullopt itself, which ends the input just as an unset
        // function does.
        return player ? player() : std::nullopt;
    }
    void writeLine(const QString& line) override { said << line; }
    // Joined for searches that don't care which line holds the text, and for failure messages that
    // show the whole conversation.
    QString all() const { return said.join(QLatin1Char('\n')); }
};

// A scripted platform that asks through the lines, as the terminal does.
class LinePlatform : public ScriptedServices {
public:
    // Keeps a reference, so the lines must be declared before the platform and outlive it.
    explicit LinePlatform(LineIo& lines)
        : m_lines(lines)
    {}
    // The icon and the last text have no place in a typed conversation and are dropped; the
    // buttons decide which answers are offered.
    MessageAnswer ShowMessage(const QString& text, MessageIcon, MessageButtons buttons, const QString&) override
    {
        return LineQuestions::showMessage(m_lines, text, buttons);
    }
    QString AskText(const QString& prompt, const QString&, const QString& defaultText) override
    {
        return LineQuestions::askText(m_lines, prompt, defaultText);
    }

private:
    LineIo& m_lines;
};

// The real draws (a challenge's come from its code), asking through lines.
class LineHeadless : public HeadlessServices {
public:
    // The path lets a test point the saved game into its own temporary folder, where it can also
    // look for the records afterwards.
    LineHeadless(LineIo& lines, const QString& savedGameFile)
        : m_lines(lines)
        , m_savedGameFile(savedGameFile)
    {}
    QString SavedGameFile() override { return m_savedGameFile; }
    MessageAnswer ShowMessage(const QString& text, MessageIcon, MessageButtons buttons, const QString&) override
    {
        return LineQuestions::showMessage(m_lines, text, buttons);
    }

private:
    LineIo& m_lines;
    QString m_savedGameFile;
};

// A new game on a scripted platform, with the terminal's commands over it.
struct TermGame {
    // The order of these members matters: they are built from top to bottom, and each later one
    // refers to earlier ones (the platform to the lines, the game to the state and platform, the
    // commands to the game and lines). They are destroyed in reverse, so the folder goes last.
    QTemporaryDir dir;
    ScriptLines lines;
    LinePlatform fx{lines};
    GameState state;
    Game game{state, fx};
    // The lambda holds `this`, so the commands write to this object's own lines and the object has
    // to stay where it was built.
    TermCommands commands{game, [this](const QString& line) { lines.writeLine(line); }};

    TermGame()
    {
        // Set before Init, so that Init already runs with the temporary folder as the program's
        // folder.
        fx.programFolder = dir.path();
        game.Init();
        // Drops what Init may have said, so that tests looking at the first or last line see the
        // commands' own output.
        lines.said.clear();
    }
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table for the test of
// the same name, which then runs once per row with a fresh set of local objects.
class tst_term : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTypedWords_data();
    void readsTypedWords();
    void readsTheLanguagesWords_data();
    void readsTheLanguagesWords();
    void showsTheEnglishCommandsAsBefore();
    void typesEachCommandAsItIsShown_data();
    void typesEachCommandAsItIsShown();
    void carriesOutCommands_data();
    void carriesOutCommands();
    void questionsSayTheirChoices_data();
    void questionsSayTheirChoices();
    void wrapsLongLines_data();
    void wrapsLongLines();
    void scoresSayTheFreePlacesOnce_data();
    void scoresSayTheFreePlacesOnce();
    void chaseSaysItsChoices_data();
    void chaseSaysItsChoices();
    void chaseTakesTheTypedMove();
    void bankHoldsThePlayerUntilPaid();
    void wholeChallengeThroughLines_data();
    void wholeChallengeThroughLines();
    void keptGameContinues();
    void secondCopyEnds();
    void nameFollowsTheNameWindowsRules();
};

void tst_term::readsTypedWords_data()
{
    QTest::addColumn<bool>("inChase");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("target");
    QTest::addColumn<double>("amount"); // NaN: none given
    QTest::addColumn<QString>("notUnderstood");
    using K = TermCommand::Kind;
    // NaN is unequal even to itself, so the test has to ask std::isnan whether a row expects an
    // amount; comparing with this value would fail.
    const double none = std::nan("");
    QTest::newRow("food by number") << false << "buy 3 12" << int(K::Buy) << 3 << 12.0 << "";
    QTest::newRow("letter and name") << false << "b apricots 12" << int(K::Buy) << 1 << 12.0 << "";
    QTest::newRow("name of two words") << false << "b frozen pizza 2" << int(K::Buy) << 9 << 2.0 << "";
    // More than one food could match a start like this; the first in list order wins, unlike an
    // ambiguous start of a command, which is refused (see the "st" row).
    QTest::newRow("start of a name, first in the list") << false << "buy ch" << int(K::Buy) << 13 << none << "";
    QTest::newRow("capitals") << false << "BUY 1 2" << int(K::Buy) << 1 << 2.0 << "";
    QTest::newRow("sell without food") << false << "sell" << int(K::Sell) << 0 << none << "";
    QTest::newRow("s sells at rest") << false << "s 1" << int(K::Sell) << 1 << none << "";
    // The parts are read separately: the quantity 2 survives although the name in front of it
    // matches no food, and target 0 marks the missing food.
    QTest::newRow("no such food") << false << "b caviar 2" << int(K::Buy) << 0 << 2.0 << "caviar";
    // As 2.5 is no whole number it isn't split off as a quantity, so the whole rest "1 2.5" is
    // looked up as a food and reported back in one piece.
    QTest::newRow("half a unit is no quantity") << false << "b 1 2.5" << int(K::Buy) << 0 << none << "1 2.5";
    QTest::newRow("steal by its start") << false << "ste 2 5" << int(K::Steal) << 2 << 5.0 << "";
    // The start "m" picks Maxi, the second supermarket, so the target is 2. A number works as
    // well, within the range of the list.
    QTest::newRow("drive by letter") << false << "d m" << int(K::Drive) << 2 << none << "";
    QTest::newRow("drive with the dash") << false << "drive bi-lo" << int(K::Drive) << 6 << none << "";
    QTest::newRow("drive without the dash") << false << "drive bilo" << int(K::Drive) << 6 << none << "";
    QTest::newRow("no seventh supermarket") << false << "d 7" << int(K::Drive) << 0 << none << "7";
    // Borrowing has no food or place, so the number goes to the amount and the target stays 0.
    QTest::newRow("borrow") << false << "borrow 1000" << int(K::Borrow) << 0 << 1000.0 << "";
    QTest::newRow("borrow by its start") << false << "bo 1000" << int(K::Borrow) << 0 << 1000.0 << "";
    QTest::newRow("pay what is proposed") << false << "pay" << int(K::Pay) << 0 << none << "";
    QTest::newRow("pay no number") << false << "pay lots" << int(K::Pay) << 0 << none << "lots";
    // The kind is still Doctor although the argument is refused: the command was recognised, and
    // the text left over tells the player what was wrong with it.
    QTest::newRow("doctor whole points only") << false << "doctor 2.5" << int(K::Doctor) << 0 << none << "2.5";
    QTest::newRow("weapon by number") << false << "store 2" << int(K::Store) << 2 << none << "";
    // "steal", "store" and "status" all begin this way, so the start names none of them. "ste" and
    // "sto" are long enough to decide.
    QTest::newRow("a start of several") << false << "st" << int(K::Unknown) << 0 << none << "st";
    QTest::newRow("scores by its start") << false << "sc" << int(K::Scores) << 0 << none << "";
    QTest::newRow("quit") << false << "q" << int(K::Quit) << 0 << none << "";
    QTest::newRow("nothing typed") << false << "   " << int(K::Nothing) << 0 << none << "";
    // Running belongs to a chase, so the same letter is unknown at rest and becomes Run in the
    // next row.
    QTest::newRow("r at rest") << false << "r" << int(K::Unknown) << 0 << none << "r";
    QTest::newRow("r in a chase") << true << "r" << int(K::Run) << 0 << none << "";
    QTest::newRow("s in a chase stands") << true << "s" << int(K::Stay) << 0 << none << "";
    QTest::newRow("fight with a named weapon") << true << "f magnum" << int(K::Fight) << 2 << none << "";
    // Lists can be asked for during a chase, since they don't make a move.
    QTest::newRow("lists in a chase") << true << "market" << int(K::Market) << 0 << none << "";
}

void tst_term::readsTypedWords()
{
    QFETCH(bool, inChase);
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(int, target);
    QFETCH(double, amount);
    QFETCH(QString, notUnderstood);
    TermGame t;
    if (inChase)
        t.game.startChase(Chaser::Manager);
    // Checks the setup before the reading: a row with inChase false must find the game not in a
    // chase, or its letters would be read by other rules.
    QCOMPARE(t.game.waitingFor() == Game::Waiting::Chase, inChase);
    const TermCommand command = t.commands.read(typed);
    QCOMPARE(int(command.kind), kind);
    QCOMPARE(command.target, target);
    // Compares whether there is an amount at all before its value is touched; a failed QCOMPARE
    // leaves the test here, so the optional isn't read when empty against expectation.
    QCOMPARE(command.amount.has_value(), !std::isnan(amount));
    if (command.amount)
        QCOMPARE(*command.amount, amount);
    QCOMPARE(command.notUnderstood, notUnderstood);
}

namespace {

// The player's language for the length of a test.
struct InLanguage {
    // English needs no installation, so the comparison comes first and InstallLanguage isn't
    // called for "en". For the others its result is kept, because a constructor can't report a
    // failed test itself.
    explicit InLanguage(const QString& language)
        : installed(language == "en" || InstallLanguage(*QCoreApplication::instance(), language))
    {}
    // Runs when a check fails and returns early too, so one row's language doesn't leak into the
    // next. It is also called for English, where nothing was installed.
    ~InLanguage() { RemoveLanguage(*QCoreApplication::instance()); }
    // To be checked by the test right after construction; otherwise a language that failed to
    // install would show up as puzzling mismatches of words.
    const bool installed;
};

using K = TermCommand::Kind;

// Every command with a word, and where the game waits for it.
const QList<QPair<K, Game::Waiting>> kCommands = {
    {K::Help, Game::Waiting::Nothing},   {K::Market, Game::Waiting::Nothing},  {K::Truck, Game::Waiting::Nothing},
    {K::Prices, Game::Waiting::Nothing}, {K::Journal, Game::Waiting::Nothing}, {K::Scores, Game::Waiting::Nothing},
    {K::Status, Game::Waiting::Nothing}, {K::Buy, Game::Waiting::Nothing},     {K::Sell, Game::Waiting::Nothing},
    {K::Steal, Game::Waiting::Nothing},  {K::Drive, Game::Waiting::Nothing},   {K::Borrow, Game::Waiting::Nothing},
    {K::Pay, Game::Waiting::Nothing},    {K::Store, Game::Waiting::Nothing},   {K::Doctor, Game::Waiting::Nothing},
    {K::Undo, Game::Waiting::Nothing},   {K::New, Game::Waiting::Nothing},     {K::Quit, Game::Waiting::Nothing},
    {K::Run, Game::Waiting::Chase},      {K::Stay, Game::Waiting::Chase},      {K::Fight, Game::Waiting::Chase},
    {K::Pay, Game::Waiting::Payment},    {K::Leave, Game::Waiting::Payment},
};

// A new game waiting for `waiting`.
void waitFor(TermGame& t, Game::Waiting waiting)
{
    // Brings the game to the wanted state through its own methods, so the commands meet a state
    // that the rules can really produce. Answer is reached by the player's death, which leaves the
    // game with a question.
    switch (waiting) {
    case Game::Waiting::Nothing:
        break;
    case Game::Waiting::Chase:
        t.game.startChase(Chaser::Manager);
        break;
    case Game::Waiting::Payment:
        // More cash than debt, so that the payment the bank demands is one the player can make.
        t.state.Cash = 5000000;
        t.state.Debit = 4100000;
        t.game.ShowDebit();
        break;
    case Game::Waiting::Answer:
        t.game.Dead();
        break;
    }
    // A failed QCOMPARE normally returns from this helper only. The test that called it is marked
    // as failed but carries on, so later failures in the same row may just follow from this one.
    QCOMPARE(t.game.waitingFor(), waiting);
}

} // namespace

void tst_term::readsTheLanguagesWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("waiting");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("target");
    const int rest = int(Game::Waiting::Nothing);
    const int question = int(Game::Waiting::Answer);
    const int chase = int(Game::Waiting::Chase);
    const int bank = int(Game::Waiting::Payment);
    // A question's letters are its language's: "j" answers a German yes
    // rather than showing the journal.
    QTest::newRow("de: j answers yes") << "de" << question << "j" << int(K::Yes) << 0;
    // Whole words answer as well as letters, and capitals make no difference.
    QTest::newRow("de: ja") << "de" << question << "Ja" << int(K::Yes) << 0;
    QTest::newRow("de: nein") << "de" << question << "nein" << int(K::No) << 0;
    // The English letter goes on working beside the German "j".
    QTest::newRow("de: y still answers") << "de" << question << "y" << int(K::Yes) << 0;
    // The counterpart to the first row: the letter is the same, and only what the game waits for
    // decides between Yes and Journal.
    QTest::newRow("de: j at rest is the journal") << "de" << rest << "j" << int(K::Journal) << 0;
    QTest::newRow("fr: o answers yes") << "fr" << question << "o" << int(K::Yes) << 0;
    QTest::newRow("es: s answers yes") << "es" << question << "s" << int(K::Yes) << 0;
    // "s" is Yes while a Spanish question is open and Sell at rest, so the waiting state has to be
    // looked at before the letter is.
    QTest::newRow("es: s at rest sells") << "es" << rest << "s 1" << int(K::Sell) << 1;
    // The words are the language's, and English goes on working.
    QTest::newRow("de: kaufen") << "de" << rest << "kaufen 3 12" << int(K::Buy) << 3;
    // A start that fits one word is enough in the other languages too; "st" further down fits
    // several and stays Unknown.
    QTest::newRow("de: a start of verkaufen") << "de" << rest << "verk 2" << int(K::Sell) << 2;
    QTest::newRow("de: English buy") << "de" << rest << "buy 3" << int(K::Buy) << 3;
    QTest::newRow("de: the screen's letter") << "de" << rest << "b 3" << int(K::Buy) << 3;
    QTest::newRow("de: capitals") << "de" << rest << "FAHREN maxi" << int(K::Drive) << 2;
    QTest::newRow("de: a start of several") << "de" << rest << "st" << int(K::Unknown) << 0;
    QTest::newRow("de: zurück") << "de" << rest << "zurück" << int(K::Undo) << 0;
    QTest::newRow("de: rennen in a chase") << "de" << chase << "rennen" << int(K::Run) << 0;
    QTest::newRow("de: gehen at the bank") << "de" << bank << "gehen" << int(K::Leave) << 0;
    QTest::newRow("fr: acheter") << "fr" << rest << "acheter 1" << int(K::Buy) << 1;
    QTest::newRow("fr: marché") << "fr" << rest << "marché" << int(K::Market) << 0;
    QTest::newRow("es: comprar") << "es" << rest << "comprar 1" << int(K::Buy) << 1;
    // Typed without their accents, as a keyboard without them types them.
    QTest::newRow("de: kampfen in a chase") << "de" << chase << "kampfen" << int(K::Fight) << 0;
    // The same word as in the "zurück" row above, with a plain u; both have to lead to Undo.
    QTest::newRow("de: zuruck") << "de" << rest << "zuruck" << int(K::Undo) << 0;
    QTest::newRow("es: medico") << "es" << rest << "medico" << int(K::Doctor) << 0;
    QTest::newRow("fr: etat") << "fr" << rest << "etat" << int(K::Status) << 0;
    // Whole English words in another language.
    QTest::newRow("de: English steal") << "de" << rest << "steal 1 2" << int(K::Steal) << 1;
    QTest::newRow("de: English leave") << "de" << bank << "leave" << int(K::Leave) << 0;
    QTest::newRow("fr: English pay") << "fr" << rest << "pay" << int(K::Pay) << 0;
    QTest::newRow("es: correr in a chase") << "es" << chase << "correr" << int(K::Run) << 0;
}

void tst_term::readsTheLanguagesWords()
{
    QFETCH(QString, language);
    QFETCH(int, waiting);
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(int, target);
    // Declared before the game, so the language is in place while the game and its commands are
    // built and is removed after they are gone.
    const InLanguage inLanguage(language);
    QVERIFY2(inLanguage.installed, qPrintable(language));
    TermGame t;
    waitFor(t, Game::Waiting(waiting));
    const TermCommand command = t.commands.read(typed);
    QCOMPARE(int(command.kind), kind);
    QCOMPARE(command.target, target);
}

void tst_term::showsTheEnglishCommandsAsBefore()
{
    // The English lines name the words they always did, now worked out
    // from the words.
    TermGame t;
    // Just the first seven lines are pinned word for word; whatever help follows them may change
    // without failing here. The short forms shown are part of the text, so a new command that
    // makes one of them ambiguous is noticed here.
    QCOMPARE(
        t.commands.helpLines().mid(0, 7),
        QStringList({"buy FOOD [QUANTITY] (b): buy; the most you can without a quantity",
                     "sell FOOD [QUANTITY] (s): sell; all you have without a quantity", "steal FOOD QUANTITY (ste)",
                     "drive SUPERMARKET (d): Coles, Maxi, Safeway, IGA, Franklins, BI-LO",
                     "borrow AMOUNT (bo), pay [AMOUNT] (pa), store [WEAPON] (sto), doctor [POINTS] (do)",
                     "market (m), truck (t), prices (p), journal (j), scores (sc), status (w)",
                     "undo (u), new, help (h), quit (q)"}));
    QCOMPARE(t.commands.possibleLine(),
             "Type buy, sell, steal, drive, borrow, pay, store, doctor, undo, market, truck, "
             "prices, journal, scores, status, help or quit.");
    QCOMPARE(t.commands.storeLines().first(), "The weapon store (store NUMBER buys one):");
    QCOMPARE(TermCommands::overLine(), "The game is over: type new for a new game, or quit.");
    // A known command with a bad argument: the reply quotes the argument alone, "caviar", and not
    // the whole typed line.
    t.commands.handle("buy caviar");
    QCOMPARE(t.lines.said.last(), "\"caviar\" is not understood here. Type help for the commands.");
}

void tst_term::typesEachCommandAsItIsShown_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fr", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void tst_term::typesEachCommandAsItIsShown()
{
    // What the help and the questions show to type is what reads as the
    // command, in every language: each word is one word of its own, and
    // each short form names its command alone where it is shown.
    QFETCH(QString, language);
    const InLanguage inLanguage(language);
    QVERIFY2(inLanguage.installed, qPrintable(language));
    // Collects the words seen so far, to show that no two commands share one.
    QSet<QString> words;
    for (const auto& [kind, waiting] : kCommands) {
        const QString word = TermCommands::word(kind);
        const QString shortForm = TermCommands::shortForm(kind, waiting);
        // A word must survive being typed: lower case, no space inside or around it. With a space,
        // part of it would be taken for an argument.
        QVERIFY2(!word.isEmpty() && word == word.simplified().toLower() && !word.contains(' '), qPrintable(word));
        // Pay stands twice in the table, at rest and at the bank, so its word may repeat; a repeat
        // of another one means two commands can't be told apart.
        QVERIFY2(!words.contains(word) || kind == K::Pay, qPrintable(word));
        words.insert(word);
        // A new game for each entry, because waitFor changes cash, debt and what the game waits
        // for.
        TermGame t;
        waitFor(t, waiting);
        QCOMPARE(int(t.commands.read(word).kind), int(kind));
        // The short form is asked for together with the waiting state, since a letter can mean
        // different things: "s" is Sell at rest and Stay in a chase.
        QCOMPARE(int(t.commands.read(shortForm).kind), int(kind));
        // Equal length is allowed, as some words, such as "new", have nothing shorter.
        QVERIFY2(shortForm.size() <= word.size(), qPrintable(shortForm));
    }
    // The help names each word with its short form.
    TermGame t;
    // The help was built at rest, so the loop below asks it about the commands that belong to rest
    // and leaves out those of a chase or the bank.
    const QString help = t.commands.helpLines().join('\n');
    for (const auto& [kind, waiting] : kCommands) {
        if (waiting == Game::Waiting::Nothing)
            QVERIFY2(help.contains(TermCommands::word(kind)), qPrintable(help));
    }
    QVERIFY2(t.commands.possibleLine().contains(TermCommands::word(K::Steal)), qPrintable(t.commands.possibleLine()));
}

void tst_term::carriesOutCommands_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("apricots");
    // Negative values count prices, positive ones are plain money: -3 is three times the price of
    // food 1, 500 is the sum borrowed.
    QTest::addColumn<double>("cashChange");
    QTest::newRow("buy") << "b apricots 3"
                         << "" << 3 << -3.0;
    QTest::newRow("buy none") << "buy 1 0"
                              << "at least 1" << 0 << 0.0;
    // The cash has to be the limit here. With 1,000 in hand, 150 units are too dear once the price
    // is above about 6.67, and 150 would still fit a truck that holds 200.
    QTest::newRow("buy more than fits the cash") << "buy 1 150"
                                                 << "more than your 1,000" << 0 << 0.0;
    QTest::newRow("sell what is not held") << "sell 1"
                                           << "You have nothing to sell" << 0 << 0.0;
    QTest::newRow("drive where the player is") << "drive coles"
                                               << "You are in Coles already." << 0 << 0.0;
    QTest::newRow("undo nothing") << "undo"
                                  << "There is nothing to undo." << 0 << 0.0;
    QTest::newRow("new game too early") << "new"
                                        << "A new game can begin from day 15." << 0 << 0.0;
    QTest::newRow("borrow") << "borrow 500"
                            << "" << 0 << 500.0;
    QTest::newRow("steal too early") << "steal 1 2"
                                     << "You cannot risk getting caught before day" << 0 << 0.0;
    QTest::newRow("weapon too dear") << "store 1"
                                     << "You cannot afford to pay for this" << 0 << 0.0;
    // A new player is in full health, so the doctor is refused for lack of need and nothing is
    // charged.
    QTest::newRow("healthy") << "doctor"
                             << "You don't need a doctor at the moment" << 0 << 0.0;
    QTest::newRow("unknown word") << "xyzzy"
                                  << "Type buy, sell, steal, drive" << 0 << 0.0;
    QTest::newRow("answer with nothing asked") << "y"
                                               << "Type buy, sell" << 0 << 0.0;
}

void tst_term::carriesOutCommands()
{
    QFETCH(QString, typed);
    QFETCH(QString, said);
    QFETCH(int, apricots);
    QFETCH(double, cashChange);
    TermGame t;
    // Taken before the command runs, like the price on the next lines, so the change is measured
    // against the starting values.
    const double cash = t.state.Cash;
    // A purchase's change in cash is counted in units of the price.
    const double unit = cashChange < 0 ? t.state.FoodPrices[1] : 1.0;
    // Done is also the result of a command that was refused or not understood; the difference
    // shows in the lines said and in the unchanged state below.
    QCOMPARE(t.commands.handle(typed), TermCommands::Result::Done);
    // An empty text in the table means that the row makes no claim about what is said.
    if (!said.isEmpty())
        QVERIFY2(t.lines.all().contains(said), qPrintable(t.lines.all()));
    QCOMPARE(t.state.FoodQty[1], qint16(apricots));
    // For the "buy" row this is -3 times the price read before the purchase; a refused command has
    // to leave exactly 0.
    QCOMPARE(t.state.Cash - cash, cashChange * unit);
}

void tst_term::questionsSayTheirChoices_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("reminders");
    QTest::newRow("yes") << int(MessageButtons::YesNo) << QStringList{"y"} << int(MessageAnswer::Yes) << 0;
    QTest::newRow("no, in words") << int(MessageButtons::YesNo) << QStringList{" No "} << int(MessageAnswer::No) << 0;
    // Neither "maybe" nor an empty line answers a plain yes or no question, so the player is
    // reminded twice before "n" is taken.
    QTest::newRow("neither, then no") << int(MessageButtons::YesNo) << QStringList{"maybe", "", "n"}
                                      << int(MessageAnswer::No) << 2;
    // The end of the input counts as No, with no reminder, so a closed input can't keep the
    // question asking for good.
    QTest::newRow("input ends: no") << int(MessageButtons::YesNo) << QStringList{} << int(MessageAnswer::No) << 0;
    // With these buttons an empty line stands for Escape and is an answer at once, where the plain
    // question would have given a reminder.
    QTest::newRow("empty where Escape is yes")
        << int(MessageButtons::YesNoEscapeIsYes) << QStringList{""} << int(MessageAnswer::Yes) << 0;
    QTest::newRow("input ends where Escape is yes")
        << int(MessageButtons::YesNoEscapeIsYes) << QStringList{} << int(MessageAnswer::Yes) << 0;
    QTest::newRow("no where Escape is yes")
        << int(MessageButtons::YesNoEscapeIsYes) << QStringList{"n"} << int(MessageAnswer::No) << 0;
}

void tst_term::questionsSayTheirChoices()
{
    QFETCH(int, buttons);
    QFETCH(QStringList, typed);
    QFETCH(int, answer);
    QFETCH(int, reminders);
    ScriptLines lines;
    lines.typed.assign(typed.begin(), typed.end());
    const MessageAnswer given = LineQuestions::showMessage(lines, "Continue?", MessageButtons(buttons));
    QCOMPARE(int(given), answer);
    QCOMPARE(lines.said.first(), "Continue? (y, n)");
    // One line for the question and one for each answer that was refused, so a reminder that took
    // two lines would fail here.
    QCOMPARE(lines.said.size(), 1 + reminders);
}

void tst_term::wrapsLongLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("fits") << "Run? (r)" << 10 << QStringList{"Run? (r)"};
    QTest::newRow("fits exactly") << "Run, or f?" << 10 << QStringList{"Run, or f?"};
    // The tenth character is the space after "s", so the row ends before it, at nine characters,
    // and the space itself is dropped.
    QTest::newRow("at the last space that fits") << "b buys, s sells" << 10 << QStringList{"b buys, s", "sells"};
    // The row is exactly full and the space is the eleventh character. It still counts as the
    // break, and the next row doesn't begin with it.
    QTest::newRow("a space just past the row") << "abcdefghij klm" << 10 << QStringList{"abcdefghij", "klm"};
    // The whole run of spaces disappears, both those that would still fit the first row and those
    // that would begin the second.
    QTest::newRow("spaces at the break go") << "abc    def" << 5 << QStringList{"abc", "def"};
    // With no space to break at, the word is cut at the full width of 8. A hyphen is no place to
    // break, and the last piece shares its row with "ok".
    QTest::newRow("a word longer than a row")
        << "Franklins-and-more ok" << 8 << QStringList{"Franklin", "s-and-mo", "re ok"};
    QTest::newRow("an indent is kept") << "  3. Bread" << 20 << QStringList{"  3. Bread"};
    // The two leading spaces are no break, or the first row would be empty. The rest is cut as
    // usual: ". B" breaks at its space, leaving "." alone, and "Bread" is cut after three letters.
    QTest::newRow("an indent is no row of its own") << "  3. Bread" << 3 << QStringList{"  3", ".", "Bre", "ad"};
    // The apple takes two QChars. After "abc" a width of 4 has room for just the first of them, so
    // the row ends early; the next row holds both halves and "de", which makes 4.
    QTest::newRow("a character beyond the first plane is not split")
        << QString("abc") + QString::fromUcs4(U"\U0001F34E") + "def" << 4
        << QStringList{"abc", QString::fromUcs4(U"\U0001F34E") + "de", "f"};
    // Each character is wider than the row in QChars, but it must go somewhere: taking nothing
    // would leave the wrapping without progress, and half of it would be broken text.
    QTest::newRow("one such character to a row of one")
        << QString::fromUcs4(U"\U0001F34E\U0001F34E") << 1
        << QStringList{QString::fromUcs4(U"\U0001F34E"), QString::fromUcs4(U"\U0001F34E")};
    // An empty line gives one empty row and not an empty list, so that it still shows as a line.
    QTest::newRow("empty") << "" << 10 << QStringList{""};
}

void tst_term::wrapsLongLines()
{
    QFETCH(QString, line);
    QFETCH(int, width);
    QFETCH(QStringList, rows);
    QCOMPARE(WrappedLines(line, width), rows);
}

void tst_term::scoresSayTheFreePlacesOnce_data()
{
    // The list has twenty places; scores of 100, 99, ... are added.
    QTest::addColumn<int>("scores");
    QTest::addColumn<QString>("free");
    QTest::newRow("a fresh list") << 0 << "Places 1 to 20 are free.";
    QTest::newRow("one score") << 1 << "Places 2 to 20 are free.";
    QTest::newRow("one place left") << 19 << "Place 20 is free.";
    QTest::newRow("a full list") << 20 << "";
}

void tst_term::scoresSayTheFreePlacesOnce()
{
    QFETCH(int, scores);
    QFETCH(QString, free);
    TermGame t;
    HighScoreList& list = *t.state.ScoreList;
    // The first row of the table shows the result of this call: with no score added, places 1 to
    // 20 are free.
    list.fill();
    QStringList said{"High scores:"};
    // The scores fall from 100, so the score added as number n also lands on place n; with 20
    // scores the last one is 81.
    for (int place = 1; place <= scores; ++place) {
        QVERIFY(list.add("Robyn", 101 - place));
        said << QString("%1. Robyn %2").arg(place).arg(101 - place);
    }
    // A full list has no closing line, so nothing is expected after the scores.
    if (!free.isEmpty())
        said << free;
    QCOMPARE(t.commands.scoresLines(), said);
}

void tst_term::chaseSaysItsChoices_data()
{
    QTest::addColumn<bool>("police");
    QTest::addColumn<QList<int>>("weapons");
    QTest::addColumn<QString>("question");
    QTest::newRow("police, no weapon") << true << QList<int>{} << "Run? (r)";
    QTest::newRow("police, one weapon") << true << QList<int>{2} << "Run, or fight with: Magnum? (r, f)";
    // The numbers after "f" are those of the weapons and not positions in this question: the
    // second weapon offered is "f 4".
    QTest::newRow("police, two weapons") << true << QList<int>{1, 4}
                                         << "Run, or fight with: 9mm, Rocket launcher? (r, f 1, f 4)";
    // Standing still is offered against a manager and left out against the police.
    QTest::newRow("manager, no weapon") << false << QList<int>{} << "Run, or stand still? (r, s)";
    // With one weapon there is nothing to choose, so a bare "f" is shown, without its number.
    QTest::newRow("manager, one weapon") << false << QList<int>{1} << "Run, stand still, or fight with: 9mm? (r, s, f)";
}

void tst_term::chaseSaysItsChoices()
{
    QFETCH(bool, police);
    QFETCH(QList<int>, weapons);
    QFETCH(QString, question);
    TermGame t;
    for (const int weapon : weapons)
        t.state.WeaponOwned[weapon] = true;
    t.game.startChase(police ? Chaser::Police : Chaser::Manager);
    QCOMPARE(t.commands.waitingLine(), question);
    // A trade waits until the chase is over: the question is said again.
    t.commands.handle("buy 1 1");
    QCOMPARE(t.lines.said.last(), question);
    // Saying the question again isn't enough: the purchase must not have gone through either.
    QCOMPARE(t.state.FoodQty[1], qint16(0));
}

void tst_term::chaseTakesTheTypedMove()
{
    TermGame t;
    t.state.WeaponOwned[1] = true;
    t.state.WeaponOwned[2] = true;
    t.game.startChase(Chaser::Police);
    // The police cannot be waited out.
    t.commands.handle("s");
    // Looks in the journal, where a move that was carried out would be told.
    QCOMPARE(t.game.journal().lines().filter("You stand still").size(), 0);
    t.commands.handle("f 1");
    QVERIFY(t.game.journal().lines().last().contains("9mm")
            || t.game.journal().lines().join('\n').contains("You fire the 9mm"));
    QVERIFY(t.game.journal().lines().join('\n').contains("You fire the 9mm"));
    // The first shot may have ended the chase, so the second is tried only while it still goes on.
    if (t.game.waitingFor() == Game::Waiting::Chase) {
        // Without a weapon named, the best one owned fires.
        t.commands.handle("f");
        QVERIFY(t.game.journal().lines().join('\n').contains("You fire the Magnum"));
    }
}

void tst_term::bankHoldsThePlayerUntilPaid()
{
    ScriptLines lines;
    LinePlatform fx(lines);
    QTemporaryDir dir;
    fx.programFolder = dir.path();
    GameState state;
    Game game(state, fx);
    game.Init();
    // Built after Init, on the game itself; the debt below is then set directly in the state that
    // the game shares.
    PlainSession session(game, lines);
    // A debt the bank calls in, and the cash to pay it.
    state.Cash = 5000000;
    state.Debit = 4100000;
    game.ShowDebit();
    QCOMPARE(game.waitingFor(), Game::Waiting::Payment);
    // A trade waits; a part payment leaves the bank asking for the rest; a
    // bare amount is a payment; "pay" alone pays what is proposed.
    lines.typed = {"buy 1 1", "pay 100000", "1000000", "pay", "quit"};
    // Debt and cash go from 4,100,000 and 5,000,000 to 4,000,000 and 4,900,000 after the first
    // payment, then to 3,000,000 and 3,900,000, and "pay" alone clears the rest, leaving 900,000.
    QCOMPARE(session.play(), PlainSession::End::Quit);
    QCOMPARE(game.waitingFor(), Game::Waiting::Nothing);
    QCOMPARE(state.Debit, 0);
    QCOMPARE(state.Cash, 900000.0);
    QCOMPARE(state.FoodQty[1], qint16(0));
    const QString demand = "The bank wants 4,100,000; you have 5,000,000. Pay how much? (pay AMOUNT, leave)";
    // Expected twice: once when the bank first asks and again after the refused trade, which
    // changed neither number.
    QCOMPARE(lines.said.filter(demand).size(), 2);
    QVERIFY2(lines.said.contains("The bank wants 4,000,000; you have 4,900,000. Pay how much? (pay AMOUNT, leave)"),
             qPrintable(lines.all()));
    QVERIFY2(lines.said.contains("The bank wants 3,000,000; you have 3,900,000. Pay how much? (pay AMOUNT, leave)"),
             qPrintable(lines.all()));
}

void tst_term::wholeChallengeThroughLines_data()
{
    // What the player reads and types, in each language.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("statusPattern"); // the day and the place
    QTest::addColumn<QString>("recordSaid");
    QTest::addColumn<QString>("question");
    // Pieces of the questions to be answered with yes; any other question gets the second entry of
    // yesNo.
    QTest::addColumn<QStringList>("yesTo");
    QTest::addColumn<QStringList>("yesNo");
    QTest::addColumn<QString>("bank");
    // Used by position in the test, so the order has to be the same in every row of the table.
    QTest::addColumn<QStringList>("commands"); // sell, buy, drive, pay
    QTest::addColumn<QString>("bought");
    QTest::newRow("English") << "en"
                             << "^Day (\\d+) of 35\\. (\\S+)\\."
                             << "The game's record"
                             << "(y, n)" << QStringList{"again", "dead"} << QStringList{"y", "n"}
                             << "(pay AMOUNT, leave)" << QStringList{"s biscuits", "b biscuits 20", "d", "pay"}
                             << "Bought 20 Biscuits";
    QTest::newRow("German") << "de"
                            << "^Tag (\\d+) von 35\\. (\\S+)\\."
                            << "Die Aufzeichnung des Spiels"
                            << "(j, n)" << QStringList{"noch einmal", "tot"} << QStringList{"ja", "nein"}
                            << "(zahlen BETRAG, gehen)"
                            << QStringList{"verkaufen kekse", "kaufen kekse 20", "fahren", "zahlen"}
                            << "20 × Kekse zu je";
}

void tst_term::wholeChallengeThroughLines()
{
    // A player who plays by what the game says: runs from every chase, pays
    // the bank, turns down trucks, plays again when the game is lost, and
    // otherwise trades biscuits between two supermarkets, until the
    // challenge's record is told.
    QFETCH(QString, language);
    QFETCH(QString, statusPattern);
    QFETCH(QString, recordSaid);
    QFETCH(QString, question);
    QFETCH(QStringList, yesTo);
    QFETCH(QStringList, yesNo);
    QFETCH(QString, bank);
    QFETCH(QStringList, commands);
    QFETCH(QString, bought);
    const InLanguage inLanguage(language);
    QVERIFY2(inLanguage.installed, qPrintable(language));
    QTemporaryDir folder;
    ScriptLines lines;
    LineHeadless platform(lines, folder.path() + "/SavedGame.json");
    GameState state;
    lines.typed = {"Robyn"};
    // The name comes before the game, and it uses up the one scripted line; from then on the
    // player function is asked.
    QVERIFY(TermStart::askPlayersName(state, platform, lines));
    QCOMPARE(state.PlayerName, "Robyn");

    const QRegularExpression statusLine(statusPattern);
    // No status line names day 0, so the first one read is taken as a new day and makes a plan.
    int day = 0;
    QString place;
    // Kept between calls, so each line said is looked at once and an old status line can't start
    // its plan again.
    qsizetype read = 0;
    std::deque<QString> plan;
    const QString drive = commands.at(2);
    // Captures the locals by reference; they have to stay in scope for as long as playPlain may
    // ask for a line.
    lines.player = [&]() -> std::optional<QString> {
        for (; read < lines.said.size(); ++read) {
            const QString& line = lines.said.at(read);
            // Returning here leaves `read` on this line, so a further call finds it again and goes
            // on reporting the end of the input.
            if (line.startsWith(recordSaid))
                return std::nullopt;
            const QRegularExpressionMatch status = statusLine.match(line);
            // The status can be told several times on one day. Only a changed day makes a new
            // plan, or the player would sell and buy over and over without driving on.
            if (status.hasMatch() && status.captured(1).toInt() != day) {
                day = status.captured(1).toInt();
                place = status.captured(2);
                plan = {commands.at(0)};
                // The last days just sell, so that no money is left in biscuits at the end. If
                // kLastDay is the 35 that the status line names, the last purchase is on day 32.
                if (day < kLastDay - 2)
                    plan.push_back(commands.at(1));
                plan.push_back(drive + (place == "Maxi" ? " coles" : " maxi"));
            }
        }
        // With the new lines read, the last one is what the game is waiting on, and it goes before
        // the plan: a question, a chase or the bank would not take a trade.
        const QString last = lines.said.last();
        if (last.endsWith(question))
            return last.contains(yesTo.at(0)) || last.contains(yesTo.at(1)) ? yesNo.at(0) : yesNo.at(1);
        // Matches the chase question in both languages of the table, since running is offered
        // first and its short form begins with r.
        if (last.contains("? (r"))
            return QStringLiteral("r");
        if (last.contains(bank))
            return commands.at(3);
        // The plan is used up but no new day has been told, so another supermarket is tried
        // instead of ending the input.
        if (plan.empty())
            return drive + " safeway";
        const QString next = plan.front();
        plan.pop_front();
        return next;
    };
    // A fixed code gives the same draws on each run, so the course of this game can be repeated.
    const ChallengeCode code = ChallengeCode::fromNumber(0x7E57);
    QCOMPARE(TermStart::playPlain(state, platform, lines, code), 0);
    QVERIFY2(lines.all().contains(bought), qPrintable(lines.all()));

    // The record it leaves proves its score.
    const QStringList records = QDir(folder.path() + "/Records").entryList(QDir::Files);
    QCOMPARE(records.size(), 1);
    const RecordVerdict verdict = VerifyRecordFile(folder.path() + "/Records/" + records.first());
    // Checked before the record is used, so the steps and the end below come from a file whose
    // check has passed.
    QVERIFY2(verdict.verified(), qPrintable(verdict.text));
    const ChallengeRecord& record = verdict.record;
    QVERIFY(record.end);
    // A record can be valid and still short; this makes sure that a long game was really played.
    QVERIFY(record.steps.size() > 50);
    QVERIFY2(lines.said.contains(record.resultLine()), qPrintable(lines.all()));

    // The same decisions on a plain game come to the same score.
    HeadlessServices plainPlatform;
    GameState plainState;
    // Copied along with the code, so the second game starts from the same player as the first.
    plainState.PlayerName = state.PlayerName;
    Game plain(plainState, plainPlatform);
    plain.beginChallenge(code);
    for (const ChallengeRecord::Step& step : record.steps)
        QVERIFY(plain.take(step.decision));
    // Checks that the replay reached its end before that end is read in the comparison below.
    QVERIFY(plain.challenge() && plain.challenge()->end);
    QCOMPARE(*plain.challenge()->end, *record.end);
}

void tst_term::keptGameContinues()
{
    QTemporaryDir folder;
    const QString saved = folder.path() + "/SavedGame.json";
    {
        // The block's objects are gone before the second start, so what continues below can come
        // only from the files in the folder.
        ScriptLines lines;
        LinePlatform fx(lines);
        fx.programFolder = folder.path();
        fx.savedGameFile = saved;
        GameState state;
        // Three apricots, then the drive to Maxi, which brings day 2. After that the script is
        // empty, with no "quit" typed.
        lines.typed = {"Robyn", "b 1 3", "d m"};
        QVERIFY(TermStart::askPlayersName(state, fx, lines));
        // The input ends: the game is kept.
        QCOMPARE(TermStart::playPlain(state, fx, lines), 0);
        QVERIFY2(lines.all().contains("Day 2 of 35. Maxi."), qPrintable(lines.all()));
    }
    ScriptLines lines;
    LinePlatform fx(lines);
    fx.programFolder = folder.path();
    fx.savedGameFile = saved;
    GameState state;
    // Set directly, as the name question was already played through in the first part.
    state.PlayerName = "Robyn";
    // An empty answer to the offer continues, as Escape does on the desktop.
    lines.typed = {"", "truck", "quit"};
    QCOMPARE(TermStart::playPlain(state, fx, lines), 0);
    // The offer must be the first thing said, which also shows that the empty line in the script
    // answered this question and no other.
    QVERIFY2(lines.said.first().startsWith("Do you want to continue your game on day 2"), qPrintable(lines.all()));
    QVERIFY(lines.said.first().endsWith("(y, n)"));
    QVERIFY2(lines.said.contains("The truck holds 3 of 200:"), qPrintable(lines.all()));
    QCOMPARE(state.FoodQty[1], qint16(3));
}

void tst_term::secondCopyEnds()
{
    QTemporaryDir folder;
    ScriptLines lines;
    LinePlatform fx(lines);
    fx.programFolder = folder.path();
    fx.savedGameFile = folder.path() + "/SavedGame.json";
    fx.anotherInstance = true;
    GameState state;
    // The start is left by an exception and not by a return value, so code after playPlain doesn't
    // run for a second copy.
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, TermStart::playPlain(state, fx, lines));
    QCOMPARE(lines.said, QStringList{"Marlowick is already running: one copy plays at a time."});
    // The second copy must leave the saved game alone, as it belongs to the one already running.
    QVERIFY(!QFile::exists(fx.savedGameFile));
}

void tst_term::nameFollowsTheNameWindowsRules()
{
    ScriptLines lines;
    LinePlatform fx(lines);
    QTemporaryDir folder;
    fx.programFolder = folder.path();
    fx.settings.insert("Startup/Name", "Kim");
    GameState state;
    // One line for each rule: 32 characters are over the limit of 15, spaces alone are no name,
    // and an empty line takes the name in brackets, Kim.
    lines.typed = {"A name far too long for the list", "   ", ""};
    QVERIFY(TermStart::askPlayersName(state, fx, lines));
    QCOMPARE(state.PlayerName, "Kim");
    QCOMPARE(lines.said.first(), "Please enter your name [Kim]");
    QVERIFY(lines.said.contains("Names can only be up to 15 characters long."));
    QVERIFY(lines.said.contains("Invalid name."));
    ScriptLines ended;
    // An input that ends is not an empty answer: the stored name isn't taken, and the caller
    // learns from false that there is no player. By now the platform's own script is used up too.
    QVERIFY(!TermStart::askPlayersName(state, fx, ended));
}

// Runs without a window system but still creates a QCoreApplication, which InLanguage needs to
// install and remove a language.
QTEST_GUILESS_MAIN(tst_term)
#include "tst_term.moc"
