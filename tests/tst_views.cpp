// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>
#include <memory>
#include <unistd.h>

#include "TestGame.h"
#include "challenge/BoardClient.h"
#include "challenge/frmChallengeResult.h"
#include "core/Journal.h"
#include "core/Numbers.h"
#include "save/ChallengeScores.h"
#include "save/GameRecord.h"
#include "save/RecordCheck.h"
#include "views/frmHistory.h"
#include "views/frmSplash.h"
#include "views/frmWatch.h"

namespace {

struct Shown {
    QStringList days;
    QString current;
    QStringList items;
    QStringList prices;
    int selectedRows = 0;
};

Shown whatHistoryShows(QDialog& history)
{
    Shown shown;
    auto* cmbDay = history.findChild<QComboBox*>(QStringLiteral("cmbDay"));
    auto* lvPrice = history.findChild<QTreeWidget*>(QStringLiteral("lvPrice"));
    for (int i = 0; i < cmbDay->count(); ++i)
        shown.days << cmbDay->itemText(i);
    shown.current = cmbDay->currentText();
    for (int i = 0; i < lvPrice->topLevelItemCount(); ++i) {
        shown.items << lvPrice->topLevelItem(i)->text(0);
        shown.prices << lvPrice->topLevelItem(i)->text(1);
    }
    shown.selectedRows = int(lvPrice->selectedItems().size());
    return shown;
}

// A price for every food and day that tells both apart: day 7's price of
// food 3 is 703.
qint32 markedPrice(int day, int food)
{
    return day * 100 + food;
}

QStringList markedPrices(int day)
{
    QStringList prices;
    for (int food = 1; food <= kFoodCount; ++food)
        prices << QString::number(markedPrice(day, food));
    return prices;
}

// A game on the given day, with marked prices recorded for every day so far.
std::unique_ptr<TestGame> gameOnDay(int day)
{
    auto game = std::make_unique<TestGame>();
    game->main->Day = qint16(day);
    for (int d = 1; d <= kLastDay; ++d)
        for (int food = 1; food <= kFoodCount; ++food)
            game->state.PriceHistory[d][food].reset();
    for (int d = 1; d <= day; ++d)
        for (int food = 1; food <= kFoodCount; ++food)
            game->state.PriceHistory[d][food] = markedPrice(d, food);
    return game;
}

QStringList foodNames(const GameState& state)
{
    QStringList names;
    for (int food = 1; food <= kFoodCount; ++food)
        names << state.FoodNames[food];
    return names;
}

QColor pixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// A plain window to paint on, without the splash's own labels.
std::unique_ptr<QWidget> canvas(int width, int height)
{
    auto w = std::make_unique<QWidget>();
    w->setFixedSize(width, height);
    return w;
}

// The game's journal, as the main window keeps it.
Journal& journalOf(TestGame& g)
{
    return *g.main->findChild<Journal*>(QStringLiteral("journal"));
}

void trade(TestGame& g, const QString& window, const QString& quantity)
{
    g.fx.onModal(window, [&](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("txtQty"))->setText(quantity);
        d.findChild<QPushButton*>(QStringLiteral("cmd") + window.mid(3))->click();
    });
    g.click(QStringLiteral("cmd") + window.mid(3));
}

// A new game whose prices are all drawn from `r`, with no news.
void newGame(TestGame& g, double r)
{
    for (int i = 0; i < kFoodCount; ++i)
        g.fx.queueRandom(r);
    g.fx.queueRandom(0.0);
    g.main->mnuNew_Click();
}

// Whether the journal window shows its last row.
bool lastRowInView(QTreeView& view)
{
    const QModelIndex last = view.model()->index(view.model()->rowCount() - 1, Journal::WhatColumn);
    const QRect shown = view.visualRect(last);
    return shown.isValid() && view.viewport()->rect().contains(shown.center());
}

// A score board on this computer that answers every request with one canned
// HTTP answer (none at all: it never answers), and keeps what it was sent.
class FakeBoard {
public:
    explicit FakeBoard(QByteArray answer)
        : m_answer(std::move(answer))
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket, buffer] { readFrom(*socket, *buffer); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                    ++disconnects;
                    socket->deleteLater();
                });
            }
        });
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    // Nobody listens at the address any more.
    void stop() { m_server.close(); }

    int requests = 0;
    int disconnects = 0;
    QByteArray method;
    QByteArray path;
    QByteArray contentType;
    QByteArray body;

private:
    void readFrom(QTcpSocket& socket, QByteArray& buffer)
    {
        buffer += socket.readAll();
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        qsizetype length = 0;
        QByteArray type;
        for (const QByteArray& line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toLongLong();
            else if (name == "content-type")
                type = value;
        }
        if (buffer.size() < headEnd + 4 + length)
            return;
        const QList<QByteArray> request = lines.first().trimmed().split(' ');
        method = request.value(0);
        path = request.value(1);
        contentType = type;
        body = buffer.mid(headEnd + 4, length);
        ++requests;
        if (!m_answer.isEmpty()) {
            socket.write(m_answer);
            socket.disconnectFromHost();
        }
    }

    QTcpServer m_server;
    QByteArray m_answer;
};

QByteArray httpAnswer(const QByteArray& status, const QByteArray& type, const QByteArray& body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
}

QByteArray boardJson(const QByteArray& extra = {})
{
    return "{\"hash\":\"" + QByteArray(64, 'a')
        + "\",\"name\":\"Robyn\",\"score\":12556,\"days\":35,\"rank\":3,\"page\":\"/challenges/3HGU-RRFT\"" + extra
        + "}";
}

