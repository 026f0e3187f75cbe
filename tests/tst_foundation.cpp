// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include <QAction>
#include <QImage>
#include <QSignalSpy>

#include "TestGame.h"
#include "controls/ProgBar.h"
#include "core/Numbers.h"
#include "core/modMain.h"
#include "views/TrendIcons.h"

class tst_foundation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test and each data row. The retrying form keeps the event loop
    // running while it waits, so windows closed with a delayed deletion still have time to go
    // before the next test starts.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    // ---- shared helpers ----
    void moneyText_data();
    void moneyText();
    void readNumber_data();
    void readNumber();
    void roundingIsHalfToEven_data();
    void roundingIsHalfToEven();
    void wholeNumbersAreHeldAtTheirLimits();
    void classicFontsHaveTheirStandInsFromTheStart();

    // ---- a new game ----
    void startUpShowsAFreshGame();
    void newGameInMidGameResetsTheTruckAndWeapons();
    void soundFolderSitsBesideTheProgram_data();
    void soundFolderSitsBesideTheProgram();
    void soundOptionsStoredFalseSilenceBothPaths();
    void truckListShowsHeldFoodsWithRoundedCosts();
    void aSecondCopyEndsItselfBeforeAnyGame();

    // ---- daily prices ----
    void aDrawAtSeventyPercentIsRejected();
    void priceEventsChangeOneFoodAndAreAnnounced_data();
    void priceEventsChangeOneFoodAndAreAnnounced();
    void trendIconsFollowTheBasePrice();
    void everyFoodStaysInItsDailyRange();
    void aSecondDrawForTheSameDayReplacesTheFirst();

    // ---- the health bar ----
    void progBarClampsItsProperties_data();
    void progBarClampsItsProperties();
    void progBarPaintsItsValue_data();
    void progBarPaintsItsValue();
    void progBarLoadsAndSavesByName();
    void progBarReportsEveryChangeAndClicks();
    void mainHealthBarIsFullAndBlueOnDarkGreen();
};

// ---------------------------------------------------------------------------

void tst_foundation::moneyText_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    QTest::addRow("zero") << 0.0 << "0";
    QTest::addRow("0.4 rounds to zero but still shows 0") << 0.4 << "0";
    // The sign has to go along with the fraction: -0.3 rounds to a zero that must not read "-0".
    QTest::addRow("-0.3 shows 0") << -0.3 << "0";
    // Money text takes ties away from zero, unlike RoundHalfEven, which gives 2 for 2.5. The two
    // helpers are therefore not interchangeable.
    QTest::addRow("2.5 rounds away from zero") << 2.5 << "3";
    QTest::addRow("-2.5 rounds away from zero") << -2.5 << "-3";
    QTest::addRow("negative debt") << -3000.0 << "-3,000";
    QTest::addRow("millions") << 1234567.0 << "1,234,567";
    // Ten digits need three separators, so grouping has to repeat for as long as digits remain.
    QTest::addRow("a billion has a fourth group") << 1e9 << "1,000,000,000";
    QTest::addRow("999") << 999.0 << "999";
    QTest::addRow("1000") << 1000.0 << "1,000";
}

void tst_foundation::moneyText()
{
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(MoneyText(amount), text);
}

void tst_foundation::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    QTest::addRow("digits") << "12" << true << 12.0;
    QTest::addRow("spaces around") << "  3 " << true << 3.0;
    QTest::addRow("minus") << "-4" << true << -4.0;
    QTest::addRow("plus") << "+5" << true << 5.0;
    QTest::addRow("fraction") << "2.5" << true << 2.5;
    QTest::addRow("leading point") << ".5" << true << 0.5;
    QTest::addRow("trailing point") << "5." << true << 5.0;
    QTest::addRow("exponent") << "1e3" << true << 1000.0;
    QTest::addRow("negative exponent") << "15E-1" << true << 1.5;
    QTest::addRow("huge but finite") << "1e20" << true << 1e20;
    // From here on the text must be refused. The value column is only a filler in these rows,
    // because readNumber compares it only when isNumber is true.
    QTest::addRow("empty") << "" << false << 0.0;
    QTest::addRow("only spaces") << "   " << false << 0.0;
    QTest::addRow("letters") << "abc" << false << 0.0;
    QTest::addRow("word") << "ten" << false << 0.0;
    // General floating-point parsers often accept "inf", "nan" and hexadecimal, so these rows pin
    // down that ReadNumber is stricter than they are.
    QTest::addRow("inf") << "inf" << false << 0.0;
    QTest::addRow("nan") << "nan" << false << 0.0;
    QTest::addRow("hexadecimal") << "0x10" << false << 0.0;
    // Well formed, but beyond the largest double, about 1.8e308. It counts as no number instead of
    // turning into infinity, while 1e20 above is still accepted.
    QTest::addRow("overflow") << "1e400" << false << 0.0;
    QTest::addRow("two points") << "1.2.3" << false << 0.0;
    QTest::addRow("two signs") << "--1" << false << 0.0;
    QTest::addRow("bare exponent") << "e5" << false << 0.0;
    QTest::addRow("exponent without digits") << "1e" << false << 0.0;
    QTest::addRow("trailing letters") << "12abc" << false << 0.0;
    QTest::addRow("inner space") << "1 2" << false << 0.0;
    QTest::addRow("thousands separator") << "1,000" << false << 0.0;
    // Unicode classes these characters as decimal digits, so a check that asks only whether a
    // character is a digit would let them through.
    QTest::addRow("arabic-indic digits") << QString::fromUtf8("\u0661\u0662") << false << 0.0;
}

