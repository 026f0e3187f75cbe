// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// Seeing the market: the price chart (its data, where its line passes at any
// scale and with any palette, its tooltip and its commands), the figures in
// the trading windows and the bank's, and the market rows' price levels.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>
#include <cmath>
#include <set>

#include "HeadlessGame.h"
#include "TestGame.h"
#include "core/Catalogue.h"
#include "core/Figures.h"
#include "core/modMain.h"
#include "views/PriceChart.h"
#include "views/frmChart.h"

namespace {

// Four days of a scripted game: each day draws every food from the same
// random number; day 3 has a special on Apricots, day 4 a jump on Butter.
constexpr double kDraws[] = {0.75, 0.9, 0.6, 0.99};

// Plays day 1 with the new game and days 2 to 4 with three trips, so the order of the calls
// decides which draw and which news fall on which day. The data tables are worked out from this
// order. By those tables the lowest daily price lies just above 0.7 of the usual one, which a draw
// of about 0.49 reaches, so the four draws are kept at the first try.
void playFourDays(HeadlessGame& g)
{
    g.newGame(HeadlessGame::every(kDraws[0]));
    g.travel(Store::Maxi, 0, HeadlessGame::every(kDraws[1]));
    // Day 3: Apricots are drawn at floor(100 / 0.7 * 0.6) + 1 = 86, and the special divides that
    // by 5, so 17.2 is charted as 17.
    g.travel(Store::IGA, 0, HeadlessGame::every(kDraws[2]), HeadlessGame::special(1));
    // Day 4: Butter is drawn at floor(430 / 0.7 * 0.99) + 1 = 609, and the jump multiplies that by
    // 5 to 3045, far above its daily highest of 615.
    g.travel(Store::Coles, 0, HeadlessGame::every(kDraws[3]), HeadlessGame::jump(4));
}

// Keeps the order of the series, so comparing the list with 1, 2, 3, 4 finds a missing, a repeated
// and a misplaced day alike.
QList<int> daysOf(const PriceSeries& series)
{
    QList<int> days;
    for (const PricePoint& p : series.points)
        days << p.day;
    return days;
}

QList<int> pricesOf(const PriceSeries& series)
{
    QList<int> prices;
    for (const PricePoint& p : series.points)
        prices << p.price;
    return prices;
}

// The device pixel that holds a point.
QPoint pixelAt(QPointF at)
{
    // Floor, not QPointF::toPoint(), which rounds: x = 10.7 lies in pixel 10, while rounding would
    // look at pixel 11. Floor also keeps a point just outside the image outside it: -0.3 becomes
    // -1, where a plain cast to int would give 0.
    return {int(std::floor(at.x())), int(std::floor(at.y()))};
}

// Sums the differences of the three channels, from 0 for equal colours to 765 between black and
// white; alpha is left out. The light palette's line against its white background gives 207 + 115
// + 57 = 379, well clear of the limits of 80 and 150 used below.
int distance(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// The colour nearest to `colour` among the device pixels around `at`.
int nearestColour(const QImage& image, QPointF at, QColor colour, int reach)
{
    // The largest distance there can be, so it stands as the answer when none of the pixels looked
    // at lies inside the image.
    int best = 3 * 255;
    const QPoint centre = pixelAt(at);
    // A reach of 1 looks at a block of 3 by 3 pixels, a reach of 0 at the one pixel that holds the
    // point.
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint p = centre + QPoint(dx, dy);
            if (image.rect().contains(p))
                best = qMin(best, distance(image.pixelColor(p), colour));
        }
    return best;
}

// Gives background and text one colour each, whichever of the paired roles a widget paints with.
// QPalette::setColor without a group sets the active, inactive and disabled groups together, so
// the colours also hold for a chart that is rendered without being shown.
QPalette palette(QColor base, QColor text, QColor highlight)
{
    QPalette p;
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
        p.setColor(role, base);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
        p.setColor(role, text);
    p.setColor(QPalette::Highlight, highlight);
    return p;
}

// Finds a command by its object name, and gives null if there is none. The callers use the result
// at once, so renaming an action means changing its name here in the tests too.
QAction* action(TestGame& g, const char* name)
{
    return g.main->findChild<QAction*>(QString::fromLatin1(name));
}

// Joins the first two columns of each top-level row with a bar, as in "Day 1|108", so that a whole
// list can be compared in one step and a failure shows the texts.
QStringList rowsOf(const QTreeWidget& list)
{
    QStringList rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        rows << list.topLevelItem(i)->text(0) + QLatin1Char('|') + list.topLevelItem(i)->text(1);
    return rows;
}

// A label that the window doesn't have gives a null string instead of a crash. The trade test
// relies on this: it asks for a third figure in the buying window as well, where its rows expect
// an empty text.
QString labelText(QDialog& d, const char* name)
{
    const auto* label = d.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

} // namespace

// Qt Test runs the private slots as tests, in the order they are declared. A slot whose name ends
// in _data is not a test itself: it fills the table for the slot of the same name without the
// ending, which then runs once per row. Renaming one of a pair therefore means renaming the other.
class tst_market : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test and each row of a table. Windows that delete themselves on closing go
    // only when the event loop runs, so this keeps it running until none is left, or fails when
    // the time is up; a window left over could otherwise disturb the next test.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void chartDataOfAScriptedGame_data();
    void chartDataOfAScriptedGame();
    void aNewGameChartsOnlyItsOwnDays();
    void dailyRangeIsWhatTheDrawGives_data();
    void dailyRangeIsWhatTheDrawGives();
    void chartLinePassesThroughThePrices_data();
    void chartLinePassesThroughThePrices();
    void chartTellsTheDayAndPriceUnderTheMouse();
    void theSelectedDayIsMarkedWithoutARing();
    void chartCommandOpensOnTheMarketsFood();
    void historyChartButtonOpensOnTheListsFood();
    void newCommandsHaveShortcutsOfTheirOwn();