// The shared record of a whole game, played to its last day.
ChallengeRecord wholeGameRecord()
{
    QFile file(QStringLiteral(MARLOWICK_SOURCE_DIR "/tests/fuzz/corpus/record/whole-game"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return GameRecord::read(file.readAll()).record;
}

// A challenge's result window as the game opens it, for a board at `board`.
QPointer<frmChallengeResult> resultWindow(FakeServices& fx, const ChallengeRecord& record, const QString& board)
{
    auto* window = new frmChallengeResult(record, {}, -1, QString(), QStringLiteral("no folder"), fx,
                                          BoardClient::readAddress(board).value_or(QUrl()), nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

} // namespace

class tst_views : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The tests run from their own folder, away from the game's network module.
    void initTestCase() { BoardClient::lookForModuleIn(QStringLiteral(MARLOWICK_NET_MODULE_DIR)); }
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void historyCommandsShowTodaysPricesOnDayOne_data();
    void historyCommandsShowTodaysPricesOnDayOne();
    void historyOpensOnToday_data();
    void historyOpensOnToday();
    void choosingADayShowsThatDaysPrices();
    void choosingTheSameDayAgainKeepsSeventeenRows();
    void dayWithoutRecordedPriceShowsNoPrice();
    void historyClosesFromTheKeyboard_data();
    void historyClosesFromTheKeyboard();

    void splashGradientRows_data();
    void splashGradientRows();
    void splashGradientFillsEveryColumnOfARow();
    void equalColoursPaintTheWholeWindow_data();
    void equalColoursPaintTheWholeWindow();
    void verticalBandsRunAcrossTheWidth();
    void colourRunsFromTheLargerValueOrFromBlack_data();
    void colourRunsFromTheLargerValueOrFromBlack();
    void unknownDirectionLeavesThePictureAlone();
    void splashKeys_data();
    void splashKeys();
    void splashPresses_data();
    void splashPresses();
    void aboutCommandShowsTheSplashUntilAKey();

    void aPlayedGameIsToldInOrder();
    void theWindowShowsTheNewestLine();
    void newChallengeTakesOnlyACodeThatReads();
    void aChallengePlayedOnTheMainWindowEndsWithAProvenResult();
    void watchAGameOpensARecordAndRefusesWhatIsNone_data();
    void watchAGameOpensARecordAndRefusesWhatIsNone();

    void scoreBoardKeepsOnlyAnAddressThatReads_data();
    void scoreBoardKeepsOnlyAnAddressThatReads();
    void scoreBoardOpensOnTheKeptAddressAndEscapeKeepsIt();
    void theResultOffersTheBoardOnlyWithAnAddress();
    void sendingAResultShowsWhatTheBoardSaid_data();
    void sendingAResultShowsWhatTheBoardSaid();
    void aResultSentToARealBoardStandsOnItsPage();
    void closingTheResultWhileSendingEndsTheSend();
};

// Both the button and the menu command open a new window on today's prices.
void tst_views::historyCommandsShowTodaysPricesOnDayOne_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addRow("History button") << false;
    QTest::addRow("History menu command") << true;
}

void tst_views::historyCommandsShowTodaysPricesOnDayOne()
{
    QFETCH(bool, fromMenu);
    TestGame game;
    QCOMPARE(game.main->Day, qint16(1));
    Shown shown;
    int result = -1;
    game.fx.onModal(QStringLiteral("frmHistory"), [&](QDialog& d) {
        shown = whatHistoryShows(d);
        d.findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
        result = d.result();
    });
    if (fromMenu)
        game.find<QAction>(QStringLiteral("mnuHistory"))->trigger();
    else
        game.click(QStringLiteral("cmdHistory"));

    QCOMPARE(game.fx.modals, QStringList{QStringLiteral("frmHistory")});
    QCOMPARE(shown.days, QStringList{QStringLiteral("Day 1")});
    QCOMPARE(shown.current, QStringLiteral("Day 1"));
    QCOMPARE(shown.items, foodNames(game.state));
    QStringList today;
    for (int food = 1; food <= kFoodCount; ++food)
        today << QString::number(game.state.FoodPrices[food]);
    QCOMPARE(shown.prices, today);
    QCOMPARE(shown.selectedRows, 1);
    QCOMPARE(result, int(QDialog::Accepted));
}

void tst_views::historyOpensOnToday_data()
{
    QTest::addColumn<int>("day");
    QTest::addRow("day 2") << 2;
    QTest::addRow("day 12") << 12;
    QTest::addRow("day 35, the last") << 35;
}

void tst_views::historyOpensOnToday()
{
    QFETCH(int, day);
    auto game = gameOnDay(day);
    frmHistory history(game->state, game->main->Day, game->main.get());
    history.Start();

    const Shown shown = whatHistoryShows(history);
    QCOMPARE(shown.days.size(), day);
    QCOMPARE(shown.days.first(), QStringLiteral("Day 1"));
    QCOMPARE(shown.days.last(), QStringLiteral("Day %1").arg(day));
    QCOMPARE(shown.current, QStringLiteral("Day %1").arg(day));
    QCOMPARE(shown.items, foodNames(game->state));
    QCOMPARE(shown.prices, markedPrices(day));
}

void tst_views::choosingADayShowsThatDaysPrices()
{
    auto game = gameOnDay(10);
    frmHistory history(game->state, game->main->Day, game->main.get());
    history.Start();
    auto* cmbDay = history.findChild<QComboBox*>(QStringLiteral("cmbDay"));

    cmbDay->setCurrentIndex(2);
    Shown shown = whatHistoryShows(history);
    QCOMPARE(shown.current, QStringLiteral("Day 3"));
    QCOMPARE(shown.items, foodNames(game->state));
    QCOMPARE(shown.prices, markedPrices(3));
    QCOMPARE(shown.selectedRows, 1);

    // Back to today by the keyboard, as a player would.
    history.show();
    QVERIFY(QTest::qWaitForWindowExposed(&history));
    QTest::keyClick(cmbDay, Qt::Key_End);
    shown = whatHistoryShows(history);
    QCOMPARE(shown.current, QStringLiteral("Day 10"));
    QCOMPARE(shown.prices, markedPrices(10));
}

// Picking the entry already on show refills the list from empty.
void tst_views::choosingTheSameDayAgainKeepsSeventeenRows()
{
    auto game = gameOnDay(10);
    frmHistory history(game->state, game->main->Day, game->main.get());
    history.Start();
    auto* cmbDay = history.findChild<QComboBox*>(QStringLiteral("cmbDay"));
    cmbDay->setCurrentIndex(2);

    for (int again = 0; again < 2; ++again)
        Q_EMIT cmbDay->activated(2);

    const Shown shown = whatHistoryShows(history);
    QCOMPARE(shown.items.size(), kFoodCount);
    QCOMPARE(shown.prices, markedPrices(3));
}

void tst_views::dayWithoutRecordedPriceShowsNoPrice()
{
    auto game = gameOnDay(4);
    game->state.PriceHistory[2][5].reset();
    frmHistory history(game->state, game->main->Day, game->main.get());
    history.Start();
    history.findChild<QComboBox*>(QStringLiteral("cmbDay"))->setCurrentIndex(1);

    QStringList expected = markedPrices(2);
    expected[4] = QString();
    QCOMPARE(whatHistoryShows(history).prices, expected);
}

void tst_views::historyClosesFromTheKeyboard_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addRow("Enter in the day list") << "cmbDay" << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::addRow("Enter in the price list") << "lvPrice" << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::addRow("Alt+C") << "lvPrice" << int(Qt::Key_C) << int(Qt::AltModifier);
}

