// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// A game anyone can play: from the keyboard alone, in a window that keeps
// its layout, at any scale, and through a screen reader.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <optional>

#include <QTextBrowser>
#include <QTextDocumentFragment>

#include "TestGame.h"
#include "controls/Accessibility.h"
#include "controls/Colours.h"
#include "controls/ProgBar.h"
#include "core/Numbers.h"
#include "core/modMain.h"
#include "scores/frmName.h"
#include "scores/frmScores.h"
#include "views/TrendIcons.h"
#include "views/frmHowToPlay.h"
#include "views/frmSplash.h"
#include "views/frmSummary.h"

Q_DECLARE_METATYPE(ColourRole)

namespace {

// The Random01 value that makes the day's roll (0 to 69) come out as `n`.
double roll(int n)
{
    return (n + 0.5) / 70;
}
constexpr int kManagerRoll = 9;
constexpr int kPoliceRoll = 1;

// The main window on the screen with the keyboard, as a player has it.
void showActive(TestGame& g)
{
    g.main->show();
    g.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(g.main.get()));
}

QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    Q_ASSERT(iface);
    return iface;
}

QString nameOf(QObject* object)
{
    return accessible(object)->text(QAccessible::Name);
}

// What a screen reader says for a cell of a report list.
QString spokenCell(QTreeWidget& list, int row, int column)
{
    QAccessibleTableInterface* table = accessible(&list)->tableInterface();
    Q_ASSERT(table);
    QAccessibleInterface* cell = table->cellAt(row, column);
    Q_ASSERT(cell);
    return cell->text(QAccessible::Name);
}

struct HealthBarSpeech {
    QString name;
    QAccessible::Role role;
    QVariant value;
    QVariant minimum;
    QVariant maximum;
    QString valueText;
    QString toolTip;
};

HealthBarSpeech speechOf(ProgBar& bar)
{
    QAccessibleInterface* iface = accessible(&bar);
    QAccessibleValueInterface* value = iface->valueInterface();
    if (!value)
        return {iface->text(QAccessible::Name), iface->role(), {}, {}, {}, {}, bar.toolTip()};
    return {iface->text(QAccessible::Name),
            iface->role(),
            value->currentValue(),
            value->minimumValue(),
            value->maximumValue(),
            iface->text(QAccessible::Value),
            bar.toolTip()};
}

// The controls of a window a screen reader must name: its lists and tables,
// combo boxes, text boxes and scroll bars of its own (not those inside a
// list), as "objectName: accessible name".
QStringList unnamedControls(QWidget& window)
{
    QStringList unnamed;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // The parts of a list or a combo box (its header, its scroll bars)
        // are read with it.
        bool part = false;
        for (QWidget* up = w->parentWidget(); up && up != &window; up = up->parentWidget())
            part = part || qobject_cast<QAbstractScrollArea*>(up) || qobject_cast<QComboBox*>(up);
        const bool readable = qobject_cast<QAbstractItemView*>(w) || qobject_cast<QComboBox*>(w)
            || qobject_cast<QLineEdit*>(w) || qobject_cast<QScrollBar*>(w);
        if (part)
            continue;
        if (readable && accessible(w)->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << w->objectName();
    }
    return unnamed;
}

// The session asks for accessibility always on, as a screen reader's does,
// for as long as it lives.
struct ReaderListening {
    ReaderListening() { qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"); }
    ~ReaderListening() { qunsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"); }
};

// What the game's windows said to a screen reader: the announcements, in
// order, read from the announcer's accessible interface each time it shows.
// Qt sends a screen reader ObjectShow exactly then; Qt's headless platform
// has no accessibility to switch on (QAccessible::isActive() stays false
// and no event reaches an update handler), so the show itself is watched,
// and the update handler records the events wherever a platform sends them.
class Heard : public QObject {
public:
    // As a screen reader would, or the session's wish for accessibility
    // always on: with neither, nothing is announced.
    Heard()
    {
        said().clear();
        qApp->installEventFilter(this);
        QAccessible::installUpdateHandler(&Heard::handler);
    }
    ~Heard() override { QAccessible::installUpdateHandler(nullptr); }
    static QStringList& said()
    {
        static QStringList texts;
        return texts;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !QAccessible::isActive())
            record(watched);
        return QObject::eventFilter(watched, event);
    }

private:
    ReaderListening m_listening;
    static void handler(QAccessibleEvent* event)
    {
        if (event->type() == QAccessible::ObjectShow)
            record(event->object());
    }
    static void record(QObject* object)
    {
        if (!object || object->objectName() != QLatin1String("announcer"))
            return;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        // A notification, which a screen reader reads when it shows.
        if (iface && iface->role() == QAccessible::Notification)
            said() << iface->text(QAccessible::Name);
    }
};

// Pixels that are neither see-through nor one of the icon's colours: the
// traces of a small bitmap scaled up.
int blendedPixels(const QImage& image, const QColor& colour)
{
    int blended = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() != 0 && c != colour)
                ++blended;
        }
    return blended;
}

int paintedPixels(const QImage& image)
{
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += image.pixelColor(x, y).alpha() != 0 ? 1 : 0;
    return painted;
}

// Puts the normal look back whatever a test leaves, since the look is one
// for the whole program.
struct NormalLookAfter {
    ~NormalLookAfter() { Contrast::instance().setHigh(false); }
};

QColor commonestColour(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb commonest = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(commonest))
            commonest = it.key();
    return QColor(commonest);
}

// A window as it shows with the option off, on, and off again, switched by
// the main window's menu while the window is open.
struct ThreeLooks {
    QImage off, on, offAgain;
};

ThreeLooks threeLooks(QWidget& window, QAction& option)
{
    ThreeLooks looks;
    looks.off = window.grab().toImage();
    option.trigger();
    looks.on = window.grab().toImage();
    option.trigger();
    looks.offAgain = window.grab().toImage();
    return looks;
}

} // namespace

class tst_access : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    // ---- the keyboard ----
    void keyboardComesBackToTheMainWindow_data();
    void keyboardComesBackToTheMainWindow();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void altFOpensTheFileMenuAtOnce();
    void storeKeysThatNoMenuUsesStillDrive();
    void theGameStartsOnTheMarket();
    void aTripLeavesTheKeyboardOnTheMarket_data();
    void aTripLeavesTheKeyboardOnTheMarket();

    // ---- the layout ----
    void mainWindowHasAFixedSize();
    void mainWindowControlsSitWhereTheLayoutPutsThem_data();
    void mainWindowControlsSitWhereTheLayoutPutsThem();
    void windowsOpenWhereTheyBelong_data();
    void windowsOpenWhereTheyBelong();
    void marketShowsEveryFoodWithoutScrolling();
    void trendIconsAreDrawnForTheDevicePixelRatio_data();
    void trendIconsAreDrawnForTheDevicePixelRatio();

    // ---- screen readers ----
    void listsAreNamedByTheirLabels();
    void priceCellsSayTheirTrend();
    void healthBarsSpeakTheirValue();
    void textBoxesAreNamedByTheirPrompts_data();
    void textBoxesAreNamedByTheirPrompts();
    void symbolAndPlaceButtonsAreDescribed();
    void highScoreRowsSpeakWithoutPadding();

    // ---- the rules to read, and how the last game went ----
    void howToPlayIsReadFromTheKeyboard();
    void howToPlayTellsTheRulesOwnFigures();
    void theSummaryIsThereFromTheEndToTheNextGamesFirstMove_data();
    void theSummaryIsThereFromTheEndToTheNextGamesFirstMove();
    void theSummaryShowsTheEndedGameAndClosesFromTheKeyboard();
    void highContrastTextsStandOut_data();
    void highContrastTextsStandOut();
    void everyColourIsInAPair();
    void highContrastChangesOpenWindowsAndOffLeavesThemAsBefore_data();
    void highContrastChangesOpenWindowsAndOffLeavesThemAsBefore();
    void highContrastIsRememberedForTheNextMainWindow();
    void desktopHighContrastDecidesUntilThePlayerChooses_data();
    void desktopHighContrastDecidesUntilThePlayerChooses();
    void everyListComboAndBoxIsNamed_data();
    void everyListComboAndBoxIsNamed();
    void statusFiguresAreNamedAsSpoken();
    void statusFiguresComeLastInTheTabOrder_data();
    void statusFiguresComeLastInTheTabOrder();
    void whatTheGameDidIsSaidOnce_data();
    void whatTheGameDidIsSaidOnce();
    void chaseShotsAreSaidInTheirOwnWords();
    void quantityFiguresAreTheBoxDescription();
    void announcementsShowNothing();
    void nothingIsAnnouncedWithoutAReader();
};