    void tradeFiguresFollowTheQuantity_data();
    void tradeFiguresFollowTheQuantity();
    void financesTellTheDebtAfterTheNextTrip_data();
    void financesTellTheDebtAfterTheNextTrip();
    void financesProjectionFollowsALoan();
    void marketRowsTellThePriceLevels_data();
    void marketRowsTellThePriceLevels();
};

// ---- the chart's data ---------------------------------------------------------------------

void tst_market::chartDataOfAScriptedGame_data()
{
    QTest::addColumn<int>("food");
    QTest::addColumn<QList<int>>("prices");
    QTest::addColumn<int>("usual");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");

    // floor(base / 0.7 * r) + 1 for r = 0.75, 0.9, 0.6, 0.99.
    QTest::addRow("Apricots, a special on day 3") << 1 << QList<int>{108, 129, 17, 142} << 100 << 71 << 143;
    // The highest daily price comes from a draw just below 1: 430 / 0.7 = 614.28, whose floor plus
    // 1 is 615. The lowest is the first whole number above 0.7 * 430 = 301.
    QTest::addRow("Butter, a jump on day 4") << 4 << QList<int>{461, 553, 369, 3045} << 430 << 302 << 615;
    // Here base / 0.7 is exactly 100, so a draw just below 1 gives floor(99.99...) + 1 = 100.
    // Taking the draw as 1 would give 101, a price that can't come up; this row guards that edge.
    QTest::addRow("Bread, whose top is 100") << 3 << QList<int>{76, 91, 61, 100} << 70 << 50 << 100;
    QTest::addRow("BBQ Chicken") << 14 << QList<int>{23572, 28286, 18858, 31115} << 22000 << 15401 << 31429;
}

void tst_market::chartDataOfAScriptedGame()
{
    QFETCH(int, food);
    QFETCH(QList<int>, prices);
    QFETCH(int, usual);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    HeadlessGame g;
    playFourDays(g);

    // The series is cut at the game's current day, here 4, and holds one food.
    const PriceSeries series = PriceSeriesOf(g.state, g.game.day(), food);
    QCOMPARE(daysOf(series), (QList<int>{1, 2, 3, 4}));
    QCOMPARE(pricesOf(series), prices);
    QCOMPARE(int(series.base), usual);
    QCOMPARE(series.daily.lowest, lowest);
    QCOMPARE(series.daily.highest, highest);

    // The window shows the same series, and lists it for a screen reader.
    frmChart chart(g.game, food, nullptr);
    QCOMPARE(pricesOf(chart.chart().series()), prices);
    QStringList rows;
    // Days count from 1 and the list of prices from 0, hence day - 1. The prices are expected as
    // plain digits, 23572 and not 23,572, unlike the figures in the trading windows.
    for (int day = 1; day <= 4; ++day)
        rows << QStringLiteral("Day %1|%2").arg(day).arg(prices[day - 1]);
    QCOMPARE(rowsOf(*chart.findChild<QTreeWidget*>(QStringLiteral("lstPrices"))), rows);
    QVERIFY(chart.chart().accessibleDescription().startsWith(FoodName(food)));
}

