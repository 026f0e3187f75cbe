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
#include "save/RecordCheck.h"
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
    std::deque<QString> typed;
    // Asked for the next line once the script is used up; nothing ends the input.
    std::function<std::optional<QString>()> player;
    QStringList said;

    std::optional<QString> readLine() override
    {
        if (!typed.empty()) {
            QString line = typed.front();
            typed.pop_front();
            return line;
        }
        return player ? player() : std::nullopt;
    }
    void writeLine(const QString& line) override { said << line; }
    QString all() const { return said.join(QLatin1Char('\n')); }
};

// A scripted platform that asks through the lines, as the terminal does.
class LinePlatform : public ScriptedServices {
public:
    explicit LinePlatform(LineIo& lines)
        : m_lines(lines)
    {}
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
    QTemporaryDir dir;
    ScriptLines lines;
    LinePlatform fx{lines};
    GameState state;
    Game game{state, fx};
    TermCommands commands{game, [this](const QString& line) { lines.writeLine(line); }};

    TermGame()
    {
        fx.programFolder = dir.path();
        game.Init();
        lines.said.clear();
    }
};

} // namespace

class tst_term : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTypedWords_data();
    void readsTypedWords();
    void carriesOutCommands_data();
    void carriesOutCommands();
    void questionsSayTheirChoices_data();
    void questionsSayTheirChoices();
    void chaseSaysItsChoices_data();
    void chaseSaysItsChoices();
    void chaseTakesTheTypedMove();
    void bankHoldsThePlayerUntilPaid();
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
    const double none = std::nan("");
    QTest::newRow("food by number") << false << "buy 3 12" << int(K::Buy) << 3 << 12.0 << "";
    QTest::newRow("letter and name") << false << "b apricots 12" << int(K::Buy) << 1 << 12.0 << "";
    QTest::newRow("name of two words") << false << "b frozen pizza 2" << int(K::Buy) << 9 << 2.0 << "";
    QTest::newRow("start of a name, first in the list") << false << "buy ch" << int(K::Buy) << 13 << none << "";
    QTest::newRow("capitals") << false << "BUY 1 2" << int(K::Buy) << 1 << 2.0 << "";
    QTest::newRow("sell without food") << false << "sell" << int(K::Sell) << 0 << none << "";
    QTest::newRow("s sells at rest") << false << "s 1" << int(K::Sell) << 1 << none << "";
    QTest::newRow("no such food") << false << "b caviar 2" << int(K::Buy) << 0 << 2.0 << "caviar";
    QTest::newRow("half a unit is no quantity") << false << "b 1 2.5" << int(K::Buy) << 0 << none << "1 2.5";
    QTest::newRow("steal by its start") << false << "ste 2 5" << int(K::Steal) << 2 << 5.0 << "";
    QTest::newRow("drive by letter") << false << "d m" << int(K::Drive) << 2 << none << "";
    QTest::newRow("drive with the dash") << false << "drive bi-lo" << int(K::Drive) << 6 << none << "";
    QTest::newRow("drive without the dash") << false << "drive bilo" << int(K::Drive) << 6 << none << "";
    QTest::newRow("no seventh supermarket") << false << "d 7" << int(K::Drive) << 0 << none << "7";
    QTest::newRow("borrow") << false << "borrow 1000" << int(K::Borrow) << 0 << 1000.0 << "";
    QTest::newRow("borrow by its start") << false << "bo 1000" << int(K::Borrow) << 0 << 1000.0 << "";
    QTest::newRow("pay what is proposed") << false << "pay" << int(K::Pay) << 0 << none << "";
    QTest::newRow("pay no number") << false << "pay lots" << int(K::Pay) << 0 << none << "lots";
    QTest::newRow("doctor whole points only") << false << "doctor 2.5" << int(K::Doctor) << 0 << none << "2.5";
    QTest::newRow("weapon by number") << false << "store 2" << int(K::Store) << 2 << none << "";
    QTest::newRow("a start of several") << false << "st" << int(K::Unknown) << 0 << none << "st";
    QTest::newRow("scores by its start") << false << "sc" << int(K::Scores) << 0 << none << "";
    QTest::newRow("quit") << false << "q" << int(K::Quit) << 0 << none << "";
    QTest::newRow("nothing typed") << false << "   " << int(K::Nothing) << 0 << none << "";
    QTest::newRow("r at rest") << false << "r" << int(K::Unknown) << 0 << none << "r";
    QTest::newRow("r in a chase") << true << "r" << int(K::Run) << 0 << none << "";
    QTest::newRow("s in a chase stands") << true << "s" << int(K::Stay) << 0 << none << "";
    QTest::newRow("fight with a named weapon") << true << "f magnum" << int(K::Fight) << 2 << none << "";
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
    QCOMPARE(t.game.waitingFor() == Game::Waiting::Chase, inChase);
    const TermCommand command = t.commands.read(typed);
    QCOMPARE(int(command.kind), kind);
    QCOMPARE(command.target, target);
    QCOMPARE(command.amount.has_value(), !std::isnan(amount));
    if (command.amount)
        QCOMPARE(*command.amount, amount);
    QCOMPARE(command.notUnderstood, notUnderstood);
}