void tst_foundation::readNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const auto number = ReadNumber(text);
    QCOMPARE(number.has_value(), isNumber);
    // An empty optional must not be dereferenced, so the value is read only in rows that expect
    // one.
    if (isNumber)
        QCOMPARE(*number, value);
}

void tst_foundation::roundingIsHalfToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    // Ties go to the even neighbour: 122.5 falls to 122 while 123.5 rises to 124. A value that is
    // no tie, such as 3.45, goes to the nearest whole number.
    QTest::addRow("122.5") << 122.5 << 122.0;
    QTest::addRow("123.5") << 123.5 << 124.0;
    QTest::addRow("-2.5") << -2.5 << -2.0;
    QTest::addRow("3.45") << 3.45 << 3.0;
    QTest::addRow("3450") << 3450.0 << 3450.0;
    QTest::addRow("64.5") << 64.5 << 64.0;
}

void tst_foundation::roundingIsHalfToEven()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(RoundHalfEven(value), rounded);
}

void tst_foundation::wholeNumbersAreHeldAtTheirLimits()
{
    // Converting a double that does not fit the integer type is undefined in C++, so the limit has
    // to be applied before the cast. Too large gives the maximum, too small the minimum, and 40000
    // in 16 bits gives 32767.
    QCOMPARE(ToWhole<qint32>(1e20), std::numeric_limits<qint32>::max());
    QCOMPARE(ToWhole<qint32>(-1e20), std::numeric_limits<qint32>::min());
    QCOMPARE(ToWhole<qint16>(40000.0), qint16(32767));
    // NaN compares false with both limits, so a plain range check would let it through to the
    // cast. It needs its own answer, which is 0.
    QCOMPARE(ToWhole<qint16>(std::nan("")), qint16(0));
    QCOMPARE(FloorToInt32(3e9), std::numeric_limits<qint32>::max());
    QCOMPARE(FloorToInt32(999.9), 999);
    // Floor and truncation differ below zero: -0.5 must give -1, where a bare cast would give 0.
    QCOMPARE(FloorToInt32(-0.5), -1);
}

// ---------------------------------------------------------------------------

// The layout is measured in classic fonts: their metric-compatible stand-ins
// are in place as soon as the application exists, before any window is made.
void tst_foundation::classicFontsHaveTheirStandInsFromTheStart()
{
    // Qt keeps family names in lower case.
    QCOMPARE(QFont::substitute(QStringLiteral("Comic Sans MS")).toLower(), QStringLiteral("comic neue"));
    QCOMPARE(QFont::substitute(QStringLiteral("Arial")).toLower(), QStringLiteral("liberation sans"));
    QCOMPARE(QFont::substitute(QStringLiteral("MS Sans Serif")).toLower(), QStringLiteral("dejavu sans"));
}