// The history keeps the days of an earlier game until they are played again.
void tst_market::aNewGameChartsOnlyItsOwnDays()
{
    HeadlessGame g;
    playFourDays(g);
    g.newGame(HeadlessGame::every(0.5));
    // Day 4's price for food 1 is still stored after the new game began. Without this check the
    // test could pass merely because the history had been emptied, and would say nothing about the
    // cut at the current day.
    QVERIFY(g.state.PriceHistory[4][1].has_value());
    const PriceSeries series = PriceSeriesOf(g.state, g.game.day(), 1);
    QCOMPARE(daysOf(series), QList<int>{1});
    // Day 1 of the new game: floor(100 / 0.7 * 0.5) + 1 = 72, not the 108 that the earlier game
    // had on its day 1.
    QCOMPARE(pricesOf(series), QList<int>{72});
}

// The band shows exactly the prices the day's draw can give: its lowest is
// the first price above the cut, its highest the draw just below 1.
void tst_market::dailyRangeIsWhatTheDrawGives_data()
{
    QTest::addColumn<int>("food");
    for (int food = 1; food <= kFoodCount; ++food)
        QTest::addRow("%s", FoodAt(food).name) << food;
}

void tst_market::dailyRangeIsWhatTheDrawGives()
{
    QFETCH(int, food);
    const PriceRange range = DailyPriceRange(food);
    // A price is floor(top * draw) + 1. To get a price p, the test queues (p - 1 + 0.5) / top: the
    // half puts the product in the middle between two whole numbers, where a rounding error can't
    // tip the floor either way.
    const double top = BasePrice(food) / kPriceTopDivisor;

    for (const bool atTheTop : {false, true}) {
        FakeServices fx;
        fx.strictRandom = true;
        GameState state;
        LoadFoods(state);
        // The draws are queued in the order of the food numbers, the order in which they are used
        // up. The other foods get 0.999, which is well above the cut and so takes one draw each; a
        // second one would shift the rest of the queue.
        for (int i = 1; i <= kFoodCount; ++i) {
            if (i != food) {
                fx.queueRandom(0.999);
            } else if (atTheTop) {
                // The largest double below 1, the upper end of what a random number from 0 up to
                // but not including 1 can be.
                fx.queueRandom(std::nextafter(1.0, 0.0));
            } else {
                // One price below the lowest is thrown away; the lowest is kept.
                fx.queueRandom((range.lowest - 2 + 0.5) / top);
                // For Apricots the lowest is 71: the first draw is 69.5 / 142.86 and gives 70,
                // which is thrown away, and this one is 70.5 / 142.86 and gives 71, which is kept.
                fx.queueRandom((range.lowest - 1 + 0.5) / top);
            }
        }
        // One more draw is used after those for the prices.
        fx.queueRandom(0.0);
        NewPrices(state, fx, 1);
        // An empty queue shows that the price below the lowest really was drawn again. Had it been
        // kept, one number would be left over.
        QCOMPARE(fx.pendingRandoms(), 0);
        QCOMPARE(state.FoodPrices[food], atTheTop ? range.highest : range.lowest);
    }
}

// ---- the chart's picture --------------------------------------------------------------------

void tst_market::chartLinePassesThroughThePrices_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPalette>("colours");
    const QPalette light = palette(Qt::white, Qt::black, QColor(48, 140, 198));
    const QPalette dark = palette(QColor(30, 30, 30), QColor(230, 230, 230), QColor(90, 170, 255));
    QTest::addRow("1x light") << qreal(1) << light;
    QTest::addRow("2x light") << qreal(2) << light;
    QTest::addRow("1x dark") << qreal(1) << dark;
    QTest::addRow("2x dark") << qreal(2) << dark;
}