// ---- the keyboard ----------------------------------------------------------------------

// Every way a window of the game can end gives the keyboard back to the main
// window, to the control that had it.
void tst_access::keyboardComesBackToTheMainWindow_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("ending");

    QTest::newRow("buy, cancelled") << "cmdBuy"
                                    << "frmBuy"
                                    << "cmdCancel";
    QTest::newRow("buy, bought") << "cmdBuy"
                                 << "frmBuy"
                                 << "cmdBuy";
    QTest::newRow("buy, Escape") << "cmdBuy"
                                 << "frmBuy"
                                 << "Escape";
    QTest::newRow("finances, exit") << "cmdFinances"
                                    << "frmFinances"
                                    << "cmdExit";
    QTest::newRow("store, exit") << "cmdStore"
                                 << "frmStore"
                                 << "cmdExit";
    QTest::newRow("history, Escape") << "cmdHistory"
                                     << "frmHistory"
                                     << "Escape";
}

void tst_access::keyboardComesBackToTheMainWindow()
{
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    QFETCH(QString, ending);

    TestGame g;
    showActive(g);
    auto* button = g.find<QPushButton>(command);
    button->setFocus();
    g.fx.onModal(dialog, [&](QDialog& d) {
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        if (ending == QLatin1String("Escape"))
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            d.findChild<QPushButton*>(ending)->click();
    });
    button->click();

    QCOMPARE(g.fx.modals, QStringList{dialog});
    QTRY_COMPARE(QApplication::activeWindow(), g.main.get());
    QCOMPARE(QApplication::focusWidget(), button);
}

void tst_access::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("day");

    QTest::newRow("Sell, Return") << "cmdSell" << int(Qt::Key_Return) << "You have nothing to sell" << 1;
    QTest::newRow("Sell, keypad Enter") << "cmdSell" << int(Qt::Key_Enter) << "You have nothing to sell" << 1;
    QTest::newRow("Steal, Return") << "cmdSteal" << int(Qt::Key_Return)
                                   << "You cannot risk getting caught before day 20" << 1;
    QTest::newRow("Maxi, Return") << "cmdMaxi" << int(Qt::Key_Return) << QString() << 2;
}

void tst_access::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, message);
    QFETCH(int, day);

    TestGame g;
    showActive(g);
    auto* target = g.find<QPushButton>(button);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));

    if (!message.isEmpty())
        QCOMPARE(g.fx.messageTexts(), QStringList{message});
    QCOMPARE(g.main->Day, qint16(day));
}

// The File menu's Alt+F is also Franklins' underlined letter; the menu wins
// at the first press, in a new game and after the buttons read FINISH.
void tst_access::altFOpensTheFileMenuAtOnce()
{
    TestGame g;
    showActive(g);
    auto* file = g.find<QMenu>(QStringLiteral("mnuFile"));
    auto* franklins = g.find<QPushButton>(QStringLiteral("cmdFranklins"));
    QCOMPARE(franklins->text(), QStringLiteral("&Franklins"));

    for (int round = 0; round < 2; ++round) {
        QTest::keyClick(g.main.get(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(file->isVisible());
        QVERIFY(!franklins->hasFocus());
        QTest::keyClick(file, Qt::Key_Escape);
        QTRY_VERIFY(!file->isVisible());
        // The captions read FINISH, then a new game gives them back.
        g.main->Day = 34;
        g.click(QStringLiteral("cmdMaxi"));
        QCOMPARE(franklins->text(), QStringLiteral("FINISH"));
        g.main->mnuNew_Click();
        QCOMPARE(franklins->text(), QStringLiteral("&Franklins"));
        g.main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(g.main.get()));
    }
}

void tst_access::storeKeysThatNoMenuUsesStillDrive()
{
    TestGame g;
    showActive(g);
    QTest::keyClick(g.main.get(), Qt::Key_M, Qt::AltModifier);
    // A button's Alt key presses it the way a click does, after a moment.
    QTRY_COMPARE(g.main->Day, qint16(2));
    QCOMPARE(g.text(QStringLiteral("lblPlace")), QStringLiteral("You are now in Maxi"));
}

// A player who starts typing chooses a food first: the keyboard starts on
// the market, and Tab goes on to Buy.
void tst_access::theGameStartsOnTheMarket()
{
    TestGame g;
    showActive(g);
    QCOMPARE(QApplication::focusWidget(), &g.main->foodList());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), g.find<QPushButton>(QStringLiteral("cmdBuy")));
}

// A trip leaves the keyboard on the market, never on another supermarket's
// button: a second Enter must not drive again, one more day and 15 % more
// debt.
void tst_access::aTripLeavesTheKeyboardOnTheMarket_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return on the button") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Space on the button") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Alt+M") << int(Qt::Key_M) << int(Qt::AltModifier);
}

void tst_access::aTripLeavesTheKeyboardOnTheMarket()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TestGame g;
    showActive(g);
    auto* maxi = g.find<QPushButton>(QStringLiteral("cmdMaxi"));
    maxi->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(g.main->Day, qint16(2));
    QCOMPARE(QApplication::focusWidget(), &g.main->foodList());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(g.main->Day, qint16(2));
}

// ---- the layout ------------------------------------------------------------------------

void tst_access::mainWindowHasAFixedSize()
{
    TestGame g;
    showActive(g);
    const QSize size = g.main->size();
    QCOMPARE(g.main->minimumSize(), size);
    QCOMPARE(g.main->maximumSize(), size);
    g.main->resize(size + QSize(80, 60));
    QCOMPARE(g.main->size(), size);
    QVERIFY(!g.main->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(g.main->windowFlags().testFlag(Qt::CustomizeWindowHint));
    QCOMPARE(g.main->centralWidget()->size(), QSize(473, 445));
}

void tst_access::mainWindowControlsSitWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");

    // A width of 0 checks the position only.
    QTest::newRow("lblPlace") << "lblPlace" << QRect(264, 8, 0, 0);
    QTest::newRow("lblAvailable") << "lblAvailable" << QRect(5, 152, 0, 0);
    QTest::newRow("lstFoods") << "lstFoods" << QRect(5, 168, 180, 273);
    QTest::newRow("lblYourItems") << "lblYourItems" << QRect(264, 152, 0, 0);
    QTest::newRow("lstItems") << "lstItems" << QRect(264, 168, 209, 273);
    QTest::newRow("cmdBuy") << "cmdBuy" << QRect(188, 184, 73, 25);
    QTest::newRow("cmdNewGame") << "cmdNewGame" << QRect(188, 408, 73, 25);
    QTest::newRow("Picture1") << "Picture1" << QRect(8, 8, 225, 137);
    QTest::newRow("Picture2") << "Picture2" << QRect(264, 24, 209, 121);
}