void tst_views::historyClosesFromTheKeyboard()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto game = gameOnDay(3);
    frmHistory history(game->state, game->main->Day, game->main.get());
    history.Start();
    history.show();
    history.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&history));
    auto* target = history.findChild<QWidget*>(focus);
    target->setFocus();

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // An accelerator presses the button visibly, so the click comes a moment later.
    QTRY_VERIFY(!history.isVisible());
    QCOMPARE(history.result(), int(QDialog::Accepted));
}

// Pixel rows of the splash, each showing the last band of 15 drawn on it.
void tst_views::splashGradientRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("colour");
    QTest::addRow("top row") << 0 << QColor(40, 192, 255);
    QTest::addRow("last row at full blue (unit 712)") << 47 << QColor(33, 147, 255);
    QTest::addRow("first row below full blue (unit 727)") << 48 << QColor(33, 146, 254);
    QTest::addRow("middle row (unit 1522)") << 101 << QColor(25, 96, 177);
    // The last row holds units 3023 to 3037; the strip at unit 3045, already
    // at 10, 0, 30, lies on the lower edge.
    QTest::addRow("bottom row (unit 3037)") << 202 << QColor(10, 1, 31);
}

void tst_views::splashGradientRows()
{
    QFETCH(int, row);
    QFETCH(QColor, colour);
    frmSplash splash;
    QCOMPARE(splash.size(), QSize(322, 203));
    const QImage image = splash.grab().toImage();
    // Columns clear of every label and picture, on both sides.
    QCOMPARE(pixel(image, 2, row), colour);
    QCOMPARE(pixel(image, 318, row), colour);
}

void tst_views::splashGradientFillsEveryColumnOfARow()
{
    frmSplash splash;
    auto w = canvas(322, 203);
    splash.NewGradient(10, 0, 30, 40, 192, 324, *w, 0, 0);
    const QImage image = w->grab().toImage();
    const QImage onSplash = splash.grab().toImage();
    int lastBlue = 256;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(pixel(image, x, y), pixel(image, 0, y));
        QCOMPARE(pixel(image, 0, y), pixel(onSplash, 2, y));
        QVERIFY(pixel(image, 0, y).blue() <= lastBlue);
        lastBlue = pixel(image, 0, y).blue();
    }
}

void tst_views::equalColoursPaintTheWholeWindow_data()
{
    QTest::addColumn<int>("whichWay");
    QTest::addColumn<int>("topOrBottom");
    QTest::addColumn<QColor>("colour");
    QTest::addRow("horizontal bands") << 0 << 0 << QColor(100, 50, 25);
    QTest::addRow("vertical bands") << 1 << 0 << QColor(100, 50, 25);
    QTest::addRow("from black: no difference to run up to") << 0 << 1 << QColor(0, 0, 0);
}

void tst_views::equalColoursPaintTheWholeWindow()
{
    QFETCH(int, whichWay);
    QFETCH(int, topOrBottom);
    QFETCH(QColor, colour);
    frmSplash splash;
    auto w = canvas(37, 23);
    splash.NewGradient(100, 50, 25, 100, 50, 25, *w, qint16(whichWay), qint16(topOrBottom));
    const QImage image = w->grab().toImage();
    QCOMPARE(image.size(), QSize(37, 23));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(pixel(image, x, y), colour);
}

void tst_views::verticalBandsRunAcrossTheWidth()
{
    frmSplash splash;
    auto w = canvas(64, 20);
    splash.NewGradient(0, 0, 255, 0, 0, 0, *w, 1, 0);
    const QImage image = w->grab().toImage();
    // Column x shows unit 15x + 7 of 960: blue 255 - 255 (15x + 7) / 960.
    QCOMPARE(pixel(image, 0, 0), QColor(0, 0, 253));
    QCOMPARE(pixel(image, 63, 0), QColor(0, 0, 2));
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y)
            QCOMPARE(pixel(image, x, y), pixel(image, x, 0));
        if (x > 0)
            QVERIFY(pixel(image, x, 0).blue() < pixel(image, x - 1, 0).blue());
    }
}

// Green 150 over 1500 units: 0.1 a unit, row y showing unit 15y + 7.
void tst_views::colourRunsFromTheLargerValueOrFromBlack_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<int>("topOrBottom");
    QTest::addColumn<int>("topGreen");
    QTest::addColumn<int>("bottomGreen");
    QTest::addRow("larger first") << QColor(0, 150, 0) << QColor(0, 0, 0) << 0 << 149 << 1;
    QTest::addRow("larger second") << QColor(0, 0, 0) << QColor(0, 150, 0) << 0 << 149 << 1;
    QTest::addRow("from black") << QColor(0, 150, 0) << QColor(0, 0, 0) << 1 << 1 << 149;
    QTest::addRow("from black, larger second") << QColor(0, 0, 0) << QColor(0, 150, 0) << 1 << 1 << 149;
}