void tst_market::chartLinePassesThroughThePrices()
{
    QFETCH(qreal, scale);
    QFETCH(QPalette, colours);
    HeadlessGame g;
    playFourDays(g);
    PriceChart chart;
    chart.setPalette(colours);
    chart.resize(400, 250);
    chart.setSeries(PriceSeriesOf(g.state, g.game.day(), 1));

    // The image is measured in device pixels, 800 by 500 at scale 2, while the chart stays 400 by
    // 250. The ratio has to be set before rendering, or the chart would fill just the top left
    // quarter.
    QImage image(chart.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A colour that neither palette has, so a spot the chart leaves unpainted can't pass for
    // background, line or axis.
    image.fill(Qt::magenta);
    chart.render(&image);
    const QColor line = colours.color(QPalette::Highlight);
    const QColor text = colours.color(QPalette::Text);
    const QColor base = colours.color(QPalette::Base);

    const std::vector<PricePoint>& points = chart.series().points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Each day's point, and half-way to the next day's the line itself.
        const QPointF at = chart.pointOf(points[i].day, points[i].price);
        // pointOf() answers in the chart's logical coordinates, so they are multiplied by the
        // scale to find the device pixel. The match must be exact here, which also shows that the
        // point is painted over whatever else lies there, as the axis does on day 1.
        QCOMPARE(image.pixelColor(pixelAt(at * scale)).rgb(), line.rgb());
        if (i + 1 == points.size())
            break;
        const QPointF next = chart.pointOf(points[i + 1].day, points[i + 1].price);
        const QPointF middle = (at + next) / 2;
        // Between two days the line is slanted and its edges may be blended with the background,
        // so a near match within one pixel is enough.
        QVERIFY2(nearestColour(image, middle * scale, line, 1) < 80, qPrintable(QStringLiteral("day %1").arg(i + 1)));
        // Well above and below it, no line.
        for (const double off : {-12.0, 12.0})
            QVERIFY(distance(image.pixelColor(pixelAt((middle + QPointF(0, off)) * scale)), line) > 150);
    }

    // Above the band and the prices: the palette's own background.
    const QPointF empty = chart.pointOf(chart.lastDayShown() - 0.5, chart.topPrice() * 0.85);
    QCOMPARE(image.pixelColor(pixelAt(empty * scale)).rgb(), base.rgb());

    // The left axis is one logical pixel: exactly `scale` device columns of
    // the text colour, none blurred into its neighbours.
    const QPointF low = chart.pointOf(1, chart.topPrice() * 0.02);
    const int y = int(low.y() * scale);
    // Floor first, then multiply, so that the start falls on the edge of a logical pixel: x = 40.5
    // at scale 2 gives column 80, where 40.5 * 2 would give 81.
    const int axis = int(std::floor(low.x())) * int(scale);
    // Two columns are checked on either side as well. At scale 2 that makes six columns, of which
    // just the middle two may have the text colour.
    for (int x = axis - 2; x < axis + int(scale) + 2; ++x) {
        const bool onAxis = x >= axis && x < axis + int(scale);
        QCOMPARE(image.pixelColor(x, y).rgb() == text.rgb(), onAxis);
    }
}

void tst_market::chartTellsTheDayAndPriceUnderTheMouse()
{
    HeadlessGame g;
    playFourDays(g);
    PriceChart chart;
    chart.resize(400, 250);
    chart.setSeries(PriceSeriesOf(g.state, g.game.day(), 1));

    // The tooltip takes whole pixels, as a mouse position has, so the point is rounded here.
    QCOMPARE(chart.toolTipAt(chart.pointOf(3, 17).toPoint()), QStringLiteral("Day 3: 17"));
    // Anywhere in the day's column, a little to its side too.
    QCOMPARE(chart.toolTipAt(chart.pointOf(2.2, 60).toPoint()), QStringLiteral("Day 2: 129"));
    // A day not played yet, and outside the plot.
    QCOMPARE(chart.toolTipAt(chart.pointOf(6, 60).toPoint()), QString());
    QCOMPARE(chart.toolTipAt(QPoint(1, 1)), QString());
    // Four days are played but the axis runs on to day 7. Day 6 above was thus inside the plot,
    // and got no text because it has no price.
    QCOMPARE(chart.lastDayShown(), 7);
}

