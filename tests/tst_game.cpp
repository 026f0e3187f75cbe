// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include <QAction>
#include <QSignalSpy>

#include <QLineEdit>
#include <QListWidget>

#include "TestGame.h"
#include "controls/ProgBar.h"
#include "core/Numbers.h"
#include "scores/HighScoreList.h"

namespace {

// The draws of a trip on which nothing happens: the day's roll (0, no event),
// seventeen prices at the top of their ranges and no price event.
void queueQuietTrip(FakeServices& fx)
{
    // Draws are taken in the order they were queued, so a trip that asked for one number more or
    // fewer would shift the meaning of those after it.
    fx.queueRandom(0.0);
    // 0.9999999 stays just under 1 and so picks the highest price of a range; food 1 comes out at
    // 143, a figure later tests rely on.
    for (int i = 0; i < 17; ++i)
        fx.queueRandom(0.9999999);
    fx.queueRandom(0.0);
}

// The index is the store number that aTripMovesThePlayerToTheStore uses: 1 is Maxi, 5 is BILO.
// Entry 0 is Coles, where a new game begins.
const QStringList kStores{"cmdColes", "cmdMaxi", "cmdSafeway", "cmdIGA", "cmdFranklins", "cmdBILO"};

} // namespace

// Each test builds a TestGame of its own, scripts the services (random draws, dialogs, answers)
// before the click that uses them, then compares what the services recorded with the game state
// and the labels. A slot ending in _data supplies the rows for the slot of the same name, which
// runs once per row.
class tst_game : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test and every data row. Windows may be deleted only when events run, so
    // this keeps the event loop going until none is left; a leftover would be found by the next
    // test that searches the top-level windows.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    // ---- commands ----
    void commandsCheckBeforeOpeningTheirDialog_data();
    void commandsCheckBeforeOpeningTheirDialog();
    void calculatorIsStarted();
    void soundOptionsAreWrittenAndReadBack_data();
    void soundOptionsAreWrittenAndReadBack();
    void menusHaveTheirShortcuts_data();
    void menusHaveTheirShortcuts();
    void undoNamesWhatItTakesBack();
    void helpAboutHistoryAndScoresOpenTheirWindows();
    void newGameButtonStartsAgainAndFocusesBuy();
    void exitClosesTheMainWindow();
    void financesOpenAgainRightAfterTheMenusWindowCloses();

    // ---- travel and the day clock ----
    void aTripChargesInterest_data();
    void aTripChargesInterest();
    void aTripRunsBankThenEventThenPrices();
    void aTripMovesThePlayerToTheStore_data();
    void aTripMovesThePlayerToTheStore();
    void newGameBecomesAvailableOnDayFifteen();
    void dayThirtyFourTurnsTheStoresIntoFinish();
    void dayThirtyFiveRefusesToEndWithFoodLeft();
    void aFinishedGameLeavesOnlyHistoryAndNewGame();
    void deadPlayerStartsAgainOrQuits();
    void aWholeGameEndsWithTheScoreInTheList();
};

// ---------------------------------------------------------------------------