void tst_access::mainWindowControlsSitWhereTheLayoutPutsThem()
{
    QFETCH(QString, control);
    QFETCH(QRect, geometry);

    TestGame g;
    const QRect actual = g.find<QWidget>(control)->geometry();
    if (geometry.width() == 0)
        QCOMPARE(actual.topLeft(), geometry.topLeft());
    else
        QCOMPARE(actual, geometry);
}

// With the main window away from the middle of the screen, the trading
// windows and the bank still open over it and the others in the middle of
// the screen.
void tst_access::windowsOpenWhereTheyBelong_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("overMain");

    QTest::newRow("buy") << "frmBuy" << true;
    QTest::newRow("sell") << "frmSell" << true;
    QTest::newRow("steal") << "frmSteal" << true;
    QTest::newRow("finances") << "frmFinances" << true;
    QTest::newRow("finances from the menu") << "frmFinances (menu)" << true;
    QTest::newRow("weapon store") << "frmStore" << false;
    QTest::newRow("doctor") << "frmDoctor" << false;
    QTest::newRow("police chase") << "frmPolice" << false;
    QTest::newRow("manager chase") << "frmManager" << false;
    QTest::newRow("price history") << "frmHistory" << false;
    QTest::newRow("high scores") << "frmScores" << false;
    QTest::newRow("about") << "frmSplash" << false;
}

void tst_access::windowsOpenWhereTheyBelong()
{
    QFETCH(QString, dialog);
    QFETCH(bool, overMain);

    TestGame g;
    g.main->show();
    QVERIFY(QTest::qWaitForWindowExposed(g.main.get()));
    const QRect screen = g.main->screen()->availableGeometry();
    g.main->move(screen.topLeft() + QPoint(10, 10));
    QCOMPARE(g.main->frameGeometry().topLeft(), screen.topLeft() + QPoint(10, 10));
    const QPoint expected = overMain ? g.main->frameGeometry().center() : screen.center();

    QPoint centre;
    const QString name = dialog.section(QLatin1Char(' '), 0, 0);
    g.fx.onModal(name, [&](QDialog& d) {
        d.show();
        centre = d.frameGeometry().center();
        d.hide();
    });
    g.load(1, 5, 10);
    g.state.Cash = 1e6;
    g.state.Health = 50;
    g.state.HasSold = true;
    g.state.HasStolen = true;
    g.main->Day = 20;
    if (name == QLatin1String("frmBuy")) {
        g.click(QStringLiteral("cmdBuy"));
    } else if (name == QLatin1String("frmSell")) {
        g.click(QStringLiteral("cmdSell"));
    } else if (name == QLatin1String("frmSteal")) {
        g.click(QStringLiteral("cmdSteal"));
    } else if (dialog == QLatin1String("frmFinances")) {
        g.click(QStringLiteral("cmdFinances"));
    } else if (dialog == QLatin1String("frmFinances (menu)")) {
        g.find<QAction>(QStringLiteral("mnuFinances"))->trigger();
        auto* finances = g.main->findChild<QDialog*>(QStringLiteral("frmFinances"));
        QVERIFY(finances && finances->isVisible());
        centre = finances->frameGeometry().center();
        finances->close();
    } else if (name == QLatin1String("frmStore")) {
        g.click(QStringLiteral("cmdStore"));
    } else if (name == QLatin1String("frmDoctor")) {
        g.click(QStringLiteral("cmdDoctor"));
    } else if (name == QLatin1String("frmPolice")) {
        g.fx.queueRandom(roll(kPoliceRoll));
        g.click(QStringLiteral("cmdMaxi"));
    } else if (name == QLatin1String("frmManager")) {
        g.fx.queueRandom(roll(kManagerRoll));
        g.click(QStringLiteral("cmdMaxi"));
    } else if (name == QLatin1String("frmHistory")) {
        g.click(QStringLiteral("cmdHistory"));
    } else if (name == QLatin1String("frmScores")) {
        g.find<QAction>(QStringLiteral("mnuViewScores"))->trigger();
    } else if (name == QLatin1String("frmSplash")) {
        g.find<QAction>(QStringLiteral("mnuAbout"))->trigger();
    }

    QVERIFY2(g.fx.modals.contains(name) || dialog.contains(QLatin1String("menu")), qPrintable(g.fx.modals.join(u',')));
    // Within a pixel: an odd size has no middle pixel.
    QVERIFY2((centre - expected).manhattanLength() <= 2,
             qPrintable(QStringLiteral("centre %1,%2, expected %3,%4")
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(expected.x())
                            .arg(expected.y())));
}

// Seventeen rows, the header and the frame fit the list's 273 pixels at the
// game's fonts: End does not scroll the first food away.
void tst_access::marketShowsEveryFoodWithoutScrolling()
{
    TestGame g;
    showActive(g);
    QTreeWidget& market = g.main->foodList();
    QCOMPARE(market.topLevelItemCount(), kFoodCount);
    QCOMPARE(market.verticalScrollBar()->maximum(), 0);
    const QRect last = market.visualItemRect(market.topLevelItem(kFoodCount - 1));
    QVERIFY(last.bottom() < market.viewport()->height());

    market.setFocus();
    QTest::keyClick(&market, Qt::Key_End);
    QCOMPARE(market.currentItem(), market.topLevelItem(kFoodCount - 1));
    QCOMPARE(market.verticalScrollBar()->value(), 0);
    QCOMPARE(market.visualItemRect(market.topLevelItem(0)).top(), 0);
}

void tst_access::trendIconsAreDrawnForTheDevicePixelRatio_data()
{
    QTest::addColumn<int>("trend");
    QTest::addColumn<QSize>("logical");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<qreal>("ratio");

    const struct {
        const char* name;
        Trend trend;
        QSize logical;
        QColor colour;
    } icons[] = {
        {"up", Trend::Up, {9, 10}, QColor(0, 192, 0)},
        {"down", Trend::Down, {9, 10}, QColor(64, 0, 255)},
        {"level", Trend::Level, {8, 5}, QColor(0, 0, 128)},
    };
    for (const auto& icon : icons)
        for (qreal ratio : {1.0, 1.5, 2.0, 3.0})
            QTest::addRow("%s at %g", icon.name, ratio) << int(icon.trend) << icon.logical << icon.colour << ratio;
}