void tst_views::colourRunsFromTheLargerValueOrFromBlack()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(int, topOrBottom);
    QFETCH(int, topGreen);
    QFETCH(int, bottomGreen);
    frmSplash splash;
    auto w = canvas(10, 100);
    splash.NewGradient(qint16(first.red()), qint16(first.green()), qint16(first.blue()), qint16(second.red()),
                       qint16(second.green()), qint16(second.blue()), *w, 0, qint16(topOrBottom));
    const QImage image = w->grab().toImage();
    QCOMPARE(pixel(image, 5, 0), QColor(0, topGreen, 0));
    QCOMPARE(pixel(image, 5, 99), QColor(0, bottomGreen, 0));
    for (int y = 1; y < image.height(); ++y)
        QVERIFY(topOrBottom == 0 ? pixel(image, 5, y).green() <= pixel(image, 5, y - 1).green()
                                 : pixel(image, 5, y).green() >= pixel(image, 5, y - 1).green());
}

void tst_views::unknownDirectionLeavesThePictureAlone()
{
    frmSplash splash;
    const QImage before = splash.grab().toImage();
    splash.NewGradient(255, 255, 255, 255, 255, 255, splash, 2, 0);
    splash.NewGradient(255, 255, 255, 255, 255, 255, splash, -1, 0);
    QCOMPARE(splash.grab().toImage(), before);
}

void tst_views::splashKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::addRow("Escape") << int(Qt::Key_Escape) << true;
    QTest::addRow("Enter") << int(Qt::Key_Return) << true;
    QTest::addRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::addRow("Space") << int(Qt::Key_Space) << true;
    QTest::addRow("a letter") << int(Qt::Key_Q) << true;
    QTest::addRow("a digit") << int(Qt::Key_7) << true;
    QTest::addRow("Shift alone") << int(Qt::Key_Shift) << false;
    QTest::addRow("an arrow") << int(Qt::Key_Down) << false;
}

void tst_views::splashKeys()
{
    QFETCH(int, key);
    QFETCH(bool, closes);
    frmSplash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    splash.setResult(-1);

    QTest::keyClick(&splash, Qt::Key(key));

    QCOMPARE(splash.isVisible(), !closes);
    QCOMPARE(splash.result(), closes ? int(QDialog::Accepted) : -1);
}

// Presses go through the window as the platform delivers them, so each lands
// on whatever lies at that point.
void tst_views::splashPresses_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("closes");
    QTest::addRow("the gradient, top right") << QPoint(318, 4) << true;
    QTest::addRow("the gradient, bottom left") << QPoint(2, 200) << true;
    QTest::addRow("the line") << QPoint(160, 80) << true;
    QTest::addRow("the title") << QPoint(40, 50) << false;
    QTest::addRow("the tagline") << QPoint(160, 96) << false;
    QTest::addRow("the key picture") << QPoint(275, 40) << false;
    QTest::addRow("the logo") << QPoint(64, 144) << false;
    QTest::addRow("the version") << QPoint(160, 150) << false;
}

void tst_views::splashPresses()
{
    QFETCH(QPoint, at);
    QFETCH(bool, closes);
    frmSplash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    splash.setResult(-1);

    QTest::mouseClick(splash.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);

    QCOMPARE(splash.isVisible(), !closes);
    QCOMPARE(splash.result(), closes ? int(QDialog::Accepted) : -1);
}

void tst_views::aboutCommandShowsTheSplashUntilAKey()
{
    TestGame game;
    bool frameless = false;
    bool closed = false;
    game.fx.onModal(QStringLiteral("frmSplash"), [&](QDialog& d) {
        frameless = d.windowFlags().testFlag(Qt::FramelessWindowHint);
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        closed = !d.isVisible();
    });
    game.find<QAction>(QStringLiteral("mnuAbout"))->trigger();

    QCOMPARE(game.fx.modals, QStringList{QStringLiteral("frmSplash")});
    QVERIFY(frameless);
    QVERIFY(closed);
}

// ---- the journal ----------------------------------------------------------------

// A purchase, a sale, a loan, a trip with a manager chase and price news, and
// a sale at a profit, played through the real windows.
void tst_views::aPlayedGameIsToldInOrder()
{
    TestGame g;
    newGame(g, 0.5);
    g.selectFood(1);
    trade(g, QStringLiteral("frmBuy"), QStringLiteral("10"));
    trade(g, QStringLiteral("frmSell"), QStringLiteral("4"));
    g.fx.onModal(QStringLiteral("frmFinances"), [&](QDialog& d) {
        g.fx.queueText(QStringLiteral("1000"));
        d.findChild<QPushButton*>(QStringLiteral("cmdLoan"))->click();
        d.reject();
    });
    g.click(QStringLiteral("cmdFinances"));

    // The trip: the manager's roll, then his chainsaw hits for 12 and the
    // player gets away at the second run; then the prices, with a jump on Butter.
    g.fx.queueRandom((9 + 0.5) / 70);
    g.fx.queueRandom({0.25, 2.5 / 7, 11.5 / 15});
    g.fx.queueRandom({0.25, 1.5 / 7, 0.99});
    g.fx.queueRandom(0.9);
    for (int i = 2; i <= kFoodCount; ++i)
        g.fx.queueRandom(0.5);
    g.fx.queueRandom({1.5 / 6, 3.5 / 17});
    g.fx.onModal(QStringLiteral("frmManager"), [](QDialog& d) {
        d.findChild<QPushButton*>(QStringLiteral("cmdRun"))->click();
        d.findChild<QPushButton*>(QStringLiteral("cmdRun"))->click();
    });
    g.click(QStringLiteral("cmdMaxi"));
    trade(g, QStringLiteral("frmSell"), QStringLiteral("6"));

    QCOMPARE(journalOf(g).lines(),
             (QStringList{
                 "Day 1: A new game in Coles with 1,000 in cash and a debt of 3,000",
                 "Day 1: Bought 10 Apricots at 72 each: 720",
                 "Day 1: Sold 4 Apricots at 72 each: 288, no profit on the 72 paid each",
                 "Day 1: Borrowed 1,000: the debt is now 4,000",
                 "Day 2: Drove from Coles to Maxi: interest 600, the debt is now 4,600",
                 "Day 2: The manager chases you from the supermarket",
                 "Day 2: You run",
                 "Day 2: \"The chainsaw got you!\" -12 health, 88 left",
                 "Day 2: You run",
                 "Day 2: \"You lost him behind a parked car!\"",
                 "Day 2: News: the price of Butter jumped from 308 to 1,540",
                 "Day 2: Sold 6 Apricots at 129 each: 774, a profit of 342 on the 72 paid each",
             }));
    // The game itself played as it always does.
    QCOMPARE(g.state.Health, qint16(88));
    QCOMPARE(g.state.FoodPrices[4], 1540);
    QCOMPARE(g.fx.pendingRandoms(), 0);

    // A new game starts the journal afresh.
    newGame(g, 0.5);
    QCOMPARE(journalOf(g).lines(), QStringList{"Day 1: A new game in Coles with 1,000 in cash and a debt of 3,000"});
}