void tst_term::carriesOutCommands_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("apricots");
    QTest::addColumn<double>("cashChange");
    QTest::newRow("buy") << "b apricots 3"
                         << "" << 3 << -3.0;
    QTest::newRow("buy none") << "buy 1 0"
                              << "at least 1" << 0 << 0.0;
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
    const double cash = t.state.Cash;
    // A purchase's change in cash is counted in units of the price.
    const double unit = cashChange < 0 ? t.state.FoodPrices[1] : 1.0;
    QCOMPARE(t.commands.handle(typed), TermCommands::Result::Done);
    if (!said.isEmpty())
        QVERIFY2(t.lines.all().contains(said), qPrintable(t.lines.all()));
    QCOMPARE(t.state.FoodQty[1], qint16(apricots));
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
    QTest::newRow("neither, then no") << int(MessageButtons::YesNo) << QStringList{"maybe", "", "n"}
                                      << int(MessageAnswer::No) << 2;
    QTest::newRow("input ends: no") << int(MessageButtons::YesNo) << QStringList{} << int(MessageAnswer::No) << 0;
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
    QCOMPARE(lines.said.size(), 1 + reminders);
}

void tst_term::chaseSaysItsChoices_data()
{
    QTest::addColumn<bool>("police");
    QTest::addColumn<QList<int>>("weapons");
    QTest::addColumn<QString>("question");
    QTest::newRow("police, no weapon") << true << QList<int>{} << "Run? (r)";
    QTest::newRow("police, one weapon") << true << QList<int>{2} << "Run, or fight with: Magnum? (r, f)";
    QTest::newRow("police, two weapons") << true << QList<int>{1, 4}
                                         << "Run, or fight with: 9mm, Rocket launcher? (r, f 1, f 4)";
    QTest::newRow("manager, no weapon") << false << QList<int>{} << "Run, or stand still? (r, s)";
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
    QCOMPARE(t.game.journal().lines().filter("You stand still").size(), 0);
    t.commands.handle("f 1");
    QVERIFY(t.game.journal().lines().last().contains("9mm")
            || t.game.journal().lines().join('\n').contains("You fire the 9mm"));
    QVERIFY(t.game.journal().lines().join('\n').contains("You fire the 9mm"));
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
    PlainSession session(game, lines);
    // A debt the bank calls in, and the cash to pay it.
    state.Cash = 5000000;
    state.Debit = 4100000;
    game.ShowDebit();
    QCOMPARE(game.waitingFor(), Game::Waiting::Payment);
    // A trade waits; a part payment leaves the bank asking for the rest; a
    // bare amount is a payment; "pay" alone pays what is proposed.
    lines.typed = {"buy 1 1", "pay 100000", "1000000", "pay", "quit"};
    QCOMPARE(session.play(), PlainSession::End::Quit);
    QCOMPARE(game.waitingFor(), Game::Waiting::Nothing);
    QCOMPARE(state.Debit, 0);
    QCOMPARE(state.Cash, 900000.0);
    QCOMPARE(state.FoodQty[1], qint16(0));
    const QString demand = "The bank wants 4,100,000; you have 5,000,000. Pay how much? (pay AMOUNT, leave)";
    QCOMPARE(lines.said.filter(demand).size(), 2);
    QVERIFY2(lines.said.contains("The bank wants 4,000,000; you have 4,900,000. Pay how much? (pay AMOUNT, leave)"),
             qPrintable(lines.all()));
    QVERIFY2(lines.said.contains("The bank wants 3,000,000; you have 3,900,000. Pay how much? (pay AMOUNT, leave)"),
             qPrintable(lines.all()));
}