void tst_foundation::startUpShowsAFreshGame()
{
    TestGame g;
    QCOMPARE(g.main->objectName(), QStringLiteral("frmMain"));
    QCOMPARE(g.main->windowTitle(), QStringLiteral("Marlowick"));
    QCOMPARE(g.main->Day, qint16(1));
    QCOMPARE(g.text("lblDay"), QStringLiteral("Day: 1 of 35"));
    QCOMPARE(g.text("lblCash"), QStringLiteral("1,000"));
    QCOMPARE(g.text("lblDebit"), QStringLiteral("3,000"));
    QCOMPARE(g.text("lblItems"), QStringLiteral("Items: 0 of 200"));
    QCOMPARE(g.text("lblPlace"), QStringLiteral("You are now in Coles"));
    QCOMPARE(g.find<ProgBar>("pbHealth")->Value(), 100);

    QTreeWidget& market = g.main->foodList();
    QCOMPARE(market.topLevelItemCount(), 17);
    // Food numbers start at 1 and list rows at 0, so food i sits in row i - 1. The same shift
    // appears wherever a test reads the market list.
    for (int i = 1; i <= 17; ++i) {
        QTreeWidgetItem* row = market.topLevelItem(i - 1);
        QCOMPARE(row->text(0), g.state.FoodNames[i]);
        QCOMPARE(row->text(1), QString::number(g.state.FoodPrices[i]));
        QVERIFY(!row->icon(0).isNull());
    }
    QCOMPARE(g.state.FoodNames[13], QStringLiteral("Chocolates"));
    QCOMPARE(market.currentItem(), market.topLevelItem(0));
    QCOMPARE(g.main->truckList().topLevelItemCount(), 0);

    // The game opens in Coles, so that store's button is off and the other five are on.
    QVERIFY(!g.find<QPushButton>("cmdColes")->isEnabled());
    // The second argument of QVERIFY2 is printed on failure. Without it a failure in the loop
    // would not say which button was wrong.
    for (const char* store : {"cmdMaxi", "cmdSafeway", "cmdIGA", "cmdFranklins", "cmdBILO"})
        QVERIFY2(g.find<QPushButton>(store)->isEnabled(), store);
    QVERIFY(!g.find<QPushButton>("cmdNewGame")->isEnabled());
    QVERIFY(!g.find<QAction>("mnuNew")->isEnabled());
    for (const char* command :
         {"cmdBuy", "cmdSteal", "cmdSell", "cmdFinances", "cmdCalc", "cmdDoctor", "cmdStore", "cmdHistory"})
        QVERIFY2(g.find<QPushButton>(command)->isEnabled(), command);
    QVERIFY(g.find<QAction>("mnuFinances")->isEnabled());

    QCOMPARE(g.state.Cash, 1000.0);
    QCOMPARE(g.state.Debit, 3000);
    QCOMPARE(g.state.Capacity, qint16(200));
    QCOMPARE(g.state.FreeSpace, qint16(200));
    QCOMPARE(g.state.Health, qint16(100));
    QCOMPARE(g.state.WeaponNames[4], QStringLiteral("Rocket launcher"));
    QVERIFY(g.state.ScoreList);
    // PriceHistory is indexed by day, then by food, both from 1. Comparing with a filled optional
    // also fails when the slot was left empty, so this proves that the opening prices were
    // recorded for day 1.
    for (int i = 1; i <= 17; ++i)
        QCOMPARE(g.state.PriceHistory[1][i], std::optional<qint32>(g.state.FoodPrices[i]));
}

void tst_foundation::newGameInMidGameResetsTheTruckAndWeapons()
{
    TestGame g;
    // The arguments are food number, quantity and average cost: here five of food 3 at 70 each.
    g.load(3, 5, 70);
    g.load(13, 10, 0);
    // From here the test dirties each piece of state that a new game must reset, so that the
    // checks after mnuNew_Click cannot pass merely because a value was still at its default.
    g.state.WeaponOwned[2] = true;
    g.state.HasSold = g.state.HasStolen = g.state.HasFought = true;
    g.state.StealCount = 2;
    g.state.Health = 40;
    g.state.PlayerName = QStringLiteral("Kim");
    g.main->Day = 20;
    // Puts the store buttons into their FINISH form. The check below confirms it took effect;
    // otherwise the later caption checks would prove nothing.
    g.main->ChangeCaptions();
    QCOMPARE(g.find<QPushButton>("cmdMaxi")->text(), QStringLiteral("FINISH"));

    g.main->mnuNew_Click();

    QCOMPARE(g.main->truckList().topLevelItemCount(), 0);
    for (int i = 1; i <= 17; ++i) {
        QCOMPARE(g.state.FoodQty[i], qint16(0));
        QCOMPARE(g.state.FoodCost[i], 0.0);
    }
    QCOMPARE(g.find<QPushButton>("cmdColes")->text(), QStringLiteral("&Coles"));
    QCOMPARE(g.find<QPushButton>("cmdBILO")->text(), QStringLiteral("&BI-LO"));
    QCOMPARE(g.find<QPushButton>("cmdFranklins")->text(), QStringLiteral("&Franklins"));
    QCOMPARE(g.state.WeaponNames[2], QStringLiteral("Magnum"));
    QVERIFY(!g.state.WeaponOwned[2]);
    QVERIFY(!g.state.HasSold && !g.state.HasStolen && !g.state.HasFought);
    QCOMPARE(g.state.StealCount, quint8(0));
    QCOMPARE(g.find<ProgBar>("pbHealth")->Value(), 100);
    // The player's name is the exception: it has to survive a new game.
    QCOMPARE(g.state.PlayerName, QStringLiteral("Kim"));
    QCOMPARE(g.text("lblDay"), QStringLiteral("Day: 1 of 35"));
    QCOMPARE(g.text("lblItems"), QStringLiteral("Items: 0 of 200"));
    QCOMPARE(g.main->foodList().topLevelItemCount(), 17);
    QVERIFY(g.consistent());
}