void tst_access::trendIconsAreDrawnForTheDevicePixelRatio()
{
    QFETCH(int, trend);
    QFETCH(QSize, logical);
    QFETCH(QColor, colour);
    QFETCH(qreal, ratio);

    const QIcon& icon = TrendIcon(Trend(trend));
    // The market list asks for 9 x 10.
    QCOMPARE(icon.actualSize(QSize(9, 10)), logical);
    const QPixmap pm = icon.pixmap(logical, ratio);
    QCOMPARE(pm.deviceIndependentSize().toSize(), logical);
    QCOMPARE(pm.size(), QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
    const QImage image = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(blendedPixels(image, colour), 0);
    // About as much of the icon is painted at every scale.
    const QPixmap one = icon.pixmap(logical, 1.0);
    const double share = double(paintedPixels(image)) / (image.width() * image.height());
    const QImage oneImage = one.toImage();
    const double oneShare = double(paintedPixels(oneImage)) / (oneImage.width() * oneImage.height());
    QVERIFY2(qAbs(share - oneShare) < 0.1, qPrintable(QStringLiteral("%1 against %2").arg(share).arg(oneShare)));
}

// ---- screen readers --------------------------------------------------------------------

void tst_access::listsAreNamedByTheirLabels()
{
    TestGame g;
    QCOMPARE(nameOf(&g.main->foodList()), QStringLiteral("Supermarket Items"));
    QCOMPARE(nameOf(&g.main->truckList()), QStringLiteral("Your Items"));
    QCOMPARE(accessible(&g.main->foodList())->role(), QAccessible::Tree);

    QStringList names;
    g.fx.onModal(QStringLiteral("frmStore"), [&](QDialog& d) {
        names << nameOf(d.findChild<QTreeWidget*>(QStringLiteral("lstWeapons")))
              << nameOf(d.findChild<QTreeWidget*>(QStringLiteral("lstBought")));
    });
    g.fx.onModal(QStringLiteral("frmManager"),
                 [&](QDialog& d) { names << nameOf(d.findChild<QTreeWidget*>(QStringLiteral("lstWeapons"))); });
    g.fx.onModal(QStringLiteral("frmFinances"),
                 [&](QDialog& d) { names << nameOf(d.findChild<QTreeWidget*>(QStringLiteral("lstLoan"))); });
    g.click(QStringLiteral("cmdStore"));
    g.click(QStringLiteral("cmdFinances"));
    g.state.HasSold = true;
    g.fx.queueRandom(roll(kManagerRoll));
    g.click(QStringLiteral("cmdMaxi"));
    QCOMPARE(names, (QStringList{"Weapons", "Your Items", "Loan", "Weapons"}));
}

void tst_access::priceCellsSayTheirTrend()
{
    TestGame g;
    QTreeWidget& market = g.main->foodList();
    for (int food = 1; food <= kFoodCount; ++food) {
        const qint32 price = g.state.FoodPrices[food];
        const Trend trend = TrendOf(food, price);
        const QString words = trend == Trend::Up ? QStringLiteral("above the usual price")
            : trend == Trend::Down               ? QStringLiteral("below the usual price")
                                                 : QStringLiteral("at the usual price");
        QCOMPARE(spokenCell(market, food - 1, 1), QString::number(price) + QStringLiteral(", ") + words);
        QCOMPARE(spokenCell(market, food - 1, 0), g.state.FoodNames[food]);
    }
    // Each trend is spoken as the arrow shows it.
    for (const Trend trend : {Trend::Up, Trend::Down, Trend::Level}) {
        g.state.FoodPrices[1] = trend == Trend::Up ? BasePrice(1) + 1
            : trend == Trend::Down                 ? BasePrice(1) - 1
                                                   : BasePrice(1);
        QCOMPARE(TrendOf(1, g.state.FoodPrices[1]), trend);
        Q_EMIT g.game().pricesChanged();
        QVERIFY(spokenCell(market, 0, 1).endsWith(TrendWords(trend)));
    }
    QCOMPARE(TrendWords(Trend::Up), QStringLiteral("above the usual price"));
    QCOMPARE(TrendWords(Trend::Down), QStringLiteral("below the usual price"));
    QCOMPARE(TrendWords(Trend::Level), QStringLiteral("at the usual price"));
}

void tst_access::healthBarsSpeakTheirValue()
{
    TestGame g;
    g.state.Health = 80;
    Q_EMIT g.game().healthChanged();
    HealthBarSpeech main = speechOf(g.main->healthBar());
    QCOMPARE(main.name, QStringLiteral("Health"));
    QCOMPARE(main.role, QAccessible::ProgressBar);
    QCOMPARE(main.value, QVariant(80));
    QCOMPARE(main.minimum, QVariant(0));
    QCOMPARE(main.maximum, QVariant(100));
    QCOMPARE(main.valueText, QStringLiteral("80 %"));
    QCOMPARE(main.toolTip, QStringLiteral("Health: 80 %"));

    g.state.Health = 35;
    Q_EMIT g.game().healthChanged();
    QCOMPARE(speechOf(g.main->healthBar()).toolTip, QStringLiteral("Health: 35 %"));

    // Both chases show the same.
    std::vector<HealthBarSpeech> chases;
    auto listen = [&](QDialog& d) { chases.push_back(speechOf(*d.findChild<ProgBar*>(QStringLiteral("pbHealth")))); };
    g.fx.onModal(QStringLiteral("frmManager"), listen);
    g.fx.onModal(QStringLiteral("frmPolice"), listen);
    g.state.HasSold = true;
    g.state.HasStolen = true;
    g.fx.queueRandom(roll(kManagerRoll));
    g.click(QStringLiteral("cmdMaxi"));
    g.fx.queueRandom(roll(kPoliceRoll));
    g.click(QStringLiteral("cmdColes"));
    QCOMPARE(g.fx.modals, (QStringList{"frmManager", "frmPolice"}));
    for (const HealthBarSpeech& chase : chases) {
        QCOMPARE(chase.name, QStringLiteral("Health"));
        QCOMPARE(chase.role, QAccessible::ProgressBar);
        QCOMPARE(chase.value, QVariant(35));
        QCOMPARE(chase.toolTip, QStringLiteral("Health: 35 %"));
    }
}

void tst_access::textBoxesAreNamedByTheirPrompts_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");

    QTest::newRow("buy") << "frmBuy"
                         << "txtQty"
                         << "Enter how many would you like to purchase";
    QTest::newRow("doctor") << "frmDoctor"
                            << "txtQty"
                            << "How many doctor points do you wish to buy?";
    QTest::newRow("cash") << "frmFinances"
                          << "txtCash"
                          << "Cash";
    QTest::newRow("debit") << "frmFinances"
                           << "txtDebit"
                           << "Debit";
}

void tst_access::textBoxesAreNamedByTheirPrompts()
{
    QFETCH(QString, dialog);
    QFETCH(QString, box);
    QFETCH(QString, name);

    TestGame g;
    g.state.Health = 50;
    g.state.Cash = 1e6;
    QString spoken;
    QAccessible::Role role = QAccessible::NoRole;
    g.fx.onModal(dialog, [&](QDialog& d) {
        auto* edit = d.findChild<QLineEdit*>(box);
        spoken = nameOf(edit);
        role = accessible(edit)->role();
    });
    if (dialog == QLatin1String("frmBuy"))
        g.click(QStringLiteral("cmdBuy"));
    else if (dialog == QLatin1String("frmDoctor"))
        g.click(QStringLiteral("cmdDoctor"));
    else
        g.click(QStringLiteral("cmdFinances"));
    QCOMPARE(spoken, name);
    QCOMPARE(role, QAccessible::EditableText);
}

void tst_access::symbolAndPlaceButtonsAreDescribed()
{
    TestGame g;
    auto description = [&](const char* name) {
        return accessible(g.find<QPushButton>(QString::fromLatin1(name)))->text(QAccessible::Description);
    };
    QCOMPARE(description("cmdBuy"), QStringLiteral("Buy the selected food"));
    QCOMPARE(description("cmdSteal"), QStringLiteral("Steal the selected food"));
    QCOMPARE(description("cmdSell"), QStringLiteral("Sell the selected food"));
    QCOMPARE(description("cmdColes"), QStringLiteral("Drive to Coles"));
    QCOMPARE(description("cmdBILO"), QStringLiteral("Drive to BI-LO"));
    // The name stays the caption.
    QCOMPARE(nameOf(g.find<QPushButton>(QStringLiteral("cmdBuy"))), QStringLiteral("Buy >>"));

    // The name window's box, too.
    GameState state;
    FakeServices fx;
    frmName name(state, fx);
    QCOMPARE(nameOf(name.findChild<QLineEdit*>(QStringLiteral("txtName"))), QStringLiteral("Please enter your name"));
}