void tst_game::commandsCheckBeforeOpeningTheirDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("freeSpace");
    QTest::addColumn<double>("cash");
    QTest::addColumn<int>("health");
    // Empty text in this column and the next two means that no message, dialog or sound is
    // expected.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("sound");

    // No free space makes the test body set 200 items held, which is a full truck.
    QTest::addRow("buy with a full truck does nothing") << "cmdBuy" << 1 << 0 << 1000.0 << 100 << ""
                                                        << ""
                                                        << "";
    // The price is set to 300 in the test body, so 299 falls one short of a single item and the
    // next row, with 300, just reaches it.
    QTest::addRow("buy above the cash") << "cmdBuy" << 1 << 200 << 299.0 << 100
                                        << "You can't afford it, borrow some money if you really want it!"
                                        << ""
                                        << "";
    QTest::addRow("buy at exactly the cash") << "cmdBuy" << 1 << 200 << 300.0 << 100 << ""
                                             << "frmBuy"
                                             << "";
    QTest::addRow("steal on day 19") << "cmdSteal" << 19 << 200 << 1000.0 << 100
                                     << "You cannot risk getting caught before day 20"
                                     << ""
                                     << "";
    QTest::addRow("steal on day 20") << "cmdSteal" << 20 << 200 << 1000.0 << 100 << ""
                                     << "frmSteal"
                                     << "";
    QTest::addRow("steal with a full truck") << "cmdSteal" << 20 << 0 << 1000.0 << 100 << ""
                                             << ""
                                             << "";
    // 200 free places leave 0 items held, so there is nothing to offer for sale.
    QTest::addRow("sell with nothing") << "cmdSell" << 1 << 200 << 1000.0 << 100 << "You have nothing to sell"
                                       << ""
                                       << "";
    QTest::addRow("doctor at full health")
        << "cmdDoctor" << 1 << 200 << 1e6 << 100 << "You don't need a doctor at the moment"
        << ""
        << "";
    // Health 99 gets past the full-health check, so that this row and the next test only the price
    // of 10,000: 9,999.99 is refused, 10,000 is enough.
    QTest::addRow("doctor just unaffordable") << "cmdDoctor" << 1 << 200 << 9999.99 << 99 << "You can't afford a doctor"
                                              << ""
                                              << "";
    QTest::addRow("doctor affordable") << "cmdDoctor" << 1 << 200 << 10000.0 << 99 << ""
                                       << "frmDoctor"
                                       << "Doctor.wav";
    QTest::addRow("store always opens") << "cmdStore" << 1 << 200 << 0.0 << 100 << ""
                                        << "frmStore"
                                        << "";
    QTest::addRow("finances always open") << "cmdFinances" << 1 << 200 << 0.0 << 100 << ""
                                          << "frmFinances"
                                          << "";
}

void tst_game::commandsCheckBeforeOpeningTheirDialog()
{
    QFETCH(QString, button);
    QFETCH(int, day);
    QFETCH(int, freeSpace);
    QFETCH(double, cash);
    QFETCH(int, health);
    QFETCH(QString, message);
    QFETCH(QString, dialog);
    QFETCH(QString, sound);

    TestGame g;
    // The day is written directly rather than reached by trips, so no interest, events or price
    // draws come into it.
    g.main->Day = qint16(day);
    g.setPrice(1, 300);
    g.selectFood(1);
    g.state.Cash = cash;
    g.state.Health = qint16(health);
    g.state.FreeSpace = qint16(freeSpace);
    // Held and free places must add up to the 200 the truck takes: 200 free gives 0 held, 0 free
    // gives 200 held.
    g.state.ItemsHeld = qint16(200 - freeSpace);
    // The empty handler lets the expected dialog return at once. It is registered only for rows
    // that expect one.
    if (!dialog.isEmpty())
        g.fx.onModal(dialog, [](QDialog&) {});
    g.click(button);

    // Whole lists are compared, so a second message, dialog or sound fails the row just as a
    // missing one does.
    QCOMPARE(g.fx.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(g.fx.modals, dialog.isEmpty() ? QStringList() : QStringList{dialog});
    QCOMPARE(g.fx.soundPaths(), sound.isEmpty() ? QStringList() : QStringList{g.state.SoundPath + sound});
    // Opening a dialog must not cost anything by itself; even the doctor's 10,000 is still there
    // afterwards.
    QCOMPARE(g.state.Cash, cash);
}

void tst_game::calculatorIsStarted()
{
    TestGame g;
    g.click("cmdCalc");
    // The fake services count the launch, so the test can check it without looking for a running
    // program.
    QCOMPARE(g.fx.calculatorLaunches, 1);
    QVERIFY(g.fx.messages.empty());
}

void tst_game::soundOptionsAreWrittenAndReadBack_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("key");
    QTest::addRow("other sounds") << "mnuOther"
                                  << "Options/Sounds";
    QTest::addRow("truck sound") << "mnuTruck"
                                 << "Options/Truck";
}