void tst_foundation::soundFolderSitsBesideTheProgram_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("soundFolder");
    // The expected paths are built with the platform's own separator, so the same rows hold on
    // every system. The + binds tighter than <<, so each path is joined before it is streamed into
    // the row.
    const QString sep = QDir::separator();
    QTest::addRow("ordinary folder") << "/opt/game"
                                     << "/opt/game" + sep + "Sounds" + sep;
    // A folder that already ends in a separator must not get a second one: "/" gives "/Sounds",
    // not "//Sounds".
    QTest::addRow("folder ending in a separator") << "/"
                                                  << "/Sounds" + sep;
    // The backslash counts as an ending separator even where the native one is a slash. There the
    // expected text is "C:\Sounds/", with both kinds in it.
    QTest::addRow("drive root") << "C:\\"
                                << "C:\\Sounds" + sep;
}

void tst_foundation::soundFolderSitsBesideTheProgram()
{
    QFETCH(QString, programFolder);
    QFETCH(QString, soundFolder);
    QCOMPARE(SoundFolder(programFolder), soundFolder);

    // The helper alone is not enough: a running game must also have stored its result, with the
    // truck's sound file inside that folder.
    TestGame g;
    const QString folder = SoundFolder(g.fx.programFolder);
    QCOMPARE(g.state.SoundPath, folder);
    QCOMPARE(g.state.TruckSound, folder + "Truck.wav");
}

void tst_foundation::soundOptionsStoredFalseSilenceBothPaths()
{
    // The form is built by hand here because the stored options must be in place before its
    // constructor runs. The state and services are declared first, so they are destroyed after the
    // form that was given them.
    FakeServices fx;
    QTemporaryDir dir;
    fx.programFolder = dir.path();
    fx.settings.insert(QStringLiteral("Options/Truck"), QStringLiteral("False"));
    fx.settings.insert(QStringLiteral("Options/Sounds"), QStringLiteral("False"));
    GameState state;
    frmMain main(state, fx);
    QVERIFY(state.SoundPath.isEmpty());
    QVERIFY(state.TruckSound.isEmpty());
    QVERIFY(!main.findChild<QAction*>("mnuTruck")->isChecked());
    QVERIFY(!main.findChild<QAction*>("mnuOther")->isChecked());
}

void tst_foundation::truckListShowsHeldFoodsWithRoundedCosts()
{
    TestGame g;
    g.load(13, 10, 0);
    QTreeWidget& truck = g.main->truckList();
    QCOMPARE(truck.topLevelItemCount(), 1);
    QCOMPARE(truck.topLevelItem(0)->text(0), QStringLiteral("Chocolates"));
    // Goods held at no cost still get a row, with an average of 0 and not an empty cell.
    QCOMPARE(truck.topLevelItem(0)->text(1), QStringLiteral("0"));
    QCOMPARE(truck.topLevelItem(0)->text(2), QStringLiteral("10"));

    // Averages round half to even, and the rows keep catalogue order.
    g.load(5, 3, 64.5);
    // Foods are loaded in the order 13, 5, 1 but must be listed as 1, 5, 13. The averages show
    // both directions of the tie rule: 65.5 becomes 66 and 64.5 becomes 64.
    g.load(1, 2, 65.5);
    QCOMPARE(truck.topLevelItemCount(), 3);
    QCOMPARE(truck.topLevelItem(0)->text(0), QStringLiteral("Apricots"));
    QCOMPARE(truck.topLevelItem(0)->text(1), QStringLiteral("66"));
    QCOMPARE(truck.topLevelItem(1)->text(0), QStringLiteral("Cake Mix"));
    QCOMPARE(truck.topLevelItem(1)->text(1), QStringLiteral("64"));
    QCOMPARE(truck.topLevelItem(2)->text(0), QStringLiteral("Chocolates"));
    QCOMPARE(truck.currentItem(), truck.topLevelItem(0));
    QVERIFY(truck.topLevelItem(0)->isSelected());
}