void tst_term::wholeChallengeThroughLines()
{
    // A player who plays by what the game says: runs from every chase, pays
    // the bank, turns down trucks, plays again when the game is lost, and
    // otherwise trades biscuits between two supermarkets, until the
    // challenge's record is told.
    QTemporaryDir folder;
    ScriptLines lines;
    LineHeadless platform(lines, folder.path() + "/SavedGame.json");
    GameState state;
    lines.typed = {"Robyn"};
    QVERIFY(TermStart::askPlayersName(state, platform, lines));
    QCOMPARE(state.PlayerName, "Robyn");

    const QRegularExpression statusLine("^Day (\\d+) of 35\\. (\\S+)\\.");
    int day = 0;
    QString place;
    qsizetype read = 0;
    std::deque<QString> plan;
    lines.player = [&]() -> std::optional<QString> {
        for (; read < lines.said.size(); ++read) {
            const QString& line = lines.said.at(read);
            if (line.startsWith("The game's record"))
                return std::nullopt;
            const QRegularExpressionMatch status = statusLine.match(line);
            if (status.hasMatch() && status.captured(1).toInt() != day) {
                day = status.captured(1).toInt();
                place = status.captured(2);
                plan = {"s biscuits"};
                if (day < kLastDay - 2)
                    plan.push_back("b biscuits 20");
                plan.push_back(place == "Maxi" ? "d coles" : "d maxi");
            }
        }
        const QString last = lines.said.last();
        if (last.endsWith("(y, n)"))
            return last.contains("again") || last.contains("dead") ? "y" : "n";
        if (last.contains("? (r"))
            return QStringLiteral("r");
        if (last.contains("(pay AMOUNT, leave)"))
            return QStringLiteral("pay");
        if (plan.empty())
            return QStringLiteral("d safeway");
        const QString next = plan.front();
        plan.pop_front();
        return next;
    };
    const ChallengeCode code = ChallengeCode::fromNumber(0x7E57);
    QCOMPARE(TermStart::playPlain(state, platform, lines, code), 0);
    QVERIFY(lines.all().contains("Bought 20 Biscuits"));

    // The record it leaves proves its score.
    const QStringList records = QDir(folder.path() + "/Records").entryList(QDir::Files);
    QCOMPARE(records.size(), 1);
    const RecordVerdict verdict = VerifyRecordFile(folder.path() + "/Records/" + records.first());
    QVERIFY2(verdict.verified(), qPrintable(verdict.text));
    const ChallengeRecord& record = verdict.record;
    QVERIFY(record.end);
    QVERIFY(record.steps.size() > 50);
    QVERIFY2(lines.said.contains(record.resultLine()), qPrintable(lines.all()));

    // The same decisions on a plain game come to the same score.
    HeadlessServices plainPlatform;
    GameState plainState;
    plainState.PlayerName = state.PlayerName;
    Game plain(plainState, plainPlatform);
    plain.beginChallenge(code);
    for (const ChallengeRecord::Step& step : record.steps)
        QVERIFY(plain.take(step.decision));
    QVERIFY(plain.challenge() && plain.challenge()->end);
    QCOMPARE(*plain.challenge()->end, *record.end);
}

void tst_term::keptGameContinues()
{
    QTemporaryDir folder;
    const QString saved = folder.path() + "/SavedGame.json";
    {
        ScriptLines lines;
        LinePlatform fx(lines);
        fx.programFolder = folder.path();
        fx.savedGameFile = saved;
        GameState state;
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
    state.PlayerName = "Robyn";
    // An empty answer to the offer continues, as Escape does on the desktop.
    lines.typed = {"", "truck", "quit"};
    QCOMPARE(TermStart::playPlain(state, fx, lines), 0);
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
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, TermStart::playPlain(state, fx, lines));
    QCOMPARE(lines.said, QStringList{"Marlowick is already running: one copy plays at a time."});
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
    lines.typed = {"A name far too long for the list", "   ", ""};
    QVERIFY(TermStart::askPlayersName(state, fx, lines));
    QCOMPARE(state.PlayerName, "Kim");
    QCOMPARE(lines.said.first(), "Please enter your name [Kim]");
    QVERIFY(lines.said.contains("Names can only be up to 15 characters long."));
    QVERIFY(lines.said.contains("Invalid name."));
    ScriptLines ended;
    QVERIFY(!TermStart::askPlayersName(state, fx, ended));
}

QTEST_GUILESS_MAIN(tst_term)
#include "tst_term.moc"