void tst_access::highScoreRowsSpeakWithoutPadding()
{
    TestGame g;
    frmScores& scores = g.main->scoresWindow();
    QListWidget& list = scores.lstScores();
    g.state.ScoreList->FillScoreList(list);
    QVERIFY(g.state.ScoreList->AddHighScore(list, QStringLiteral("Tim"), 5000));
    QVERIFY(list.item(0)->text().contains(QLatin1Char('\t')));

    QAccessibleInterface* iface = accessible(&list);
    QVERIFY(iface->tableInterface());
    QCOMPARE(iface->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("1. Tim, 5000"));
    const QString second = iface->tableInterface()->cellAt(1, 0)->text(QAccessible::Name);
    QVERIFY2(!second.contains(QLatin1Char('\t')) && !second.contains(QStringLiteral("  ")), qPrintable(second));
    QVERIFY(second.startsWith(QStringLiteral("2. ")));
}

// ---- the rules to read, and how the last game went ---------------------------------------

// Shift+F1 opens the rules beside the main window, which stays usable; the
// keyboard starts on the topics, Enter reads on page by page and closes
// after the last, Escape closes at once, and the main window has the
// keyboard back.
void tst_access::howToPlayIsReadFromTheKeyboard()
{
    TestGame g;
    showActive(g);
    g.main->foodList().setFocus();
    QTest::keyClick(g.main.get(), Qt::Key_F1, Qt::ShiftModifier);
    auto* rules = g.main->findChild<frmHowToPlay*>(QStringLiteral("frmHowToPlay"));
    QVERIFY(rules && rules->isVisible());
    QVERIFY(g.fx.modals.isEmpty());
    QCOMPARE(rules->windowModality(), Qt::NonModal);
    QCOMPARE(rules->windowTitle(), QStringLiteral("How to Play"));
    QVERIFY(QTest::qWaitForWindowActive(rules));
    auto* topics = rules->findChild<QListWidget*>(QStringLiteral("lstTopics"));
    auto* page = rules->findChild<QTextBrowser*>(QStringLiteral("txtPage"));
    QTRY_COMPARE(QApplication::focusWidget(), topics);
    QCOMPARE(nameOf(topics), QStringLiteral("Topics"));
    QCOMPARE(nameOf(page), QStringLiteral("Rules"));
    QCOMPARE(topics->count(), rules->pageCount());
    QVERIFY(rules->pageCount() >= 6);

    // The same command again brings the one window forward.
    g.find<QAction>(QStringLiteral("mnuHowToPlay"))->trigger();
    QCOMPARE(g.main->findChildren<frmHowToPlay*>().size(), 1);

    // Down picks a topic, Tab goes on to the page and then to the buttons.
    QTest::keyClick(topics, Qt::Key_Down);
    QCOMPARE(rules->page(), 1);
    QCOMPARE(page->toPlainText(), QTextDocumentFragment::fromHtml(rules->pageText(1)).toPlainText());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), page);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdBack"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(rules->page(), 0);

    // Enter on the topics reads on, to the last page; there it closes.
    topics->setFocus();
    for (int next = 1; next < rules->pageCount(); ++next) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(rules->page(), next);
        QVERIFY(rules->isVisible());
    }
    QVERIFY(!rules->findChild<QPushButton*>(QStringLiteral("cmdNext"))->isEnabled());
    const QPointer<frmHowToPlay> closing(rules);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!closing);
    QTRY_COMPARE(QApplication::activeWindow(), g.main.get());
    QCOMPARE(QApplication::focusWidget(), &g.main->foodList());

    // Escape closes it on any page.
    g.find<QAction>(QStringLiteral("mnuHowToPlay"))->trigger();
    rules = g.main->findChild<frmHowToPlay*>(QStringLiteral("frmHowToPlay"));
    QVERIFY(QTest::qWaitForWindowActive(rules));
    QTRY_VERIFY(rules->isAncestorOf(QApplication::focusWidget()));
    const QPointer<frmHowToPlay> escaped(rules);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!escaped);
    QTRY_COMPARE(QApplication::activeWindow(), g.main.get());

    // The game's own Help stays as it was, on F1.
    QTest::keyClick(g.main.get(), Qt::Key_F1);
    QCOMPARE(g.fx.messageTexts().size(), 1);
    QVERIFY(g.fx.messageTexts().front().startsWith(QStringLiteral("I didn't bother adding help")));
}

// The pages say what the rules do, with the rules' own figures, and list the
// main window's shortcuts.
void tst_access::howToPlayTellsTheRulesOwnFigures()
{
    TestGame g;
    frmHowToPlay rules(g.main->actions(), g.main.get());
    QString all;
    for (int page = 0; page < rules.pageCount(); ++page)
        all += QTextDocumentFragment::fromHtml(rules.pageText(page)).toPlainText() + QLatin1Char('\n');
    // The keys' table reads a row at a time.
    all = all.simplified();
    for (const char* told : {"for 35 days",
                             "1,000 in cash",
                             "a debt of 3,000",
                             "On day 34",
                             "same 17 foods",
                             "5 times over",
                             "holds 200 items",
                             "400 items at 200,000",
                             "600 items at 500,000",
                             "From day 20",
                             "One try in 5",
                             "pays 90 %",
                             "grows by 15 %",
                             "debt of 500,000",
                             "Over 3,500,000",
                             "Over 4,000,000",
                             "10,000 a point",
                             "9mm for 60,000",
                             "Magnum for 100,000",
                             "Machine gun for 1,500,000",
                             "Rocket launcher for 3,500,000",
                             "F1 Help",
                             "Shift+F1 How to Play",
                             "F2 New Game",
                             "Ctrl+F Finances",
                             "Ctrl+E Game Summary"}) {
        QVERIFY2(all.contains(QString::fromUtf8(told)), told);
    }
}

using Ending = std::function<void(TestGame&)>;
Q_DECLARE_METATYPE(Ending)

// Game Summary is there from the moment a game ends until the next game's
// first move, whichever way it ended; the end shows what it always showed.
void tst_access::theSummaryIsThereFromTheEndToTheNextGamesFirstMove_data()
{
    QTest::addColumn<Ending>("end");
    QTest::addColumn<QStringList>("modals");
    QTest::addColumn<QStringList>("messages");
    QTest::addRow("the last day") << Ending([](TestGame& g) {
        g.fx.onModal(QStringLiteral("frmScores"), [](QDialog&) {});
        g.main->Day = kLastDay;
        g.click(QStringLiteral("cmdMaxi"));
        QVERIFY(g.game().isOver());
        QVERIFY(g.find<QAction>(QStringLiteral("mnuSummary"))->isEnabled());
        g.click(QStringLiteral("cmdNewGame"));
    }) << QStringList{"frmScores"} << QStringList{};
    QTest::addRow("dead") << Ending([](TestGame& g) {
        g.fx.queueAnswer(MessageAnswer::Yes);
        g.game().Dead();
    }) << QStringList{} << QStringList{"You're dead, begin new game?"};
}

