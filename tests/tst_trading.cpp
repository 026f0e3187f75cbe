// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QtTest>
#include <functional>
#include <random>

#include "TestGame.h"
#include "core/Numbers.h"
#include "trade/frmBuy.h"
#include "trade/frmSell.h"
#include "trade/frmSteal.h"

namespace {

// Drives the game's buy, sell, steal and finances windows through their own buttons and compares
// the game state, the main window's labels, the truck list and the recorded effects with worked
// results. A test builds its own TestGame, sets cash, debit, prices and load, and queues answers,
// random numbers and window scripts before the click that needs them, because a click runs the
// whole exchange before it returns. The helpers trade(), look() and press() operate the windows,
// while Snapshot and truckListMatchesState() check what must stay the same or agree. Finances
// tests read a window's texts while it is still open, then compare them with the main window
// afterwards.
const QString kPayNow =
    QStringLiteral("The bank wants their money, you have enough money to pay off this loan. You have to pay it now");
// Expected only for a debit above 3,500,000 and below 4,000,000; it warns and leaves the debit
// alone. The comparison is on the exact text, so the wording has to match the game's letter for
// letter.
const QString kWarning = QStringLiteral(
    "The bank want their money, they don't trust you with that huge debit. Pay up or else they will take you to court");
// Expected when the debit has passed 4,000,000 and the cash is smaller than the debit. The
// question about playing again follows it.
const QString kCannotPay =
    QStringLiteral("You don't have enough money to pay of this loan. Next time try to keep track of your debit");
// Expected when the old debit plus the floored loan would exceed 500,000, so 3,000 + 497,001
// brings it up while 3,000 + 497,000 does not.
const QString kLoanLimitTold = QStringLiteral("You cannot loan more than 500,000.");

// Everything a trade may change, to show that a refusal changed nothing.
struct Snapshot {
    double Cash;
    qint32 Debit;
    OneBased<qint16, kFoodCount> FoodQty;
    OneBased<double, kFoodCount> FoodCost;
    qint16 FreeSpace, ItemsHeld;
    quint8 StealCount;
    bool HasStolen, HasSold;