void tst_foundation::aSecondCopyEndsItselfBeforeAnyGame()
{
    FakeServices fx;
    QTemporaryDir dir;
    fx.programFolder = dir.path();
    fx.anotherInstance = true;
    GameState state;
    // The constructor itself has to throw. Cash still at 0, not the opening 1,000, and no
    // reseeding show that it left before a game was set up.
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, frmMain(state, fx));
    QCOMPARE(state.Cash, 0.0);
    QCOMPARE(fx.reseeds, 0);
}

// ---------------------------------------------------------------------------

namespace {

// Seventeen draws that give every food the top of its range, then no event.
void queueTopPrices(FakeServices& fx)
{
    for (int i = 0; i < 17; ++i)
        fx.queueRandom(0.9999999);
    // The eighteenth draw decides the event, and 0.0 means none. Without it the event would depend
    // on a draw the test does not control.
    fx.queueRandom(0.0);
}

} // namespace

void tst_foundation::aDrawAtSeventyPercentIsRejected()
{
    TestGame g;
    g.fx.strictRandom = true;
    // Starting the game may already have reseeded, so the test counts from here and expects
    // exactly one more for the NewPrices call.
    const int reseeds = g.fx.reseeds;
    // Apricots: 0.0 gives 1, rejected; the second draw gives the top, 143.
    g.fx.queueRandom({0.0, 0.9999999});
    for (int i = 2; i <= 17; ++i)
        g.fx.queueRandom(0.9999999);
    g.fx.queueRandom(0.0);
    g.game().NewPrices();
    // For a base of 100 the top is the whole part of 100 / 0.7 = 142.86, plus one: 143.
    QCOMPARE(g.state.FoodPrices[1], 143);
    QCOMPARE(g.state.FoodPrices[2], 58);
    QCOMPARE(g.state.FoodPrices[3], 100); // base 70: exactly 100 at the top
    QCOMPARE(g.state.FoodPrices[14], 31429);
    // All nineteen queued draws must be used: two for Apricots, one for each of the sixteen other
    // foods and one for the event. A leftover would mean that the rejected draw was not repeated.
    QCOMPARE(g.fx.pendingRandoms(), 0);
    QVERIFY(g.fx.messages.empty());
    QCOMPARE(g.fx.reseeds, reseeds + 1);
}

void tst_foundation::priceEventsChangeOneFoodAndAreAnnounced_data()
{
    QTest::addColumn<double>("eventDraw");
    QTest::addColumn<int>("food");
    QTest::addColumn<double>("priceDraw");
    QTest::addColumn<qint32>("drawnPrice");
    QTest::addColumn<qint32>("finalPrice");
    QTest::addColumn<QString>("message");
    // Apricots at 143 jump to 715; Biscuits at 29 are on special at 6.
    QTest::addRow("jump") << 1.5 / 6 << 1 << 0.9999999 << 143 << 715 << "The price of Apricots has raised!";
    QTest::addRow("special") << 3.5 / 6 << 2 << 0.5 << 29 << 6 << "Today's special is on Biscuits";
}

void tst_foundation::priceEventsChangeOneFoodAndAreAnnounced()
{
    QFETCH(double, eventDraw);
    QFETCH(int, food);
    QFETCH(double, priceDraw);
    QFETCH(qint32, drawnPrice);
    QFETCH(qint32, finalPrice);
    QFETCH(QString, message);

    TestGame g;
    g.fx.strictRandom = true;
    for (int i = 1; i <= 17; ++i)
        g.fx.queueRandom(i == food ? priceDraw : 0.9999999);
    // After the seventeen prices come the event draw and the draw that picks the food. Aiming at
    // the middle of the food's seventeenth keeps clear of the edges: food 2 gives 1.5 / 17 =
    // 0.088, between 0.059 and 0.118.
    g.fx.queueRandom({eventDraw, (food - 0.5) / 17});
    // The message comes after the draws and before the list is rewritten.
    QString listTextAtMessage;
    g.fx.onMessage = [&](const FakeServices::Message&) {
        listTextAtMessage = g.main->foodList().topLevelItem(food - 1)->text(1);
    };
    const QString before = g.main->foodList().topLevelItem(food - 1)->text(1);
    // Moving to day 2 makes the new prices land in their own history row, apart from the opening
    // prices of day 1.
    g.main->Day = 2;
    g.game().NewPrices();

    Q_UNUSED(drawnPrice);
    QCOMPARE(g.fx.messageTexts(), QStringList{message});
    QCOMPARE(g.fx.messages[0].icon, MessageIcon::Information);
    QCOMPARE(listTextAtMessage, before);
    QCOMPARE(g.state.FoodPrices[food], finalPrice);
    QCOMPARE(g.main->foodList().topLevelItem(food - 1)->text(1), QString::number(finalPrice));
    QCOMPARE(g.state.PriceHistory[2][food], std::optional<qint32>(finalPrice));
    // The trend is judged against the base price, not against the previous day: Apricots at 715
    // against 100 point up.
    const Trend trend = finalPrice > BasePrice(food) ? Trend::Up : Trend::Down;
    // Copies of a QIcon share one cache key, so equal keys mean the row shows that very icon. This
    // relies on TrendIcon handing out the same icon on each call; one built afresh each time would
    // have a new key.
    QCOMPARE(g.main->foodList().topLevelItem(food - 1)->icon(0).cacheKey(), TrendIcon(trend).cacheKey());
}