// A ring marks a day of news, as the explanation under the chart says; the
// day selected in the list beside it is marked in its own column only (a
// line down the plot through a larger point), never with a ring around it.
void tst_market::theSelectedDayIsMarkedWithoutARing()
{
    HeadlessGame g;
    playFourDays(g);
    PriceChart chart;
    chart.resize(400, 250);
    chart.setSeries(PriceSeriesOf(g.state, g.game.day(), 1));
    // Sets the mark anew for each picture, so that the pictures differ in the marked day alone and
    // no mark is carried over from the one before.
    const auto picture = [&chart](int markedDay) {
        chart.setMarkedDay(markedDay);
        QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        chart.render(&image);
        return image;
    };
    // Days count from 1, so 0 marks none.
    const QImage unmarked = picture(0);
    for (const PricePoint& p : chart.series().points) {
        const QImage marked = picture(p.day);
        const double x = chart.pointOf(p.day, p.price).x();
        int changed = 0;
        for (int row = 0; row < marked.height(); ++row) {
            for (int column = 0; column < marked.width(); ++column) {
                if (marked.pixel(column, row) == unmarked.pixel(column, row))
                    continue;
                ++changed;
                // column + 0.5 is the middle of the pixel. With a point at x = 100 the columns 95
                // to 104 may change; a ring reaching further out than that would fail here.
                QVERIFY2(std::abs(column + 0.5 - x) <= 4.5,
                         qPrintable(QStringLiteral("day %1 marked at (%2, %3)").arg(p.day).arg(column).arg(row)));
            }
        }
        // Without this a chart that ignored the marked day would pass, since no pixel outside the
        // column would have changed.
        QVERIFY(changed > 0);
    }
}

// ---- the commands -----------------------------------------------------------------------

void tst_market::chartCommandOpensOnTheMarketsFood()
{
    TestGame g;
    g.selectFood(5);
    action(g, "mnuChart")->trigger();
    auto* chart = g.main->findChild<frmChart*>(QStringLiteral("frmChart"));
    QVERIFY(chart);
    QVERIFY(chart->isVisible());
    QCOMPARE(chart->food(), 5);
    QCOMPARE(chart->findChild<QComboBox*>(QStringLiteral("cmbFood"))->currentText(), QStringLiteral("Cake Mix"));
    auto* list = chart->findChild<QTreeWidget*>(QStringLiteral("lstPrices"));
    // A new game stands on day 1, so there is one price to list.
    QCOMPARE(list->topLevelItemCount(), 1);

    // Open beside the game, it follows the next day's prices.
    g.fx.queueRandom(0.0);
    g.click(QStringLiteral("cmdMaxi"));
    // The list pointer was fetched before the trip: the same window has to update its list in
    // place, and it moves the selection to the new day.
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->currentItem()->text(0), QStringLiteral("Day 2"));
    QCOMPARE(list->currentItem()->text(1), QString::number(g.state.FoodPrices[5]));

    // Asked again, the one window turns to the market's food.
    g.selectFood(9);
    action(g, "mnuChart")->trigger();
    // The command must reuse the open window; a second one would make this 2.
    QCOMPARE(g.main->findChildren<frmChart*>().size(), 1);
    QCOMPARE(chart->food(), 9);
    chart->close();
    // The closed window isn't deleted at once, so this waits for the event loop to do it.
    QTRY_VERIFY(!g.main->findChild<frmChart*>());
}

void tst_market::historyChartButtonOpensOnTheListsFood()
{
    TestGame g;
    int shownFood = 0;
    // Both handlers must be in place before cmdHistory is clicked, because that click returns only
    // when the windows are closed. The chart opens while this first handler is still running: its
    // cmdChart click runs the second handler to the end before cmdClose is reached.
    g.fx.onModal(QStringLiteral("frmHistory"), [](QDialog& d) {
        auto* list = d.findChild<QTreeWidget*>(QStringLiteral("lvPrice"));
        list->setCurrentItem(list->topLevelItem(6));
        d.findChild<QPushButton*>(QStringLiteral("cmdChart"))->click();
        d.findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    });
    g.fx.onModal(QStringLiteral("frmChart"), [&](QDialog& d) {
        // The handler only takes a note, and the comparison follows outside: a failed QCOMPARE in
        // a lambda would leave the lambda, not the test. The starting value 0 is no food's number,
        // so a handler that didn't run shows up too.
        shownFood = static_cast<frmChart&>(d).food();
        d.findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    });
    g.click(QStringLiteral("cmdHistory"));
    QCOMPARE(g.fx.modals, (QStringList{"frmHistory", "frmChart"}));
    // Row 6 counts from 0 and foods from 1, so the seventh row is food 7.
    QCOMPARE(shownFood, 7);
}

