// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// Watching a challenge's record: the window plays the record's decisions on
// a game of its own, showing after each what the recorded player saw; it
// stops at the end or at a decision the rules refuse, its keys do what its
// buttons say, and nothing of the watched game reaches the player's.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include "TestGame.h"
#include "core/Catalogue.h"
#include "core/Game.h"
#include "core/Journal.h"
#include "core/Numbers.h"
#include "save/GameRecord.h"
#include "save/RecordCheck.h"
#include "views/frmChart.h"
#include "views/frmJournal.h"
#include "views/frmWatch.h"

// Drives a frmWatch through its own calls, its named buttons and simulated keys, and compares its
// labels, lists and game with one recorded game read from disk. Each test gets its record from
// wholeGame(), a few alter it, and the window is then stepped until step() returns false. Tests
// that need a player's game beside it build a TestGame first. cleanup() waits between tests until
// no window is left. The declaration here lets a Decision travel in a QVariant, which the data
// rows need.
Q_DECLARE_METATYPE(Decision)

namespace {

// A whole 35-day game, as a player shared it.
ChallengeRecord wholeGame()
{
    // The directory is joined to the path by literal concatenation, so the macro must expand to a
    // string literal.
    QFile file(QStringLiteral(MARLOWICK_SOURCE_DIR "/tests/fuzz/corpus/record/whole-game"));
    // qFatal ends the whole run. QVERIFY cannot serve here, as it leaves with a bare return and
    // this function has a value to give back.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the record of a whole game cannot be read");
    const GameRecord::Reading reading = GameRecord::read(file.readAll());
    if (reading.found != GameRecord::Reading::Found::Record)
        qFatal("the record of a whole game is no record");
    return reading.record;
}

QString text(const frmWatch& w, const char* label)
{
    // The label must exist under this name, as the pointer is used unchecked.
    return w.findChild<QLabel*>(QString::fromLatin1(label))->text();
}

QPushButton* button(const frmWatch& w, const char* name)
{
    return w.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Everything of the player's game a watched game could reach.
struct PlayersGame {
    qint16 day;
    double cash;
    qint32 debt;
    // Entry 0 is food 1, because of() appends from food 1 upwards; held is laid out the same way.
    QList<qint32> prices;
    QList<qint16> held;
    QString place;
    QStringList files;
    QMap<QString, QString> settings;
    // Calls counted by the test platform: a watched game drawing from the player's random source
    // shows here even if no figure moved.
    int draws;
    int reseeds;

    static PlayersGame of(const TestGame& g)
    {
        // The values go in by the order of declaration. The empty braces keep the places of
        // prices, held, files and settings, which are filled below, so a field added in the middle
        // needs its place here too.
        PlayersGame p{g.main->Day, g.state.Cash, g.state.Debit,    {},          {}, g.text(QStringLiteral("lblPlace")),
                      {},          {},           g.fx.randomDraws, g.fx.reseeds};
        for (int food = 1; food <= kFoodCount; ++food) {
            p.prices << g.state.FoodPrices[food];
            p.held << g.state.FoodQty[food];
        }
        // Hidden entries count as well. QDir sorts by name unless told otherwise, so two equal
        // folders give equal lists.
        p.files = QDir(g.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        p.settings = g.fx.settings;
        return p;
    }
    // A new field must be compared here too, or a change in it goes unnoticed. Cash is compared
    // exactly: an untouched double needs no tolerance.
    bool operator==(const PlayersGame& o) const
    {
        return day == o.day && cash == o.cash && debt == o.debt && prices == o.prices && held == o.held
            && place == o.place && files == o.files && settings == o.settings && draws == o.draws
            && reseeds == o.reseeds;
    }
};

} // namespace

// Qt Test finds the tests as private slots, so a new one must be declared in that section. A slot
// ending in _data supplies the rows for the slot of the same name without the ending.
class tst_watch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void wholeRecordShowsTheRecordedFiguresStepByStep();
    void playingStopsAtTheEnd();
    void refusedStepStopsTheWatching_data();
    void refusedStepStopsTheWatching();
    void watchingStopsAtTheEndWhateverFollows();
    void recordThatStopsEarlySaysSo();
    void watchingLeavesThePlayersGameAlone();
    void keysDoWhatTheButtonsSay_data();
    void keysDoWhatTheButtonsSay();
    void spaceTogglesWhereverTheKeyboardIs();
    void speedStaysWithinItsRange();
    void escapeClosesAndStopsPlaying();
    void chartAndJournalShowTheWatchedGame();
};

void tst_watch::cleanup()
{
    // Runs after each test and each data row. The retrying check keeps the event loop going, so
    // windows whose deletion is deferred have time to go.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// After every step the watched game stands where the record says, the
// window's figures and market are the watched game's, and the label names
// the decision; the end gives the rules' score.
void tst_watch::wholeRecordShowsTheRecordedFiguresStepByStep()
{
    const ChallengeRecord record = wholeGame();
    // Without a lower bound, a record cut short would let the loop below pass while checking next
    // to nothing.
    QVERIFY(record.steps.size() > 30);
    frmWatch w(record, nullptr);
    QCOMPARE(w.stepsTaken(), std::size_t(0));
    // The window is not shown yet. Its own focusWidget() still names the child that will get the
    // keyboard, where QApplication's would not.
    QVERIFY(w.focusWidget() == button(w, "cmdWatchPlay"));
    auto* market = w.findChild<QTreeWidget*>(QStringLiteral("lstFoods"));
    QCOMPARE(market->topLevelItemCount(), int(kFoodCount));

    const QString count = QString::number(record.steps.size());
    for (std::size_t i = 0; i < record.steps.size(); ++i) {
        QVERIFY2(w.step(), qPrintable(QStringLiteral("step %1").arg(i + 1)));
        QCOMPARE(w.stepsTaken(), i + 1);
        const StepResult now = w.game().standingNow();
        // Reads the optional unchecked: each step of this record must carry its recorded result.
        const StepResult said = *record.steps[i].after;
        QCOMPARE(now.day, said.day);
        QCOMPARE(now.cash, said.cash);
        QCOMPARE(now.debt, said.debt);
        QCOMPARE(now.check, said.check);
        QCOMPARE(text(w, "lblCash"), MoneyText(said.cash));
        QCOMPARE(text(w, "lblPlace"), ArrivalText(w.game().place()));
        for (int r = 0; r < market->topLevelItemCount(); ++r) {
            // The food number comes from the item's data, so this check does not depend on the
            // order of the rows.
            const int food = market->topLevelItem(r)->data(0, Qt::UserRole).toInt();
            QCOMPARE(market->topLevelItem(r)->text(1), QString::number(w.game().state().FoodPrices[food]));
        }
        // The last step is left out, because the label then gives the ending, checked after the
        // loop.
        if (i + 1 < record.steps.size())
            QCOMPARE(text(w, "lblWatchStep"),
                     QStringLiteral("Step %1 of %2: %3")
                         .arg(QString::number(i + 1), count, DescribeDecision(record.steps[i].decision)));
    }
    // The score and the day belong to this record; another file would need new text here and in
    // watchingStopsAtTheEndWhateverFollows().
    QCOMPARE(text(w, "lblWatchStep"), QStringLiteral("The game ended: a score of 2,390 after 35 days."));
    QVERIFY(w.stopped());
    QVERIFY(!w.step());
    QCOMPARE(w.stepsTaken(), record.steps.size());
    QVERIFY(!button(w, "cmdWatchPlay")->isEnabled());
    QVERIFY(!button(w, "cmdWatchStep")->isEnabled());
    // Play is done with: the keyboard is on Close.
    QVERIFY(w.focusWidget() == button(w, "cmdClose"));
}

void tst_watch::playingStopsAtTheEnd()
{
    frmWatch w(wholeGame(), nullptr);
    button(w, "cmdWatchPlay")->click();
    QVERIFY(w.playing());
    QCOMPARE(button(w, "cmdWatchPlay")->text(), QStringLiteral("&Pause"));
    // The timer's steps, taken at once.
    while (w.playing())
        QVERIFY(w.step());
    // Reached only if step() called from code leaves playing on until the end. Had it paused, the
    // loop would have finished after one step with the record unfinished.
    QVERIFY(w.stopped());
    QCOMPARE(w.stepsTaken(), w.record().steps.size());
    QCOMPARE(button(w, "cmdWatchPlay")->text(), QStringLiteral("&Play"));
    // Play at the end plays nothing.
    w.setPlaying(true);
    QVERIFY(!w.playing());
}

void tst_watch::refusedStepStopsTheWatching_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Decision>("decision");
    // The record's first decisions borrow and pay back on day 1 with nothing bought.
    QTest::addRow("buying more than the cash pays for") << 2 << Decision(Decision::Kind::Buy, 1, 1e9);
    QTest::addRow("selling food not held") << 2 << Decision(Decision::Kind::Sell, 3, 5.0);
    // Index 0 puts the refusal on the very first decision, so no step is taken before it.
    QTest::addRow("buying a food that is no food") << 0 << Decision(Decision::Kind::Buy, 99, 1.0);
}

void tst_watch::refusedStepStopsTheWatching()
{
    QFETCH(int, index);
    QFETCH(Decision, decision);
    ChallengeRecord record = wholeGame();
    // An index within the record replaces that decision and leaves the others; one beyond it
    // appends a step with no recorded result.
    if (std::size_t(index) < record.steps.size())
        record.steps[std::size_t(index)].decision = decision;
    else
        record.steps.push_back({decision, std::nullopt});
    frmWatch w(record, nullptr);
    // Playing is switched on first so that the check below can show the refusal switching it off.
    w.setPlaying(true);
    // With index 2, steps 1 and 2 are accepted and the third is refused: the count stays at 2
    // while the label, counting from 1, says step 3.
    for (int i = 0; i < index; ++i)
        QVERIFY(w.step());
    QVERIFY(!w.step());
    QCOMPARE(w.stepsTaken(), std::size_t(index));
    QCOMPARE(text(w, "lblWatchStep"), QStringLiteral("Step %1 was refused by the rules.").arg(index + 1));
    QVERIFY(!w.playing());
    QVERIFY(!button(w, "cmdWatchPlay")->isEnabled());
    QVERIFY(!button(w, "cmdWatchStep")->isEnabled());
    // Stopped, it takes no more steps.
    QVERIFY(!w.step());
    QCOMPARE(w.stepsTaken(), std::size_t(index));
}

// A decision after the game's end is never taken: the watched game would
// begin another.
void tst_watch::watchingStopsAtTheEndWhateverFollows()
{
    ChallengeRecord record = wholeGame();
    const std::size_t count = record.steps.size();
    record.steps.push_back({Decision::answer(false), std::nullopt});
    record.steps.push_back({Decision(Decision::Kind::Trip, 1), std::nullopt});
    frmWatch w(record, nullptr);
    while (w.step()) {}
    QCOMPARE(w.stepsTaken(), count);
    // step() returns false for a refusal as well as for the end, so the finished game and the
    // score label show which it was.
    QVERIFY(w.game().isOver());
    QCOMPARE(text(w, "lblWatchStep"), QStringLiteral("The game ended: a score of 2,390 after 35 days."));
}

void tst_watch::recordThatStopsEarlySaysSo()
{
    ChallengeRecord record = wholeGame();
    // Keeps steps 0 to 9 and drops the recorded end, so the day expected below is the one recorded
    // after step 9.
    record.steps.resize(10);
    record.end.reset();
    frmWatch w(record, nullptr);
    for (int i = 0; i < 10; ++i)
        QVERIFY(w.step());
    QVERIFY(w.stopped());
    QCOMPARE(
        text(w, "lblWatchStep"),
        QStringLiteral("The record stops here, on day %1, before the game's end.").arg(record.steps[9].after->day));
}

// The watched game has its own platform, state and game: the player's
// figures, market, messages, sounds, settings and files (the high-score list,
// the kept game) stay as they were.
void tst_watch::watchingLeavesThePlayersGameAlone()
{
    TestGame g;
    const PlayersGame before = PlayersGame::of(g);
    {
        // The inner block destroys the window before the comparison, so whatever closing and
        // destruction do is covered too.
        frmWatch w(wholeGame(), g.main.get());
        w.show();
        while (w.step()) {}
        QVERIFY(w.game().isOver());
        QVERIFY(&w.game() != &g.game());
        w.close();
    }
    QVERIFY(PlayersGame::of(g) == before);
    QVERIFY(!g.game().isOver());
    // Messages, sounds and modals are not part of PlayersGame, so they are checked on their own.
    QVERIFY(g.fx.messages.empty());
    QVERIFY(g.fx.sounds.empty());
    QVERIFY(g.fx.modals.isEmpty());
}

void tst_watch::keysDoWhatTheButtonsSay_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<int>("speed");
    // No step is expected yet: the count is read straight after the key, before the timer's first
    // step is due.
    QTest::addRow("Space plays") << int(Qt::Key_Space) << 0 << true << 2;
    QTest::addRow("Right takes a step") << int(Qt::Key_Right) << 1 << false << 2;
    QTest::addRow("N takes a step") << int(Qt::Key_N) << 1 << false << 2;
    QTest::addRow("plus is faster") << int(Qt::Key_Plus) << 0 << false << 4;
    // Where plus is typed as Shift and the equals key, that key pressed alone arrives as
    // Key_Equal.
    QTest::addRow("unshifted plus is faster") << int(Qt::Key_Equal) << 0 << false << 4;
    QTest::addRow("minus is slower") << int(Qt::Key_Minus) << 0 << false << 1;
}