void tst_foundation::trendIconsFollowTheBasePrice()
{
    TestGame g;
    // Apricots (base 100): a draw of 0.6935 gives exactly 100.
    g.fx.queueRandom({0.6935, 0.9999999, 0.75});
    for (int i = 3; i <= 17; ++i)
        g.fx.queueRandom(0.9999999);
    g.fx.queueRandom(0.0);
    g.game().NewPrices();
    QCOMPARE(g.state.FoodPrices[1], 100);
    QTreeWidget& market = g.main->foodList();
    QCOMPARE(market.topLevelItem(0)->icon(0).cacheKey(), TrendIcon(Trend::Level).cacheKey());
    QCOMPARE(market.topLevelItem(1)->icon(0).cacheKey(), TrendIcon(Trend::Up).cacheKey());
    // Bread (base 70): 0.75 gives 76, above the base.
    QCOMPARE(g.state.FoodPrices[3], 76);

    const QImage up = TrendIcon(Trend::Up).pixmap(9, 10).toImage();
    const QImage down = TrendIcon(Trend::Down).pixmap(9, 10).toImage();
    const QImage level = TrendIcon(Trend::Level).pixmap(8, 5).toImage();
    // QIcon may return a smaller pixmap than was asked for, so the sizes are checked before single
    // pixels are read.
    QCOMPARE(up.size(), QSize(9, 10));
    QCOMPARE(down.size(), QSize(9, 10));
    QCOMPARE(level.size(), QSize(8, 5));
    QCOMPARE(up.pixelColor(4, 8), QColor(0, 192, 0));
    QCOMPARE(down.pixelColor(4, 1), QColor(64, 0, 255));
    QCOMPARE(level.pixelColor(0, 0), QColor(0, 0, 128));
}

void tst_foundation::everyFoodStaysInItsDailyRange()
{
    TestGame g;
    // The counter only repeats the draw; the game's own Day is never moved, so each pass
    // overwrites the same day.
    for (int day = 1; day <= 300; ++day) {
        // A message left from an earlier pass would make every later one look like an event day
        // and skip its checks.
        g.fx.messages.clear();
        g.game().NewPrices();
        if (!g.fx.messages.empty())
            continue; // a jump or a special leaves the range on purpose
        for (int i = 1; i <= 17; ++i) {
            const qint32 base = BasePrice(i);
            // The lower bound is exclusive and the upper inclusive: a base of 100 allows 71 to
            // 143. The first matches the rejection of a price at exactly seventy percent.
            QVERIFY(g.state.FoodPrices[i] > base * 7 / 10);
            QVERIFY(g.state.FoodPrices[i] <= qint32(std::floor(base / 0.7)) + 1);
        }
    }
}

void tst_foundation::aSecondDrawForTheSameDayReplacesTheFirst()
{
    TestGame g;
    queueTopPrices(g.fx);
    g.main->Day = 5;
    g.game().NewPrices();
    QCOMPARE(g.state.PriceHistory[5][1], std::optional<qint32>(143));
    for (int i = 0; i < 17; ++i)
        g.fx.queueRandom(0.69);
    g.fx.queueRandom(0.0);
    g.game().NewPrices();
    // 0.69 x 142.86 is 98.57, giving 99. That is above 70, so the draw is accepted at once and one
    // draw for each food is enough.
    QCOMPARE(g.state.PriceHistory[5][1], std::optional<qint32>(99));
    QCOMPARE(g.main->foodList().topLevelItem(0)->text(1), QStringLiteral("99"));
    // Day 6 must still be empty, which shows that the second draw overwrote day 5 and did not move
    // on to the next slot.
    QVERIFY(!g.state.PriceHistory[6][1].has_value());
    // A price of thousands is written without grouping.
    QCOMPARE(g.main->foodList().topLevelItem(8)->text(1), QString::number(g.state.FoodPrices[9]));
    QVERIFY(!g.main->foodList().topLevelItem(8)->text(1).contains(QLatin1Char(',')));
}