void tst_game::soundOptionsAreWrittenAndReadBack()
{
    QFETCH(QString, command);
    QFETCH(QString, key);
    TestGame g;
    // Remembered now because switching off the other sounds empties SoundPath, and the end of the
    // test needs the old value.
    const QString folder = g.state.SoundPath;
    auto* option = g.find<QAction>(command);
    QVERIFY(option->isChecked());

    // Triggering a checkable action flips it, so this turns the option off and the second trigger
    // below turns it on again.
    option->trigger();
    QCOMPARE(g.fx.settings.value(key), QStringLiteral("False"));
    QVERIFY(!option->isChecked());
    // The two options are independent: TruckSound holds a full path of its own, so it survives an
    // empty SoundPath, and the other way round.
    if (command == "mnuOther") {
        QVERIFY(g.state.SoundPath.isEmpty());
        QCOMPARE(g.state.TruckSound, folder + "Truck.wav");
    } else {
        QVERIFY(g.state.TruckSound.isEmpty());
        QCOMPARE(g.state.SoundPath, folder);
    }
    // A new game reads the stored option back.
    g.main->mnuNew_Click();
    // A new game that went back to the default would show the option checked here.
    QVERIFY(!option->isChecked());

    option->trigger();
    QCOMPARE(g.fx.settings.value(key), QStringLiteral("True"));
    QVERIFY(option->isChecked());
    QCOMPARE(g.state.SoundPath, folder);
    QCOMPARE(g.state.TruckSound, folder + "Truck.wav");
}

void tst_game::menusHaveTheirShortcuts_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    // An empty key sequence states that the command has no shortcut, so giving it one would fail
    // its row.
    QTest::addColumn<QKeySequence>("keys");
    QTest::addRow("new game") << "mnuNew"
                              << "&New Game" << QKeySequence(Qt::Key_F2);
    QTest::addRow("undo") << "mnuUndo"
                          << "&Undo" << QKeySequence(Qt::CTRL | Qt::Key_Z);
    QTest::addRow("exit") << "mnuExit"
                          << "&Exit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::addRow("finances") << "mnuFinances"
                              << "&Finances" << QKeySequence(Qt::CTRL | Qt::Key_F);
    QTest::addRow("high scores") << "mnuViewScores"
                                 << "&High Scores" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::addRow("history") << "mnuHistory"
                             << "&History" << QKeySequence(Qt::CTRL | Qt::Key_H);
    QTest::addRow("help") << "mnuHelp"
                          << "&Help" << QKeySequence(Qt::Key_F1);
    QTest::addRow("about") << "mnuAbout"
                           << "&About" << QKeySequence();
    QTest::addRow("truck sound") << "mnuTruck"
                                 << "&Truck sound" << QKeySequence();
    QTest::addRow("other sounds") << "mnuOther"
                                  << "&Other sounds" << QKeySequence();
}

void tst_game::menusHaveTheirShortcuts()
{
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(QKeySequence, keys);
    TestGame g;
    auto* action = g.find<QAction>(command);
    // QVERIFY leaves the function on failure, so a missing action is reported before the pointer
    // is used.
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), keys);
}

// Undo in the File menu names what it would take back, is greyed when there
// is nothing, and brings back a game left for a new one, the windows following.
void tst_game::undoNamesWhatItTakesBack()
{
    TestGame g;
    auto* undo = g.find<QAction>("mnuUndo");
    QVERIFY(!undo->isEnabled());
    // Set directly, so it is no step to undo. The undo below must return to this 9,000, not to the
    // 1,000 a new game starts with.
    g.state.Cash = 9000;
    QVERIFY(g.main->game().buy(2, 3.0));
    QCOMPARE(undo->text(), QStringLiteral("&Undo Purchase"));
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QCOMPARE(g.state.Cash, 9000.0);
    QCOMPARE(g.main->truckList().topLevelItemCount(), 0);
    // The purchase was the only step, so taking it back leaves nothing and the entry is greyed
    // again.
    QVERIFY(!undo->isEnabled());

    // Day 17 differs from a new game's day 1, which lets the checks below tell the old game from
    // the new one.
    g.main->Day = 17;
    g.main->game().showAll();
    g.main->mnuNew_Click();
    QCOMPARE(g.main->Day, qint16(1));
    QCOMPARE(undo->text(), QStringLiteral("&Undo New Game"));
    undo->trigger();
    QCOMPARE(g.main->Day, qint16(17));
    QCOMPARE(g.state.Cash, 9000.0);
    // The state alone is not enough: the label must be redrawn from the restored day as well.
    QCOMPARE(g.find<QLabel>("lblDay")->text(), QStringLiteral("Day: 17 of 35"));
    QVERIFY(!undo->isEnabled());
}