void tst_watch::keysDoWhatTheButtonsSay()
{
    QFETCH(int, key);
    QFETCH(int, steps);
    QFETCH(bool, playing);
    QFETCH(int, speed);
    frmWatch w(wholeGame(), nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The speeds in the rows are one press away from this start: 4 up, 1 down.
    QCOMPARE(w.stepsPerSecond(), 2);
    QTest::keyClick(&w, Qt::Key(key));
    QCOMPARE(w.stepsTaken(), std::size_t(steps));
    QCOMPARE(w.playing(), playing);
    QCOMPARE(w.stepsPerSecond(), speed);
    QCOMPARE(text(w, "lblWatchSpeed"),
             speed == 1 ? QStringLiteral("1 step a second") : QStringLiteral("%1 steps a second").arg(speed));
    if (steps > 0)
        QCOMPARE(text(w, "lblWatchStep"),
                 QStringLiteral("Step 1 of %1: %2")
                     .arg(QString::number(w.record().steps.size()), DescribeDecision(w.record().steps[0].decision)));
    w.close();
}

// Space is the player's pause wherever the keyboard is; a step by hand
// pauses the playing.
void tst_watch::spaceTogglesWhereverTheKeyboardIs()
{
    frmWatch w(wholeGame(), nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Space);
    QVERIFY(w.playing());
    w.findChild<QTreeWidget*>(QStringLiteral("lstFoods"))->setFocus();
    // The key goes to the focused list and not to the window. An item view has its own use for
    // Space and the arrow keys, so this shows that the window's meaning wins.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!w.playing());
    QCOMPARE(button(w, "cmdWatchPlay")->text(), QStringLiteral("&Play"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(w.playing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QVERIFY(!w.playing());
    // The one step is the Right key's; the playing and pausing before it took none.
    QCOMPARE(w.stepsTaken(), std::size_t(1));
    w.close();
}

void tst_watch::speedStaysWithinItsRange()
{
    frmWatch w(wholeGame(), nullptr);
    // More clicks than the range has room for: starting from 2, the speed must stop at 16. A
    // disabled button ignores click().
    for (int i = 0; i < 6; ++i)
        button(w, "cmdWatchFaster")->click();
    QCOMPARE(w.stepsPerSecond(), 16);
    QVERIFY(!button(w, "cmdWatchFaster")->isEnabled());
    QVERIFY(button(w, "cmdWatchSlower")->isEnabled());
    // Calls the method directly, since clicks on a disabled button would not reach it; this tests
    // the lower limit of slower() itself.
    for (int i = 0; i < 6; ++i)
        w.slower();
    QCOMPARE(w.stepsPerSecond(), 1);
    QVERIFY(!button(w, "cmdWatchSlower")->isEnabled());
    QVERIFY(button(w, "cmdWatchFaster")->isEnabled());
}

void tst_watch::escapeClosesAndStopsPlaying()
{
    frmWatch w(wholeGame(), nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Opens a second window, so that Escape has to take the journal along with the watching
    // window.
    button(w, "cmdWatchJournal")->click();
    w.setPlaying(true);
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QVERIFY(!w.playing());
    // Finding nothing means the journal was deleted and not just hidden; the retry allows for
    // deletion through the event loop.
    QTRY_VERIFY(!w.findChild<frmJournal*>());
}

// The chart and the journal are the watched game's, and follow it.
void tst_watch::chartAndJournalShowTheWatchedGame()
{
    // Must be declared before the window, which is given a pointer to g.main: locals are destroyed
    // in reverse order, so the window goes first.
    TestGame g;
    frmWatch w(wholeGame(), g.main.get());
    w.show();
    while (w.game().day() < 4)
        QVERIFY(w.step());
    auto* market = w.findChild<QTreeWidget*>(QStringLiteral("lstFoods"));
    market->setCurrentItem(market->topLevelItem(2));
    button(w, "cmdWatchChart")->click();
    auto* chart = w.findChild<frmChart*>();
    QVERIFY(chart);
    QVERIFY(chart->isVisible());
    // Row 2 counts from 0, so it stands for food 3.
    QCOMPARE(chart->food(), 3);
    auto* prices = chart->findChild<QTreeWidget*>(QStringLiteral("lstPrices"));
    // Looks up the last row at each call, as the list grows while the game goes on.
    auto lastPrice = [&] { return prices->topLevelItem(prices->topLevelItemCount() - 1)->text(1); };
    QCOMPARE(lastPrice(), QString::number(w.game().state().FoodPrices[3]));
    while (w.game().day() < 6)
        QVERIFY(w.step());
    QCOMPARE(lastPrice(), QString::number(w.game().state().FoodPrices[3]));
    // One row for each day so far, including those before the chart was opened: on day 6, six
    // rows.
    QCOMPARE(prices->topLevelItemCount(), int(w.game().day()));

    button(w, "cmdWatchJournal")->click();
    auto* journal = w.findChild<frmJournal*>();
    QVERIFY(journal);
    // Comparing addresses shows that the journal window reads the watched game's live journal and
    // not a copy.
    QVERIFY(journal->findChild<QTreeView*>(QStringLiteral("lvJournal"))->model() == &w.game().journal());
    // Over the watching window, not the player's.
    QVERIFY(!g.main->findChild<frmChart*>(QString(), Qt::FindDirectChildrenOnly));
    // The default search goes down the whole tree and would also find a journal under a watching
    // window that is itself a child of the player's.
    QVERIFY(!g.main->findChild<frmJournal*>(QString(), Qt::FindDirectChildrenOnly));
    w.close();
    QTRY_VERIFY(!w.findChild<frmChart*>());
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file, and it must come after the class.
QTEST_MAIN(tst_watch)
#include "tst_watch.moc"