// ---------------------------------------------------------------------------

void tst_foundation::progBarClampsItsProperties_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("border");
    // Starting from Max 100, Min 0, Value 50, BorderStyle 1.
    QTest::addRow("value above max") << "Value" << 150 << 100 << 0 << 100 << 1;
    QTest::addRow("value below min") << "Value" << -3 << 100 << 0 << 0 << 1;
    QTest::addRow("value at min") << "Value" << 0 << 100 << 0 << 0 << 1;
    // Max cannot go below 1, and Value follows it down: 0 becomes 1, and Value drops from 50 to 1.
    QTest::addRow("max zero") << "Max" << 0 << 1 << 0 << 1 << 1;
    QTest::addRow("max negative") << "Max" << -7 << 1 << 0 << 1 << 1;
    QTest::addRow("max below value pulls value") << "Max" << 40 << 40 << 0 << 40 << 1;
    // Min must stay below Max, so 100 is held at 99, and Value is pushed up from 50 to 99 to stay
    // in range.
    QTest::addRow("min at max") << "Min" << 100 << 100 << 99 << 99 << 1;
    QTest::addRow("min negative") << "Min" << -5 << 100 << 0 << 50 << 1;
    QTest::addRow("min above value pushes value") << "Min" << 60 << 100 << 60 << 60 << 1;
    // An unknown style falls to the nearest known one: 5 becomes 1 and -1 becomes 0.
    QTest::addRow("border 5") << "BorderStyle" << 5 << 100 << 0 << 50 << 1;
    QTest::addRow("border -1") << "BorderStyle" << -1 << 100 << 0 << 50 << 0;
}

void tst_foundation::progBarClampsItsProperties()
{
    QFETCH(QString, property);
    QFETCH(int, value);
    QFETCH(int, max);
    QFETCH(int, min);
    QFETCH(int, current);
    QFETCH(int, border);
    ProgBar bar;
    // setProperty returns true only for a declared property that accepts the value, so this also
    // proves that the bar can be set by name. The temporary byte array lives until the end of the
    // full statement, long enough for the call.
    QVERIFY(bar.setProperty(property.toLatin1().constData(), value));
    QCOMPARE(bar.Max(), max);
    QCOMPARE(bar.Min(), min);
    QCOMPARE(bar.Value(), current);
    QCOMPARE(bar.BorderStyle(), border);
}

void tst_foundation::progBarPaintsItsValue_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("barShare"); // of the inner width or height
    QTest::addRow("empty") << false << 0 << 0.0;
    QTest::addRow("full") << false << 100 << 1.0;
    QTest::addRow("a quarter, vertical") << true << 25 << 0.25;
    QTest::addRow("half, horizontal") << false << 50 << 0.5;
}

void tst_foundation::progBarPaintsItsValue()
{
    QFETCH(bool, vertical);
    QFETCH(int, value);
    QFETCH(double, barShare);
    ProgBar bar;
    // Colours are numbers with red in the lowest byte, then green, then blue: 16384 is 64 x 256, a
    // green of 64, and 16711680 is 255 x 65536, pure blue. Border style 0 leaves no frame, so the
    // bar's share applies to the whole image.
    bar.ReadProperties(
        {{"BackColor", 16384u}, {"BarColor", 16711680u}, {"BorderStyle", 0}, {"Value", value}, {"Vertical", vertical}});
    bar.resize(200, 100);
    const QImage image = bar.grab().toImage();
    const QColor back(0, 64, 0), blue(0, 0, 255);
    const int length = vertical ? image.height() : image.width();
    const int barPixels = int(std::lround(barShare * length));
    // Walks one line through the middle, along the direction of growth, so a boundary that is off
    // by one pixel fails. At a quarter of a height of 100, rows 75 to 99 must be blue.
    for (int p = 0; p < length; ++p) {
        // Horizontal bars grow from the left, vertical ones from the bottom.
        const bool inBar = vertical ? p >= length - barPixels : p < barPixels;
        const QPoint at = vertical ? QPoint(image.width() / 2, p) : QPoint(p, image.height() / 2);
        QCOMPARE(image.pixelColor(at), inBar ? blue : back);
    }
    // Resizing keeps the proportion.
    bar.resize(80, 40);
    const QImage small = bar.grab().toImage();
    const int smallLength = vertical ? small.height() : small.width();
    const int smallBar = int(std::lround(barShare * smallLength));
    // An empty or full bar has no inner edge to test. Otherwise the last bar pixel is read: a
    // vertical quarter of 40 is 10 pixels, so row 30 is the topmost blue one.
    if (smallBar > 0 && smallBar < smallLength) {
        const QPoint lastBar = vertical ? QPoint(5, smallLength - smallBar) : QPoint(smallBar - 1, 5);
        QCOMPARE(small.pixelColor(lastBar), blue);
    }
}