void tst_views::theWindowShowsTheNewestLine()
{
    TestGame g;
    newGame(g, 0.5);
    g.main->findChild<QAction*>(QStringLiteral("mnuJournal"))->trigger();
    auto* window = g.main->findChild<QDialog*>(QStringLiteral("frmJournal"));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    auto* view = window->findChild<QTreeView*>(QStringLiteral("lvJournal"));
    QCOMPARE(view->model(), &journalOf(g));
    QCOMPARE(view->model()->index(0, Journal::DayColumn).data().toString(), QStringLiteral("Day 1"));
    QVERIFY(view->model()->index(0, Journal::DayColumn).data(Journal::DayOpensRole).toBool());

    // Many quiet trips later the newest line is in view, each day's first
    // row carrying its day.
    for (int day = 2; day <= 30; ++day) {
        g.fx.queueRandom(0.0);
        for (int i = 0; i <= kFoodCount; ++i)
            g.fx.queueRandom(i < kFoodCount ? 0.5 : 0.0);
        g.click(day % 2 ? QStringLiteral("cmdColes") : QStringLiteral("cmdMaxi"));
    }
    QCOMPARE(view->model()->rowCount(), 30);
    QCOMPARE(view->model()->index(29, Journal::DayColumn).data().toString(), QStringLiteral("Day 30"));
    QCOMPARE(view->model()->index(29, Journal::DayColumn).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Day 30"));
    QTRY_VERIFY(lastRowInView(*view));
    QVERIFY(view->verticalScrollBar()->value() > 0);

    // The menu command brings the one window forward.
    g.main->findChild<QAction*>(QStringLiteral("mnuJournal"))->trigger();
    QCOMPARE(g.main->findChildren<QDialog*>(QStringLiteral("frmJournal")).size(), 1);
    window->close();
    QTRY_VERIFY(!g.main->findChild<QDialog*>(QStringLiteral("frmJournal")));
}

// File > New Challenge: a mistyped code says what is wrong and cannot be
// played; today's and a random code can; Play begins the code's game and
// Cancel leaves the game as it was.
void tst_views::newChallengeTakesOnlyACodeThatReads()
{
    TestGame g;
    g.game().buy(1, 1.0);
    const double cash = g.state.Cash;
    QAction* command = g.find<QAction>(QStringLiteral("mnuNewChallenge"));
    QVERIFY(command);
    QVERIFY(g.find<QAction>(QStringLiteral("mnuWatch")));

    const QString code = ChallengeCode::fromNumber(12345).text();
    QString mistyped = code;
    mistyped[0] = mistyped[0] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    QStringList problems;
    QList<bool> playable;
    QString today;
    g.fx.onModal(QStringLiteral("frmChallenge"), [&](QDialog& d) {
        auto* text = d.findChild<QLineEdit*>(QStringLiteral("txtCode"));
        auto* play = d.findChild<QPushButton*>(QStringLiteral("cmdPlay"));
        today = text->text();
        for (const QString& typed : {mistyped, QStringLiteral("7KQ0-4XPD"), QStringLiteral("7KQ"), code.toLower()}) {
            text->setText(typed);
            problems << d.findChild<QLabel*>(QStringLiteral("lblCodeProblem"))->text();
            playable << play->isEnabled();
        }
        d.findChild<QPushButton*>(QStringLiteral("cmdRandomCode"))->click();
        playable << play->isEnabled();
        text->setText(code);
        play->click();
    });
    command->trigger();
    QCOMPARE(today, ChallengeCode::today().text());
    QCOMPARE(playable, (QList<bool>{false, false, false, true, true}));
    QCOMPARE(problems.at(0), ChallengeCode::explain(ChallengeCode::Problem::Check));
    QCOMPARE(problems.at(1), ChallengeCode::explain(ChallengeCode::Problem::Character));
    QVERIFY(problems.at(2).isEmpty());
    QVERIFY(problems.at(3).isEmpty());
    QVERIFY(g.game().challenge().has_value());
    QCOMPARE(g.game().challenge()->code.text(), code);
    QCOMPARE(g.game().gameKey(), std::optional<quint64>(ChallengeCode::fromNumber(12345).key()));
    QCOMPARE(g.main->Day, qint16(1));
    // The game left for it comes back with Undo, as after New Game.
    QCOMPARE(g.game().undoable(), Game::Undoable::NewGame);

    g.fx.onModal(QStringLiteral("frmChallenge"), [](QDialog& d) { d.reject(); });
    g.game().undo();
    command->trigger();
    QVERIFY(!g.game().challenge().has_value());
    QCOMPARE(g.state.Cash, cash);
}

// A challenge played through on the main window: at its end the result
// opens beside it with the line to share, the record saved in the data
// folder proves the score, the code's own list has it, and the high-score
// list was not touched.
void tst_views::aChallengePlayedOnTheMainWindowEndsWithAProvenResult()
{
    TestGame g;
    g.fx.savedGameFile = g.dir.filePath(QStringLiteral("data/SavedGame.json"));
    g.fx.settings.insert(QStringLiteral("ScoreBoard/Address"), QStringLiteral("https://board.example.org"));
    const ChallengeCode code = ChallengeCode::fromNumber(777);
    g.fx.onModal(QStringLiteral("frmChallenge"), [&](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("txtCode"))->setText(code.text());
        d.findChild<QPushButton*>(QStringLiteral("cmdPlay"))->click();
    });
    g.find<QAction>(QStringLiteral("mnuNewChallenge"))->trigger();
    QVERIFY(g.game().challenge());
    // A trade on the first day: its figures hold the first day's prices.
    QVERIFY(g.game().buy(2, 1.0));
    QVERIFY(g.game().sell(2, 1.0));
    // Chases close at once; questions are answered No.
    g.fx.onModal(
        QStringLiteral("frmPolice"), [](QDialog&) {}, -1);
    g.fx.onModal(
        QStringLiteral("frmManager"), [](QDialog&) {}, -1);
    const QStringList stores = {QStringLiteral("cmdMaxi"), QStringLiteral("cmdIGA")};
    for (int trip = 0; trip < kLastDay && !g.game().isOver(); ++trip)
        g.click(stores[trip % 2]);
    QVERIFY(g.game().isOver());
    const ChallengeRecord record = *g.game().challenge();
    QVERIFY(record.end);
    QCOMPARE(record.end->days, kLastDay);

    auto* result = g.main->findChild<QDialog*>(QStringLiteral("frmChallengeResult"));
    QVERIFY(result);
    QVERIFY(result->isVisible());
    QCOMPARE(result->findChild<QLineEdit*>(QStringLiteral("txtResult"))->text(), record.resultLine());
    QVERIFY(record.resultLine().startsWith(QStringLiteral("Marlowick challenge ") + code.text()));
    // The score board set in the options is offered, and nothing is sent unasked.
    QVERIFY(result->findChild<QPushButton*>(QStringLiteral("cmdSendResult")));
    QCOMPARE(result->findChild<QLabel*>(QStringLiteral("lblBoardStatus"))->text(), QString());

    const QStringList saved = QDir(g.dir.filePath(QStringLiteral("data/Records"))).entryList(QDir::Files);
    QCOMPARE(saved.size(), 1);
    const RecordVerdict verdict = VerifyRecordFile(g.dir.filePath(QStringLiteral("data/Records/")) + saved.first());
    QVERIFY2(verdict.verified(), qPrintable(verdict.text));
    QCOMPARE(verdict.end, *record.end);

    const std::vector<ChallengeScores::Entry> best =
        ChallengeScores(g.dir.filePath(QStringLiteral("data/ChallengeScores.json"))).best(code);
    QCOMPARE(best.size(), std::size_t(1));
    QCOMPARE(best.front().score, record.end->score);
    QCOMPARE(best.front().record, saved.first());
    // The high-score list was neither shown nor written.
    QVERIFY(!g.fx.modals.contains(QStringLiteral("frmScores")));
    QCOMPARE(QDir(g.dir.path()).entryList(QDir::Files), QStringList());
}