void tst_game::helpAboutHistoryAndScoresOpenTheirWindows()
{
    TestGame g;
    g.find<QAction>("mnuHelp")->trigger();
    QCOMPARE(g.fx.messages.size(), std::size_t(1));
    QVERIFY(g.fx.messages[0].text.startsWith(
        "I didn't bother adding help since this game shouldn't be hard to understand. If there is a bug or you cant "
        "understand how to use a feature on this game email "));
    // Only the presence of an address is checked, so the test does not depend on which one it is.
    QVERIFY(g.fx.messages[0].text.contains(QLatin1Char('@')));
    QCOMPARE(g.fx.messages[0].icon, MessageIcon::None);

    // frmHistory stands twice because the menu entry and the button each open it once.
    for (const char* name : {"frmSplash", "frmHistory", "frmHistory", "frmScores"})
        g.fx.onModal(name, [](QDialog&) {});
    g.find<QAction>("mnuAbout")->trigger();
    g.find<QAction>("mnuHistory")->trigger();
    g.click("cmdHistory");
    g.find<QAction>("mnuViewScores")->trigger();
    // The extra parentheses keep the macro from reading the commas inside the braces as separators
    // between its arguments.
    QCOMPARE(g.fx.modals, (QStringList{"frmSplash", "frmHistory", "frmHistory", "frmScores"}));
}

void tst_game::newGameButtonStartsAgainAndFocusesBuy()
{
    TestGame g;
    g.main->show();
    // Qt reports a focus widget only while a window of the program is active, so the last check
    // needs this wait.
    QVERIFY(QTest::qWaitForWindowActive(g.main.get()));
    g.main->Day = 16;
    g.state.Cash = 5;
    // Trips enable this button from day 15 on. The day was set directly here, and clicking a
    // disabled button does nothing.
    g.find<QPushButton>("cmdNewGame")->setEnabled(true);
    g.click("cmdNewGame");
    QCOMPARE(g.main->Day, qint16(1));
    QCOMPARE(g.state.Cash, 1000.0);
    QCOMPARE(QApplication::focusWidget(), g.find<QWidget>("cmdBuy"));
}

void tst_game::exitClosesTheMainWindow()
{
    TestGame g;
    g.main->show();
    // Exposed is enough here, since nothing below depends on the keyboard focus.
    QVERIFY(QTest::qWaitForWindowExposed(g.main.get()));
    g.find<QAction>("mnuExit")->trigger();
    QVERIFY(!g.main->isVisible());
}

// The menu's window is deleted only later, when events run; a click that
// comes first must still open the dialog.
void tst_game::financesOpenAgainRightAfterTheMenusWindowCloses()
{
    TestGame g;
    g.find<QAction>("mnuFinances")->trigger();
    QWidget* modeless = nullptr;
    // The menu opens the window without blocking, so no modal handler sees it and it has to be
    // found among the top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmFinances" && w->isVisible())
            modeless = w;
    QVERIFY(modeless);
    modeless->close();
    // Registered only now because the menu's window was not modal. The list below therefore holds
    // one name, the one from the button.
    g.fx.onModal("frmFinances", [](QDialog&) {});
    g.click("cmdFinances");
    QCOMPARE(g.fx.modals, QStringList{"frmFinances"});
}

// ---------------------------------------------------------------------------

void tst_game::aTripChargesInterest_data()
{
    // Each trip adds 15 percent and rounds to a whole number, a half going to the even neighbour:
    // 10 becomes 11.5 and then 12, while 1 becomes 1.15 and stays 1. Very small debts therefore
    // never grow.
    QTest::addColumn<qint32>("debit");
    QTest::addColumn<qint32>("after");
    QTest::addRow("3,000 grows to 3,450") << 3000 << 3450;
    QTest::addRow("0 stays 0") << 0 << 0;
    QTest::addRow("1 stays 1") << 1 << 1;
    QTest::addRow("3 stays 3, 3.45 rounds down") << 3 << 3;
    QTest::addRow("10 grows to 12, 11.5 rounds to even") << 10 << 12;
    QTest::addRow("500,000 grows to 575,000") << 500000 << 575000;
}