void tst_access::theSummaryIsThereFromTheEndToTheNextGamesFirstMove()
{
    QFETCH(Ending, end);
    QFETCH(QStringList, modals);
    QFETCH(QStringList, messages);
    TestGame g;
    auto* command = g.find<QAction>(QStringLiteral("mnuSummary"));
    QVERIFY(!command->isEnabled());
    end(g);
    QCOMPARE(g.fx.modals, modals);
    QCOMPARE(g.fx.messageTexts(), messages);
    QCOMPARE(g.main->Day, kFirstDay);
    QVERIFY(command->isEnabled());
    // Shown as the game ended, beside what the end brought, whose keyboard
    // it leaves alone; closed, the command brings it back.
    auto* summary = g.main->findChild<frmSummary*>(QStringLiteral("frmSummary"));
    QVERIFY(summary && summary->isVisible());
    QVERIFY(summary->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(summary->windowModality(), Qt::NonModal);
    summary->close();
    QTRY_VERIFY(!g.main->findChild<frmSummary*>(QStringLiteral("frmSummary")));
    command->trigger();
    summary = g.main->findChild<frmSummary*>(QStringLiteral("frmSummary"));
    QVERIFY(summary && summary->isVisible());
    summary->close();

    g.fx.queueRandom(roll(0));
    g.click(QStringLiteral("cmdMaxi"));
    QCOMPARE(g.main->Day, qint16(2));
    QVERIFY(!command->isEnabled());
}

// The window shows the figures of the game as it ended, names each figure
// for a screen reader, and closes on Enter or Escape with the keyboard back
// on the main window.
void tst_access::theSummaryShowsTheEndedGameAndClosesFromTheKeyboard()
{
    TestGame g;
    showActive(g);
    g.state.FoodQty[1] = 10;
    g.state.FoodCost[1] = 100;
    g.state.ItemsHeld = 10;
    g.state.FreeSpace = 190;
    g.setPrice(1, 150);
    QVERIFY(g.game().sell(1, 10));
    g.main->Day = 9;
    g.fx.queueAnswer(MessageAnswer::Yes);
    const double cash = g.state.Cash;
    g.game().Dead();

    g.main->foodList().setFocus();
    QTest::keyClick(g.main.get(), Qt::Key_E, Qt::ControlModifier);
    auto* summary = g.main->findChild<frmSummary*>(QStringLiteral("frmSummary"));
    QVERIFY(summary && summary->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(summary));
    QCOMPARE(summary->windowTitle(), QStringLiteral("Game Summary"));
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdClose"));
    const QList<std::pair<const char*, QString>> shown{
        {"lblSummaryCash", MoneyText(cash)},
        {"lblSummaryDebt", QStringLiteral("3,000")},
        {"lblSummaryWorth", MoneyText(cash - 3000)},
        {"lblSummaryDays", QStringLiteral("9")},
        {"lblSummaryBest", QStringLiteral("10 Apricots")},
        {"lblSummaryBestPrices", QStringLiteral("Bought at 100, sold at 150")},
        {"lblSummaryBestGain", QStringLiteral("Made 500")},
        {"lblSummaryWorst", QStringLiteral("None")},
        {"lblSummaryChases", QStringLiteral("0")},
    };
    for (const auto& [name, text] : shown)
        QCOMPARE(summary->findChild<QLabel*>(QString::fromLatin1(name))->text(), text);
    for (const auto& [name, spoken] :
         {std::pair{"lblSummaryCash", "Cash"}, std::pair{"lblSummaryWorth", "Cash less debit"},
          std::pair{"lblSummaryBestGain", "Best sale's gain"}, std::pair{"lblSummaryEscaped", "Chases escaped"}})
        QCOMPARE(nameOf(summary->findChild<QLabel*>(QString::fromLatin1(name))), QString::fromLatin1(spoken));

    const QPointer<frmSummary> entered(summary);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!entered);
    QTRY_COMPARE(QApplication::activeWindow(), g.main.get());
    QCOMPARE(QApplication::focusWidget(), &g.main->foodList());

    QTest::keyClick(g.main.get(), Qt::Key_E, Qt::ControlModifier);
    summary = g.main->findChild<frmSummary*>(QStringLiteral("frmSummary"));
    QVERIFY(QTest::qWaitForWindowActive(summary));
    QTRY_VERIFY(summary->isAncestorOf(QApplication::focusWidget()));
    const QPointer<frmSummary> escaped(summary);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!escaped);
    QTRY_COMPARE(QApplication::activeWindow(), g.main.get());
}

// ---- high contrast ----------------------------------------------------------------

// Every text and mark the game colours itself reaches 4.5:1 against what it
// is drawn on in the high-contrast look. The normal look keeps its colours,
// three of which fall short: the debt's red and the health bar's blue on the
// panel's green, and the About panel's black maker's name on its navy.
void tst_access::highContrastTextsStandOut_data()
{
    QTest::addColumn<ColourRole>("front");
    QTest::addColumn<ColourRole>("back");
    QTest::addColumn<bool>("normalFallsShort");
    const QList<ColourRole> shortInTheNormalLook = {ColourRole::Debit, ColourRole::HealthBar,
                                                    ColourRole::AboutCompanyLarge};
    for (const ColourPair& pair : ColourPairs())
        QTest::addRow("%s on %s", qPrintable(ColourRoleName(pair.front)), qPrintable(ColourRoleName(pair.back)))
            << pair.front << pair.back << shortInTheNormalLook.contains(pair.front);
}

void tst_access::highContrastTextsStandOut()
{
    QFETCH(ColourRole, front);
    QFETCH(ColourRole, back);
    QFETCH(bool, normalFallsShort);
    const double high = ContrastRatio(GameColour(front, true), GameColour(back, true));
    QVERIFY2(high >= 4.5, qPrintable(QString::number(high)));
    if (normalFallsShort) {
        const double normal = ContrastRatio(GameColour(front, false), GameColour(back, false));
        QVERIFY2(normal < 4.5, qPrintable(QString::number(normal)));
    }
}

// A colour with no pair would escape the check above.
void tst_access::everyColourIsInAPair()
{
    for (int r = int(ColourRole::PanelBack); r <= int(ColourRole::TrendLevel); ++r) {
        const auto role = ColourRole(r);
        const bool paired = std::any_of(ColourPairs().cbegin(), ColourPairs().cend(),
                                        [role](const ColourPair& p) { return p.front == role || p.back == role; });
        QVERIFY2(paired, qPrintable(ColourRoleName(role)));
        QVERIFY2(GameColour(role, true).isValid(), qPrintable(ColourRoleName(role)));
    }
    // The ratio itself: black on white is the largest there is.
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(ContrastRatio(Qt::red, Qt::red), 1.0);
}

void tst_access::highContrastChangesOpenWindowsAndOffLeavesThemAsBefore_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << QStringLiteral("frmMain");
    QTest::newRow("About") << QStringLiteral("frmSplash");
    QTest::newRow("manager's chase") << QStringLiteral("frmManager");
}

void tst_access::highContrastChangesOpenWindowsAndOffLeavesThemAsBefore()
{
    QFETCH(QString, window);
    const NormalLookAfter restore;
    TestGame g;
    auto* option = g.find<QAction>(QStringLiteral("mnuHighContrast"));
    QVERIFY(option);
    QVERIFY(option->isCheckable());
    QVERIFY(!option->isChecked());
    ThreeLooks looks;
    if (window == QLatin1String("frmMain")) {
        looks = threeLooks(*g.main, *option);
        auto* panel = g.find<QWidget>(QStringLiteral("Picture1"));
        QCOMPARE(commonestColour(panel->grab().toImage()), QColor(0, 64, 0));
        option->trigger();
        QCOMPARE(commonestColour(panel->grab().toImage()), GameColour(ColourRole::PanelBack, true));
        option->trigger();
    } else if (window == QLatin1String("frmSplash")) {
        frmSplash splash(g.main.get());
        looks = threeLooks(splash, *option);
        // The gradient runs from light blue at the top to near black.
        QCOMPARE(looks.off.pixelColor(315, 2).blue(), 255);
        QCOMPARE(looks.on.pixelColor(315, 2), GameColour(ColourRole::AboutTop, true));
    } else {
        g.fx.onModal(window, [&](QDialog& d) { looks = threeLooks(d, *option); });
        // The bar's ground shows only when health is down (its text and
        // its ground were black on white already).
        g.state.Health = 60;
        g.state.HasSold = true;
        g.fx.queueRandom(roll(kManagerRoll));
        g.click(QStringLiteral("cmdMaxi"));
        QCOMPARE(g.fx.modals, QStringList{window});
    }
    QVERIFY(!looks.off.isNull());
    QVERIFY(looks.on != looks.off);
    QVERIFY(looks.offAgain == looks.off);
}