void tst_foundation::progBarLoadsAndSavesByName()
{
    ProgBar bar;
    QCOMPARE(bar.BackColor(), ProgBar::kButtonFace);
    QCOMPARE(bar.BarColor(), ProgBar::kHighlight);
    QCOMPARE(bar.Value(), 50);
    // An unreadable value is skipped and the rest still load.
    bar.ReadProperties({{"BarColor", 65535u}, {"Max", QStringLiteral("lots")}, {"Value", 30}});
    QCOMPARE(bar.BarColor(), 65535u);
    QCOMPARE(bar.Max(), 100);
    QCOMPARE(bar.Value(), 30);
    // 65535 has red and green at 255 and no blue, hence yellow. The two named constants below are
    // not plain colours: they are looked up in the widget's palette and so follow the theme.
    QCOMPARE(bar.resolveColour(65535u), QColor(255, 255, 0));
    QCOMPARE(bar.resolveColour(ProgBar::kButtonFace), bar.palette().color(QPalette::Button));
    QCOMPARE(bar.resolveColour(ProgBar::kHighlight), bar.palette().color(QPalette::Highlight));

    QVariantMap saved;
    bar.WriteProperties(saved);
    ProgBar copy;
    copy.ReadProperties(saved);
    // Compares property by property through the names, so a value that WriteProperties left out
    // shows up as a mismatch wherever the bar differs from the default.
    for (const char* name : {"BackColor", "BarColor", "Vertical", "Max", "Min", "Value", "BorderStyle"})
        QCOMPARE(copy.property(name), bar.property(name));
}

void tst_foundation::progBarReportsEveryChangeAndClicks()
{
    ProgBar bar;
    QSignalSpy changes(&bar, &ProgBar::PropertyChanged);
    QSignalSpy clicks(&bar, &ProgBar::Click);
    // The default Value of 50 lies above the new Max, which is why one call yields two signals.
    bar.setMax(40); // pulls Value down through its own setter first
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("Value"));
    QCOMPARE(changes.at(1).at(0).toString(), QStringLiteral("Max"));
    bar.InitProperties();
    QStringList names;
    // The first two signals belong to setMax above and are skipped; what follows comes from
    // InitProperties alone. It reports all seven names, including those whose value did not
    // change.
    for (int i = 2; i < changes.count(); ++i)
        names << changes.at(i).at(0).toString();
    // The extra parentheses keep the macro from splitting the list at its commas, since the
    // preprocessor does not treat braces as grouping.
    QCOMPARE(names, (QStringList{"BackColor", "BarColor", "Vertical", "Max", "Min", "Value", "BorderStyle"}));
    bar.resize(50, 10);
    QTest::mouseClick(&bar, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
}

void tst_foundation::mainHealthBarIsFullAndBlueOnDarkGreen()
{
    TestGame g;
    auto* bar = g.find<ProgBar>("pbHealth");
    QCOMPARE(bar->BackColor(), 16384u);
    QCOMPARE(bar->BarColor(), 16711680u);
    QCOMPARE(bar->size(), QSize(137, 17));
    const QImage image = bar->grab().toImage();
    QCOMPARE(image.pixelColor(68, 8), QColor(0, 0, 255));
    g.state.Health = 25;
    // The bar is set by hand here, as the test writes the health straight into the state. A
    // quarter of 137 is about 34 pixels, so x = 10 lies in the bar and x = 120 in the background,
    // both far from the edge.
    bar->setValue(g.state.Health);
    const QImage quarter = bar->grab().toImage();
    QCOMPARE(quarter.pixelColor(10, 8), QColor(0, 0, 255));
    QCOMPARE(quarter.pixelColor(120, 8), QColor(0, 64, 0));
}

QTEST_MAIN(tst_foundation)
#include "tst_foundation.moc"