void tst_game::aTripChargesInterest()
{
    QFETCH(qint32, debit);
    QFETCH(qint32, after);
    TestGame g;
    g.state.Debit = debit;
    // The debt was written past the window, so its label is brought into line before the trip.
    g.main->ShowDebit();
    queueQuietTrip(g.fx);
    g.click("cmdMaxi");
    QCOMPARE(g.state.Debit, after);
    QCOMPARE(g.text("lblDebit"), MoneyText(after));
    // Each trip uses up its own set of draws, so the second one needs a new queue.
    queueQuietTrip(g.fx);
    g.click("cmdColes");
    // The second trip charges interest on the rounded debt, not on the first amount: 3,450 gives
    // 3,967.5, which rounds to the even 3,968.
    QCOMPARE(g.state.Debit, ToWhole<qint32>(after + after * 0.15));
}

void tst_game::aTripRunsBankThenEventThenPrices()
{
    TestGame g;
    // Interest takes 3,450,000 into the warning band; the day's roll is the
    // bike fine (53); the prices bring a jump.
    g.state.Debit = 3450000;
    // With 15 percent added the debt becomes 3,967,500, the amount the bank's warning is about.
    g.main->ShowDebit();
    // Adding a half aims at the middle of slice 53 of 70: 53.5 / 70 is about 0.764, and times 70
    // it is cut down to 53 without risk from rounding.
    g.fx.queueRandom((53 + 0.5) / 70);
    for (int i = 0; i < 17; ++i)
        g.fx.queueRandom(0.9999999);
    // 1.5 / 6 falls in the middle of the second of six slices and so chooses a price event; 0.0
    // would choose none. The event takes a further draw, which a quiet trip does not queue.
    g.fx.queueRandom({1.5 / 6, 0.0});
    QStringList seen;
    // The handler runs while the message is being shown, so each entry records what the window
    // displayed at that moment. This is how the order of the steps becomes visible.
    g.fx.onMessage = [&](const FakeServices::Message& m) {
        seen << m.text.left(20) + " | " + g.text("lblPlace") + " | " + g.text("lblDay") + " | "
                + g.main->foodList().topLevelItem(0)->text(1);
    };
    const QString oldPrice = g.main->foodList().topLevelItem(0)->text(1);
    g.click("cmdSafeway");

    QCOMPARE(seen.size(), 3);
    // The text is cut after 20 characters, here just behind a space, hence the two spaces before
    // the bar. Old place and old day show that the bank speaks before the player moves.
    QCOMPARE(seen[0], "The bank want their  | You are now in Coles | Day: 1 of 35 | " + oldPrice);
    QCOMPARE(seen[1], "The cops insist that | You are now in Safeway | Day: 2 of 35 | " + oldPrice);
    // The price list still shows the old figure while the news is on screen; it is redrawn only
    // after the message has been answered.
    QCOMPARE(seen[2], "The price of Apricot | You are now in Safeway | Day: 2 of 35 | " + oldPrice);
    // The jump multiplies the quiet trip's 143 by five: 5 * 143 = 715.
    QCOMPARE(g.main->foodList().topLevelItem(0)->text(1), QStringLiteral("715"));
    // The fine takes 100 from the starting 1,000.
    QCOMPARE(g.state.Cash, 900.0);
    QCOMPARE(g.fx.soundPaths(), QStringList{g.state.TruckSound});
}

void tst_game::aTripMovesThePlayerToTheStore_data()
{
    QTest::addColumn<int>("store");
    // An index into kStores. Store 0 has no row because the game already stands there and its
    // button is disabled.
    QTest::addColumn<QString>("place");
    QTest::addRow("Maxi") << 1 << "You are now in Maxi";
    QTest::addRow("Safeway") << 2 << "You are now in Safeway";
    QTest::addRow("IGA") << 3 << "You are now in IGA";
    QTest::addRow("Franklins") << 4 << "You are now in Franklins";
    QTest::addRow("BI-LO") << 5 << "You are now in BILO";
}

void tst_game::aTripMovesThePlayerToTheStore()
{
    QFETCH(int, store);
    QFETCH(QString, place);
    TestGame g;
    queueQuietTrip(g.fx);
    g.click(kStores[store]);
    QCOMPARE(g.main->Day, qint16(2));
    QCOMPARE(g.text("lblPlace"), place);
    QCOMPARE(g.text("lblDay"), QStringLiteral("Day: 2 of 35"));
    // Only the button of the store the player is in gets disabled, so a trip always leads
    // somewhere else.
    for (int s = 0; s < kStores.size(); ++s)
        QCOMPARE(g.find<QPushButton>(kStores[s])->isEnabled(), s != store);
    QCOMPARE(g.state.FoodPrices[1], 143);
    // The history is indexed by day first and food second: the prices drawn on arrival belong to
    // day 2, not to the day of departure.
    QCOMPARE(g.state.PriceHistory[2][1], std::optional<qint32>(143));
    QVERIFY(g.fx.messages.empty());
}