void tst_access::highContrastIsRememberedForTheNextMainWindow()
{
    const NormalLookAfter restore;
    TestGame g;
    g.find<QAction>(QStringLiteral("mnuHighContrast"))->trigger();
    QCOMPARE(g.fx.settings.value(QStringLiteral("Options/HighContrast")), QStringLiteral("True"));

    Contrast::instance().setHigh(false);
    g.main = std::make_unique<frmMain>(g.state, g.fx);
    QVERIFY(Contrast::instance().high());
    QVERIFY(g.find<QAction>(QStringLiteral("mnuHighContrast"))->isChecked());
    // The trend icons are drawn in the look too.
    const QImage up = TrendIcon(Trend::Up).pixmap(9, 10).toImage();
    QCOMPARE(up.pixelColor(4, 8), GameColour(ColourRole::TrendUp, true));

    g.find<QAction>(QStringLiteral("mnuHighContrast"))->trigger();
    QCOMPARE(g.fx.settings.value(QStringLiteral("Options/HighContrast")), QStringLiteral("False"));
    g.main = std::make_unique<frmMain>(g.state, g.fx);
    QVERIFY(!Contrast::instance().high());
    QVERIFY(!g.find<QAction>(QStringLiteral("mnuHighContrast"))->isChecked());
}

// A desktop in high contrast (a GTK theme of that name, or a palette of pure
// black and white) turns the option on until the player has chosen.
void tst_access::desktopHighContrastDecidesUntilThePlayerChooses_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("purePalette");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("high");
    QTest::newRow("ordinary desktop") << QString() << false << QString() << false;
    QTest::newRow("HighContrast theme") << QStringLiteral("HighContrast") << false << QString() << true;
    QTest::newRow("HighContrastInverse theme") << QStringLiteral("HighContrastInverse") << false << QString() << true;
    QTest::newRow("white on black palette") << QString() << true << QString() << true;
    QTest::newRow("player chose off") << QStringLiteral("HighContrast") << true << QStringLiteral("False") << false;
    QTest::newRow("player chose on") << QString() << false << QStringLiteral("True") << true;
}

void tst_access::desktopHighContrastDecidesUntilThePlayerChooses()
{
    QFETCH(QString, theme);
    QFETCH(bool, purePalette);
    QFETCH(QString, kept);
    QFETCH(bool, high);
    const NormalLookAfter restore;
    const QByteArray oldTheme = qgetenv("GTK_THEME");
    const QPalette oldPalette = QApplication::palette();
    auto putBack = qScopeGuard([&] {
        qputenv("GTK_THEME", oldTheme);
        QApplication::setPalette(oldPalette);
    });
    qputenv("GTK_THEME", theme.toUtf8());
    if (purePalette) {
        QPalette pure(Qt::white, Qt::black);
        pure.setColor(QPalette::ButtonText, Qt::white);
        pure.setColor(QPalette::Button, Qt::black);
        QApplication::setPalette(pure);
    }
    QCOMPARE(DesktopWantsHighContrast(), !theme.isEmpty() || purePalette);

    FakeServices fx;
    QTemporaryDir dir;
    fx.programFolder = dir.path();
    if (!kept.isEmpty())
        fx.settings.insert(QStringLiteral("Options/HighContrast"), kept);
    GameState state;
    frmMain main(state, fx);
    QCOMPARE(Contrast::instance().high(), high);
    QCOMPARE(main.findChild<QAction*>(QStringLiteral("mnuHighContrast"))->isChecked(), high);
}

void tst_access::everyListComboAndBoxIsNamed_data()
{
    QTest::addColumn<QString>("window");
    for (const char* window : {"frmMain", "frmBuy", "frmSell", "frmSteal", "frmFinances", "frmStore", "frmDoctor",
                               "frmHistory", "frmPolice", "frmManager", "frmScores"})
        QTest::newRow(window) << window;
}

void tst_access::everyListComboAndBoxIsNamed()
{
    QFETCH(QString, window);
    TestGame g;
    g.load(1, 5, 10);
    g.state.Cash = 1e6;
    g.state.Health = 50;
    g.state.HasSold = true;
    g.state.HasStolen = true;
    g.main->Day = 20;
    QStringList unnamed{QStringLiteral("not opened")};
    if (window == QLatin1String("frmMain")) {
        unnamed = unnamedControls(*g.main);
    } else {
        g.fx.onModal(window, [&](QDialog& d) { unnamed = unnamedControls(d); });
        const QHash<QString, QString> opener{
            {"frmBuy", "cmdBuy"},           {"frmSell", "cmdSell"},   {"frmSteal", "cmdSteal"},
            {"frmFinances", "cmdFinances"}, {"frmStore", "cmdStore"}, {"frmDoctor", "cmdDoctor"},
            {"frmHistory", "cmdHistory"},   {"frmPolice", "cmdMaxi"}, {"frmManager", "cmdMaxi"}};
        if (window == QLatin1String("frmPolice"))
            g.fx.queueRandom(roll(kPoliceRoll));
        if (window == QLatin1String("frmManager"))
            g.fx.queueRandom(roll(kManagerRoll));
        if (window == QLatin1String("frmScores"))
            g.find<QAction>(QStringLiteral("mnuViewScores"))->trigger();
        else
            g.click(opener.value(window));
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u',')));
}

void tst_access::statusFiguresAreNamedAsSpoken()
{
    const ReaderListening reader;
    TestGame g;
    g.state.Cash = 12450;
    g.state.Debit = 5500;
    g.state.Health = 80;
    g.game().showCash();
    g.game().showDebit();
    g.game().showHealth();
    auto spoken = [&](const char* name) { return nameOf(g.find<QWidget>(QString::fromLatin1(name))); };
    QCOMPARE(spoken("lblCash"), QStringLiteral("Cash ") + MoneyText(12450));
    QCOMPARE(spoken("lblDebit"), QStringLiteral("Debit ") + MoneyText(5500));
    QCOMPARE(spoken("lblDay"), QStringLiteral("Day: 1 of 35"));
    QCOMPARE(spoken("lblItems"), g.text(QStringLiteral("lblItems")));
    QVERIFY(spoken("lblItems").startsWith(QStringLiteral("Items: 0 of ")));
    QCOMPARE(spoken("pbHealth"), QStringLiteral("Health"));
    QCOMPARE(accessible(g.find<QWidget>(QStringLiteral("pbHealth")))->text(QAccessible::Value), QStringLiteral("80 %"));
    for (const char* figure : {"lblCash", "lblDebit", "lblDay", "lblItems", "pbHealth"}) {
        QWidget* w = g.find<QWidget>(QString::fromLatin1(figure));
        QCOMPARE(w->focusPolicy(), Qt::TabFocus);
        QVERIFY(accessible(w)->state().focusable);
    }
    // What the eye reads is unchanged.
    QCOMPARE(g.text(QStringLiteral("lblCash")), MoneyText(12450));
    QCOMPARE(g.text(QStringLiteral("dspCash")), QStringLiteral("Cash:"));
}

// Tab goes round as players know it, from the market through the commands,
// the truck and the supermarkets; the status panel's figures come last.
void tst_access::statusFiguresComeLastInTheTabOrder_data()
{
    QTest::addColumn<bool>("reader");
    QTest::newRow("no screen reader") << false;
    QTest::newRow("a screen reader listening") << true;
}