// File > Watch a Game: a record chosen opens its own window beside the
// main window, playing on a game of its own; a file that is no record is
// refused with the reason, and the player's game is left as it was.
void tst_views::watchAGameOpensARecordAndRefusesWhatIsNone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told");
    QFile corpus(QStringLiteral(MARLOWICK_SOURCE_DIR "/tests/fuzz/corpus/record/whole-game"));
    QVERIFY(corpus.open(QIODevice::ReadOnly));
    const QByteArray record = corpus.readAll();
    QTest::newRow("a record") << record << QString();
    QTest::newRow("a kept game's log") << QByteArray("{\"log\":\"Marlowick game\"}\n")
                                       << QStringLiteral("This is no challenge record");
    QTest::newRow("another rules version")
        << QByteArray(record).replace("\"rules\":1", "\"rules\":9") << QStringLiteral("version 9 of the rules");
}

void tst_views::watchAGameOpensARecordAndRefusesWhatIsNone()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    TestGame g;
    const QString path = g.dir.filePath(QStringLiteral("shared.marlowick-record"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    const double cash = g.state.Cash;
    g.fx.onModal(QStringLiteral("dlgWatchFile"), [&](QDialog& d) {
        auto& dialog = static_cast<QFileDialog&>(d);
        dialog.selectFile(path);
        d.done(QDialog::Accepted);
    });
    g.find<QAction>(QStringLiteral("mnuWatch"))->trigger();
    auto* watch = g.main->findChild<frmWatch*>(QStringLiteral("frmWatch"));
    if (told.isEmpty()) {
        QVERIFY(watch);
        QVERIFY(watch->isVisible());
        QCOMPARE(watch->record().code.text(), QStringLiteral("3HGU-RRFT"));
        watch->step();
        QCOMPARE(watch->stepsTaken(), std::size_t(1));
        QVERIFY(&watch->game() != &g.game());
        QVERIFY(g.fx.messages.empty());
    } else {
        QVERIFY(!watch);
        QCOMPARE(g.fx.messages.size(), std::size_t(1));
        QVERIFY2(g.fx.messages.front().text.contains(told), qPrintable(g.fx.messages.front().text));
    }
    QCOMPARE(g.state.Cash, cash);
    QCOMPARE(g.main->Day, qint16(1));
}

// Options > Score Board keeps an http or https address with a host, tidied,
// or none; anything else is refused as it is typed and Enter keeps nothing.
void tst_views::scoreBoardKeepsOnlyAnAddressThatReads_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("kept");
    QTest::addRow("https") << "https://board.example.org" << true << "https://board.example.org";
    QTest::addRow("http with a port") << "http://localhost:8080" << true << "http://localhost:8080";
    QTest::addRow("spaces and a last slash") << "  https://board.example.org/ " << true << "https://board.example.org";
    QTest::addRow("below a path") << "https://example.org/marlowick/" << true << "https://example.org/marlowick";
    QTest::addRow("empty: no board") << "" << true << "";
    QTest::addRow("no scheme") << "board.example.org" << false << "";
    QTest::addRow("host and port, no scheme") << "localhost:8080" << false << "";
    QTest::addRow("another scheme") << "ftp://board.example.org" << false << "";
    QTest::addRow("no host") << "https://" << false << "";
    QTest::addRow("a path, no host") << "https:///challenges" << false << "";
    QTest::addRow("a query") << "https://board.example.org/?name=x" << false << "";
    QTest::addRow("a space in the host") << "http://board example.org" << false << "";
    QTest::addRow("a password") << "https://me:secret@board.example.org" << false << "";
}