void tst_game::newGameBecomesAvailableOnDayFifteen()
{
    TestGame g;
    // Thirteen trips lead from day 1 to day 14. The stores alternate because the current store's
    // button is disabled: even trips go to Maxi, odd ones back to Coles.
    for (int trip = 0; trip < 13; ++trip) {
        queueQuietTrip(g.fx);
        g.click(trip % 2 ? "cmdColes" : "cmdMaxi");
    }
    QCOMPARE(g.main->Day, qint16(14));
    QVERIFY(!g.find<QPushButton>("cmdNewGame")->isEnabled());
    QVERIFY(!g.find<QAction>("mnuNew")->isEnabled());
    queueQuietTrip(g.fx);
    g.click("cmdIGA");
    QCOMPARE(g.main->Day, qint16(15));
    QVERIFY(g.find<QPushButton>("cmdNewGame")->isEnabled());
    QVERIFY(g.find<QAction>("mnuNew")->isEnabled());
    // F2 now starts a new game.
    g.find<QAction>("mnuNew")->trigger();
    QCOMPARE(g.main->Day, qint16(1));
    // Starting again on day 1 locks the command until day 15 comes round once more.
    QVERIFY(!g.find<QAction>("mnuNew")->isEnabled());
}

void tst_game::dayThirtyFourTurnsTheStoresIntoFinish()
{
    TestGame g;
    g.main->Day = 34;
    queueQuietTrip(g.fx);
    g.click("cmdMaxi");
    QCOMPARE(g.main->Day, qint16(35));
    for (const QString& store : kStores)
        QCOMPARE(g.find<QPushButton>(store)->text(), QStringLiteral("FINISH"));
    // The trip into the last day still charges interest: 3,000 * 1.15 = 3,450.
    QCOMPARE(g.state.Debit, 3450);
    QCOMPARE(g.state.PriceHistory[35][1], std::optional<qint32>(143));
}

void tst_game::dayThirtyFiveRefusesToEndWithFoodLeft()
{
    TestGame g;
    g.main->Day = 35;
    g.load(4, 1, 430);
    g.state.Cash = 1234.5;
    g.click("cmdMaxi");
    QCOMPARE(g.fx.messageTexts(), QStringList{"You have to get rid of all your food before you can finish off"});
    QCOMPARE(g.main->Day, qint16(35));
    // The score is taken from the cash before the check for leftover food, so it is set even
    // though the game goes on.
    QCOMPARE(g.state.FinalScore, 1234.5);
    // No interest is added, because a store click on day 35 tries to finish the game and is not a
    // trip.
    QCOMPARE(g.state.Debit, 3000);
    QVERIFY(g.find<QPushButton>("cmdBuy")->isEnabled());
    QVERIFY(g.fx.modals.isEmpty());
}

void tst_game::aFinishedGameLeavesOnlyHistoryAndNewGame()
{
    TestGame g;
    g.main->Day = 35;
    // The starting cash of 1,000 beats the zero scores of a fresh list, so finishing opens the
    // score view.
    g.fx.onModal("frmScores", [](QDialog&) {});
    g.click("cmdSafeway");
    QCOMPARE(g.main->Day, qint16(35));
    const QStringList enabled{"cmdHistory", "cmdNewGame"};
    // findChildren also returns the buttons of dialogs that belong to the main window; those are
    // skipped by comparing their window.
    for (QPushButton* b : g.main->findChildren<QPushButton*>()) {
        if (b->parentWidget() && b->parentWidget()->window() != g.main.get())
            continue;
        QCOMPARE(b->isEnabled(), enabled.contains(b->objectName()));
    }
    QVERIFY(!g.find<QAction>("mnuFinances")->isEnabled());
    for (const char* stays : {"mnuNew", "mnuExit", "mnuViewScores", "mnuHistory", "mnuHelp", "mnuAbout"})
        QVERIFY2(g.find<QAction>(stays)->isEnabled() || QString(stays) == "mnuNew", stays);
}