    // Taken just before the action under test, after cash, load and selection are set up, so that
    // a difference found later can only come from that action.
    explicit Snapshot(const GameState& s)
        : Cash(s.Cash)
        , Debit(s.Debit)
        , FoodQty(s.FoodQty)
        , FoodCost(s.FoodCost)
        , FreeSpace(s.FreeSpace)
        , ItemsHeld(s.ItemsHeld)
        , StealCount(s.StealCount)
        , HasStolen(s.HasStolen)
        , HasSold(s.HasSold)
    {}
    // Doubles are compared exactly on purpose: a refusal should do no arithmetic on cash or costs,
    // so not even a rounding difference is accepted. Both arrays have kFoodCount entries by their
    // type, which is why std::equal needs no end for the second one.
    bool operator==(const Snapshot& o) const
    {
        return Cash == o.Cash && Debit == o.Debit && std::equal(FoodQty.begin(), FoodQty.end(), o.FoodQty.begin())
            && std::equal(FoodCost.begin(), FoodCost.end(), o.FoodCost.begin()) && FreeSpace == o.FreeSpace
            && ItemsHeld == o.ItemsHeld && StealCount == o.StealCount && HasStolen == o.HasStolen
            && HasSold == o.HasSold;
    }
};

// What one scripted showing of a Buy, Sell or Steal window saw and did.
struct Showing {
    // Stays false if the button never brought up the window. Tests of refusals check it, because a
    // window that never opened would also leave the state unchanged.
    bool opened = false;
    QString openingText;
    int barMax = 0;
    int barValue = 0;
    // True only for a non-empty entry that is selected from end to end, so that the first key
    // typed replaces the proposal.
    bool wholeTextSelected = false;
    // True when the action button left the window visible, which is how these windows refuse a
    // quantity.
    bool stayedOpen = false;
};

using EntryScript = std::function<void(QLineEdit&, QScrollBar&)>;

// Presses `mainButton` of the main window; the window that opens notes its
// opening entry, gets `entry`, and has its action button pressed. A window
// that refuses stays open and is then cancelled, so that the test goes on.
Showing trade(TestGame& g, const QString& window, const QString& mainButton, const EntryScript& entry = {})
{
    // The script below writes into this local by reference. That works because click() returns
    // only after the window has been dealt with; if the program ends inside the click, the
    // exception leaves this function and nothing is returned.
    Showing seen;
    g.fx.onModal(window, [&](QDialog& d) {
        auto* txt = d.findChild<QLineEdit*>(QStringLiteral("txtQty"));
        auto* scr = d.findChild<QScrollBar*>(QStringLiteral("scr"));
        seen.opened = true;
        seen.openingText = txt->text();
        seen.barMax = scr->maximum();
        seen.barValue = scr->value();
        // Without the emptiness test an empty box would count as fully selected, since both
        // strings would then be equal.
        seen.wholeTextSelected = !txt->text().isEmpty() && txt->selectedText() == txt->text();
        // The window has to be shown before the action button is pressed. isVisible() is false for
        // a dialog that was never shown, and stayedOpen would then report each refusal as an
        // accepted trade.
        d.show();
        // An empty script leaves the opening quantity as it is, so the action button trades
        // exactly what the window proposed.
        if (entry)
            entry(*txt, *scr);
        // The action button has the window's own name without "frm".
        d.findChild<QPushButton*>(QStringLiteral("cmd") + window.mid(3))->click();
        seen.stayedOpen = d.isVisible();
        if (seen.stayedOpen)
            d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    g.click(mainButton);
    return seen;
}

// Builds a script that replaces the whole entry. The text is captured by value because the script
// runs after this function has returned. setText() sends no key events, so it can put in entries
// such as "2.5" that the keyboard handling would alter.
EntryScript typed(const QString& text)
{
    return [text](QLineEdit& txt, QScrollBar&) { txt.setText(text); };
}

Showing buy(TestGame& g, const EntryScript& entry = {})
{
    return trade(g, QStringLiteral("frmBuy"), QStringLiteral("cmdBuy"), entry);
}
Showing sell(TestGame& g, const EntryScript& entry = {})
{
    return trade(g, QStringLiteral("frmSell"), QStringLiteral("cmdSell"), entry);
}
Showing steal(TestGame& g, const EntryScript& entry = {})
{
    return trade(g, QStringLiteral("frmSteal"), QStringLiteral("cmdSteal"), entry);
}

// The main window's own status label (a finances window has labels of the same names).
QString mainLabel(TestGame& g, const char* name)
{
    // The search starts at the central widget because the finances window is a child of the main
    // window; a search from the main window itself could find that window's label instead.
    return g.main->centralWidget()->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// Turns the truck list into strings of name, average cost and count, such as "name|250|4", so that
// a single comparison covers the texts, the number of rows and their order.
QStringList truckRows(TestGame& g)
{
    QStringList rows;
    QTreeWidget& list = g.main->truckList();
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list.topLevelItem(i);
        rows << row->text(0) + QLatin1Char('|') + row->text(1) + QLatin1Char('|') + row->text(2);
    }
    return rows;
}

// One row per food held, in food order, each showing the food's count.
bool truckListMatchesState(TestGame& g)
{
    // Walks the foods in order and keeps a separate row index that moves on only for foods held.
    // With foods 2 and 5 held, row 0 must be food 2 and row 1 food 5. The average cost column is
    // not compared here.
    QTreeWidget& list = g.main->truckList();
    int row = 0;
    for (int f = 1; f <= kFoodCount; ++f) {
        if (g.state.FoodQty[f] == 0)
            continue;
        // More foods are held than there are rows; stopping here also keeps the null item from
        // being read.
        if (row >= list.topLevelItemCount())
            return false;
        const QTreeWidgetItem* item = list.topLevelItem(row++);
        if (item->text(0) != g.state.FoodNames[f] || item->text(2) != QString::number(g.state.FoodQty[f]))
            return false;
    }
    // Catches surplus rows left after the last food held, and requires a selected row whenever the
    // list is not empty. An empty truck needs no selection.
    return row == list.topLevelItemCount() && (row == 0 || !list.selectedItems().isEmpty());
}

// Finds the finances window among the main window's children, which is where the menu puts it; the
// result is null while there is none.
QDialog* menuFinancesWindow(TestGame& g)
{
    return g.main->findChild<QDialog*>(QStringLiteral("frmFinances"));
}

// Holds copies of the texts, so they can still be compared after the window has been closed and
// destroyed.
struct FinancesView {
    QString cash, debit;
    QStringList rows;
};

// Must be called while the window exists. Loan rows come out as amount and interest, for example
// "4,000|15%", and the list is empty when nothing is owed.
FinancesView look(QDialog& d)
{
    FinancesView v;
    v.cash = d.findChild<QLineEdit*>(QStringLiteral("txtCash"))->text();
    v.debit = d.findChild<QLineEdit*>(QStringLiteral("txtDebit"))->text();
    auto* list = d.findChild<QTreeWidget*>(QStringLiteral("lstLoan"));
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        v.rows << list->topLevelItem(i)->text(0) + QLatin1Char('|') + list->topLevelItem(i)->text(1);
    return v;
}

// click() runs the connected slots before it returns, so look() called on the next line already
// sees the result. The name must exist in the window, since the lookup is not checked for null.
void press(QDialog& d, const char* button)
{
    d.findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

} // namespace

// Qt Test runs the private slots in turn. A slot whose name ends in _data supplies rows for the
// slot of the same name, which then runs once per row with a new TestGame, so no row inherits
// cash, load or queued answers from another.
class tst_trading : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test function and each data row, when the local TestGame has already gone.
    // It keeps processing events until the windows waiting for deferred deletion are destroyed,
    // and fails if one outlives its test.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    // ---- the three trade windows ---------------------------------------------------

    void tradeWindowsShowTheirTexts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("inform");
        QTest::addColumn<QString>("action");
        QTest::addRow("buy") << "frmBuy"
                             << "Buy"
                             << "Enter how many would you like to purchase"
                             << "Buy";
        QTest::addRow("sell") << "frmSell"
                              << "Sell"
                              << "Enter how many would you like to sell"
                              << "&Sell";
        QTest::addRow("steal") << "frmSteal"
                               << "Steal"
                               << "Stealing items is a risk. If you steel an item you may  get caught and you will "
                                  "have to pay large fines. How many items do you want to steal?"
                               << "&Steal";
    }
    void tradeWindowsShowTheirTexts()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, inform);
        QFETCH(QString, action);
        TestGame g;
        // One setup has to let all three windows open: day 20 permits stealing, five units give
        // something to sell, and the remaining room permits buying and stealing.
        g.main->Day = 20;
        g.load(1, 5, 10);
        // A failing QCOMPARE inside the script returns from the script only, not from the test.
        // The flag is set on the script's last line, so it shows both that the window opened and
        // that the checks ran to the end.
        bool checked = false;
        g.fx.onModal(window, [&](QDialog& d) {
            QCOMPARE(d.windowTitle(), caption);
            QCOMPARE(d.findChild<QLabel*>("lblInform")->text(), inform);
            QCOMPARE(d.findChild<QLabel*>("lblItem")->text(), QStringLiteral("Item(s)"));
            auto* act = d.findChild<QPushButton*>("cmd" + window.mid(3));
            QCOMPARE(act->text(), action);
            // The default button is the one a dialog presses on Enter; the tests that trade by
            // keyboard depend on this.
            QVERIFY(act->isDefault());
            QCOMPARE(d.findChild<QPushButton*>("cmdCancel")->text(), QStringLiteral("&Cancel"));
            const QSize size = d.size();
            // Equal minimum and maximum sizes mean the window cannot be resized.
            QCOMPARE(d.minimumSize(), size);
            QCOMPARE(d.maximumSize(), size);
            // The bar sits right under the box.
            auto* txt = d.findChild<QLineEdit*>("txtQty");
            auto* scr = d.findChild<QScrollBar*>("scr");
            QCOMPARE(scr->orientation(), Qt::Horizontal);
            // QRect::bottom() is the last row of pixels inside the rectangle, so one more is the
            // first row below the box and the two widgets touch without overlapping.
            QCOMPARE(scr->geometry().top(), txt->geometry().bottom() + 1);
            QVERIFY(d.findChild<QLabel*>("lblItem")->geometry().left() > txt->geometry().right());
            checked = true;
        });
        g.click("cmd" + window.mid(3));
        QVERIFY(checked);
    }

    // The buy entry opens on what both fits in the truck and can be paid for.
    void buyOpensOnWhatFitsAndIsAffordable_data()
    {
        QTest::addColumn<double>("cash");
        QTest::addColumn<int>("price");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<int>("opening");
        // The opening quantity is the smaller of the free places and the whole units the cash pays
        // for. Here 1000 / 300 gives 3 whole units, far below the 200 free places.
        QTest::addRow("1,000 at 300 opens on 3") << 1000.0 << 300 << 0 << 3;
        QTest::addRow("plenty of cash opens on a full truck") << 1000000.0 << 10 << 0 << 200;
        QTest::addRow("price equal to the cash opens on 1") << 300.0 << 300 << 0 << 1;
        // 199 of 200 places are taken, so one place decides although the cash would pay for
        // 100,000 units.
        QTest::addRow("room for one only") << 1000000.0 << 10 << 199 << 1;
        // 200 - 163 leaves 37 places and 400 / 10 pays for 40 units. The two limits are close
        // together, so using the wrong one would show.
        QTest::addRow("room for 37, cash for 40") << 400.0 << 10 << 163 << 37;
    }
    void buyOpensOnWhatFitsAndIsAffordable()
    {
        QFETCH(double, cash);
        QFETCH(int, price);
        QFETCH(int, loaded);
        QFETCH(int, opening);
        TestGame g;
        // The load is food 2 while food 1 is bought, so the truck's total load limits the purchase
        // and not the count of the bought food.
        if (loaded)
            g.load(2, qint16(loaded), 1);
        g.state.Cash = cash;
        g.setPrice(1, price);
        g.selectFood(1);
        const Showing seen = buy(g, [](QLineEdit& txt, QScrollBar&) {
            txt.clear(); // leave without buying
        });
        QVERIFY(seen.opened);
        QCOMPARE(seen.openingText, QString::number(opening));
        QCOMPARE(seen.barMax, opening);
        QCOMPARE(seen.barValue, opening);
        QVERIFY(seen.wholeTextSelected);
    }

    void sellAndStealOpenOnTheirLimits()
    {
        TestGame g;
        g.main->Day = 20;
        // 1 + 162 units leave 37 of the 200 places. The two foods differ widely in count, so a
        // sell window that ignored the selected row would open on the wrong limit.
        g.load(4, 1, 10);
        g.load(6, 162, 10); // 37 places left
        g.main->truckList().setCurrentItem(g.main->truckList().topLevelItem(0));
        // An empty entry is refused and trade() then cancels, so nothing is sold and the loads are
        // intact for the next window.
        Showing seen = sell(g, typed(QString()));
        QCOMPARE(seen.openingText, QStringLiteral("1"));
        QCOMPARE(seen.barMax, 1);
        QVERIFY(seen.wholeTextSelected);
        g.main->truckList().setCurrentItem(g.main->truckList().topLevelItem(1));
        seen = sell(g, typed(QString()));
        QCOMPARE(seen.openingText, QStringLiteral("162"));
        QCOMPARE(seen.barMax, 162);
        QCOMPARE(seen.barValue, 162);

        const int draws = g.fx.randomDraws;
        // 38 is one more than the free places. The refusal has to come before the theft is
        // attempted: no random number is drawn and HasStolen stays false.
        seen = steal(g, typed(QStringLiteral("38")));
        QCOMPARE(seen.openingText, QStringLiteral("37"));
        QCOMPARE(seen.barMax, 37);
        QCOMPARE(seen.barValue, 37);
        QVERIFY(seen.wholeTextSelected);
        QVERIFY(seen.stayedOpen);
        QCOMPARE(g.fx.randomDraws, draws);
        QVERIFY(!g.state.HasStolen);
    }

    // The same entry in every trade window: no full stop from the keyboard,
    // and the bar overwrites what was typed.
    void quantityEntryKeepsOutTheFullStop_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("buy") << "frmBuy";
        QTest::newRow("sell") << "frmSell";
        QTest::newRow("steal") << "frmSteal";
    }
    void quantityEntryKeepsOutTheFullStop()
    {
        QFETCH(QString, window);
        TestGame g;
        g.load(3, 50, 10);
        // Declared after the game so that it is destroyed first, even when a failed check returns
        // early. The dialog also has the main window as its parent, and if that went first it
        // would delete the dialog and the pointer would delete it again.
        std::unique_ptr<QDialog> d;
        if (window == QLatin1String("frmBuy"))
            d = std::make_unique<frmBuy>(g.game(), 1, g.main.get());
        else if (window == QLatin1String("frmSell"))
            d = std::make_unique<frmSell>(g.game(), 3, g.main.get());
        else
            d = std::make_unique<frmSteal>(g.game(), 1, g.main.get());
        auto* txt = d->findChild<QLineEdit*>("txtQty");
        auto* scr = d->findChild<QScrollBar*>("scr");
        d->show();
        txt->clear();
        // Real key events go through the box's own filter: the full stop is dropped and the digits
        // around it close up, giving 25.
        QTest::keyClicks(txt, QStringLiteral("2.5"));
        QCOMPARE(txt->text(), QStringLiteral("25"));
        // The decimal key of the number pad arrives with the keypad modifier, so it is tried
        // separately from the ordinary full stop.
        QTest::keyClick(txt, Qt::Key_Period, Qt::KeypadModifier, '.');
        QCOMPARE(txt->text(), QStringLiteral("25"));
        // Letters and the minus sign get through; the checks refuse them later.
        QTest::keyClicks(txt, QStringLiteral("-x"));
        QCOMPARE(txt->text(), QStringLiteral("25-x"));
        // Moving the bar overwrites what was typed; typing does not move the bar.
        const int before = scr->value();
        // A scroll bar signals only a change of value, so the starting value must differ from 2 or
        // the box would not be rewritten. The check on `before` further down guards that
        // precondition. In the sell window the 50 units held also keep 2 within range.
        scr->setValue(2);
        QCOMPARE(txt->text(), QStringLiteral("2"));
        QTest::keyClicks(txt, QStringLiteral("7"));
        QCOMPARE(scr->value(), 2);
        QVERIFY(before != 2);
        // A pasted fraction reaches the box (and is refused by the window's check).
        txt->clear();
        // Pasting brings in no key press for the full stop, so the text arrives whole. The
        // clipboard belongs to the whole application and is cleared at the end so that later tests
        // don't find this text.
        QGuiApplication::clipboard()->setText(QStringLiteral("2.5"));
        txt->paste();
        QCOMPARE(txt->text(), QStringLiteral("2.5"));
        d.reset();
        QGuiApplication::clipboard()->clear();
    }

    // Every refusal is silent, changes nothing and leaves the window open.
    void tradeRefusalsChangeNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("cash");
        QTest::addColumn<int>("freeSpace");
        QTest::addColumn<QString>("entry");
        // Buy: price 200, so 1,000 pays for 5; sell: 10 held; steal: the free space.
        const QStringList notQuantities{"0", "-4", "", "abc", "2.5", " ", "1,0", "0x5"};
        for (const char* window : {"frmBuy", "frmSell", "frmSteal"})
            for (const QString& entry : notQuantities)
                QTest::addRow("%s '%s'", window, qPrintable(entry)) << window << 1000.0 << 20 << entry;
        QTest::addRow("buy more than affordable") << "frmBuy" << 1000.0 << 20 << "6";
        // The exponent form stands for 10, which is twice what the cash pays for.
        QTest::addRow("buy 1e1 when 5 are affordable") << "frmBuy" << 1000.0 << 20 << "1e1";
        // 100,000 / 200 pays for 500 units, so only the 20 free places can refuse 21.
        QTest::addRow("buy more than fits") << "frmBuy" << 100000.0 << 20 << "21";
        // The cash is raised so far that the number itself is put to the test: 1e20 is beyond any
        // 64-bit integer, and the entry must be refused without trouble from a conversion.
        QTest::addRow("buy a huge number") << "frmBuy" << 1e12 << 20 << "1e20";
        QTest::addRow("sell more than held") << "frmSell" << 1000.0 << 20 << "11";
        QTest::addRow("steal more than fits") << "frmSteal" << 1000.0 << 20 << "21";
        // 99,999,999,999 does not fit in 32 bits, so a narrowing conversion before the comparison
        // with the free space could turn it into an acceptable quantity.
        QTest::addRow("steal a huge number") << "frmSteal" << 1000.0 << 20 << "99999999999";
    }
    void tradeRefusalsChangeNothing()
    {
        QFETCH(QString, window);
        QFETCH(double, cash);
        QFETCH(int, freeSpace);
        QFETCH(QString, entry);
        TestGame g;
        g.main->Day = 20;
        g.load(2, 10, 40);
        // Fills the truck up to the wanted free space: with 20 free this loads 170 units, and the
        // 10 of food 2 make 180 of 200. The next check confirms the sum before anything depends on
        // it.
        g.load(9, qint16(190 - freeSpace), 1);
        QCOMPARE(g.state.FreeSpace, qint16(freeSpace));
        // Rows follow food order, so row 0 is food 2 with its 10 units. That makes "11" one too
        // many for the sell window.
        g.main->truckList().setCurrentItem(g.main->truckList().topLevelItem(0));
        g.state.Cash = cash;
        g.setPrice(1, 200);
        g.setPrice(2, 200);
        g.selectFood(1);
        const Snapshot before(g.state);
        const QStringList rows = truckRows(g);
        const int draws = g.fx.randomDraws;
        const Showing seen = trade(g, window, "cmd" + window.mid(3), typed(entry));
        // Both flags are needed: the window must have opened, and it must have turned the entry
        // down, before an unchanged state says anything about the refusal.
        QVERIFY(seen.opened);
        QVERIFY(seen.stayedOpen);
        QVERIFY(Snapshot(g.state) == before);
        QCOMPARE(truckRows(g), rows);
        // No message and no sound shows that the refusal is silent, and the unchanged draw count
        // shows that a refused theft never reached the random decision.
        QVERIFY(g.fx.messages.empty());
        QVERIFY(g.fx.sounds.empty());
        QCOMPARE(g.fx.randomDraws, draws);
    }

    // ---- buying ---------------------------------------------------------------------

    void buyingAveragesTheCost_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<double>("heldCost");
        QTest::addColumn<int>("qty");
        QTest::addColumn<int>("price");
        QTest::addColumn<double>("average");
        QTest::addColumn<QString>("shown");
        // The average is weighted by quantity: (10 × 50 + 30 × 70) / 40 = 2600 / 40 = 65.
        QTest::addRow("10 at 50 plus 30 at 70") << 10 << 50.0 << 30 << 70 << 65.0 << "65";
        // The state keeps 64.5 exactly and only the list rounds it. Together with the next row
        // this pins down rounding of halves to the even neighbour: 64.5 shows as 64 and 65.5 as
        // 66.
        QTest::addRow("64.5 shows as 64") << 1 << 64.0 << 1 << 65 << 64.5 << "64";
        QTest::addRow("65.5 shows as 66") << 1 << 65.0 << 1 << 66 << 65.5 << "66";
        QTest::addRow("first purchase costs the price") << 0 << 0.0 << 7 << 123 << 123.0 << "123";
        // Stolen units count at cost 0, so they pull the average down: (10 × 0 + 10 × 50) / 20 =
        // 25.
        QTest::addRow("onto stolen goods") << 10 << 0.0 << 10 << 50 << 25.0 << "25";
    }
    void buyingAveragesTheCost()
    {
        QFETCH(int, held);
        QFETCH(double, heldCost);
        QFETCH(int, qty);
        QFETCH(int, price);
        QFETCH(double, average);
        QFETCH(QString, shown);
        TestGame g;
        if (held)
            g.load(5, qint16(held), heldCost);
        // Enough cash for all the rows, so that price and quantity alone decide the results.
        g.state.Cash = 100000;
        g.setPrice(5, price);
        g.selectFood(5);
        const Showing seen = buy(g, typed(QString::number(qty)));
        QVERIFY(!seen.stayedOpen);
        QCOMPARE(g.state.FoodQty[5], qint16(held + qty));
        QCOMPARE(g.state.FoodCost[5], average);
        QCOMPARE(g.state.Cash, 100000.0 - qty * price);
        QCOMPARE(truckRows(g), QStringList{g.state.FoodNames[5] + '|' + shown + '|' + QString::number(held + qty)});
        QCOMPARE(mainLabel(g, "lblCash"), MoneyText(100000.0 - qty * price));
        QCOMPARE(mainLabel(g, "lblItems"), QStringLiteral("Items: %1 of 200").arg(held + qty));
        QCOMPARE(g.fx.soundPaths(), QStringList{g.state.SoundPath + "cashreg.wav"});
        QVERIFY(g.consistent());
    }

    void buyingForExactlyTheCashLeavesZero()
    {
        TestGame g;
        g.load(8, 3, 90); // a row before, to see the list rebuilt in food order
        g.setPrice(2, 250);
        g.selectFood(2);
        const Showing seen = buy(g, typed("4"));
        QVERIFY(!seen.stayedOpen);
        QCOMPARE(g.state.Cash, 0.0);
        QCOMPARE(mainLabel(g, "lblCash"), QStringLiteral("0"));
        // 4 units at 250 use up the starting cash of 1,000 exactly. Food 2 must come before food 8
        // although it was bought later.
        QCOMPARE(truckRows(g), (QStringList{g.state.FoodNames[2] + "|250|4", g.state.FoodNames[8] + "|90|3"}));
        QVERIFY(truckListMatchesState(g));
    }

    void buyingTakesEnterForTheDefaultButton()
    {
        TestGame g;
        g.setPrice(1, 300);
        g.selectFood(1);
        // The window opens on 3 with the text selected, so typing 2 replaces it. Return then
        // reaches the default button. trade() still presses the action button afterwards, and the
        // expected 2 units and 400 cash show that this buys nothing more; the 400 left would not
        // pay for another 2 at 300.
        buy(g, [](QLineEdit& txt, QScrollBar&) {
            QTest::keyClicks(&txt, QStringLiteral("2"));
            QTest::keyClick(&txt, Qt::Key_Return);
        });
        QCOMPARE(g.state.FoodQty[1], qint16(2));
        QCOMPARE(g.state.Cash, 400.0);
    }

    // ---- selling --------------------------------------------------------------------

    void sellingEverythingRemovesTheRow()
    {
        TestGame g;
        g.load(3, 10, 40);
        g.load(5, 5, 20);
        g.main->truckList().setCurrentItem(g.main->truckList().topLevelItem(0));
        g.setPrice(3, 50);
        // 10 units at 50 bring 500 on top of the starting 1,000.
        const Showing seen = sell(g); // opens on everything
        QVERIFY(!seen.stayedOpen);
        QCOMPARE(g.state.FoodQty[3], qint16(0));
        // The average is reset together with the count, so no cost remains for a food that is no
        // longer held.
        QCOMPARE(g.state.FoodCost[3], 0.0);
        QCOMPARE(g.state.Cash, 1500.0);
        QCOMPARE(truckRows(g), QStringList{g.state.FoodNames[5] + "|20|5"});
        // The sold row was the selected one. The selection must pass to the row that is left, or
        // the next sale would have no food to work on.
        QVERIFY(g.main->truckList().topLevelItem(0)->isSelected());
        QVERIFY(g.state.HasSold);
        QCOMPARE(mainLabel(g, "lblItems"), QStringLiteral("Items: 5 of 200"));
        QCOMPARE(mainLabel(g, "lblCash"), QStringLiteral("1,500"));
        QCOMPARE(g.fx.soundPaths(), QStringList{g.state.SoundPath + "cashreg.wav"});
        QVERIFY(g.consistent());

        // A later purchase starts a fresh average.
        g.setPrice(3, 70);
        g.selectFood(3);
        buy(g, typed("2"));
        QCOMPARE(g.state.FoodCost[3], 70.0);
    }

    void sellingPartKeepsTheRowInPlace()
    {
        TestGame g;
        g.load(2, 4, 11);
        g.load(5, 40, 65);
        g.load(7, 6, 30);
        QTreeWidget& truck = g.main->truckList();
        truck.setCurrentItem(truck.topLevelItem(1));
        // The pointer identifies the row: a rebuilt list would hold new items, so finding the same
        // pointer after the sale shows that only the count was rewritten.
        QTreeWidgetItem* row = truck.topLevelItem(1);
        // The list is updated in place, so the row keeps its place and any
        // text other than the count, even one the rebuild would not write.
        row->setText(1, QStringLiteral("sixty-five"));
        g.setPrice(5, 80);
        // 15 units at 80 bring 1,200, giving 2,200, and 25 of the 40 units stay. A sale leaves the
        // average cost at 65, because it is the average of what was paid and not of what was
        // earned.
        const Showing seen = sell(g, typed("15"));
        QVERIFY(!seen.stayedOpen);
        QCOMPARE(g.state.Cash, 2200.0);
        QCOMPARE(g.state.FoodQty[5], qint16(25));
        QCOMPARE(g.state.FoodCost[5], 65.0);
        QCOMPARE(truck.topLevelItem(1), row);
        QCOMPARE(truckRows(g),
                 (QStringList{g.state.FoodNames[2] + "|11|4", g.state.FoodNames[5] + "|sixty-five|25",
                              g.state.FoodNames[7] + "|30|6"}));
        QVERIFY(g.consistent());

        // Below the average cost the sale still brings q times today's price.
        g.setPrice(5, 10);
        // 5 units at 10 add 50 although they cost 65 apiece on average; the cost has no influence
        // on the proceeds.
        sell(g, typed("5"));
        QCOMPARE(g.state.Cash, 2250.0);
        QCOMPARE(g.state.FoodCost[5], 65.0);
        QVERIFY(g.state.HasSold);
    }

    void sellingOneUnitTakesEnter()
    {
        TestGame g;
        g.load(12, 1, 5);
        g.setPrice(12, 9);
        // Key_Enter is the key on the number pad, whereas the buying test uses Key_Return. The
        // window opens on the single unit held, which brings 9 and leaves the truck list empty.
        sell(g, [](QLineEdit& txt, QScrollBar&) { QTest::keyClick(&txt, Qt::Key_Enter); });
        QCOMPARE(g.state.ItemsHeld, qint16(0));
        QCOMPARE(g.state.Cash, 1009.0);
        QCOMPARE(g.main->truckList().topLevelItemCount(), 0);
    }

    // ---- stealing -------------------------------------------------------------------

    void stolenUnitsCostNothing_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<double>("heldCost");
        QTest::addColumn<QString>("average");
        QTest::addRow("food not held before") << 0 << 0.0 << "0";
        // Stolen units join the average at cost 0: (10 × 60 + 10 × 0) / 20 = 30.
        QTest::addRow("10 onto 10 at 60") << 10 << 60.0 << "30";
    }
    void stolenUnitsCostNothing()
    {
        QFETCH(int, held);
        QFETCH(double, heldCost);
        QFETCH(QString, average);
        TestGame g;
        g.main->Day = 20;
        if (held)
            g.load(4, qint16(held), heldCost);
        g.selectFood(4);
        // Queued before the window opens, because the draw takes place inside the press of the
        // action button.
        g.fx.queueRandom(0.2); // draws 2: the theft succeeds
        const Showing seen = steal(g, typed("10"));
        QVERIFY(!seen.stayedOpen);
        QCOMPARE(g.state.FoodQty[4], qint16(held + 10));
        QCOMPARE(g.state.FoodCost[4], average.toDouble());
        QCOMPARE(truckRows(g), QStringList{g.state.FoodNames[4] + '|' + average + '|' + QString::number(held + 10)});
        // A successful theft leaves the cash at its starting 1,000 and the count of catches at 0,
        // but HasStolen is set all the same.
        QCOMPARE(g.state.Cash, 1000.0);
        QVERIFY(g.state.HasStolen);
        QCOMPARE(g.state.StealCount, quint8(0));
        QCOMPARE(mainLabel(g, "lblItems"), QStringLiteral("Items: %1 of 200").arg(held + 10));
        QCOMPARE(g.fx.soundPaths(), QStringList{g.state.SoundPath + "cashreg.wav"});
        QVERIFY(g.fx.messages.empty());
        QVERIFY(g.fx.reseeds >= 1);
        QVERIFY(g.consistent());
    }

    void caughtThiefIsFined_data()
    {
        QTest::addColumn<double>("cash");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("left");
        QTest::addColumn<QString>("label");
        // The fine takes nine tenths of the cash and leaves one tenth: of 1,000, 900 goes and 100
        // stays. The amount in the message is not formatted as money, as the next row shows with
        // 1111.104.
        QTest::addRow("1,000") << 1000.0 << "900 has been deducted from your account" << 100.0 << "100";
        QTest::addRow("1234.56") << 1234.56 << "1111.104 has been deducted from your account" << 123.456 << "123";
        // With less than one unit of cash the message names 0, yet the cash still falls to a
        // tenth, from 0.5 to 0.05.
        QTest::addRow("half a unit") << 0.5 << "You have been caught, 0 has been deducted from your account" << 0.05
                                     << "0";
        // Negative cash is cut to a tenth as well, from -3,000 to -300, with 0 in the message.
        QTest::addRow("in debt") << -3000.0 << "You have been caught, 0 has been deducted from your account" << -300.0
                                 << "-300";
    }
    void caughtThiefIsFined()
    {
        QFETCH(double, cash);
        QFETCH(QString, message);
        QFETCH(double, left);
        QFETCH(QString, label);
        TestGame g;
        g.main->Day = 20;
        g.state.Cash = cash;
        g.fx.queueRandom(0.99); // draws 5
        const Showing seen = steal(g, typed("3"));
        QVERIFY(!seen.stayedOpen);
        QCOMPARE(g.fx.messages.size(), std::size_t(1));
        QCOMPARE(g.fx.messages[0].text, message);
        QCOMPARE(g.fx.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(g.fx.messages[0].buttons, MessageButtons::OK);
        // qFuzzyCompare() works with a relative tolerance, which almost vanishes near zero. Adding
        // 1 to both sides keeps small amounts such as 0.05 comparable.
        QVERIFY(qFuzzyCompare(1 + g.state.Cash, 1 + left));
        QCOMPARE(mainLabel(g, "lblCash"), label);
        QCOMPARE(g.state.StealCount, quint8(1));
        QVERIFY(g.state.HasStolen);
        // A caught thief gets no goods, and the cash register sound of a completed trade must not
        // be played.
        QCOMPARE(g.state.ItemsHeld, qint16(0));
        QVERIFY(g.fx.sounds.empty());
    }

    void everyDrawButTwoIsCaught_data()
    {
        // The random value from 0 up to 1 is split into five equal parts, numbered 1 to 5, and
        // only the second succeeds. The rows sit at its edges: 0.2 is the first value that gives
        // 2, 0.3999 still does, and 0.4 already gives 3.
        QTest::addColumn<double>("random");
        QTest::addColumn<bool>("success");
        QTest::addRow("r=1") << 0.0 << false;
        QTest::addRow("r=2 low") << 0.2 << true;
        QTest::addRow("r=2 high") << 0.3999 << true;
        QTest::addRow("r=3") << 0.4 << false;
        QTest::addRow("r=5") << 0.9999 << false;
    }
    void everyDrawButTwoIsCaught()
    {
        QFETCH(double, random);
        QFETCH(bool, success);
        TestGame g;
        g.main->Day = 25;
        g.fx.queueRandom(random);
        steal(g, typed("1"));
        QCOMPARE(g.state.ItemsHeld, qint16(success ? 1 : 0));
        QCOMPARE(g.state.StealCount, quint8(success ? 0 : 1));
    }

    void cancelledTheftLeavesNoMark()
    {
        TestGame g;
        g.main->Day = 20;
        const int draws = g.fx.randomDraws;
        // This script presses Cancel only. trade() would press the action button first and so
        // attempt the theft.
        g.fx.onModal("frmSteal", [](QDialog& d) { press(d, "cmdCancel"); });
        g.click("cmdSteal");
        QVERIFY(!g.state.HasStolen);
        QCOMPARE(g.fx.randomDraws, draws);
    }

    void thirdCatchIsAnArrest_data()
    {
        QTest::addColumn<bool>("playAgain");
        QTest::addRow("new game") << true;
        QTest::addRow("quit") << false;
    }
    void thirdCatchIsAnArrest()
    {
        QFETCH(bool, playAgain);
        TestGame g;
        g.main->Day = 20;
        // These draw 1, 3 and 4, so all three thefts are caught. Two fines take the cash from
        // 1,000 to 100 and then to 10.
        g.fx.queueRandom({0.0, 0.5, 0.7});
        steal(g, typed("2"));
        steal(g, typed("2"));
        QCOMPARE(g.state.StealCount, quint8(2));
        QVERIFY(qFuzzyCompare(g.state.Cash, 10.0));
        // Drops the messages of the two fines, so that the arrest question is the only message
        // recorded and stands at index 0.
        g.fx.clearRecords();
        g.fx.queueAnswer(playAgain ? MessageAnswer::Yes : MessageAnswer::No);
        if (playAgain) {
            // Answering yes puts the game back to its start: day 1, cash 1,000, an empty truck and
            // no record of thefts.
            steal(g, typed("2"));
            QCOMPARE(g.state.StealCount, quint8(0));
            QCOMPARE(g.state.Cash, 1000.0);
            QCOMPARE(g.main->Day, qint16(1));
            QVERIFY(!g.state.HasStolen);
            QCOMPARE(g.state.ItemsHeld, qint16(0));
        } else {
            // ProgramEnded takes the place of leaving the program, so the state can still be read.
            // It shows that the third catch asked its question without raising the count or taking
            // another fine.
            QVERIFY_THROWS_EXCEPTION(ProgramEnded, steal(g, typed("2")));
            QCOMPARE(g.state.StealCount, quint8(2)); // never fined a third time
            QVERIFY(qFuzzyCompare(g.state.Cash, 10.0));
        }
        QCOMPARE(g.fx.messages.size(), std::size_t(1));
        QCOMPARE(g.fx.messages[0].text,
                 QStringLiteral("You have stolen too many times and will be arrested. Do you want to play again?"));
        QCOMPARE(g.fx.messages[0].icon, MessageIcon::Question);
        QCOMPARE(g.fx.messages[0].buttons, MessageButtons::YesNo);
    }

    void successAfterTwoFinesKeepsTheCount()
    {
        TestGame g;
        g.main->Day = 30;
        // Caught twice, then successful. The success must neither reset the two catches nor add a
        // third; otherwise the way to an arrest would change. No food is selected here, and the 12
        // units go to food 1.
        g.fx.queueRandom({0.0, 0.0, 0.2});
        steal(g, typed("1"));
        steal(g, typed("1"));
        steal(g, typed("12"));
        QCOMPARE(g.state.StealCount, quint8(2));
        QCOMPARE(g.state.FoodQty[1], qint16(12));
        QVERIFY(g.consistent());
    }

    // ---- the main window's checks before opening ------------------------------------------

    void tradeButtonsCheckBeforeOpening_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<int>("price");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("opens");
        // An empty message together with an empty window name means the click is ignored without a
        // word, as happens when the truck is full.
        QTest::addRow("buy with a full truck") << "cmdBuy" << 1 << 200 << 10 << ""
                                               << "";
        // The price equals the starting cash of 1,000, which still opens the window; the next row
        // is one above it and is turned away with a message.
        QTest::addRow("buy at the cash") << "cmdBuy" << 1 << 0 << 1000 << ""
                                         << "frmBuy";
        QTest::addRow("buy above the cash")
            << "cmdBuy" << 1 << 0 << 1001 << "You can't afford it, borrow some money if you really want it!"
            << "";
        QTest::addRow("steal on day 19") << "cmdSteal" << 19 << 0 << 10
                                         << "You cannot risk getting caught before day 20"
                                         << "";
        QTest::addRow("steal on day 20") << "cmdSteal" << 20 << 0 << 10 << ""
                                         << "frmSteal";
        QTest::addRow("steal with a full truck") << "cmdSteal" << 20 << 200 << 10 << ""
                                                 << "";
        QTest::addRow("sell with an empty truck") << "cmdSell" << 1 << 0 << 10 << "You have nothing to sell"
                                                  << "";
        QTest::addRow("sell with goods") << "cmdSell" << 1 << 200 << 10 << ""
                                         << "frmSell";
    }
    void tradeButtonsCheckBeforeOpening()
    {
        QFETCH(QString, button);
        QFETCH(int, day);
        QFETCH(int, loaded);
        QFETCH(int, price);
        QFETCH(QString, message);
        QFETCH(QString, opens);
        TestGame g;
        g.main->Day = qint16(day);
        if (loaded)
            g.load(6, qint16(loaded), 1);
        g.setPrice(1, price);
        g.selectFood(1);
        // A window is scripted only when it is expected. The lists of opened windows and of
        // messages are compared in full afterwards, so an extra one fails the test too.
        if (!opens.isEmpty())
            g.fx.onModal(opens, [](QDialog& d) { press(d, "cmdCancel"); });
        g.click(button);
        QCOMPARE(g.fx.modals, opens.isEmpty() ? QStringList() : QStringList{opens});
        QCOMPARE(g.fx.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    // ---- loans and payments ---------------------------------------------------------

    void loanAnswers_data()
    {
        QTest::addColumn<qint32>("debit");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<qint32>("debitAfter");
        QTest::addColumn<double>("cashAfter");
        QTest::addColumn<bool>("refusedWithMessage");
        QTest::addRow("the proposed 1000") << 3000 << "1000" << 4000 << 2000.0 << false;
        // The limit applies to the debt after the loan: 3,000 + 497,000 is exactly 500,000 and is
        // granted, and the next row is one above and refused.
        QTest::addRow("exactly 500,000 in all") << 3000 << "497000" << 500000 << 498000.0 << false;
        QTest::addRow("one more than 500,000") << 3000 << "497001" << 3000 << 1000.0 << true;
        // An empty answer stands for a cancelled question. It is dropped silently, like zero,
        // negative numbers and text that is no finite number; only an amount over the limit brings
        // up the message.
        QTest::addRow("cancel") << 3000 << "" << 3000 << 1000.0 << false;
        QTest::addRow("0.9 floors to 0") << 3000 << "0.9" << 3000 << 1000.0 << false;
        // The fraction is dropped before the loan is booked, so debit and cash both rise by 1,500.
        QTest::addRow("1500.7 floors to 1500") << 3000 << "1500.7" << 4500 << 2500.0 << false;
        // Too large for a 32-bit debit. It has to be recognised as over the limit before it is
        // converted, or the message would not appear.
        QTest::addRow("1e20") << 3000 << "1e20" << 3000 << 1000.0 << true;
        QTest::addRow("99999999999") << 3000 << "99999999999" << 3000 << 1000.0 << true;
        QTest::addRow("-5") << 3000 << "-5" << 3000 << 1000.0 << false;
        QTest::addRow("-1e20") << 3000 << "-1e20" << 3000 << 1000.0 << false;
        QTest::addRow("nan") << 3000 << "nan" << 3000 << 1000.0 << false;
        QTest::addRow("inf") << 3000 << "inf" << 3000 << 1000.0 << false;
        QTest::addRow("words") << 3000 << "a lot" << 3000 << 1000.0 << false;
        // The old debit alone is over the limit here, so even a loan of 1 is refused; the debit
        // itself is left as it is.
        QTest::addRow("interest already past 500,000") << 600000 << "1" << 600000 << 1000.0 << true;
        QTest::addRow("no debt, 500,000") << 0 << "500000" << 500000 << 501000.0 << false;
    }
    void loanAnswers()
    {
        QFETCH(qint32, debit);
        QFETCH(QString, answer);
        QFETCH(qint32, debitAfter);
        QFETCH(double, cashAfter);
        QFETCH(bool, refusedWithMessage);
        TestGame g;
        g.state.Debit = debit;
        // The debit was written straight into the state, so the main window's label has to be
        // brought up to date for the comparison at the end. The records are cleared after it so
        // that they cover only the loan.
        g.main->ShowDebit();
        g.fx.clearRecords();
        g.fx.queueText(answer);
        FinancesView seen;
        g.fx.onModal("frmFinances", [&](QDialog& d) {
            press(d, "cmdLoan");
            // Read before Exit is pressed, because it is the refreshed window that has to agree
            // with the main window.
            seen = look(d);
            press(d, "cmdExit");
        });
        g.click("cmdFinances");
        QCOMPARE(g.state.Debit, debitAfter);
        QCOMPARE(g.state.Cash, cashAfter);
        QCOMPARE(g.fx.asked.size(), std::size_t(1));
        QCOMPARE(g.fx.asked[0].prompt, QStringLiteral("How much money would you like to borrow?"));
        QCOMPARE(g.fx.asked[0].title, QStringLiteral("Bank Loan"));
        QCOMPARE(g.fx.asked[0].defaultText, QStringLiteral("1000"));
        QCOMPARE(g.fx.messageTexts(), refusedWithMessage ? QStringList{kLoanLimitTold} : QStringList());
        if (refusedWithMessage)
            QCOMPARE(g.fx.messages[0].icon, MessageIcon::None);
        // The window and the main window agree.
        QCOMPARE(seen.cash, MoneyText(cashAfter));
        QCOMPARE(seen.debit, MoneyText(debitAfter));
        QCOMPARE(mainLabel(g, "lblCash"), seen.cash);
        QCOMPARE(mainLabel(g, "lblDebit"), seen.debit);
        QCOMPARE(seen.rows, debitAfter ? QStringList{MoneyText(debitAfter) + "|15%"} : QStringList());
    }

    void payAnswers_data()
    {
        QTest::addColumn<double>("cash");
        QTest::addColumn<qint32>("debit");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<qint32>("debitAfter");
        QTest::addColumn<double>("cashAfter");
        QTest::addRow("part") << 5000.0 << 3000 << "1000" << 2000 << 4000.0;
        QTest::addRow("all") << 5000.0 << 3000 << "3000" << 0 << 2000.0;
        // The debt limits a payment, not the cash: paying 3,000 out of nothing is accepted and
        // leaves the cash at -3,000.
        QTest::addRow("more than the cash") << 0.0 << 3000 << "3000" << 0 << -3000.0;
        // One more than is owed is ignored altogether, not cut down to the debt, and no message
        // appears.
        QTest::addRow("more than the debt") << 5000.0 << 3000 << "3001" << 3000 << 5000.0;
        QTest::addRow("the proposed 0") << 0.0 << 3000 << "0" << 3000 << 0.0;
        QTest::addRow("cancel") << 5000.0 << 3000 << "" << 3000 << 5000.0;
        QTest::addRow("0.9 floors to 0") << 5000.0 << 3000 << "0.9" << 3000 << 5000.0;
        QTest::addRow("1500.7 floors to 1500") << 5000.0 << 3000 << "1500.7" << 1500 << 3500.0;
        QTest::addRow("-5") << 5000.0 << 3000 << "-5" << 3000 << 5000.0;
        QTest::addRow("1e20") << 5000.0 << 3000 << "1e20" << 3000 << 5000.0;
        QTest::addRow("99999999999") << 5000.0 << 3000 << "99999999999" << 3000 << 5000.0;
        QTest::addRow("nan") << 5000.0 << 3000 << "nan" << 3000 << 5000.0;
        QTest::addRow("inf") << 5000.0 << 3000 << "inf" << 3000 << 5000.0;
        QTest::addRow("no debt") << 5000.0 << 0 << "1" << 0 << 5000.0;
    }
    void payAnswers()
    {
        QFETCH(double, cash);
        QFETCH(qint32, debit);
        QFETCH(QString, answer);
        QFETCH(qint32, debitAfter);
        QFETCH(double, cashAfter);
        TestGame g;
        g.state.Cash = cash;
        g.state.Debit = debit;
        g.fx.queueText(answer);
        FinancesView opening, seen;
        g.fx.onModal("frmFinances", [&](QDialog& d) {
            opening = look(d);
            press(d, "cmdPay");
            seen = look(d);
            press(d, "cmdExit");
        });
        g.click("cmdFinances");
        QCOMPARE(opening.rows, debit ? QStringList{MoneyText(debit) + "|15%"} : QStringList());
        QCOMPARE(g.state.Debit, debitAfter);
        QCOMPARE(g.state.Cash, cashAfter);
        QCOMPARE(g.fx.askedPrompts, QStringList{"How much of the loan would you like to pay off?"});
        QCOMPARE(g.fx.asked[0].title, QStringLiteral("Bank Loan"));
        QVERIFY(g.fx.messages.empty());
        QCOMPARE(seen.rows, debitAfter ? QStringList{MoneyText(debitAfter) + "|15%"} : QStringList());
        QCOMPARE(seen.cash, MoneyText(cashAfter));
        QCOMPARE(seen.debit, MoneyText(debitAfter));
        // The starting values were written without refreshing the main window. Its labels are
        // redrawn by a payment that goes through, so after an ignored answer they may still show
        // the older amounts.
        if (debitAfter != debit) {
            QCOMPARE(mainLabel(g, "lblCash"), seen.cash);
            QCOMPARE(mainLabel(g, "lblDebit"), seen.debit);
        }
    }

    void paymentProposesTheSmallerAmount_data()
    {
        // The proposal is the smaller of cash and debit and is written as a plain number: 123.4
        // keeps its fraction, and 2000 has no thousands separator.
        QTest::addColumn<double>("cash");
        QTest::addColumn<qint32>("debit");
        QTest::addColumn<QString>("proposed");
        QTest::addRow("cash 123.4") << 123.4 << 3000 << "123.4";
        QTest::addRow("cash 2000, debit 4000") << 2000.0 << 4000 << "2000";
        QTest::addRow("both 2500") << 2500.0 << 2500 << "2500";
        QTest::addRow("debit below the cash") << 1e6 << 3000 << "3000";
        QTest::addRow("no cash") << 0.0 << 3000 << "0";
    }
    void paymentProposesTheSmallerAmount()
    {
        QFETCH(double, cash);
        QFETCH(qint32, debit);
        QFETCH(QString, proposed);
        TestGame g;
        g.state.Cash = cash;
        g.state.Debit = debit;
        g.fx.onModal("frmFinances", [](QDialog& d) {
            press(d, "cmdPay");
            press(d, "cmdExit");
        });
        g.click("cmdFinances");
        QCOMPARE(g.fx.asked.size(), std::size_t(1));
        QCOMPARE(g.fx.asked[0].defaultText, proposed);
    }

    // Borrow the proposed 1,000 at the start, then pay the proposed 2,000.
    void loanThenPaymentInOneVisit()
    {
        TestGame g;
        // Answers are used in the order they were queued, so they must follow the order of the
        // presses below: borrow 1,000, pay 2,000, borrow 10.
        g.fx.queueText("1000");
        g.fx.queueText("2000");
        g.fx.queueText("10");
        FinancesView afterLoan, afterPay, afterSecondLoan;
        bool exitFocused = false;
        g.fx.onModal("frmFinances", [&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Your Finances"));
            QCOMPARE(d.findChild<QLabel*>("lblDept")->text(), QStringLiteral("Debit"));
            QVERIFY(d.findChild<QLabel*>("lblCash")->font().bold());
            QCOMPARE(d.findChild<QLabel*>("lblLoan")->text(), QStringLiteral("&Loan"));
            auto* list = d.findChild<QTreeWidget*>("lstLoan");
            QCOMPARE(list->headerItem()->text(0), QStringLiteral("Amount"));
            QCOMPARE(list->headerItem()->text(1), QStringLiteral("Interest"));
            d.show();
            press(d, "cmdLoan");
            afterLoan = look(d);
            // Noted straight after the first loan, before further presses can move the focus.
            exitFocused = d.focusWidget() == d.findChild<QPushButton*>("cmdExit");
            press(d, "cmdPay");
            afterPay = look(d);
            press(d, "cmdLoan");
            afterSecondLoan = look(d);
            press(d, "cmdExit");
        });
        g.click("cmdFinances");
        QCOMPARE(afterLoan.cash, QStringLiteral("2,000"));
        QCOMPARE(afterLoan.debit, QStringLiteral("4,000"));
        QCOMPARE(afterLoan.rows, QStringList{"4,000|15%"});
        QVERIFY(exitFocused);
        // After the loan the cash is 2,000 and the debit 4,000, so the proposal follows the new
        // cash and not the amounts from when the window opened.
        QCOMPARE(g.fx.asked[1].defaultText, QStringLiteral("2000"));
        QCOMPARE(afterPay.cash, QStringLiteral("0"));
        QCOMPARE(afterPay.debit, QStringLiteral("2,000"));
        QCOMPARE(afterPay.rows, QStringList{"2,000|15%"});
        // 2,000 left after the payment plus 10 gives one row of 2,010: the list shows the total
        // debt, not one row per loan.
        QCOMPARE(afterSecondLoan.rows, QStringList{"2,010|15%"});
        QCOMPARE(mainLabel(g, "lblCash"), QStringLiteral("10"));
        QCOMPARE(mainLabel(g, "lblDebit"), QStringLiteral("2,010"));
    }

    // ---- the bank -------------------------------------------------------------------

    void bankWarnsAboveThreeAndAHalfMillion_data()
    {
        QTest::addColumn<qint32>("debit");
        QTest::addColumn<bool>("warned");
        // Both ends of the warning range are excluded. 3,500,000 is still quiet, 3,500,001 to
        // 3,999,999 warns, and exactly 4,000,000 is quiet again because the demand to pay begins
        // only above it.
        QTest::addRow("3,499,999") << 3499999 << false;
        QTest::addRow("3,500,000") << 3500000 << false;
        QTest::addRow("3,500,001") << 3500001 << true;
        QTest::addRow("3,999,999") << 3999999 << true;
        QTest::addRow("4,000,000") << 4000000 << false;
    }
    void bankWarnsAboveThreeAndAHalfMillion()
    {
        QFETCH(qint32, debit);
        QFETCH(bool, warned);
        TestGame g;
        g.state.Debit = debit;
        g.main->ShowDebit();
        QCOMPARE(g.fx.messageTexts(), warned ? QStringList{kWarning} : QStringList());
        if (warned)
            QCOMPARE(g.fx.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(g.state.Debit, debit);
    }

    void bankLeavesADebtEqualToTheCash()
    {
        TestGame g;
        // The debit is past 4,000,000, but the cash is neither more nor less than it. Neither the
        // demand nor the end of the game applies, so no message and no window may appear.
        g.state.Cash = 4000001;
        g.state.Debit = 4000001;
        g.main->ShowDebit();
        QVERIFY(g.fx.messages.empty());
        QVERIFY(g.fx.modals.isEmpty());
    }

    // A trip's interest calls the debt in; the finances window comes back
    // until the whole debt is paid.
    void forcedPaymentReopensUntilPaid()
    {
        TestGame g;
        g.state.Cash = 5000000;
        // Exactly 4,000,000 triggers nothing when shown below. The trip adds 15%, which gives
        // 4,600,000 and passes the limit while the cash of 5,000,000 still covers it.
        g.state.Debit = 4000000; // 4,600,000 after the trip
        g.main->ShowDebit();
        g.fx.clearRecords();
        g.fx.queueRandom(0.0); // a quiet day
        g.fx.queueText("1100000");
        g.fx.queueText("3500000");
        QList<FinancesView> openings;
        // Scripts for the same window are used up one per opening, in the order they were added,
        // so the three blocks describe the first, second and third showing.
        g.fx.onModal("frmFinances", [&](QDialog& d) {
            openings << look(d);
            press(d, "cmdPay");
            press(d, "cmdExit");
        });
        g.fx.onModal("frmFinances", [&](QDialog& d) {
            openings << look(d);
            press(d, "cmdExit"); // leaving with debt left only brings it back
        });
        g.fx.onModal("frmFinances", [&](QDialog& d) {
            openings << look(d);
            press(d, "cmdPay");
            press(d, "cmdExit");
        });
        g.click("cmdMaxi");
        QCOMPARE(g.fx.modals, (QStringList{"frmFinances", "frmFinances", "frmFinances"}));
        QCOMPARE(openings[0].debit, QStringLiteral("4,600,000"));
        QCOMPARE(openings[1].debit, QStringLiteral("3,500,000"));
        QCOMPARE(openings[2].rows, QStringList{"3,500,000|15%"});
        // The demand is given once, although the window opens three times. The 3,500,000 left
        // after the first payment adds no warning either, as that amount is not above the warning
        // limit.
        QCOMPARE(g.fx.messageTexts(), QStringList{kPayNow});
        QCOMPARE(g.fx.messages[0].icon, MessageIcon::Information);
        QCOMPARE(g.state.Debit, 0);
        // 5,000,000 less 1,100,000 and 3,500,000 leaves 400,000.
        QCOMPARE(g.state.Cash, 400000.0);
        QCOMPARE(mainLabel(g, "lblDebit"), QStringLiteral("0"));
        QCOMPARE(mainLabel(g, "lblCash"), QStringLiteral("400,000"));
        QCOMPARE(g.main->Day, qint16(2));
    }

    // A payment inside the forced loop that still leaves more than
    // 4,000,000 runs the bank's rules again; they must not open a second
    // window on top of the loop's.
    void paymentInsideTheForcedLoopOpensNoSecondWindow()
    {
        TestGame g;
        g.state.Cash = 5000000;
        g.state.Debit = 4500000;
        // Paying 100 leaves 4,499,900, still above 4,000,000 and still covered by the cash, so the
        // conditions for a new demand hold in the middle of the payment. The second answer clears
        // the rest.
        g.fx.queueText("100");
        g.fx.queueText("4499900");
        int windowsDuringPayment = 0;
        g.fx.onModal("frmFinances", [&](QDialog& d) {
            press(d, "cmdPay");
            // Counted right after the first payment, while this window is still open. A nested
            // window would already have been recorded by then.
            windowsDuringPayment = int(g.fx.modals.size());
            press(d, "cmdPay");
            press(d, "cmdExit");
        });
        g.main->ShowDebit();
        QCOMPARE(windowsDuringPayment, 1);
        QCOMPARE(g.fx.modals, QStringList{"frmFinances"});
        QCOMPARE(g.fx.messageTexts(), QStringList{kPayNow});
        QCOMPARE(g.state.Debit, 0);
        QCOMPARE(g.state.Cash, 500000.0);
    }

    void bankEndsTheGameWhenTheCashIsShort_data()
    {
        QTest::addColumn<bool>("playAgain");
        QTest::addRow("new game") << true;
        QTest::addRow("quit") << false;
    }
    void bankEndsTheGameWhenTheCashIsShort()
    {
        QFETCH(bool, playAgain);
        TestGame g;
        g.state.Cash = 3000000;
        // One above 4,000,000 with only 3,000,000 in cash, so the debt cannot be paid and no
        // finances window is offered.
        g.state.Debit = 4000001;
        g.fx.queueAnswer(playAgain ? MessageAnswer::Yes : MessageAnswer::No);
        if (playAgain) {
            g.main->ShowDebit();
            // A new game restores the starting cash of 1,000 and debit of 3,000, and the label has
            // to follow at once.
            QCOMPARE(g.state.Cash, 1000.0);
            QCOMPARE(g.state.Debit, 3000);
            QCOMPARE(mainLabel(g, "lblDebit"), QStringLiteral("3,000"));
        } else {
            QVERIFY_THROWS_EXCEPTION(ProgramEnded, g.main->ShowDebit());
        }
        QCOMPARE(g.fx.messageTexts(), (QStringList{kCannotPay, "Do you want to play again?"}));
        QCOMPARE(g.fx.messages[0].icon, MessageIcon::Critical);
        QCOMPARE(g.fx.messages[1].buttons, MessageButtons::YesNo);
        QVERIFY(g.fx.modals.isEmpty());
    }

    // ---- one finances window at a time ------------------------------------------------

    void financesWindowIsSingle()
    {
        TestGame g;
        auto* menu = g.main->findChild<QAction*>("mnuFinances");
        menu->trigger();
        // The pointer becomes null when the window is destroyed, which lets the test tell a closed
        // window from a deleted one.
        QPointer<QDialog> open = menuFinancesWindow(g);
        QVERIFY(open);
        QVERIFY(open->isVisible());
        QVERIFY(!open->isModal());
        // With the window already open, both the menu and the button must keep using it; the count
        // of children further down shows that no second one was made.
        menu->trigger();
        g.click("cmdFinances"); // would throw if it opened a modal one
        QVERIFY(g.fx.modals.isEmpty());
        QVERIFY(open->isVisible());
        QCOMPARE(g.main->findChildren<QDialog*>("frmFinances").size(), 1);

        // While it is open the main window still trades.
        g.setPrice(1, 100);
        g.selectFood(1);
        buy(g, typed("2"));
        QCOMPARE(g.state.FoodQty[1], qint16(2));

        open->close();
        // Deletion after closing is deferred, so events have to be processed until the pointer
        // clears. Only then is the button expected to open its modal window again.
        QTRY_VERIFY(!open);
        g.fx.clearRecords();
        g.fx.onModal("frmFinances", [](QDialog& d) { press(d, "cmdExit"); });
        g.click("cmdFinances");
        QCOMPARE(g.fx.modals, QStringList{"frmFinances"});
    }

    // The bank's demand takes over from the window opened by the menu.
    void forcedPaymentReplacesTheMenuWindow_data()
    {
        QTest::addColumn<bool>("payFromMenuWindow");
        QTest::addRow("called in by a new debit") << false;
        QTest::addRow("called in by a payment in that window") << true;
    }
    void forcedPaymentReplacesTheMenuWindow()
    {
        QFETCH(bool, payFromMenuWindow);
        TestGame g;
        g.state.Cash = 5000000;
        g.state.Debit = 4500000;
        g.main->findChild<QAction*>("mnuFinances")->trigger();
        QPointer<QDialog> menuWindow = menuFinancesWindow(g);
        QVERIFY(menuWindow);
        bool menuWindowHidden = false;
        g.fx.onModal("frmFinances", [&](QDialog& d) {
            // Requires the menu's window to be hidden but still in existence while the modal one
            // is up. In the second row the demand is raised from that window's own Pay button,
            // whose handler has not returned yet, so deleting it at this point would pull the
            // object out from under running code.
            menuWindowHidden = menuWindow && !menuWindow->isVisible();
            press(d, "cmdPay");
            press(d, "cmdExit");
        });
        if (payFromMenuWindow) {
            // The first answer goes to the menu's window and leaves 4,499,900, enough to call the
            // debt in; the second is used by the modal window and pays off that remainder.
            g.fx.queueText("100");
            g.fx.queueText("4499900");
            press(*menuWindow, "cmdPay");
        } else {
            g.fx.queueText("4500000");
            g.main->ShowDebit();
        }
        QVERIFY(menuWindowHidden);
        QCOMPARE(g.fx.modals, QStringList{"frmFinances"});
        QCOMPARE(g.state.Debit, 0);
        QTRY_VERIFY(!menuWindow);
        QCOMPARE(mainLabel(g, "lblDebit"), QStringLiteral("0"));
    }

    // ---- many trades ------------------------------------------------------------------

    // Random trades through the real windows, with random entries good and
    // bad; the truck's counts must agree after every one.
    void manyRandomTradesKeepTheTruckConsistent()
    {
        TestGame g;
        g.main->Day = 20;
        // The fixed seed makes a failing step repeatable with the same standard library. The way
        // uniform_int_distribution uses the generator differs between libraries, so another one
        // may run through other trades.
        std::mt19937 rng(424242);
        auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        // Indexed by action: 0 buys, 1 sells, 2 steals. The order must match the list of window
        // names in the loop.
        int accepted[3] = {0, 0, 0};
        int refused = 0;

        for (int step = 0; step < 600; ++step) {
            // Purchases and fines drain the cash; without a top-up most foods would soon be out of
            // reach and the buy window would seldom open. The label is refreshed because it is
            // compared with the cash at the end of the step.
            if (g.state.Cash < 2000) {
                g.state.Cash += 50000; // keep the trader in business
                g.main->ShowCash();
            }
            // Reset before the snapshot is taken, so that the change is not mistaken for an effect
            // of the trade. It also keeps a third catch from ending the game.
            g.state.StealCount = 0; // arrests are tested on their own
            const int action = pick(0, 2);
            const QString window = QStringList{"frmBuy", "frmSell", "frmSteal"}.at(action);
            // Repeats the main window's own conditions in order to predict whether the button
            // opens anything: goods to sell, or free space and, for buying only, a price within
            // the cash.
            bool opens = false;
            if (action == 1) {
                QTreeWidget& truck = g.main->truckList();
                if (truck.topLevelItemCount() > 0)
                    truck.setCurrentItem(truck.topLevelItem(pick(0, truck.topLevelItemCount() - 1)));
                opens = g.state.ItemsHeld != 0;
            } else {
                const int food = pick(1, kFoodCount);
                g.selectFood(food);
                opens = g.state.FreeSpace > 0 && (action == 2 || g.state.FoodPrices[food] <= g.state.Cash);
            }

            const Snapshot before(g.state);
            const auto entry = [&](QLineEdit& txt, QScrollBar& scr) {
                // Mixes the bar, valid numbers, numbers around both limits, entries that are not
                // whole numbers and the untouched proposal. The picks up to the bar's maximum need
                // it to be at least 1, which holds because the window opens only when one unit can
                // be traded.
                switch (pick(0, 5)) {
                case 0:
                    scr.setValue(pick(scr.minimum(), scr.maximum()));
                    break;
                case 1:
                    txt.setText(QString::number(pick(1, scr.maximum())));
                    break;
                case 2:
                    // Reaches from below zero to five above the limit, so both accepted and
                    // refused quantities turn up near the edges.
                    txt.setText(QString::number(pick(-3, scr.maximum() + 5)));
                    break;
                case 3:
                    txt.setText(pick(0, 1) ? QStringLiteral("abc") : QStringLiteral("2.5"));
                    break;
                case 4:
                    // Goes past the 200 places of the truck, so this case also brings quantities
                    // far over the limit.
                    txt.setText(QString::number(pick(1, 300)));
                    break;
                default:
                    break; // the opening quantity
                }
            };
            Showing seen;
            if (opens) {
                seen = trade(g, window, "cmd" + window.mid(3), entry);
            } else {
                // A click that is expected to be turned away gets no window script; the number of
                // opened windows must stay the same.
                const auto modals = g.fx.modals.size();
                g.click("cmd" + window.mid(3));
                QCOMPARE(g.fx.modals.size(), modals);
            }
            // A closed window counts as accepted. For a theft that includes being caught, which
            // takes a fine but brings no goods, so the state is compared with the snapshot only in
            // the other branch.
            if (opens && !seen.stayedOpen) {
                ++accepted[action];
            } else {
                ++refused;
                QVERIFY2(Snapshot(g.state) == before, qPrintable(QStringLiteral("step %1").arg(step)));
            }
            QVERIFY2(g.consistent(), qPrintable(QStringLiteral("step %1").arg(step)));
            QVERIFY2(truckListMatchesState(g), qPrintable(QStringLiteral("step %1").arg(step)));
            QCOMPARE(mainLabel(g, "lblCash"), MoneyText(g.state.Cash));
            QCOMPARE(mainLabel(g, "lblItems"), QStringLiteral("Items: %1 of 200").arg(g.state.ItemsHeld));
        }
        // Guards against a run that proves little: unless each kind of trade went through, and was
        // refused, more than 20 times in the 600 steps, the checks above would hardly have been
        // exercised.
        QVERIFY(accepted[0] > 20);
        QVERIFY(accepted[1] > 20);
        QVERIFY(accepted[2] > 20);
        QVERIFY(refused > 20);
    }
};

// Provides main() with an application object and runs all the slots of the class. The moc output
// has to be included below it because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(tst_trading)
#include "tst_trading.moc"