void tst_views::scoreBoardKeepsOnlyAnAddressThatReads()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, kept);
    TestGame g;
    const QString key = QStringLiteral("ScoreBoard/Address");
    g.fx.settings.insert(key, QStringLiteral("http://old.example.org"));
    QString problem;
    bool saveOffered = false;
    g.fx.onModal(QStringLiteral("frmScoreBoard"), [&](QDialog& d) {
        d.show();
        auto* box = d.findChild<QLineEdit*>(QStringLiteral("txtBoardAddress"));
        box->setText(typed);
        problem = d.findChild<QLabel*>(QStringLiteral("lblBoardProblem"))->text();
        saveOffered = d.findChild<QPushButton*>(QStringLiteral("cmdSave"))->isEnabled();
        QTest::keyClick(box, Qt::Key_Return);
    });
    g.find<QAction>(QStringLiteral("mnuScoreBoard"))->trigger();
    QCOMPARE(g.fx.modals, QStringList{QStringLiteral("frmScoreBoard")});
    QCOMPARE(saveOffered, accepted);
    QCOMPARE(problem.isEmpty(), accepted);
    QCOMPARE(g.fx.settings.value(key), accepted ? kept : QStringLiteral("http://old.example.org"));
}

void tst_views::scoreBoardOpensOnTheKeptAddressAndEscapeKeepsIt()
{
    TestGame g;
    const QString key = QStringLiteral("ScoreBoard/Address");
    g.fx.settings.insert(key, QStringLiteral("http://localhost:8080"));
    QString shown;
    bool focused = false;
    g.fx.onModal(QStringLiteral("frmScoreBoard"), [&](QDialog& d) {
        d.show();
        auto* box = d.findChild<QLineEdit*>(QStringLiteral("txtBoardAddress"));
        shown = box->text();
        focused = d.focusWidget() == box;
        box->setText(QStringLiteral("https://elsewhere.example.org"));
        QTest::keyClick(box, Qt::Key_Escape);
    });
    g.find<QAction>(QStringLiteral("mnuScoreBoard"))->trigger();
    QCOMPARE(shown, QStringLiteral("http://localhost:8080"));
    QVERIFY(focused);
    QCOMPARE(g.fx.settings.value(key), QStringLiteral("http://localhost:8080"));
}

// Without an address the result says where one is set; with one, Send asks
// first, and a question cancelled sends nothing.
void tst_views::theResultOffersTheBoardOnlyWithAnAddress()
{
    FakeServices fx;
    const ChallengeRecord record = wholeGameRecord();
    QVERIFY(record.end);
    {
        QPointer<frmChallengeResult> result = resultWindow(fx, record, QString());
        QVERIFY(!result->findChild<QPushButton*>(QStringLiteral("cmdSendResult")));
        QVERIFY(result->findChild<QLabel*>(QStringLiteral("lblBoardHint"))->isVisible());
        QVERIFY(!result->boardClient());
        result->close();
    }
    FakeBoard board({});
    QPointer<frmChallengeResult> result = resultWindow(fx, record, board.address());
    QVERIFY(!result->findChild<QLabel*>(QStringLiteral("lblBoardHint")));
    fx.onModal(QStringLiteral("frmSendResult"), [](QDialog& d) {
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    result->findChild<QPushButton*>(QStringLiteral("cmdSendResult"))->click();
    QCOMPARE(fx.modals, QStringList{QStringLiteral("frmSendResult")});
    QVERIFY(!result->boardClient()->sending());
    QCOMPARE(result->findChild<QLabel*>(QStringLiteral("lblBoardStatus"))->text(), QString());
    QVERIFY(result->findChild<QPushButton*>(QStringLiteral("cmdSendResult"))->isEnabled());
    result->close();
    QCOMPARE(board.requests, 0);
}

// What the board answers, as the player reads it: %1 in `told` stands for
// the board's address.
void tst_views::sendingAResultShowsWhatTheBoardSaid_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("sendAgain");
    const QString page = QStringLiteral(" Its page: %1/challenges/3HGU-RRFT");
    QTest::addRow("placed")
        << httpAnswer("201 Created", "application/json", boardJson()) << true
        << QStringLiteral("The board placed your result at rank 3 with a score of %1.").arg(MoneyText(12556)) + page
        << false;
    QTest::addRow("already on the board")
        << httpAnswer("409 Conflict", "application/json",
                      boardJson(",\"error\":\"This record is on the board already.\""))
        << true
        << QStringLiteral("This result is already on the board, at rank 3 with a score of %1.").arg(MoneyText(12556))
            + page
        << false;
    QTest::addRow("refused with a reason")
        << httpAnswer("400 Bad Request", "application/json",
                      "{\"error\":\"The record does not play through: step 12 differs.\"}")
        << true << QStringLiteral("The board refused the result: The record does not play through: step 12 differs.")
        << true;
    QTest::addRow("an error page, no JSON")
        << httpAnswer("502 Bad Gateway", "text/html", "<html><body>Bad gateway</body></html>") << true
        << QStringLiteral("The board's answer could not be read (HTTP 502 Bad Gateway).") << true;
    // A success that does not say where the result stands is not taken for one.
    QTest::addRow("created without a rank")
        << httpAnswer("201 Created", "application/json", "{\"name\":\"Robyn\"}") << true
        << QStringLiteral("The board's answer could not be read (HTTP 201 Created).") << true;
    QTest::addRow("no answer in time") << QByteArray() << true
                                       << QStringLiteral("The board at %1 took too long to answer.") << true;
    QTest::addRow("nobody listening") << QByteArray() << false << QStringLiteral("No answer from the board at %1: ")
                                      << true;
}

void tst_views::sendingAResultShowsWhatTheBoardSaid()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, listening);
    QFETCH(QString, told);
    QFETCH(bool, sendAgain);
    FakeServices fx;
    const ChallengeRecord record = wholeGameRecord();
    QVERIFY(record.end);
    FakeBoard board(answer);
    const QString address = board.address();
    if (!listening)
        board.stop();
    QPointer<frmChallengeResult> result = resultWindow(fx, record, address);
    BoardClient* client = result->boardClient();
    QVERIFY(client);
    client->setTimeout(std::chrono::milliseconds(300));
    QStringList asked;
    fx.onModal(QStringLiteral("frmSendResult"), [&](QDialog& d) {
        asked << d.findChild<QLineEdit*>(QStringLiteral("txtSendTo"))->text();
        for (const char* name : {"lblSentCode", "lblSentName", "lblSentScore", "lblSentDecisions"})
            asked << d.findChild<QLabel*>(QString::fromLatin1(name))->text();
        d.findChild<QPushButton*>(QStringLiteral("cmdSend"))->click();
    });
    auto* send = result->findChild<QPushButton*>(QStringLiteral("cmdSendResult"));
    auto* status = result->findChild<QLabel*>(QStringLiteral("lblBoardStatus"));
    QSignalSpy answered(client, &BoardClient::answered);
    send->click();
    QCOMPARE(asked,
             (QStringList{address + QStringLiteral("/challenges/3HGU-RRFT/results"), QStringLiteral("3HGU-RRFT"),
                          record.name, MoneyText(record.end->score), QString::number(record.steps.size())}));
    QCOMPARE(status->text(), QStringLiteral("Sending..."));
    QVERIFY(!send->isEnabled());
    QVERIFY(answered.wait(20000));
    if (told.contains(QLatin1String("%1")))
        told = told.arg(address);
    // The system's words for a refused connection follow the game's.
    if (told.endsWith(QLatin1Char(' ')))
        QVERIFY2(status->text().startsWith(told), qPrintable(status->text()));
    else
        QCOMPARE(status->text(), told);
    QCOMPARE(send->isEnabled(), sendAgain);
    if (listening) {
        QCOMPARE(board.requests, 1);
        QCOMPARE(board.method, QByteArray("POST"));
        QCOMPARE(board.path, QByteArray("/challenges/3HGU-RRFT/results"));
        QCOMPARE(board.contentType, QByteArray("application/x-marlowick-record"));
        QCOMPARE(board.body, GameRecord::write(record));
    }
    result->close();
}