// Each command's shortcut is its own: the two new ones take keys no other
// command uses.
void tst_market::newCommandsHaveShortcutsOfTheirOwn()
{
    TestGame g;
    QCOMPARE(action(g, "mnuChart")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    QCOMPARE(action(g, "mnuJournal")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
    std::set<QString> seen;
    for (const QAction* a : g.main->findChildren<QAction*>()) {
        // Commands without a shortcut share the empty one and would otherwise count as a clash.
        if (a->shortcut().isEmpty())
            continue;
        // insert() gives false in its second part when the keys are already in the set; the
        // message then names the second command that uses them.
        QVERIFY2(seen.insert(a->shortcut().toString()).second, qPrintable(a->objectName()));
    }
}

// ---- the figures in the trading windows ---------------------------------------------------

void tst_market::tradeFiguresFollowTheQuantity_data()
{
    QTest::addColumn<QString>("window");
    // What is typed into the box; nothing typed: the quantity it opens on.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("price");
    QTest::addColumn<int>("fines");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("third");

    // 1,000 in cash, 10 Apricots held at 80 each, 190 places free.
    const QString none;
    // A null string, as against the empty one in "sell nothing typed": null leaves the box as it
    // opens, empty clears it. As the third figure it stands for a label the window doesn't have.
    // Here the box opens on what the cash allows, 1,000 / 95 = 10 whole pieces.
    QTest::addRow("buy opens on 10") << "frmBuy" << none << 95 << 0 << "Price of Apricots: 95 each"
                                     << "Total: 950" << none;
    QTest::addRow("buy 3") << "frmBuy"
                           << "3" << 95 << 0 << "Price of Apricots: 95 each"
                           << "Total: 285" << none;
    QTest::addRow("buy all the cash") << "frmBuy"
                                      << "10" << 100 << 0 << "Price of Apricots: 100 each"
                                      << "Total: 1,000" << none;
    QTest::addRow("buy more than the cash") << "frmBuy"
                                            << "11" << 95 << 0 << "Price of Apricots: 95 each"
                                            << "Total: 1,045, more than your 1,000" << none;
    // Too many for both limits: 191 * 95 = 18,145 is more than the cash, and that message comes
    // first. The next row lowers the price to 1, so that 191 is affordable and the truck's limit
    // shows.
    QTest::addRow("buy more than fits, and than the cash") << "frmBuy"
                                                           << "191" << 95 << 0 << "Price of Apricots: 95 each"
                                                           << "Total: 18,145, more than your 1,000" << none;
    QTest::addRow("buy more than fits") << "frmBuy"
                                        << "191" << 1 << 0 << "Price of Apricots: 1 each"
                                        << "Total: only 190 fit in the truck" << none;
    QTest::addRow("buy 0") << "frmBuy"
                           << "0" << 95 << 0 << "Price of Apricots: 95 each"
                           << "Total: at least 1" << none;
    QTest::addRow("buy -4") << "frmBuy"
                            << "-4" << 95 << 0 << "Price of Apricots: 95 each"
                            << "Total: at least 1" << none;
    QTest::addRow("buy abc") << "frmBuy"
                             << "abc" << 95 << 0 << "Price of Apricots: 95 each"
                             << "Total: type a whole number" << none;
    QTest::addRow("buy 2.5 pasted") << "frmBuy"
                                    << "2.5" << 95 << 0 << "Price of Apricots: 95 each"
                                    << "Total: type a whole number" << none;
    QTest::addRow("buy at a grouped price") << "frmBuy"
                                            << "1" << 1000 << 0 << "Price of Apricots: 1,000 each"
                                            << "Total: 1,000" << none;
    // (95 - 80) * 10 = 150. At a price of 70 the same sum is negative, and the text turns to
    // "Loss" with the amount unsigned: (80 - 70) * 4 = 40.
    QTest::addRow("sell opens on all 10") << "frmSell" << none << 95 << 0 << "Price of Apricots: 95 each"
                                          << "Total: 950"
                                          << "Profit: 150 on the 80 paid each";
    QTest::addRow("sell 4") << "frmSell"
                            << "4" << 95 << 0 << "Price of Apricots: 95 each"
                            << "Total: 380"
                            << "Profit: 60 on the 80 paid each";
    QTest::addRow("sell at a loss") << "frmSell"
                                    << "4" << 70 << 0 << "Price of Apricots: 70 each"
                                    << "Total: 280"
                                    << "Loss: 40 on the 80 paid each";
    QTest::addRow("sell more than held") << "frmSell"
                                         << "11" << 95 << 0 << "Price of Apricots: 95 each"
                                         << "Total: you have only 10"
                                         << "Profit: \u2014";
    QTest::addRow("sell nothing typed") << "frmSell"
                                        << "" << 95 << 0 << "Price of Apricots: 95 each"
                                        << "Total: type a whole number"
                                        << "Profit: \u2014";
    // Opens on the 190 free places: 190 * 95 = 18,050, far more than the cash, which sets no limit
    // here. The fine is the same 900 whether 190 or 5 are typed, and after one earlier fine; after
    // two the text tells of an arrest.
    QTest::addRow("steal opens on the free space") << "frmSteal" << none << 95 << 0 << "Worth of Apricots: 95 each"
                                                   << "In all: 18,050"
                                                   << "If caught: a fine of 900";
    QTest::addRow("steal 5") << "frmSteal"
                             << "5" << 95 << 1 << "Worth of Apricots: 95 each"
                             << "In all: 475"
                             << "If caught: a fine of 900";
    QTest::addRow("steal more than fits") << "frmSteal"
                                          << "191" << 95 << 0 << "Worth of Apricots: 95 each"
                                          << "In all: only 190 fit in the truck"
                                          << "If caught: a fine of 900";
    QTest::addRow("steal after two fines") << "frmSteal"
                                           << "5" << 95 << 2 << "Worth of Apricots: 95 each"
                                           << "In all: 475"
                                           << "If caught: arrest, the third time";
}

void tst_market::tradeFiguresFollowTheQuantity()
{
    QFETCH(QString, window);
    QFETCH(QString, typed);
    QFETCH(int, price);
    QFETCH(int, fines);
    QFETCH(QString, unit);
    QFETCH(QString, total);
    QFETCH(QString, third);
    TestGame g;
    g.main->Day = 20;
    g.state.Cash = 1000;
    g.state.StealCount = quint8(fines);
    g.load(1, 10, 80);
    g.setPrice(1, price);
    g.selectFood(1);

    QStringList seen;
    bool refused = false;
    g.fx.onModal(window, [&](QDialog& d) {
        // Needed for isVisible() further down: a dialog that was not shown would count as hidden,
        // and so as having accepted the quantity.
        d.show();
        if (!typed.isNull())
            d.findChild<QLineEdit*>(QStringLiteral("txtQty"))->setText(typed);
        const char* thirdName = window == QLatin1String("frmSell") ? "lblProfit" : "lblRisk";
        seen << labelText(d, "lblPrice") << labelText(d, "lblTotal") << labelText(d, thirdName);
        // A quantity the figures call refused is refused by the window too.
        d.findChild<QPushButton*>(QStringLiteral("cmd") + window.mid(3))->click();
        // An accepted quantity closes the dialog, a refused one leaves it open. It must then be
        // rejected here, or the click that opened it would not come back.
        refused = d.isVisible();
        if (refused)
            d.reject();
    });
    // A caught thief is fined; an arrest asks (No ends nothing here: Yes plays again).
    g.fx.queueRandom(0.0);
    g.fx.queueAnswer(MessageAnswer::Yes);
    // The random number and the answer are queued before this click, since the whole visit to the
    // window takes place inside it.
    g.click(QStringLiteral("cmd") + window.mid(3));
    QCOMPARE(seen, (QStringList{unit, total, third}));
    // A figure that can be traded ends in a bare number, such as "Total: 1,000". "Total: 1,045,
    // more than your 1,000" ends in a number too, but has words after the colon's figure, so it
    // counts as a refusal. New wordings must keep to this pattern.
    const bool refusal = !total.contains(QRegularExpression(QStringLiteral(": [\\d,]+$")));
    QCOMPARE(refused, refusal);
}

// ---- the bank's figures --------------------------------------------------------------------

void tst_market::financesTellTheDebtAfterTheNextTrip_data()
{
    QTest::addColumn<qint32>("debit");
    QTest::addColumn<QString>("after");
    QTest::addRow("no debt") << 0 << "After the next trip: 0";
    // 1 * 1.15 = 1.15 is rounded to 1, so a debt this small doesn't grow.
    QTest::addRow("1 stays 1") << 1 << "After the next trip: 1";
    // A half goes to the even neighbour, and it takes this row and the next to show it: 11.5 goes
    // up to 12 and 34.5 down to 34. Rounding halves up would give 35 in the second.
    QTest::addRow("10 gives 11.5: to even 12") << 10 << "After the next trip: 12";
    QTest::addRow("30 gives 34.5: to even 34") << 30 << "After the next trip: 34";
    QTest::addRow("the first debt") << 3000 << "After the next trip: 3,450";
    QTest::addRow("the loan limit") << 500000 << "After the next trip: 575,000";
    // 2147483647 * 1.15 is about 2.47 thousand million, too much for 32 bits with a sign, so the
    // debt stays at the top instead of wrapping round to a negative number.
    QTest::addRow("held at the 32-bit top") << 2147483647 << "After the next trip: 2,147,483,647";
}

void tst_market::financesTellTheDebtAfterTheNextTrip()
{
    QFETCH(qint32, debit);
    QFETCH(QString, after);
    TestGame g;
    g.state.Debit = debit;
    QStringList seen;
    g.fx.onModal(QStringLiteral("frmFinances"), [&](QDialog& d) {
        seen << labelText(d, "lblInterest") << labelText(d, "lblNextTrip");
        d.reject();
    });
    g.click(QStringLiteral("cmdFinances"));
    QCOMPARE(seen, (QStringList{"Interest: 15 % per trip", after}));
}

void tst_market::financesProjectionFollowsALoan()
{
    TestGame g;
    QStringList seen;
    g.fx.onModal(QStringLiteral("frmFinances"), [&](QDialog& d) {
        // The amount is queued before the button is clicked, because the click itself asks for it.
        // The label is read again while the window stays open, so it has to be refreshed by the
        // loan and by the payment.
        g.fx.queueText(QStringLiteral("1000"));
        d.findChild<QPushButton*>(QStringLiteral("cmdLoan"))->click();
        seen << labelText(d, "lblNextTrip");
        g.fx.queueText(QStringLiteral("4000"));
        d.findChild<QPushButton*>(QStringLiteral("cmdPay"))->click();
        seen << labelText(d, "lblNextTrip");
        d.reject();
    });
    g.click(QStringLiteral("cmdFinances"));
    // The first debt of 3,000 and the loan make 4,000, and 4,000 * 1.15 = 4,600. Paying 4,000
    // clears it, so there is nothing left to charge interest on.
    QCOMPARE(seen, (QStringList{"After the next trip: 4,600", "After the next trip: 0"}));
}

// ---- the market's rows ------------------------------------------------------------------------

void tst_market::marketRowsTellThePriceLevels_data()
{
    // A jump multiplies the highest daily price by 5 and a special divides the lowest by 5,
    // rounded to a whole number: for Apricots 143 * 5 = 715 and 71 / 5 = 14.2, so 14. The numbers
    // in these texts are not grouped.
    QTest::addColumn<int>("food");
    QTest::addColumn<QString>("tip");
    QTest::addRow("Apricots")
        << 1 << "Usual price 100. Most days 71 to 143; a jump can take it to 715, a special down to 14.";
    // 29 / 5 = 5.8: a special on the lowest price gives 6.
    QTest::addRow("Biscuits") << 2
                              << "Usual price 40. Most days 29 to 58; a jump can take it to 290, a special down to 6.";
    QTest::addRow("Bread, top 100") << 3
                                    << "Usual price 70. Most days 50 to 100; a jump can take it to 500, a special "
                                       "down to 10.";
    QTest::addRow("BBQ Chicken") << 14
                                 << "Usual price 22000. Most days 15401 to 31429; a jump can take it to 157145, a "
                                    "special down to 3080.";
}

void tst_market::marketRowsTellThePriceLevels()
{
    QFETCH(int, food);
    QFETCH(QString, tip);
    TestGame g;
    // Rows count from 0 in the order of the food numbers, so food 1 is row 0.
    const QTreeWidgetItem* row = g.main->foodList().topLevelItem(food - 1);
    QCOMPARE(row->toolTip(0), tip);
    QCOMPARE(row->toolTip(1), tip);
    // The rows keep their texts and their food.
    QCOMPARE(row->text(0), FoodName(food));
    QCOMPARE(row->data(0, Qt::UserRole).toInt(), food);
}

// Makes the main function with the application object that widgets need, and runs the slots of the
// class. Because the class is declared in a .cpp file, the generated .moc file has to be included
// after it.
QTEST_MAIN(tst_market)
#include "tst_market.moc"