void tst_access::statusFiguresComeLastInTheTabOrder()
{
    QFETCH(bool, reader);
    std::optional<ReaderListening> listening;
    if (reader)
        listening.emplace();
    TestGame g;
    showActive(g);
    QStringList order;
    QWidget* start = QApplication::focusWidget();
    QCOMPARE(start, &g.main->foodList());
    do {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } while (QApplication::focusWidget() != start && order.size() < 40);
    // Coles is where the game starts (its button is off), New Game is off
    // before day 15.
    QStringList expected{"lstFoods", "cmdBuy",     "cmdSteal", "cmdSell",      "cmdFinances",
                         "cmdCalc",  "cmdDoctor",  "cmdStore", "cmdHistory",   "lstItems",
                         "cmdMaxi",  "cmdSafeway", "cmdIGA",   "cmdFranklins", "cmdBILO"};
    if (reader)
        expected << QStringList{"lblCash", "lblDebit", "lblDay", "lblItems", "pbHealth"};
    QCOMPARE(order, expected);
}

void tst_access::whatTheGameDidIsSaidOnce_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("said");

    QTest::newRow("trip") << "trip"
                          << "Day 2. Maxi.";
    QTest::newRow("trip with price news") << "news"
                                          << "Day 2. Maxi. News: the price of %1 jumped from ";
    QTest::newRow("purchase") << "buy"
                              << "Bought 3 %1 at %2 each: %3. Cash %4.";
    QTest::newRow("sale") << "sell"
                          << "Sold 2 %1 at %2 each: %3";
}

void tst_access::whatTheGameDidIsSaidOnce()
{
    QFETCH(QString, action);
    QFETCH(QString, said);
    TestGame g;
    showActive(g);
    Heard heard;
    const QString food = g.state.FoodNames[1];
    if (action == QLatin1String("trip")) {
        g.click(QStringLiteral("cmdMaxi"));
    } else if (action == QLatin1String("news")) {
        // No event on the way, every price at the top of its range, then a
        // jump for the first food.
        g.fx.queueRandom(0.99);
        for (int i = 1; i <= kFoodCount; ++i)
            g.fx.queueRandom(0.99);
        g.fx.queueRandom({0.25, 0.0});
        g.click(QStringLiteral("cmdMaxi"));
        QCOMPARE(g.fx.messageTexts(), QStringList{QStringLiteral("The price of %1 has raised!").arg(food)});
        said = said.arg(food);
    } else if (action == QLatin1String("buy")) {
        g.setPrice(1, 100);
        g.selectFood(1);
        g.fx.onModal(QStringLiteral("frmBuy"), [](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("txtQty"))->setText(QStringLiteral("3"));
            d.findChild<QPushButton*>(QStringLiteral("cmdBuy"))->click();
        });
        g.click(QStringLiteral("cmdBuy"));
        said = said.arg(food, MoneyText(100), MoneyText(300), MoneyText(g.state.Cash));
    } else if (action == QLatin1String("sell")) {
        g.load(1, 5, 10);
        g.main->RefreshTruckList();
        g.setPrice(1, 100);
        g.fx.onModal(QStringLiteral("frmSell"), [](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("txtQty"))->setText(QStringLiteral("2"));
            d.findChild<QPushButton*>(QStringLiteral("cmdSell"))->click();
        });
        g.click(QStringLiteral("cmdSell"));
        said = said.arg(food, MoneyText(100), MoneyText(200));
    }
    QTRY_VERIFY(!Heard::said().isEmpty());
    // Nothing more comes after it.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(Heard::said().size(), 1);
    QVERIFY2(Heard::said().first().startsWith(said), qPrintable(Heard::said().first() + u'|' + said));
}

// Each shot is said in the chase's own words, as the status line shows it.
void tst_access::chaseShotsAreSaidInTheirOwnWords()
{
    TestGame g;
    showActive(g);
    Heard heard;
    QStringList shown;
    connect(&g.game(), &Game::chaseAnnounced, this, [&](const QString& text) { shown << text; });
    g.state.HasStolen = true;
    g.fx.onModal(QStringLiteral("frmPolice"), [&](QDialog& d) {
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* run = d.findChild<QPushButton*>(QStringLiteral("cmdRun"));
        for (int i = 0; i < 20 && d.isVisible(); ++i) {
            run->click();
            QCoreApplication::processEvents();
        }
    });
    g.fx.queueRandom(roll(kPoliceRoll));
    g.click(QStringLiteral("cmdMaxi"));
    QVERIFY(!shown.isEmpty());
    // In order, whole; shots told before the last was said are said together.
    QTRY_COMPARE(Heard::said().join(u' '), shown.join(u' '));
    QVERIFY(Heard::said().size() >= 2);
    for (const QString& text : Heard::said())
        QVERIFY2(!text.endsWith(QLatin1Char('%')), qPrintable(text));
}

// The Buy window's figures are read with its quantity box, and said again
// when the player changes the quantity, not when the window opens.
void tst_access::quantityFiguresAreTheBoxDescription()
{
    TestGame g;
    showActive(g);
    g.setPrice(1, 100);
    g.selectFood(1);
    QString opened;
    QString changed;
    QStringList saidOnOpening;
    g.fx.onModal(QStringLiteral("frmBuy"), [&](QDialog& d) {
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        Heard heard;
        auto* box = d.findChild<QLineEdit*>(QStringLiteral("txtQty"));
        opened = accessible(box)->text(QAccessible::Description);
        QCoreApplication::processEvents();
        saidOnOpening = Heard::said();
        box->setText(QStringLiteral("4"));
        changed = accessible(box)->text(QAccessible::Description);
        QTRY_COMPARE(Heard::said(), QStringList{QStringLiteral("Total: ") + MoneyText(400)});
    });
    g.click(QStringLiteral("cmdBuy"));
    QVERIFY2(opened.startsWith(QStringLiteral("Price of ")) && opened.contains(QStringLiteral(". Total: ")),
             qPrintable(opened));
    QCOMPARE(changed,
             QStringLiteral("Price of %1: %2 each. Total: %3").arg(ShownFoodName(1), MoneyText(100), MoneyText(400)));
    QVERIFY(saidOnOpening.isEmpty());
}

// An announcement is for the ear: the window looks the same before and after.
void tst_access::announcementsShowNothing()
{
    TestGame g;
    showActive(g);
    Heard heard;
    const QImage before = g.main->grab().toImage();
    Announce(*g.main, QStringLiteral("Day 9. Coles."));
    QTRY_COMPARE(Heard::said(), QStringList{QStringLiteral("Day 9. Coles.")});
    QCOMPARE(g.main->grab().toImage(), before);
    QCOMPARE(QApplication::focusWidget(), &g.main->foodList());
    // Nothing takes the mouse or the keyboard.
    auto* announcer = qobject_cast<QWidget*>(AnnouncerOf(*g.main));
    QVERIFY(announcer);
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    QVERIFY(announcer->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// With no screen reader listening, a trip, a purchase and a chase's shot
// word nothing and show nothing: a game without one pays nothing for them.
void tst_access::nothingIsAnnouncedWithoutAReader()
{
    QVERIFY(!ReadersListen());
    TestGame g;
    showActive(g);
    g.state.Cash = 5000;
    QVERIFY(g.game().buy(1, 2.0));
    g.fx.queueRandom(roll(0));
    g.click(QStringLiteral("cmdMaxi"));
    QCOMPARE(g.main->Day, qint16(2));
    QCoreApplication::processEvents();
    QCOMPARE(AnnouncerOf(*g.main), nullptr);
}

QTEST_MAIN(tst_access)
#include "tst_access.moc"