// The game and the board program together: a whole challenge's record sent
// from the result window stands on the board's page with the score the
// board's own replay gave it; a tampered copy is refused with the step.
void tst_views::aResultSentToARealBoardStandsOnItsPage()
{
    QTemporaryDir folder;
    QFile::setPermissions(folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    QProcess boardProgram;
    QStringList arguments = {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--database"),
                             QStringLiteral("sqlite:") + folder.filePath(QStringLiteral("board.db"))};
    // Started by root (as CI runs), the board becomes nobody.
    if (geteuid() == 0)
        arguments << QStringLiteral("--user") << QStringLiteral("nobody");
    boardProgram.start(QStringLiteral(MARLOWICK_BOARD_PROGRAM), arguments);
    QVERIFY(boardProgram.waitForReadyRead(20000));
    const QByteArray said = boardProgram.readLine();
    const QRegularExpressionMatch listening =
        QRegularExpression(QStringLiteral("listening on (http://[0-9.]+:[0-9]+)/")).match(QString::fromUtf8(said));
    QVERIFY2(listening.hasMatch(), said.constData());
    const QString address = listening.captured(1);

    FakeServices fx;
    ChallengeRecord record = wholeGameRecord();
    QVERIFY(record.end);
    auto send = [&](const ChallengeRecord& r) {
        fx.onModal(QStringLiteral("frmSendResult"),
                   [&](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdSend"))->click(); });
        QPointer<frmChallengeResult> result = resultWindow(fx, r, address);
        QSignalSpy answered(result->boardClient(), &BoardClient::answered);
        result->findChild<QPushButton*>(QStringLiteral("cmdSendResult"))->click();
        [&] { QVERIFY(answered.wait(20000)); }();
        const QString status = result->findChild<QLabel*>(QStringLiteral("lblBoardStatus"))->text();
        result->close();
        return status;
    };
    QCOMPARE(send(record),
             QStringLiteral("The board placed your result at rank 1 with a score of %1. Its page: %2/challenges/%3")
                 .arg(MoneyText(record.end->score), address, record.code.text()));

    // The page, as a browser asks for it.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(QUrl(address).port()));
    QVERIFY(socket.waitForConnected(20000));
    socket.write("GET /challenges/" + record.code.text().toLatin1()
                 + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray page;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(20000))
        page += socket.readAll();
    page += socket.readAll();
    QVERIFY2(page.startsWith("HTTP/1.1 200"), page.left(200).constData());
    QVERIFY(page.contains("<td class=\"name\">" + record.name.toUtf8() + "</td>"));
    QVERIFY(page.contains(">" + MoneyText(record.end->score).toUtf8() + "</a>"));

    // A copy whose cash after its fifth decision was raised.
    record.steps[4].after->cash += 100;
    record.name = QStringLiteral("Cheat");
    const QString refused = send(record);
    QVERIFY2(refused.startsWith(QStringLiteral("The board refused the result: Step 5 (")), qPrintable(refused));

    boardProgram.terminate();
    QVERIFY(boardProgram.waitForFinished(20000));
    QCOMPARE(boardProgram.exitCode(), 0);
}

// The player may close the result while its send is in flight: the window
// goes, the send with it, and the board sees the connection end.
void tst_views::closingTheResultWhileSendingEndsTheSend()
{
    FakeServices fx;
    FakeBoard board({});
    QPointer<frmChallengeResult> result = resultWindow(fx, wholeGameRecord(), board.address());
    fx.onModal(QStringLiteral("frmSendResult"),
               [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdSend"))->click(); });
    result->findChild<QPushButton*>(QStringLiteral("cmdSendResult"))->click();
    QTRY_COMPARE(board.requests, 1);
    QVERIFY(result->boardClient()->sending());
    result->close();
    QTRY_VERIFY(!result);
    QTRY_COMPARE(board.disconnects, 1);
}

QTEST_MAIN(tst_views)
#include "tst_views.moc"