void tst_game::deadPlayerStartsAgainOrQuits()
{
    {
        // The blocks give each answer a game of its own; the first is destroyed before the second
        // is made.
        TestGame g;
        g.main->Day = 12;
        g.state.Cash = 50;
        g.state.Health = -3;
        // The answer must be waiting before Dead() is called, since Dead() asks the question and
        // acts on the reply before it returns.
        g.fx.queueAnswer(MessageAnswer::Yes);
        g.main->Dead();
        QCOMPARE(g.fx.messageTexts().first(), QStringLiteral("You're dead, begin new game?"));
        QCOMPARE(g.fx.messages[0].icon, MessageIcon::Question);
        QCOMPARE(g.fx.messages[0].buttons, MessageButtons::YesNo);
        QCOMPARE(g.main->Day, qint16(1));
        QCOMPARE(g.state.Cash, 1000.0);
        QCOMPARE(g.state.Health, qint16(100));
    }
    {
        TestGame g;
        g.fx.queueAnswer(MessageAnswer::No);
        // Quitting is seen here as an exception, so the test can go on after the point where the
        // program would end.
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, g.main->Dead());
    }
}

// A whole game through the real windows: buy on day 1, sell on day 2, drive
// to day 35 and finish; the cash enters the high-score list and its file.
void tst_game::aWholeGameEndsWithTheScoreInTheList()
{
    TestGame g;
    g.state.PlayerName = QStringLiteral("Kim");
    g.setPrice(1, 100);
    g.selectFood(1);
    // Runs while the dialog is open. The cmdBuy found here is the dialog's own button, not the one
    // of the same name in the main window.
    g.fx.onModal("frmBuy", [](QDialog& d) {
        d.findChild<QLineEdit*>("txtQty")->setText("5");
        d.findChild<QPushButton*>("cmdBuy")->click();
    });
    g.click("cmdBuy");
    // Five items at 100 leave 500 of the starting 1,000.
    QCOMPARE(g.state.Cash, 500.0);
    QCOMPARE(g.text("lblItems"), QStringLiteral("Items: 5 of 200"));

    queueQuietTrip(g.fx);
    g.click("cmdMaxi");
    QCOMPARE(g.state.FoodPrices[1], 143);
    // No quantity is typed: the dialog is expected to offer everything held, and the cash below
    // confirms that all five were sold.
    g.fx.onModal("frmSell", [](QDialog& d) { d.findChild<QPushButton*>("cmdSell")->click(); });
    g.click("cmdSell");
    QCOMPARE(g.state.Cash, 500.0 + 5 * 143);
    QVERIFY(g.state.HasSold);

    // The loop variable is the day each trip arrives on. Day 2 ended in Maxi, so odd days go to
    // Coles and even days to Maxi, never to the current store.
    for (int day = 3; day <= 35; ++day) {
        queueQuietTrip(g.fx);
        g.click(day % 2 ? "cmdColes" : "cmdMaxi");
        QCOMPARE(g.main->Day, qint16(day));
    }
    QCOMPARE(g.fx.messages.size(), std::size_t(0));
    QListWidget* shown = nullptr;
    // The pointer is used after the click has returned, so the test relies on the score view
    // outliving its modal run.
    g.fx.onModal("frmScores", [&](QDialog& d) { shown = d.findChild<QListWidget*>("lstScores"); });
    g.click("cmdIGA");
    QVERIFY(shown);
    QCOMPARE(shown->count(), 20);
    QVERIFY(shown->item(0)->text().startsWith(QStringLiteral("1. Kim")));
    // 500 + 5 * 143 = 1,215. The debt was never paid back, yet it takes nothing off the score.
    QVERIFY(shown->item(0)->text().endsWith(QStringLiteral("\t\t\t1215")));
    QVERIFY(shown->item(1)->text().startsWith(QStringLiteral("2. Blank")));

    // Read back from the file by a list of its own.
    HighScoreList again(g.fx);
    again.SetListCount(20);
    QListWidget fromFile;
    again.FillScoreList(fromFile);
    QCOMPARE(fromFile.count(), 20);
    // This list never had a name length set, but the rows still match because the file stores each
    // name with the padding it was shown with.
    QCOMPARE(fromFile.item(0)->text(), shown->item(0)->text());
    QVERIFY(QFile::exists(again.DefaultFileName()));
}

// Generates main() with a QApplication, which the windows need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(tst_game)
#include "tst_game.moc"
