// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "TestGame.h"
#include "controls/ProgBar.h"
#include "core/Numbers.h"
#include "core/modMain.h"
#include "encounters/frmDoctor.h"
#include "encounters/frmManager.h"
#include "encounters/frmPolice.h"
#include "encounters/frmStore.h"

using Draws = QList<double>;

namespace {

// The Random01 value that makes a draw from 1 to n come out as `value`.
double pick(int value, int n)
{
    // A draw from 1 to n is the whole part of Random01 times n, plus 1. This aims at the middle of
    // the value's band, clear of rounding at its edges: pick(4, 4) is 0.875, times 4 is 3.5, whole
    // part 3, plus 1 is 4.
    return (value - 0.5) / n;
}

// The Random01 value that makes the day's roll (0 to 69) come out as `n`.
double roll(int n)
{
    // The day's roll counts from 0, so nothing is added after the whole part is taken: roll(26) is
    // 26.5 / 70, which comes out as 26. The 70 has to agree with kDailyRollSides.
    return (n + 0.5) / 70;
}

void queue(FakeServices& fx, const Draws& draws)
{
    // The values are handed out in the order they are queued, so the order in a test spells out
    // the order in which the game draws.
    for (double r : draws)
        fx.queueRandom(r);
}

QPushButton* button(QWidget& window, const char* name)
{
    // Gives null when there is no button of that name, and the callers use the result unchecked,
    // so a renamed button stops the run at that call.
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

QString text(QWidget& window, const char* label)
{
    return window.findChild<QLabel*>(QString::fromLatin1(label))->text();
}

QTreeWidget* list(QWidget& window, const char* name)
{
    return window.findChild<QTreeWidget*>(QString::fromLatin1(name));
}

QStringList column(QTreeWidget* list, int col)
{
    // Reads top-level rows from top to bottom, so comparing the result checks the order of the
    // list as well as its contents.
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(col);
    return out;
}

qint32 barValue(QWidget& window)
{
    // The bar inside the chase window. The main window has a health bar of its own, and several
    // tests check that the two change at different moments.
    return window.findChild<ProgBar*>(QStringLiteral("pbHealth"))->Value();
}

QString copsText(int cops)
{
    // The number goes in as it is, without a singular form; the game's own text says cop(s).
    return QString::number(cops) + QStringLiteral(" cop(s) are after you. You better run while you still can.");
}

// A chase's sounds as the player hears them: the path asked for, with what
// the window showed at that moment.
struct Heard {
    QString path;
    QString status;
    // True if at least one button of the window could be pressed at that moment.
    bool buttonsEnabled;
    // The health in the game state, not what a bar shows, so a test can tell whether damage was
    // counted before or after its sound.
    qint16 health;
};

void listen(TestGame& g, QWidget& window, std::vector<Heard>& heard)
{
    // The hook runs while the game is waiting for the sound, which is when the window must already
    // show the announcement. It holds references to the game, the window and the list, so all
    // three must outlive the last sound played.
    g.fx.onSoundAndWait = [&g, &window, &heard](const QString& path) {
        bool enabled = false;
        for (QPushButton* b : window.findChildren<QPushButton*>())
            enabled = enabled || b->isEnabled();
        heard.push_back({path, text(window, "lblStatus"), enabled, g.state.Health});
    };
}

QStringList paths(const std::vector<Heard>& heard)
{
    QStringList out;
    for (const Heard& h : heard)
        out << h.path;
    return out;
}

QStringList statuses(const std::vector<Heard>& heard)
{
    QStringList out;
    for (const Heard& h : heard)
        out << h.status;
    return out;
}

// The day's event, told apart by what the player was shown. The price news
// of the new day is not an event of the day handler.
QStringList eventsOf(const FakeServices& fx)
{
    // Messages are turned into short names and an unknown one is kept as its full text, so an
    // unexpected message fails the comparison and shows itself there.
    QStringList out;
    for (const QString& m : fx.messageTexts()) {
        if (m.startsWith(QLatin1String("The price of")) || m.startsWith(QLatin1String("Today's special")))
            continue;
        if (m.contains(QLatin1String("400 items")))
            out << QStringLiteral("truck400");
        else if (m.contains(QLatin1String("600 items")))
            out << QStringLiteral("truck600");
        else if (m.startsWith(QLatin1String("You found 10 packets")))
            out << QStringLiteral("chocolates");
        else if (m.startsWith(QLatin1String("Two guys")))
            out << QStringLiteral("muggers");
        else if (m.startsWith(QLatin1String("The cops insist")))
            out << QStringLiteral("fine");
        else
            out << m;
    }
    // Chases open windows rather than messages, so they are added from the list of modals and come
    // after the messages whatever the real order was. A modal other than frmPolice counts as the
    // manager.
    for (const QString& modal : fx.modals)
        out << (modal == QLatin1String("frmPolice") ? QStringLiteral("police") : QStringLiteral("manager"));
    return out;
}

// Drives to Maxi with the day's roll scripted; chases that open close at once.
void tripWithRoll(TestGame& g, int n)
{
    // Empty handlers stand in for the chase windows, so a trip with a chase runs to its end. They
    // replace handlers a test has set for these two names, so tests that script a chase click
    // cmdMaxi themselves.
    g.fx.onModal(QStringLiteral("frmPolice"), [](QDialog&) {});
    g.fx.onModal(QStringLiteral("frmManager"), [](QDialog&) {});
    // Cleared after setup, so the messages, sounds and modals found afterwards belong to this
    // trip.
    g.fx.clearRecords();
    g.fx.queueRandom(roll(n));
    g.click(QStringLiteral("cmdMaxi"));
}

QString soundPath(const TestGame& g, const char* file)
{
    // Nothing is put between folder and file name, so SoundPath must bring its own separator.
    return g.state.SoundPath + QString::fromLatin1(file);
}

// Four weapons in catalogue order, here and in the tables below: weapon w is found at index w - 1.
const QStringList kWeaponHit = {"9mmHit.wav", "mgnmhit.wav", "mghit.wav", "rlHit.wav"};
const QStringList kWeaponMiss = {"9mmMiss.wav", "mgnmmiss.wav", "mgmiss.wav", "rlMiss.wav"};
// Each weapon's shot draws from 1 to its sides in that chase and hits on
// these draws, against cops and the manager alike.
const int kPoliceSides[] = {5, 2, 5, 7};
// Only the Magnum differs between the two chases: its one hitting draw is 1 of 2 against cops but
// 1 of 3 against the manager. The 9mm hits on 1 of 5, the machine gun on 4 of 5 and the rocket
// launcher on 6 of 7.
const int kManagerSides[] = {5, 3, 5, 7};
const QList<int> kHittingDraws[] = {{2}, {2}, {1, 2, 3, 5}, {1, 2, 3, 5, 6, 7}};

} // namespace

class tst_encounters : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this after each test function and data row. It waits for windows to go away, so
    // one left open is reported with the test that made it and cannot disturb the next.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    // ---- The day's events ------------------------------------------------

    // What the player meets over the 70 rolls of a day, with every condition
    // holding: each event as often as the game's odds say, the rest quiet
    // days. A roll that brings no truck to a small truck is tried again with
    // the next truck, which only a bigger truck is offered.
    void theDaysOddsAreWhatThePlayerMeets()
    {
        QMap<QString, int> met;
        for (int n = 0; n < kDailyRollSides; ++n) {
            QStringList events;
            // The small truck is tried first and the loop stops at the first event, so a roll is
            // counted once. The roll for the 600 truck gives a quiet day with the small truck and
            // its offer with the big one.
            for (const qint16 truck : {kSmallTruck, kBigTruck}) {
                TestGame g;
                // 600,000 is more than both truck offers ask for, and with a sale and a theft on
                // record the manager and the police can come too. The truck is empty, so there is
                // room for the chocolates.
                g.state.Cash = 600000;
                g.state.HasSold = true;
                g.state.HasStolen = true;
                g.state.Capacity = truck;
                g.state.FreeSpace = truck;
                tripWithRoll(g, n);
                QCOMPARE(g.main->Day, qint16(2));
                // The truck is heard first, whatever the day brings.
                QCOMPARE(g.fx.sounds.front().path, g.state.TruckSound);
                // The trip does not wait for the truck's sound to finish.
                QVERIFY(!g.fx.sounds.front().waited);
                events = eventsOf(g.fx);
                if (!events.isEmpty())
                    break;
            }
            // A roll brings one event at most, which is why taking the first below loses nothing.
            QVERIFY2(events.size() <= 1, qPrintable(events.join(QLatin1Char(','))));
            ++met[events.isEmpty() ? QStringLiteral("a quiet day") : events.first()];
        }
        // The counts add up to the 70 rolls: 3 + 1 + 1 + 1 + 1 + 9 + 11 = 27 with an event and 43
        // quiet ones. A change to the odds has to move a roll from one entry to another.
        const QMap<QString, int> odds{{"truck400", 3}, {"chocolates", 1}, {"muggers", 1}, {"truck600", 1},
                                      {"fine", 1},     {"manager", 9},    {"police", 11}, {"a quiet day", 43}};
        QCOMPARE(met, odds);
    }

    void eventsNeedTheirConditions_data()
    {
        // The day's roll, picked to be one that brings the event named in the row. What varies is
        // the condition, so an empty event means the roll came up but the condition did not hold.
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("cash");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("chocolates");
        QTest::addColumn<int>("otherFood");
        QTest::addColumn<bool>("sold");
        QTest::addColumn<bool>("fought");
        QTest::addColumn<bool>("stolen");
        QTest::addColumn<QString>("event");
        // The cash must be above the price, not equal to it: exactly 200,000 brings no offer, one
        // hundredth more does. The 600 truck behaves the same way at 500,000.
        QTest::addRow("400 truck at cash 200,000") << 5 << 200000.0 << 200 << 0 << 0 << false << false << false << "";
        QTest::addRow("400 truck at cash 200,000.01")
            << 5 << 200000.01 << 200 << 0 << 0 << false << false << false << "truck400";
        // Roll 18 belongs to the 400 truck like 5 and 32, and the cash is enough, so the truck
        // already owned is the reason nothing happens.
        QTest::addRow("400 truck when already bought")
            << 18 << 300000.0 << 400 << 0 << 0 << false << false << false << "";
        QTest::addRow("600 truck at cash 500,000") << 41 << 500000.0 << 400 << 0 << 0 << false << false << false << "";
        QTest::addRow("600 truck at cash 500,000.01")
            << 41 << 500000.01 << 400 << 0 << 0 << false << false << false << "truck600";
        // 900,000 would pay for it, but the trucks come in order: with room for 200 the bigger one
        // is not offered.
        QTest::addRow("600 truck before the 400 one")
            << 41 << 900000.0 << 200 << 0 << 0 << false << false << false << "";
        // One packet already held is enough to rule out the find, although 199 places are free.
        QTest::addRow("chocolates with one in the truck")
            << 13 << 1000.0 << 200 << 1 << 0 << false << false << false << "";
        // 191 of 200 places are taken, which leaves 9 for a find of 10. The next row leaves
        // exactly 10, and that is enough.
        QTest::addRow("chocolates with 9 free places")
            << 13 << 1000.0 << 200 << 0 << 191 << false << false << false << "";
        QTest::addRow("chocolates with 10 free places")
            << 13 << 1000.0 << 200 << 0 << 190 << false << false << false << "chocolates";
        // Muggers and the fine both need at least 10 in cash; unlike the truck offers, the limit
        // itself counts.
        QTest::addRow("muggers at cash 9.99") << 30 << 9.99 << 200 << 0 << 0 << false << false << false << "";
        QTest::addRow("muggers at cash 10") << 30 << 10.0 << 200 << 0 << 0 << false << false << false << "muggers";
        QTest::addRow("fine at cash 9.99") << 53 << 9.99 << 200 << 0 << 0 << false << false << false << "";
        QTest::addRow("fine at cash 10") << 53 << 10.0 << 200 << 0 << 0 << false << false << false << "fine";
        // A fight and a theft do not bring the manager; he comes after a sale.
        QTest::addRow("manager before any sale") << 9 << 1000.0 << 200 << 0 << 0 << false << true << true << "";
        QTest::addRow("manager after a sale") << 68 << 1000.0 << 200 << 0 << 0 << true << false << false << "manager";
        // The other way round for the police: a sale leaves the record clean, and either a fight
        // or a theft is enough, as the next two rows show.
        QTest::addRow("police with a clean record") << 1 << 1000.0 << 200 << 0 << 0 << true << false << false << "";
        QTest::addRow("police after a fight") << 59 << 1000.0 << 200 << 0 << 0 << false << true << false << "police";
        QTest::addRow("police after a theft") << 1 << 1000.0 << 200 << 0 << 0 << false << false << true << "police";
    }
    void eventsNeedTheirConditions()
    {
        QFETCH(int, n);
        QFETCH(double, cash);
        QFETCH(int, capacity);
        QFETCH(int, chocolates);
        QFETCH(int, otherFood);
        QFETCH(bool, sold);
        QFETCH(bool, fought);
        QFETCH(bool, stolen);
        QFETCH(QString, event);
        TestGame g;
        g.state.Cash = cash;
        g.state.Capacity = qint16(capacity);
        // Capacity and free space are set for an empty truck before the food is loaded. Set
        // afterwards, the free space would overwrite what loading had taken off.
        g.state.FreeSpace = qint16(capacity);
        // Food 13 is chocolates.
        if (chocolates > 0)
            g.load(13, qint16(chocolates), 500);
        if (otherFood > 0)
            g.load(1, qint16(otherFood), 100);
        g.state.HasSold = sold;
        g.state.HasFought = fought;
        g.state.HasStolen = stolen;
        const double cashBefore = g.state.Cash;
        const GameState& s = g.state;
        const qint16 itemsBefore = s.ItemsHeld;

        tripWithRoll(g, n);
        QCOMPARE(eventsOf(g.fx), event.isEmpty() ? QStringList() : QStringList{event});
        // A quiet day must also leave cash, load and truck alone, so an event that acted without
        // telling the player would be caught here.
        if (event.isEmpty()) {
            QCOMPARE(s.Cash, cashBefore);
            QCOMPARE(s.ItemsHeld, itemsBefore);
            QCOMPARE(s.Capacity, qint16(capacity));
        }
        QVERIFY(g.consistent());
    }

    void truckOfferIsBoughtOnYes_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<double>("cash");
        QTest::addColumn<int>("newCapacity");
        QTest::addColumn<double>("newCash");
        QTest::addColumn<QString>("question");
        QTest::addRow("400 items") << 32 << 200 << 250000.0 << 400 << 50000.0
                                   << "There is a new truck available that can hold a total of 400 items, do you want "
                                      "to buy this for 200,000?";
        QTest::addRow("600 items") << 41 << 400 << 1500000.0 << 600 << 1000000.0
                                   << "There is a new truck available that can hold a total of 600 items, do you want "
                                      "to buy this for 500,000?";
    }
    void truckOfferIsBoughtOnYes()
    {
        QFETCH(int, n);
        QFETCH(int, capacity);
        QFETCH(double, cash);
        QFETCH(int, newCapacity);
        QFETCH(double, newCash);
        QFETCH(QString, question);
        // Both answers start from the same fresh game, so the row's new values apply to Yes and
        // its old ones to No.
        for (const bool yes : {false, true}) {
            TestGame g;
            g.state.Cash = cash;
            g.state.Capacity = qint16(capacity);
            // Five items are put in by hand, so free space, items held and the food's quantity
            // must be set to agree; consistent() is asked for at the end.
            g.state.FreeSpace = qint16(capacity - 5);
            g.state.ItemsHeld = 5;
            g.state.FoodQty[2] = 5;
            // The state was written directly, so the labels are brought up to date by hand.
            // Otherwise the No case would compare them with what they showed before the setup.
            g.main->ShowItems();
            g.main->ShowCash();
            g.fx.queueAnswer(yes ? MessageAnswer::Yes : MessageAnswer::No);
            tripWithRoll(g, n);
            const FakeServices::Message& asked = g.fx.messages.front();
            QCOMPARE(asked.text, question);
            QCOMPARE(asked.icon, MessageIcon::Question);
            QCOMPARE(asked.buttons, MessageButtons::YesNo);
            QCOMPARE(g.state.Capacity, qint16(yes ? newCapacity : capacity));
            QCOMPARE(g.state.Cash, yes ? newCash : cash);
            // A bigger truck keeps its load. With 5 items aboard, moving from 200 to 400 takes the
            // free space from 195 to 395.
            QCOMPARE(g.state.FreeSpace, qint16((yes ? newCapacity : capacity) - 5));
            QCOMPARE(g.text(QStringLiteral("lblItems")),
                     QStringLiteral("Items: 5 of %1").arg(yes ? newCapacity : capacity));
            QCOMPARE(g.text(QStringLiteral("lblCash")), MoneyText(yes ? newCash : cash));
            QVERIFY(g.consistent());
        }
    }

    void chocolatesAreFoundAtCostZero()
    {
        TestGame g;
        tripWithRoll(g, 13);
        QCOMPARE(g.fx.messages.front().text,
                 QStringLiteral("You found 10 packets of chocolates on a dead dude in the subway!"));
        QCOMPARE(g.fx.messages.front().icon, MessageIcon::Information);
        QCOMPARE(g.state.FoodQty[13], qint16(10));
        // The find is entered at cost 0, which the truck list shows in its second column.
        QCOMPARE(g.state.FoodCost[13], 0.0);
        QCOMPARE(g.text(QStringLiteral("lblItems")), QStringLiteral("Items: 10 of 200"));
        QTreeWidget& truck = g.main->truckList();
        QCOMPARE(truck.topLevelItemCount(), 1);
        QCOMPARE(column(&truck, 0), QStringList{"Chocolates"});
        QCOMPARE(column(&truck, 1), QStringList{"0"});
        QCOMPARE(column(&truck, 2), QStringList{"10"});
        QVERIFY(g.consistent());
    }

    // The amount is told rounded, but the exact third is taken.
    void muggersTakeAThird()
    {
        TestGame g;
        g.state.Cash = 10;
        tripWithRoll(g, 30);
        QCOMPARE(g.fx.messages.front().text,
                 QStringLiteral("Two guys attacked you cause they wanted some money, you "
                                "gave them 3 and ran."));
        QCOMPARE(g.fx.messages.front().icon, MessageIcon::Warning);
        // The same expression as the taking, 10 - 10 / 3, so the comparison can be exact. About
        // 6.67 is left, which the label rounds to 7, while the message gives the third, 3.33, as
        // 3.
        QCOMPARE(g.state.Cash, 10.0 - 10.0 / 3);
        QCOMPARE(g.text(QStringLiteral("lblCash")), QStringLiteral("7"));
    }

    void bikeFineTakesATenth()
    {
        TestGame g;
        g.state.Cash = 1000;
        tripWithRoll(g, 53);
        QCOMPARE(g.fx.messages.front().text,
                 QStringLiteral("The cops insist that you stole a bike, even though you "
                                "didn't. You have to pay a fine."));
        QCOMPARE(g.fx.messages.front().icon, MessageIcon::Warning);
        // A tenth of 1,000 is 100, taken without a question; the message does not name the amount.
        QCOMPARE(g.state.Cash, 900.0);
        QCOMPARE(g.text(QStringLiteral("lblCash")), QStringLiteral("900"));
    }

    // A new game shows day 1: the day's events only reseed.
    void dayOneOnlyReseeds()
    {
        TestGame g;
        // A full trip comes first, then the day is set back to 1 by hand and startDay is called
        // directly, so what follows is the work of that call alone.
        tripWithRoll(g, 0);
        g.main->Day = 1;
        g.fx.clearRecords();
        g.fx.strictRandom = true;
        const int draws = g.fx.randomDraws;
        const int reseeds = g.fx.reseeds;
        g.game().startDay();
        // Drawing on day 1 would use up numbers and shift what comes after, so the count of draws
        // must stand still while the generator is reseeded once.
        QCOMPARE(g.fx.randomDraws, draws);
        QCOMPARE(g.fx.reseeds, reseeds + 1);
        QVERIFY(g.fx.sounds.empty());
        QVERIFY(!g.find<QPushButton>(QStringLiteral("cmdNewGame"))->isEnabled());
        QVERIFY(!g.main->findChild<QAction*>(QStringLiteral("mnuNew"))->isEnabled());
    }

    void newGameIsOfferedFromDayFifteen_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("enabled");
        // The button goes by the day of arrival, not of departure: leaving on day 13 arrives on 14
        // and it stays off, leaving on 14 arrives on 15 and it comes on. The menu entry must
        // follow the button.
        QTest::addRow("arriving on day 14") << 13 << false;
        QTest::addRow("arriving on day 15") << 14 << true;
        QTest::addRow("arriving on day 30") << 29 << true;
    }
    void newGameIsOfferedFromDayFifteen()
    {
        QFETCH(int, from);
        QFETCH(bool, enabled);
        TestGame g;
        g.main->Day = qint16(from);
        tripWithRoll(g, 0);
        QCOMPARE(g.main->Day, qint16(from + 1));
        QCOMPARE(g.find<QPushButton>(QStringLiteral("cmdNewGame"))->isEnabled(), enabled);
        QCOMPARE(g.main->findChild<QAction*>(QStringLiteral("mnuNew"))->isEnabled(), enabled);
    }

    void policeChaseOnATripFollowsTheSiren_data()
    {
        QTest::addColumn<bool>("otherSounds");
        QTest::addRow("sounds on") << true;
        QTest::addRow("other sounds off") << false;
    }
    void policeChaseOnATripFollowsTheSiren()
    {
        QFETCH(bool, otherSounds);
        TestGame g;
        g.state.HasStolen = true;
        // With an empty SoundPath the expected paths shrink to the bare file names. The calls for
        // the siren and the escape are still made and in the same order; silence is not a matter
        // for the chase.
        if (!otherSounds)
            g.state.SoundPath.clear();
        QString details;
        // Runs when the trip opens the chase window. The details are read before Run is pressed,
        // while the text from the opening still stands.
        g.fx.onModal(QStringLiteral("frmPolice"), [&](QDialog& d) {
            details = text(d, "lblDetails");
            // Running takes two draws: 4 of 4 is the escape, and a damage of 13 is drawn even
            // though it is not used. Leaving the second out would let a draw meant for later be
            // used up.
            g.fx.queueRandom({pick(4, 4), pick(13, 20)}); // escape
            button(d, "cmdRun")->click();
        });
        g.fx.clearRecords();
        // The day's roll is taken first and the number of cops second, before the window opens.
        g.fx.queueRandom({roll(26), pick(7, 10)});
        g.click(QStringLiteral("cmdMaxi"));
        QCOMPARE(details, copsText(7));
        QCOMPARE(g.fx.modals, QStringList{"frmPolice"});
        QCOMPARE(g.fx.soundPaths(),
                 (QStringList{g.state.TruckSound, g.state.SoundPath + "Police.wav", g.state.SoundPath + "Whew.wav"}));
        // The chase opens while the siren is still playing, but the escape is held until its sound
        // has been heard.
        QVERIFY(!g.fx.sounds[1].waited);
        QVERIFY(g.fx.sounds[2].waited);
    }

    // A chase opens with the keyboard on Run, the way out a player reaches
    // for first, not on the weapon list, which may be empty.
    void aChaseOpensOnRun_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("ending");
        QTest::addRow("police") << "frmPolice"
                                << "cmdRun";
        QTest::addRow("manager") << "frmManager"
                                 << "cmdStay";
    }
    void aChaseOpensOnRun()
    {
        QFETCH(QString, window);
        QFETCH(QString, ending);
        TestGame g;
        g.main->show();
        const bool police = window == QLatin1String("frmPolice");
        // One condition for each chaser, so the roll below can open no window but the one the row
        // names.
        g.state.HasStolen = police;
        g.state.HasSold = !police;
        QString focused;
        g.fx.onModal(window, [&](QDialog& d) {
            d.show();
            d.activateWindow();
            // The focus widget is known only once the window is active, so this waits for it. A
            // failure leaves the handler alone, and the later check on the focus then fails as
            // well.
            QVERIFY(QTest::qWaitForWindowActive(&d));
            focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            // Running from the police needs its two draws. The manager is left with Stay, and an
            // empty truck makes him give up without a draw.
            if (police)
                g.fx.queueRandom({pick(4, 4), pick(13, 20)}); // escape
            button(d, ending.toLatin1().constData())->click();
        });
        g.fx.queueRandom(police ? std::initializer_list<double>{roll(26), pick(7, 10)}
                                : std::initializer_list<double>{roll(47)});
        // The click returns only after the handler above has run, so the focused name has been
        // filled in by then.
        g.click(QStringLiteral("cmdMaxi"));
        QCOMPARE(g.fx.modals, QStringList{window});
        QCOMPARE(focused, QStringLiteral("cmdRun"));
    }

    void managerChaseOnATripHasNoSiren()
    {
        TestGame g;
        g.state.HasSold = true;
        g.fx.onModal(QStringLiteral("frmManager"), [](QDialog& d) { button(d, "cmdStay")->click(); });
        g.fx.clearRecords();
        g.fx.queueRandom(roll(47));
        g.click(QStringLiteral("cmdMaxi"));
        QCOMPARE(g.fx.modals, QStringList{"frmManager"});
        // The truck is the one sound of the whole trip, so the manager neither has a siren nor
        // makes a sound when he lets the player go.
        QCOMPARE(g.fx.soundPaths(), QStringList{g.state.TruckSound});
        QCOMPARE(g.fx.messages.front().text,
                 QStringLiteral("He lets you off because he finds you have no food on you!"));
    }

    // A death in a chase with a new game: the trip still ends as trips do,
    // with day 1's prices drawn a second time.
    void tripWithADeathInAChaseCompletesOnTheNewGame()
    {
        TestGame g;
        g.state.HasStolen = true;
        // A health of 10 cannot outlast a hit, since the smallest damage a cop does is 13. The
        // cash and the weapon are there to show that the new game takes them away.
        g.state.Health = 10;
        g.state.Cash = 5000;
        g.state.WeaponOwned[1] = true;
        std::vector<qint32> secondDraw;
        // The new game begins inside the click, while the trip that opened the window is still
        // waiting to finish. The checks here see the fresh game before the trip goes on.
        g.fx.onModal(QStringLiteral("frmPolice"), [&](QDialog& d) {
            g.fx.queueRandom({pick(1, 4), pick(20, 20)}); // a cop's hit for 20
            g.fx.queueAnswer(MessageAnswer::Yes);
            button(d, "cmdRun")->click();
            QCOMPARE(g.main->Day, qint16(1));
            QCOMPARE(g.state.Health, qint16(100));
            QVERIFY(!g.state.WeaponOwned[1]);
            // The rest of the trip draws the prices of day 1 again, from these.
            for (int i = 1; i <= kFoodCount; ++i) {
                // A price is the whole part of base price / 0.7 times the draw, plus 1. A base
                // price of 35 gives 50 × 0.99 = 49.5, so 50. At 0.99 the prices are near their
                // top, easy to tell from the new game's first ones.
                g.fx.queueRandom(0.99);
                secondDraw.push_back(qint32(std::floor(BasePrice(i) / 0.7 * 0.99)) + 1);
            }
            // One more draw, from 1 to 6, follows the prices. It is queued so that the count of
            // pending draws can come out at 0 below.
            g.fx.queueRandom(pick(1, 6));
        });
        g.fx.clearRecords();
        g.fx.queueRandom({roll(12), pick(2, 10)});
        g.click(QStringLiteral("cmdMaxi"));

        QVERIFY(g.fx.messageTexts().contains(QStringLiteral("You're dead, begin new game?")));
        QCOMPARE(g.main->Day, qint16(1));
        QCOMPARE(g.text(QStringLiteral("lblDay")), QStringLiteral("Day: 1 of 35"));
        // The new game put the player back in Coles after the trip had named Maxi;
        // only the store buttons follow the trip.
        QCOMPARE(g.text(QStringLiteral("lblPlace")), QStringLiteral("You are now in Coles"));
        QVERIFY(!g.find<QPushButton>(QStringLiteral("cmdMaxi"))->isEnabled());
        for (const char* store : {"cmdColes", "cmdSafeway", "cmdIGA", "cmdFranklins", "cmdBILO"})
            QVERIFY2(g.find<QPushButton>(QString::fromLatin1(store))->isEnabled(), store);
        // Everything queued in the handler was used, so the rest of the trip did draw a second set
        // of prices.
        QCOMPARE(g.fx.pendingRandoms(), 0);
        // State, history and list must all show the second set. The history keeps a single price
        // for each food on day 1, so the second draw replaces the first there.
        for (int i = 1; i <= kFoodCount; ++i) {
            QCOMPARE(g.state.FoodPrices[i], secondDraw[std::size_t(i - 1)]);
            QCOMPARE(g.state.PriceHistory[1][i], std::optional<qint32>(secondDraw[std::size_t(i - 1)]));
            QCOMPARE(g.main->foodList().topLevelItem(i - 1)->text(1), QString::number(secondDraw[std::size_t(i - 1)]));
        }
        // 1,000 is what a new game starts with; the 5,000 from before the death is gone.
        QCOMPARE(g.state.Cash, 1000.0);
        QCOMPARE(g.main->healthBar().Value(), 100);
    }

    // ---- Police chase ----------------------------------------------------

    void copCountIsTwoToTen_data()
    {
        QTest::addColumn<Draws>("draws");
        QTest::addColumn<int>("cops");
        // The count is drawn from 1 to 10 and a 1 is drawn again, so each row has to get past two
        // of them before its own value from 2 to 10 is accepted.
        for (int cops = 2; cops <= 10; ++cops)
            QTest::addRow("%d cops after two draws of 1", cops)
                << Draws{pick(1, 10), pick(1, 10), pick(cops, 10)} << cops;
    }
    void copCountIsTwoToTen()
    {
        QFETCH(Draws, draws);
        QFETCH(int, cops);
        TestGame g;
        g.state.Health = 64;
        g.fx.strictRandom = true;
        queue(g.fx, draws);
        // Counted before the chase begins, because it is beginning the chase, with the window,
        // that reseeds once. The manager's opening does not reseed, as his own test shows.
        const int reseeds = g.fx.reseeds;
        // The chase has to be under way in the game before its window is made; the window then
        // shows the number of cops and the health it finds there.
        g.beginChase(Game::Chaser::Police);
        frmPolice dlg(g.game(), g.main.get());
        QCOMPARE(g.fx.reseeds, reseeds + 1);
        QCOMPARE(g.fx.pendingRandoms(), 0);
        QCOMPARE(text(dlg, "lblDetails"), copsText(cops));
        QCOMPARE(text(dlg, "lblStatus"), QString());
        QCOMPARE(barValue(dlg), 64);
    }

    void policeWindowLooksAsDesigned()
    {
        TestGame g;
        g.fx.queueRandom(pick(3, 10));
        g.beginChase(Game::Chaser::Police);
        frmPolice dlg(g.game(), g.main.get());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Police chase"));
        // There is no close button, and further down no way to resize: the chase is left by
        // playing it.
        QVERIFY(!(dlg.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dlg.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
        const QFont details = dlg.findChild<QLabel*>(QStringLiteral("lblDetails"))->font();
        QVERIFY(details.bold());
        QCOMPARE(details.pointSizeF(), 9.75);
        QCOMPARE(details.family(), QStringLiteral("MS Sans Serif"));
        auto* bar = dlg.findChild<ProgBar*>(QStringLiteral("pbHealth"));
        QCOMPARE(bar->BarColor(), 65535u);
        QCOMPARE(bar->BackColor(), ProgBar::kButtonFace);
        QCOMPARE(button(dlg, "cmdRun")->text(), QStringLiteral("&Run"));
        QCOMPARE(button(dlg, "cmdFight")->text(), QStringLiteral("&Fight"));
        // Run is the default at the start; later the default moves to the button last pressed.
        QVERIFY(button(dlg, "cmdRun")->isDefault());
        QCOMPARE(list(dlg, "lstWeapons")->columnCount(), 2);
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("lblStatus"))->alignment(), Qt::AlignCenter);
    }

    void weaponIsTakenFromTheRowsNumber()
    {
        TestGame g;
        // Weapons 4 and 2 are owned without 1 and 3, so the row in the list and the weapon's
        // number cannot agree by chance: row 0 is weapon 2 and row 1 is weapon 4.
        g.state.WeaponOwned[4] = true;
        g.state.WeaponOwned[2] = true;
        g.fx.queueRandom(pick(10, 10));
        g.beginChase(Game::Chaser::Police);
        frmPolice dlg(g.game(), g.main.get());
        QTreeWidget* weapons = list(dlg, "lstWeapons");
        QCOMPARE(column(weapons, 0), (QStringList{"Magnum", "Rocket launcher"}));
        QCOMPARE(column(weapons, 1), (QStringList{"2", "4"}));
        // The first row is selected on opening, so Fight has a weapon without the player choosing
        // one.
        QCOMPARE(weapons->selectedItems(), QList<QTreeWidgetItem*>{weapons->topLevelItem(0)});
        QVERIFY(button(dlg, "cmdFight")->isEnabled());

        // Row 2 is the rocket launcher: a 4 of 7 misses with it.
        weapons->setCurrentItem(weapons->topLevelItem(1));
        g.fx.strictRandom = true;
        // Three draws make up the round: the shot at 4 of 7, the reply at 2 of 3, which misses,
        // and its damage, drawn though nobody is hit. The rocket launcher's sound then proves
        // which weapon was fired.
        g.fx.queueRandom({pick(4, 7), pick(2, 3), pick(13, 20)});
        button(dlg, "cmdFight")->click();
        QCOMPARE(g.fx.soundPaths(), (QStringList{soundPath(g, "rlMiss.wav"), soundPath(g, "copmiss.wav")}));
        QCOMPARE(g.fx.pendingRandoms(), 0);
    }

    void policeShotHitsItsSet_data()
    {
        QTest::addColumn<int>("weapon");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("hit");
        // One row for each possible draw of each weapon, 5 + 2 + 5 + 7 = 19, so the hitting draws
        // and the missing ones are both covered in full.
        for (int w = 1; w <= 4; ++w)
            for (int h = 1; h <= kPoliceSides[w - 1]; ++h)
                QTest::addRow("weapon %d h %d", w, h) << w << h << kHittingDraws[w - 1].contains(h);
    }
    void policeShotHitsItsSet()
    {
        QFETCH(int, weapon);
        QFETCH(int, h);
        QFETCH(bool, hit);
        TestGame g;
        g.state.WeaponOwned[weapon] = true;
        // Ten cops, so a single kill leaves nine and the chase goes on in every row.
        g.fx.queueRandom(pick(10, 10));
        g.beginChase(Game::Chaser::Police);
        frmPolice dlg(g.game(), g.main.get());
        std::vector<Heard> heard;
        listen(g, dlg, heard);
        g.fx.strictRandom = true;
        g.fx.queueRandom(pick(h, kPoliceSides[weapon - 1]));
        // A hit draws the reward at once, whether or not it will be paid. The two automatic
        // weapons then draw how many fall; the 9mm and the Magnum kill one without a draw.
        if (hit) {
            g.fx.queueRandom(0.5); // the reward
            if (weapon >= 3)
                g.fx.queueRandom(0.0); // one cop
        }
        // While cops are left they reply to a hit as well as to a miss, and the damage of 13 is
        // drawn for a shot that goes wide.
        g.fx.queueRandom({pick(2, 3), pick(13, 20)}); // the cops miss
        button(dlg, "cmdFight")->click();

        QVERIFY(g.state.HasFought);
        QCOMPARE(g.fx.pendingRandoms(), 0);
        const QString shot = hit
            ? (weapon <= 2 ? QStringLiteral("You killed one!") : QStringLiteral("You killed a cop"))
            : QStringLiteral("You missed!");
        // Both texts are read while their sounds play; by the end of the click the status line is
        // blank again.
        QCOMPARE(statuses(heard), (QStringList{shot, "One cop fired and just missed"}));
        QCOMPARE(paths(heard),
                 (QStringList{soundPath(g, "") + (hit ? kWeaponHit : kWeaponMiss)[weapon - 1],
                              soundPath(g, "copmiss.wav")}));
        QCOMPARE(text(dlg, "lblDetails"), copsText(hit ? 9 : 10));
        QCOMPARE(text(dlg, "lblStatus"), QString());
        // The reward of this hit is not paid, since cops are still left.
        QCOMPARE(g.state.Cash, 1000.0);
        // The default has moved from Run to Fight, so Enter repeats what the player did last.
        QVERIFY(button(dlg, "cmdFight")->isDefault());
        QVERIFY(!button(dlg, "cmdRun")->isDefault());
    }

    void automaticWeaponsKillSeveral_data()
    {
        QTest::addColumn<int>("weapon");
        QTest::addColumn<int>("cops");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("left");
        // The number left is the number of cops less the number drawn: 5 - 2 is 3. The wording
        // turns on one kill or several.
        QTest::addRow("machine gun kills 2 of 5") << 3 << 5 << 2 << "You killed a few cops" << 3;
        QTest::addRow("machine gun kills 1 of 5") << 3 << 5 << 1 << "You killed a cop" << 4;
        QTest::addRow("machine gun kills 3 of 3") << 3 << 3 << 3 << "You killed a few cops" << 0;
        QTest::addRow("rocket kills 4 of 10") << 4 << 10 << 4 << "You killed a few cops" << 6;
        // The number drawn may exceed the cops there are. 2 - 5 is -3, so the end of the chase has
        // to be tested as zero or less, not as exactly zero.
        QTest::addRow("rocket kills 5 of 2, leaving -3") << 4 << 2 << 5 << "You killed a few cops" << -3;
    }
    void automaticWeaponsKillSeveral()
    {
        QFETCH(int, weapon);
        QFETCH(int, cops);
        QFETCH(int, k);
        QFETCH(QString, status);
        QFETCH(int, left);
        TestGame g;
        g.state.WeaponOwned[weapon] = true;
        g.fx.queueRandom(pick(cops, 10));
        g.beginChase(Game::Chaser::Police);
        frmPolice dlg(g.game(), g.main.get());
        // The spy must be in place before the click, because a won chase closes the window during
        // it.
        QSignalSpy closed(&dlg, &QDialog::finished);
        std::vector<Heard> heard;
        listen(g, dlg, heard);
        g.fx.strictRandom = true;
        // Hit, then a reward of 101, then k.
        g.fx.queueRandom({pick(1, kPoliceSides[weapon - 1]), 0.5, pick(k, weapon == 3 ? 3 : 5)});
        // Cops fire back only if some are left. For a won chase nothing more is queued, and the
        // check on pending draws holds in both cases.
        if (left > 0)
            g.fx.queueRandom({pick(3, 3), pick(13, 20)});
        button(dlg, "cmdFight")->click();

        QCOMPARE(g.fx.pendingRandoms(), 0);
        QCOMPARE(statuses(heard).front(), status);
        if (left > 0) {
            QCOMPARE(text(dlg, "lblDetails"), copsText(left));
            QCOMPARE(closed.count(), 0);
            QCOMPARE(g.state.Cash, 1000.0);
        } else {
            // Won: paid, told, and no cop fires back.
            QCOMPARE(heard.size(), std::size_t(1));
            // The reward comes from 0.5: a fifth of the 1,000 in cash is 200, half of that is 100,
            // plus 1 is 101. It is above the 50 that must be beaten, so it is accepted at the
            // first draw.
            QCOMPARE(closed.count(), 1);
            QCOMPARE(g.state.Cash, 1101.0);
            QCOMPARE(g.fx.messageTexts(), QStringList{"You killed the cops and got 101 from them"});
            QCOMPARE(g.text(QStringLiteral("lblCash")), QStringLiteral("1,101"));
        }
    }

    // Each 9mm kill leaves one cop fewer on the details line; the reward of
    // the last hit alone is paid, here the 1 that Cash 0 always gives.
    void nineMillimetreKillsOneAtATime()
    {
        TestGame g;
        // With no cash a fifth of it is 0, so a draw gives 0 + 1 = 1 whatever the number is.
        g.state.Cash = 0;
        g.state.Health = 30;
        g.state.WeaponOwned[1] = true;
        g.fx.queueRandom(pick(2, 10));
        g.beginChase(Game::Chaser::Police);
        frmPolice dlg(g.game(), g.main.get());
        QSignalSpy closed(&dlg, &QDialog::finished);
        g.fx.strictRandom = true;
        // The first hit: the shot, its reward, then the remaining cop's reply and damage. The
        // second hit further down needs two draws, because nobody is left to reply.
        g.fx.queueRandom({pick(2, 5), 0.9, pick(2, 3), pick(13, 20)});
        button(dlg, "cmdFight")->click();
        QCOMPARE(text(dlg, "lblDetails"), copsText(1));
        // One cop is still there, so the first hit's reward has not reached the player.
        QCOMPARE(g.state.Cash, 0.0);
        g.fx.queueRandom({pick(2, 5), 0.9});
        button(dlg, "cmdFight")->click();
        QCOMPARE(g.fx.pendingRandoms(), 0);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(g.state.Cash, 1.0);
        // The 9mm ends with its own wording, cop(s), where the automatic weapons say cops.
        QCOMPARE(g.fx.messageTexts(), QStringList{"You killed the cop(s) and got 1 from them"});
        QCOMPARE(g.fx.messages.front().icon, MessageIcon::None);
        QCOMPARE(g.text(QStringLiteral("lblCash")), QStringLiteral("1"));
        // Closing the won chase brings the main window's bar to the present health, which was set
        // in the state without telling the bar.
        QCOMPARE(g.main->healthBar().Value(), 30);
    }

    void machineGunOnTheLastCopKillsACop()
    {
        TestGame g;
        g.state.WeaponOwned[1] = true;
        g.state.WeaponOwned[3] = true;
        // Two cops: the 9mm brings them down to one, and the machine gun then draws 3 against that
        // last cop.
        g.fx.queueRandom(pick(2, 10));
        g.beginChase(Game::Chaser::Police);
        frmPolice dlg(g.game(), g.main.get());
        std::vector<Heard> heard;
        listen(g, dlg, heard);
        g.fx.queueRandom({pick(2, 5), 0.5, pick(2, 3), pick(13, 20)});
        button(dlg, "cmdFight")->click();
        QTreeWidget* weapons = list(dlg, "lstWeapons");
        // The list holds weapons 1 and 3, so row 1 is the machine gun.
        weapons->setCurrentItem(weapons->topLevelItem(1));
        g.fx.queueRandom({pick(5, 5), 0.5, pick(3, 3)});
        button(dlg, "cmdFight")->click();
        // The draw said three, but with one cop standing the player is told of one. Compare the
        // rocket that draws 5 against 2 cops, which still reports a few.
        QCOMPARE(statuses(heard).last(), QStringLiteral("You killed a cop"));
        QCOMPARE(g.fx.messageTexts(), QStringList{"You killed the cops and got 101 from them"});
    }

    void rewardLiesAboveFivePercent_data()
    {
        QTest::addColumn<double>("cash");
        QTest::addColumn<Draws>("draws");
        QTest::addColumn<qint32>("reward");
        QTest::addRow("cash 0 pays 1") << 0.0 << Draws{0.7} << 1;
        // A reward must be more than a twentieth of the cash, here 50. Out of 200, 0.2 gives 41
        // and 0.2475 gives 49.5, so 50, and both are drawn again; 0.2525 gives 50.5, so 51, and is
        // paid.
        QTest::addRow("cash 1,000: 41 and 50 drawn again, 51 paid") << 1000.0 << Draws{0.2, 0.2475, 0.2525} << 51;
        QTest::addRow("cash 1,000: 120") << 1000.0 << Draws{0.5975} << 120;
        // 0.9999 × 200 is 199.98, whole part 199, plus 1 is 200: a fifth of the cash is the most
        // that can come out.
        QTest::addRow("cash 1,000: at most 200") << 1000.0 << Draws{0.9999} << 200;
        // A fifth of 20,000,000,000 is 4,000,000,000, and 0.9 of it does not fit a qint32. The
        // reward stops at 2147483647 instead of wrapping round.
        QTest::addRow("20 %% beyond 32 bits is held at the top") << 2e10 << Draws{0.9} << 2147483647;
        // A twentieth is 5,000,000,000, more than a held reward can reach. The first draw, about
        // 2,000,000,000, is drawn again; the second is held at 2147483647 and must be accepted, or
        // the drawing would go on for ever.
        QTest::addRow("5 %% beyond 32 bits still ends") << 1e11 << Draws{0.1, 0.5} << 2147483647;
    }
    void rewardLiesAboveFivePercent()
    {
        QFETCH(double, cash);
        QFETCH(Draws, draws);
        QFETCH(qint32, reward);
        TestGame g;
        g.state.Cash = cash;
        g.state.WeaponOwned[3] = true;
        g.fx.queueRandom(pick(2, 10));
        g.beginChase(Game::Chaser::Police);
        frmPolice dlg(g.game(), g.main.get());
        g.fx.strictRandom = true;
        // The order is the shot, then the reward with its repeats, then the number killed. Three
        // against two cops ends the chase, so the reward is paid at once.
        g.fx.queueRandom(pick(1, 5));
        queue(g.fx, draws);
        g.fx.queueRandom(pick(3, 3));
        button(dlg, "cmdFight")->click();
        QCOMPARE(g.fx.pendingRandoms(), 0);
        QCOMPARE(g.state.Cash, cash + reward);
        QCOMPARE(g.fx.messageTexts(), QStringList{"You killed the cops and got " + MoneyText(reward) + " from them"});
        QCOMPARE(g.text(QStringLiteral("lblCash")), MoneyText(cash + reward));
    }

    void runOutcomes_data()
    {
        QTest::addColumn<int>("m");
        QTest::addColumn<Draws>("damage");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<int>("health");
        QTest::addColumn<bool>("closes");
        // Damage to the player lies between 13 and 20. The draws of 1 and 12 are too low and taken
        // again, then 13 counts, so 50 becomes 37.
        const Draws d13 = {pick(1, 20), pick(12, 20), pick(13, 20)};
        QTest::addRow("m 1: hit for 13 after draws of 1 and 12") << 1 << d13 << "One cop took a shot and got you!"
                                                                 << "cophit.wav" << 37 << false;
        QTest::addRow("m 1: hit for 20") << 1 << Draws{pick(20, 20)} << "One cop took a shot and got you!"
                                         << "cophit.wav" << 30 << false;
        // Misses are given the same three damage draws, and they must all be used: the damage is
        // settled before it is known to matter.
        QTest::addRow("m 2: miss") << 2 << d13 << "One cop fired and just missed"
                                   << "copmiss.wav" << 50 << false;
        QTest::addRow("m 3: miss") << 3 << d13 << "One cop fired and just missed"
                                   << "copmiss.wav" << 50 << false;
        // 20 would be the heaviest hit, yet the escape leaves health at 50. Four outcomes are
        // equally likely: one hit, two misses and one escape.
        QTest::addRow("m 4: escape") << 4 << Draws{pick(20, 20)} << "You lost them!"
                                     << "Whew.wav" << 50 << true;
    }
    void runOutcomes()
    {
        QFETCH(int, m);
        QFETCH(Draws, damage);
        QFETCH(QString, status);
        QFETCH(QString, sound);
        QFETCH(int, health);
        QFETCH(bool, closes);
        TestGame g;
        g.state.Health = 50;
        g.fx.queueRandom(pick(5, 10));
        g.beginChase(Game::Chaser::Police);
        frmPolice dlg(g.game(), g.main.get());
        QSignalSpy closed(&dlg, &QDialog::finished);
        std::vector<Heard> heard;
        listen(g, dlg, heard);
        g.fx.strictRandom = true;
        g.fx.queueRandom(pick(m, 4));
        queue(g.fx, damage);
        // Taken after the chase has begun, so the one reseeding counted below belongs to the click
        // on Run.
        const int reseeds = g.fx.reseeds;
        button(dlg, "cmdRun")->click();

        QCOMPARE(g.fx.reseeds, reseeds + 1);
        QCOMPARE(g.fx.pendingRandoms(), 0);
        QCOMPARE(statuses(heard), QStringList{status});
        QCOMPARE(paths(heard), QStringList{g.state.SoundPath + sound});
        QCOMPARE(text(dlg, "lblStatus"), QString());
        QCOMPARE(g.state.Health, qint16(health));
        QCOMPARE(closed.count(), closes ? 1 : 0);
        // Running is not fighting, so it must not set the mark that brings the police on later
        // days.
        QVERIFY(!g.state.HasFought);
        // An escape closes the window and brings the main bar up to date. Otherwise the chase
        // window stays, its own bar shows the health, and Run is the default.
        if (closes) {
            QCOMPARE(g.main->healthBar().Value(), health);
        } else {
            QCOMPARE(barValue(dlg), health);
            QVERIFY(button(dlg, "cmdRun")->isDefault());
        }
    }

    void escapeWithOneHealthCostsNothing()
    {
        TestGame g;
        // With 1 health left, a drawn damage of 20 would be deadly if it were taken off; it must
        // be dropped when the player gets away.
        g.state.Health = 1;
        g.fx.queueRandom(pick(5, 10));
        g.beginChase(Game::Chaser::Police);
        frmPolice dlg(g.game(), g.main.get());
        QSignalSpy closed(&dlg, &QDialog::finished);
        g.fx.queueRandom({pick(4, 4), pick(20, 20)});
        button(dlg, "cmdRun")->click();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(g.state.Health, qint16(1));
        QCOMPARE(g.main->healthBar().Value(), 1);
        QVERIFY(g.fx.messages.empty());
    }

    // REQUIRED: the shot is on screen, and the buttons locked, while its sound plays.
    void announcementWaitsForItsSound()
    {
        TestGame g;
        g.state.WeaponOwned[1] = true;
        g.fx.queueRandom(pick(4, 10));
        g.beginChase(Game::Chaser::Police);
        frmPolice dlg(g.game(), g.main.get());
        std::vector<Heard> heard;
        listen(g, dlg, heard);
        // The 9mm misses on a 1 of 5, the reply of 1 of 3 hits, and 16 is accepted at once because
        // it is above 12.
        g.fx.queueRandom({pick(1, 5), pick(1, 3), pick(16, 20)}); // a miss, then a cop's hit for 16
        button(dlg, "cmdFight")->click();

        // Two announcements, the player's shot and the cop's, each with a sound of its own.
        QCOMPARE(heard.size(), std::size_t(2));
        QCOMPARE(heard[0].status, QStringLiteral("You missed!"));
        QVERIFY(!heard[0].buttonsEnabled);
        QCOMPARE(heard[1].status, QStringLiteral("One cop took a shot and got you!"));
        QVERIFY(!heard[1].buttonsEnabled);
        QCOMPARE(heard[1].health, qint16(100)); // the hit counts once it has been heard
        // A sound that was not waited for would let the next text replace this one before it could
        // be read.
        QVERIFY(std::all_of(g.fx.sounds.begin(), g.fx.sounds.end(), [](const auto& s) { return s.waited; }));
        // 100 - 16 = 84, in the state and on the window's bar once the click has returned, with
        // the buttons back on.
        QCOMPARE(g.state.Health, qint16(84));
        QCOMPARE(barValue(dlg), 84);
        QCOMPARE(text(dlg, "lblStatus"), QString());
        QVERIFY(button(dlg, "cmdRun")->isEnabled());
        QVERIFY(button(dlg, "cmdFight")->isEnabled());
    }

    void withoutWeaponsOnlyRunIsPossible()
    {
        TestGame g;
        g.fx.queueRandom(pick(4, 10));
        g.beginChase(Game::Chaser::Police);
        frmPolice dlg(g.game(), g.main.get());
        // Without a weapon there is no row to fire with, so Fight is off from the start.
        QCOMPARE(list(dlg, "lstWeapons")->topLevelItemCount(), 0);
        QVERIFY(!button(dlg, "cmdFight")->isEnabled());
        std::vector<Heard> heard;
        listen(g, dlg, heard);
        g.fx.queueRandom({pick(2, 4), pick(13, 20)});
        button(dlg, "cmdRun")->click();
        // The buttons are locked during the sound and released afterwards. The release must look
        // at the weapons again and not simply switch everything on, or Fight would come alive
        // here.
        QVERIFY(!heard.front().buttonsEnabled);
        QVERIFY(button(dlg, "cmdRun")->isEnabled());
        QVERIFY(!button(dlg, "cmdFight")->isEnabled());
    }

    void policeDeathCallsDead_data()
    {
        QTest::addColumn<bool>("byFight");
        QTest::addColumn<bool>("again");
        QTest::addRow("shot while running, new game") << false << true;
        QTest::addRow("shot while running, quit") << false << false;
        QTest::addRow("shot back after a miss, new game") << true << true;
        QTest::addRow("shot back after a miss, quit") << true << false;
    }
    void policeDeathCallsDead()
    {
        QFETCH(bool, byFight);
        QFETCH(bool, again);
        TestGame g;
        // 15 health against a damage of 18 gives -3; the state is not held at 0.
        g.state.Health = 15;
        g.state.WeaponOwned[2] = true;
        // The main bar is set by hand to match, so that its later 100 can be seen to come from the
        // new game.
        g.main->healthBar().setValue(15);
        g.fx.queueRandom(pick(5, 10));
        g.beginChase(Game::Chaser::Police);
        frmPolice dlg(g.game(), g.main.get());
        QSignalSpy closed(&dlg, &QDialog::finished);
        // By Fight, the Magnum misses on 1 of 2, then the reply hits on 1 of 3. By Run, 1 of 4 is
        // the hit straight away. Both end in the same damage of 18.
        if (byFight)
            g.fx.queueRandom({pick(1, 2), pick(1, 3), pick(18, 20)});
        else
            g.fx.queueRandom({pick(1, 4), pick(18, 20)});
        g.fx.queueAnswer(again ? MessageAnswer::Yes : MessageAnswer::No);
        QPushButton* pressed = button(dlg, byFight ? "cmdFight" : "cmdRun");
        if (!again) {
            // In these tests quitting shows as a ProgramEnded exception out of the click. The
            // health is still -3, since no new game has reset it, and the checks below are for the
            // new game only.
            QVERIFY_THROWS_EXCEPTION(ProgramEnded, pressed->click());
            QCOMPARE(g.state.Health, qint16(-3));
            return;
        }
        pressed->click();
        const FakeServices::Message& asked = g.fx.messages.back();
        QCOMPARE(asked.text, QStringLiteral("You're dead, begin new game?"));
        QCOMPARE(asked.icon, MessageIcon::Question);
        QCOMPARE(asked.buttons, MessageButtons::YesNo);
        // The window must be closed exactly once although a new game has begun while its click was
        // still running.
        QCOMPARE(closed.count(), 1);
        QCOMPARE(g.state.Health, qint16(100));
        QCOMPARE(g.main->Day, qint16(1));
        QCOMPARE(g.main->healthBar().Value(), 100);
        // The handler ends with the death: the closed window's bar keeps the old health.
        QCOMPARE(barValue(dlg), 15);
    }

    // The game's own ways are the only ways out: no close box, no Escape.
    void chaseWindowsIgnoreEscapeAndClose_data()
    {
        QTest::addColumn<bool>("police");
        QTest::addRow("police") << true;
        QTest::addRow("manager") << false;
    }
    void chaseWindowsIgnoreEscapeAndClose()
    {
        QFETCH(bool, police);
        TestGame g;
        g.fx.queueRandom(pick(4, 10));
        std::unique_ptr<QDialog> dlg;
        // The chase begins first, as the windows show the chase they find. The queued draw is the
        // number of cops; the manager's chase does not draw, so with him it stays in the queue.
        g.beginChase(police ? Game::Chaser::Police : Game::Chaser::Manager);
        if (police)
            dlg = std::make_unique<frmPolice>(g.game(), g.main.get());
        else
            dlg = std::make_unique<frmManager>(g.game(), g.main.get());
        QSignalSpy closed(dlg.get(), &QDialog::finished);
        QVERIFY(!(dlg->windowFlags() & Qt::WindowCloseButtonHint));
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        QTest::keyClick(dlg.get(), Qt::Key_Escape);
        // close() returns false when the window turns the request down. Escape, close and reject
        // are three separate ways in, and each has to be stopped.
        QVERIFY(!dlg->close());
        dlg->reject();
        QVERIFY(dlg->isVisible());
        QCOMPARE(closed.count(), 0);
        // Enter presses the default button: with the police that is Run, whose draws are queued as
        // a miss. With the manager nothing may happen, so silence is the proof.
        if (police) {
            // Enter presses Run.
            g.fx.queueRandom({pick(2, 4), pick(13, 20)});
            QTest::keyClick(dlg.get(), Qt::Key_Return);
            QCOMPARE(g.fx.soundPaths(), QStringList{soundPath(g, "copmiss.wav")});
        } else {
            // No button is the default when the manager turns up.
            QTest::keyClick(dlg.get(), Qt::Key_Return);
            QVERIFY(g.fx.sounds.empty());
        }
        // done() is the way the game itself closes a chase, so it must still work after the
        // refusals above.
        dlg->done(QDialog::Accepted);
        QVERIFY(!dlg->isVisible());
    }

    // ---- Manager chase ---------------------------------------------------

    void managerWindowLooksAsDesigned()
    {
        TestGame g;
        g.state.Health = 70;
        g.state.WeaponOwned[3] = true;
        // Nothing is queued, because opening the manager's chase draws no number. Nor does it
        // reseed, where the police do.
        g.fx.strictRandom = true;
        const int reseeds = g.fx.reseeds;
        g.beginChase(Game::Chaser::Manager);
        frmManager dlg(g.game(), g.main.get());
        QCOMPARE(g.fx.reseeds, reseeds);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("The Manager"));
        QCOMPARE(text(dlg, "lblDetails"),
                 QStringLiteral("The manager is chasing you from the supermarket. It is illegal to trade food items to "
                                "food departments without a license of some kind"));
        QCOMPARE(barValue(dlg), 70);
        QCOMPARE(dlg.findChild<ProgBar*>(QStringLiteral("pbHealth"))->BarColor(), 65535u);
        QCOMPARE(column(list(dlg, "lstWeapons"), 0), QStringList{"Machine gun"});
        QCOMPARE(column(list(dlg, "lstWeapons"), 1), QStringList{"3"});
        // No button starts as the default, so a key pressed in haste chooses nothing.
        for (const char* name : {"cmdRun", "cmdStay", "cmdFight"})
            QVERIFY2(!button(dlg, name)->isDefault(), name);
        // From top to bottom the buttons are Run, Stay and Fight.
        const int runY = button(dlg, "cmdRun")->y();
        QVERIFY(runY < button(dlg, "cmdStay")->y() && button(dlg, "cmdStay")->y() < button(dlg, "cmdFight")->y());
    }

    void stayWithAnEmptyTruckIsLetOff()
    {
        TestGame g;
        g.state.Health = 30;
        // 42 is neither the health nor a value the game would set, so it shows afterwards whether
        // the main bar was touched.
        g.main->healthBar().setValue(42);
        g.fx.strictRandom = true;
        g.beginChase(Game::Chaser::Manager);
        frmManager dlg(g.game(), g.main.get());
        QSignalSpy closed(&dlg, &QDialog::finished);
        const int reseeds = g.fx.reseeds;
        button(dlg, "cmdStay")->click();
        QCOMPARE(g.fx.messageTexts(), QStringList{"He lets you off because he finds you have no food on you!"});
        // With no food aboard, Stay ends the chase at once: one message, no draw, no reseeding and
        // no sound.
        QCOMPARE(closed.count(), 1);
        QCOMPARE(g.fx.reseeds, reseeds);
        QVERIFY(g.fx.sounds.empty());
        QCOMPARE(g.state.Health, qint16(30));
        // The bar still shows 42, so being let off does not refresh it, unlike an escape from the
        // police.
        QCOMPARE(g.main->healthBar().Value(), 42);
    }

    void managerAttackOutcomes_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("o");
        QTest::addColumn<QString>("outcome");
        // Indexed by o - 1. Running has seven outcomes: 2 and 7 escape, 3 and 4 are hits, the rest
        // miss. Stay and Fight have five each and no escape among them.
        const char* run[] = {"miss", "escape", "hit", "hit", "miss", "miss", "escape"};
        const char* stay[] = {"miss", "miss", "hit", "hit", "miss"};
        const char* fight[] = {"miss", "hit", "miss", "hit", "miss"};
        // a chooses the attack, 1 for the chainsaw and 2 for the can, and changes the text and the
        // sound but not the outcome. That makes 2 × (7 + 5 + 5) = 34 rows.
        for (int a = 1; a <= 2; ++a) {
            for (int o = 1; o <= 7; ++o)
                QTest::addRow("run a %d o %d", a, o) << "run" << a << o << run[o - 1];
            for (int o = 1; o <= 5; ++o)
                QTest::addRow("stay a %d o %d", a, o) << "stay" << a << o << stay[o - 1];
            for (int o = 1; o <= 5; ++o)
                QTest::addRow("fight a %d o %d", a, o) << "fight" << a << o << fight[o - 1];
        }
    }
    void managerAttackOutcomes()
    {
        QFETCH(QString, action);
        QFETCH(int, a);
        QFETCH(int, o);
        QFETCH(QString, outcome);
        TestGame g;
        g.state.Health = 60;
        g.state.WeaponOwned[1] = true;
        // One item in the truck, because with an empty one Stay would end the chase before an
        // attack.
        g.load(5, 1, 120);
        g.fx.strictRandom = true;
        g.beginChase(Game::Chaser::Manager);
        frmManager dlg(g.game(), g.main.get());
        QSignalSpy closed(&dlg, &QDialog::finished);
        std::vector<Heard> heard;
        listen(g, dlg, heard);
        int drawsAtMessage = -1;
        // Notes how many numbers had been drawn when the message came up, to place the message
        // among the draws.
        g.fx.onMessage = [&](const FakeServices::Message&) { drawsAtMessage = g.fx.randomDraws; };
        const int drawsBefore = g.fx.randomDraws;
        if (action == QLatin1String("fight"))
            g.fx.queueRandom(pick(1, 5)); // a miss
        // The attack, its outcome out of 7 or 5, then the damage, which is drawn for a miss or an
        // escape too. In a fight these come after the player's own shot, which is queued above as
        // a miss.
        g.fx.queueRandom({pick(a, 2), pick(o, action == QLatin1String("run") ? 7 : 5), pick(10, 15)});
        const char* name = action == QLatin1String("run") ? "cmdRun"
            : action == QLatin1String("stay")             ? "cmdStay"
                                                          : "cmdFight";
        button(dlg, name)->click();

        QCOMPARE(g.fx.pendingRandoms(), 0);
        QStringList expected;
        if (action == QLatin1String("fight"))
            expected << "You missed!";
        QString sound;
        if (outcome == QLatin1String("escape")) {
            expected << "You lost him behind a parked car!";
            sound = "whew.wav";
        } else if (outcome == QLatin1String("hit")) {
            // The same outcome is told in two ways, depending on the attack that was drawn.
            expected << (a == 1 ? "The chainsaw got you!" : "The can hit you!");
            sound = a == 1 ? "csHit.wav" : "canhit.wav";
        } else {
            expected << (a == 1 ? "He tried to get you with a chainsaw and missed" : "He threw a can and missed!");
            sound = a == 1 ? "csmiss.wav" : "canmiss.wav";
        }
        QCOMPARE(statuses(heard), expected);
        QCOMPARE(paths(heard).last(), g.state.SoundPath + sound);
        QCOMPARE(text(dlg, "lblStatus"), QString());
        // A damage of 10 takes 60 to 50; a miss or an escape leaves 60.
        QCOMPARE(g.state.Health, qint16(outcome == QLatin1String("hit") ? 50 : 60));
        // After an attack the main bar is up to date in all cases, not only when the window
        // closes.
        QCOMPARE(g.main->healthBar().Value(), int(g.state.Health));
        QCOMPARE(closed.count(), outcome == QLatin1String("escape") ? 1 : 0);
        if (action == QLatin1String("stay")) {
            // The player reads the message before the damage is drawn.
            QCOMPARE(g.fx.messageTexts(), QStringList{"You stand there but he is still attacks you!"});
            // Two draws came before the message, the attack and its outcome; the damage is the
            // third and comes after it.
            QCOMPARE(drawsAtMessage, drawsBefore + 2);
        } else {
            QVERIFY(g.fx.messages.empty());
        }
        if (outcome != QLatin1String("escape")) {
            QCOMPARE(barValue(dlg), int(g.state.Health));
            // Of the three buttons, exactly the one just pressed has become the default.
            for (const char* b : {"cmdRun", "cmdStay", "cmdFight"})
                QCOMPARE(button(dlg, b)->isDefault(), qstrcmp(b, name) == 0);
        }
        QCOMPARE(g.state.HasFought, action == QLatin1String("fight"));
    }

    void managerShotKillsItsSet_data()
    {
        QTest::addColumn<int>("weapon");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("kill");
        // A row for each draw of each weapon: 5 + 3 + 5 + 7 = 20. The Magnum has three sides here,
        // so it gets one row more than against the police.
        for (int w = 1; w <= 4; ++w)
            for (int h = 1; h <= kManagerSides[w - 1]; ++h)
                QTest::addRow("weapon %d h %d", w, h) << w << h << kHittingDraws[w - 1].contains(h);
    }
    void managerShotKillsItsSet()
    {
        QFETCH(int, weapon);
        QFETCH(int, h);
        QFETCH(bool, kill);
        TestGame g;
        g.state.Health = 60;
        g.state.WeaponOwned[weapon] = true;
        // A value out of step with the health of 60, to show which ending refreshes the main bar.
        g.main->healthBar().setValue(42);
        g.fx.strictRandom = true;
        g.beginChase(Game::Chaser::Manager);
        frmManager dlg(g.game(), g.main.get());
        QSignalSpy closed(&dlg, &QDialog::finished);
        std::vector<Heard> heard;
        listen(g, dlg, heard);
        g.fx.queueRandom(pick(h, kManagerSides[weapon - 1]));
        // A miss is followed by his attack: the chainsaw, 4 of 5 for a hit, and 15 damage. A kill
        // needs one draw in all, as there is no reward and nobody left to strike back.
        if (!kill)
            g.fx.queueRandom({pick(1, 2), pick(4, 5), pick(15, 15)}); // the chainsaw hits for 15
        button(dlg, "cmdFight")->click();

        QCOMPARE(g.fx.pendingRandoms(), 0);
        QVERIFY(g.state.HasFought);
        if (kill) {
            QCOMPARE(statuses(heard), QStringList{"You killed him!"});
            QCOMPARE(paths(heard), QStringList{soundPath(g, "") + kWeaponHit[weapon - 1]});
            // The text stays on the closed window; the police chase clears its status line after a
            // round.
            QCOMPARE(text(dlg, "lblStatus"), QStringLiteral("You killed him!"));
            QCOMPARE(closed.count(), 1);
            QCOMPARE(g.state.Health, qint16(60));
            // The kill leaves the bar at 42, while a round with an attack sets it, here to 60 - 15
            // = 45.
            QCOMPARE(g.main->healthBar().Value(), 42);
        } else {
            QCOMPARE(statuses(heard), (QStringList{"You missed!", "The chainsaw got you!"}));
            QCOMPARE(paths(heard).front(), soundPath(g, "") + kWeaponMiss[weapon - 1]);
            QCOMPARE(closed.count(), 0);
            QCOMPARE(g.state.Health, qint16(45));
            QCOMPARE(g.main->healthBar().Value(), 45);
        }
        QVERIFY(g.fx.messages.empty());
    }

    void managerDamageIsEightToFifteen_data()
    {
        QTest::addColumn<Draws>("draws");
        QTest::addColumn<int>("damage");
        // Damage runs from 8 to 15. Draws of 1 and 7 are too low and are repeated, and 8 is the
        // smallest accepted, so 100 becomes 92.
        QTest::addRow("1 and 7 drawn again, then 8") << Draws{pick(1, 15), pick(7, 15), pick(8, 15)} << 8;
        QTest::addRow("15") << Draws{pick(15, 15)} << 15;
    }
    void managerDamageIsEightToFifteen()
    {
        QFETCH(Draws, draws);
        QFETCH(int, damage);
        TestGame g;
        g.fx.strictRandom = true;
        g.beginChase(Game::Chaser::Manager);
        frmManager dlg(g.game(), g.main.get());
        // The can, and 3 of 7, which is a hit while running. The damage draws of the row follow.
        g.fx.queueRandom({pick(2, 2), pick(3, 7)});
        queue(g.fx, draws);
        button(dlg, "cmdRun")->click();
        QCOMPARE(g.fx.pendingRandoms(), 0);
        QCOMPARE(g.state.Health, qint16(100 - damage));
    }

    void withoutWeaponsTheManagerCannotBeFought()
    {
        TestGame g;
        // Food in the truck keeps Stay from ending the chase, so both buttons can be tried in
        // turn.
        g.load(2, 3, 40);
        g.beginChase(Game::Chaser::Manager);
        frmManager dlg(g.game(), g.main.get());
        QVERIFY(!button(dlg, "cmdFight")->isEnabled());
        // Outcome 1 is a miss for Stay and for Run alike, so the player lives through both rounds
        // and the buttons can be looked at after each has been unlocked twice.
        g.fx.queueRandom({pick(1, 2), pick(1, 5), pick(8, 15)});
        button(dlg, "cmdStay")->click();
        g.fx.queueRandom({pick(1, 2), pick(1, 7), pick(8, 15)});
        button(dlg, "cmdRun")->click();
        QCOMPARE(g.fx.sounds.size(), std::size_t(2));
        QVERIFY(!button(dlg, "cmdFight")->isEnabled());
        QVERIFY(button(dlg, "cmdStay")->isEnabled());
        QVERIFY(button(dlg, "cmdRun")->isEnabled());
    }

    // He closes his window before the player is asked about a new game.
    void managerDeathClosesThenCallsDead_data()
    {
        QTest::addColumn<bool>("again");
        QTest::addRow("new game") << true;
        QTest::addRow("quit") << false;
    }
    void managerDeathClosesThenCallsDead()
    {
        QFETCH(bool, again);
        TestGame g;
        // 10 health less 12 damage is below zero, so the first hit ends the game.
        g.state.Health = 10;
        g.beginChase(Game::Chaser::Manager);
        frmManager dlg(g.game(), g.main.get());
        QSignalSpy closed(&dlg, &QDialog::finished);
        int closedWhenAsked = -1;
        // Records, at the moment the question appears, how often the window had closed. It starts
        // at -1, so a question that was not asked cannot be taken for one asked too early.
        g.fx.onMessage = [&](const FakeServices::Message&) { closedWhenAsked = int(closed.count()); };
        g.fx.queueRandom({pick(2, 2), pick(4, 7), pick(12, 15)});
        g.fx.queueAnswer(again ? MessageAnswer::Yes : MessageAnswer::No);
        if (!again) {
            // Quitting leaves through the exception, so the checks on the new game stand in the
            // other branch. The question and the single closing are checked after both.
            QVERIFY_THROWS_EXCEPTION(ProgramEnded, button(dlg, "cmdRun")->click());
        } else {
            button(dlg, "cmdRun")->click();
            QCOMPARE(g.state.Health, qint16(100));
            QCOMPARE(g.main->healthBar().Value(), 100);
            QCOMPARE(g.main->Day, qint16(1));
        }
        QCOMPARE(g.fx.messageTexts().front(), QStringLiteral("You're dead, begin new game?"));
        QCOMPARE(closedWhenAsked, 1);
        QCOMPARE(closed.count(), 1);
    }

    // ---- Weapon store ----------------------------------------------------

    void storeListsTheCatalogue()
    {
        TestGame g;
        // Owning the Magnum shows that the catalogue lists weapons whether owned or not, while the
        // second list holds just the owned ones.
        g.state.WeaponOwned[2] = true;
        frmStore dlg(g.game(), g.main.get());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("W-MART"));
        // Unlike the chases, the store may be closed from its title bar.
        QVERIFY(dlg.windowFlags() & Qt::WindowCloseButtonHint);
        QTreeWidget* weapons = list(dlg, "lstWeapons");
        QCOMPARE(column(weapons, 0), (QStringList{"9mm", "Magnum", "Machine gun", "Rocket launcher"}));
        QCOMPARE(column(weapons, 1), (QStringList{"60,000", "100,000", "1,500,000", "3,500,000"}));
        QCOMPARE(weapons->selectedItems(), QList<QTreeWidgetItem*>{weapons->topLevelItem(0)});
        QCOMPARE(column(list(dlg, "lstBought"), 0), QStringList{"Magnum"});
        QPushButton* buy = button(dlg, "cmdAdd");
        QCOMPARE(buy->text(), QStringLiteral("&BUY"));
        QCOMPARE(buy->toolTip(), QStringLiteral("Add to shopping basket"));
        QVERIFY(buy->isDefault());
        // BUY is on while at least one weapon is missing.
        QVERIFY(buy->isEnabled());
        QCOMPARE(button(dlg, "cmdExit")->text(), QStringLiteral("&EXIT"));
    }

    void storeSellsForCash_data()
    {
        QTest::addColumn<double>("cash");
        QTest::addColumn<int>("weapon");
        QTest::addColumn<bool>("bought");
        QTest::addColumn<QString>("cashText");
        // Cash equal to the price is enough and leaves 0; one less is refused.
        QTest::addRow("9mm with exactly 60,000") << 60000.0 << 1 << true << "0";
        QTest::addRow("9mm with 59,999") << 59999.0 << 1 << false << "59,999";
        // Half a unit is left over and the label rounds it up to 1.
        QTest::addRow("machine gun with 1,500,000.5") << 1500000.5 << 3 << true << "1";
        // The label would show 3,500,000, exactly the price, yet the sale is refused: the true
        // cash decides, not the rounded figure the player sees.
        QTest::addRow("rocket launcher with 3,499,999.99") << 3499999.99 << 4 << false << "3,500,000";
    }
    void storeSellsForCash()
    {
        QFETCH(double, cash);
        QFETCH(int, weapon);
        QFETCH(bool, bought);
        QFETCH(QString, cashText);
        TestGame g;
        g.state.Cash = cash;
        // The cash was set behind the label's back. In the refused rows the store does not change
        // it, so the label must be right beforehand.
        g.main->ShowCash();
        frmStore dlg(g.game(), g.main.get());
        QTreeWidget* weapons = list(dlg, "lstWeapons");
        weapons->setCurrentItem(weapons->topLevelItem(weapon - 1));
        button(dlg, "cmdAdd")->click();
        QCOMPARE(g.state.WeaponOwned[weapon], bought);
        QCOMPARE(g.fx.messageTexts(), bought ? QStringList() : QStringList{"You cannot afford to pay for this"});
        const double prices[] = {60000, 100000, 1500000, 3500000};
        // The price is taken off once when bought; a refusal changes neither the cash nor the
        // list.
        QCOMPARE(g.state.Cash, bought ? cash - prices[weapon - 1] : cash);
        QCOMPARE(g.text(QStringLiteral("lblCash")), cashText);
        QCOMPARE(column(list(dlg, "lstBought"), 0), bought ? QStringList{g.state.WeaponNames[weapon]} : QStringList());
    }

    void ownedWeaponIsNotSoldAgain()
    {
        TestGame g;
        g.state.Cash = 1e7;
        g.state.WeaponOwned[2] = true;
        frmStore dlg(g.game(), g.main.get());
        QTreeWidget* weapons = list(dlg, "lstWeapons");
        weapons->setCurrentItem(weapons->topLevelItem(1));
        button(dlg, "cmdAdd")->click();
        // There is cash enough, so it is the ownership that stops the sale. It does so without a
        // message, unlike a sale that fails for want of money.
        QCOMPARE(g.state.Cash, 1e7);
        QVERIFY(g.fx.messages.empty());
        QCOMPARE(column(list(dlg, "lstBought"), 0), QStringList{"Magnum"});
    }

    void buyingInAnyOrderListsInCatalogueOrder()
    {
        TestGame g;
        g.state.Cash = 1e7;
        frmStore dlg(g.game(), g.main.get());
        QTreeWidget* weapons = list(dlg, "lstWeapons");
        QPushButton* buy = button(dlg, "cmdAdd");
        // The rocket launcher is bought before the 9mm, yet the list has the 9mm first: it is put
        // in catalogue order, not in order of purchase.
        for (int w : {4, 1}) {
            weapons->setCurrentItem(weapons->topLevelItem(w - 1));
            buy->click();
        }
        QCOMPARE(column(list(dlg, "lstBought"), 0), (QStringList{"9mm", "Rocket launcher"}));
        QVERIFY(buy->isEnabled());
        for (int w : {3, 2}) {
            weapons->setCurrentItem(weapons->topLevelItem(w - 1));
            buy->click();
        }
        // The last missing weapon disables BUY at once.
        QVERIFY(!buy->isEnabled());
        // The four prices add up to 60,000 + 100,000 + 1,500,000 + 3,500,000 = 5,160,000.
        QCOMPARE(g.state.Cash, 1e7 - 5160000);
        QCOMPARE(g.text(QStringLiteral("lblCash")), QStringLiteral("4,840,000"));
    }

    void storeWithEverythingOwnedCannotSell()
    {
        TestGame g;
        // Here BUY is off from the opening, where the test above sees it go off with the last
        // purchase. The catalogue still shows its four rows.
        g.state.WeaponOwned.fill(true);
        frmStore dlg(g.game(), g.main.get());
        QVERIFY(!button(dlg, "cmdAdd")->isEnabled());
        QCOMPARE(list(dlg, "lstWeapons")->topLevelItemCount(), 4);
        QCOMPARE(column(list(dlg, "lstBought"), 0), (QStringList{"9mm", "Magnum", "Machine gun", "Rocket launcher"}));
    }

    void storeOpensFromTheMainWindow()
    {
        TestGame g;
        g.state.Cash = 100000;
        // Set before the click, because the window opens and is done with inside it. The 100,000
        // in cash is the Magnum's exact price.
        g.fx.onModal(QStringLiteral("frmStore"), [](QDialog& d) {
            QTreeWidget* weapons = list(d, "lstWeapons");
            weapons->setCurrentItem(weapons->topLevelItem(1));
            button(d, "cmdAdd")->click();
            button(d, "cmdExit")->click();
        });
        g.click(QStringLiteral("cmdStore"));
        QVERIFY(g.state.WeaponOwned[2]);
        QCOMPARE(g.text(QStringLiteral("lblCash")), QStringLiteral("0"));
    }

    // ---- Doctor ----------------------------------------------------------

    void doctorOffersWhatCanBeUsedAndPaid_data()
    {
        QTest::addColumn<int>("health");
        QTest::addColumn<double>("cash");
        QTest::addColumn<int>("offered");
        QTest::addRow("health 99") << 99 << 10000.0 << 1;
        QTest::addRow("health 1, cash 500,000,000") << 1 << 5e8 << 99;
        // The offer is the smaller of what health lacks and what the cash pays for at 10,000 a
        // point. Here 60 are missing but 255,000 buys 25, so 25 is offered; the 5,000 over does
        // not count.
        QTest::addRow("health 40, cash 255,000") << 40 << 255000.0 << 25;
        QTest::addRow("health 40, cash 1,000,000") << 40 << 1e6 << 60;
        // 1e25 divided by 10,000 is still too large for a 64-bit whole number, so the limit by
        // health must be applied before the figure is turned into one.
        QTest::addRow("health 40, cash beyond 64-bit whole numbers") << 40 << 1e25 << 60;
        QTest::addRow("health 37, cash 19,999") << 37 << 19999.0 << 1;
    }
    void doctorOffersWhatCanBeUsedAndPaid()
    {
        QFETCH(int, health);
        QFETCH(double, cash);
        QFETCH(int, offered);
        TestGame g;
        g.state.Health = qint16(health);
        g.state.Cash = cash;
        frmDoctor dlg(g.game(), g.main.get());
        auto* qty = dlg.findChild<QLineEdit*>(QStringLiteral("txtQty"));
        auto* scr = dlg.findChild<QScrollBar*>(QStringLiteral("scr"));
        QCOMPARE(qty->text(), QString::number(offered));
        // The number is selected on opening, so typing replaces it.
        QCOMPARE(qty->selectedText(), qty->text());
        QCOMPARE(scr->minimum(), 1);
        QCOMPARE(scr->maximum(), offered);
        QCOMPARE(scr->value(), offered);
        QCOMPARE(scr->orientation(), Qt::Horizontal);
        // The text names the full need and its cost even when the cash covers less, so it can
        // differ from the number offered: at health 40 it says 60 points and 600,000.
        const int needed = 100 - health;
        QCOMPARE(text(dlg, "lblDoctor"),
                 QStringLiteral("For each percentage of health you want to restore it will cost 10,000 money units. "
                                "Your health is on %1% You would need %2 doctor points costing %3 to restore your "
                                "health. If each doctor point represents one percentage of your health you want to "
                                "restore enter how many doctor points you want to buy")
                     .arg(health)
                     .arg(needed)
                     .arg(MoneyText(needed * 10000.0)));
        QVERIFY(button(dlg, "cmdOK")->isDefault());
    }

    void doctorRefusesSilently_data()
    {
        QTest::addColumn<int>("health");
        QTest::addColumn<double>("cash");
        QTest::addColumn<QString>("entry");
        QTest::addRow("0") << 40 << 1e6 << "0";
        QTest::addRow("-3") << 40 << 1e6 << "-3";
        QTest::addRow("empty") << 40 << 1e6 << "";
        QTest::addRow("abc") << 40 << 1e6 << "abc";
        // Points are whole, so a fraction is refused rather than rounded; a whole number written
        // with a decimal part is accepted, as doctorTreats shows.
        QTest::addRow("a fraction, 2.5") << 40 << 1e6 << "2.5";
        QTest::addRow("61 of 60 needed") << 40 << 1e6 << "61";
        // 30 would be of use but is more than the cash pays for; the row above is the other limit,
        // more than health lacks.
        QTest::addRow("30 of 25 affordable") << 40 << 255000.0 << "30";
        QTest::addRow("1 over a cash of 9,999.99") << 40 << 9999.99 << "1";
    }
    void doctorRefusesSilently()
    {
        QFETCH(int, health);
        QFETCH(double, cash);
        QFETCH(QString, entry);
        TestGame g;
        g.state.Health = qint16(health);
        g.state.Cash = cash;
        frmDoctor dlg(g.game(), g.main.get());
        QSignalSpy closed(&dlg, &QDialog::finished);
        // setText puts the entry in as it stands, so OK has to judge it without help from the
        // keyboard or the scroll bar.
        dlg.findChild<QLineEdit*>(QStringLiteral("txtQty"))->setText(entry);
        button(dlg, "cmdOK")->click();
        // A refusal leaves the window open for another try, with health and cash untouched and no
        // message.
        QCOMPARE(closed.count(), 0);
        QCOMPARE(g.state.Health, qint16(health));
        QCOMPARE(g.state.Cash, cash);
        QVERIFY(g.fx.messages.empty());
    }

    void doctorTreats_data()
    {
        QTest::addColumn<int>("health");
        QTest::addColumn<double>("cash");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("newHealth");
        QTest::addColumn<double>("newCash");
        QTest::addColumn<QString>("cashText");
        // 60 points at 10,000 take 600,000 of the 1,000,000 and bring health to exactly 100.
        QTest::addRow("60 of 60 needed") << 40 << 1e6 << "60" << 100 << 400000.0 << "400,000";
        QTest::addRow("25 of 25 affordable") << 40 << 255000.0 << "25" << 65 << 5000.0 << "5,000";
        QTest::addRow("exactly the cash") << 70 << 30000.0 << "3" << 73 << 0.0 << "0";
        QTest::addRow("1 at health 99") << 99 << 10000.0 << "1" << 100 << 0.0 << "0";
        // Spaces around the number and a decimal part of zero are let through: 12 points take 50
        // to 62 and cost 120,000 of the 200,000.
        QTest::addRow("a whole number written 12.0") << 50 << 200000.0 << " 12.0 " << 62 << 80000.0 << "80,000";
    }
    void doctorTreats()
    {
        QFETCH(int, health);
        QFETCH(double, cash);
        QFETCH(QString, entry);
        QFETCH(int, newHealth);
        QFETCH(double, newCash);
        QFETCH(QString, cashText);
        TestGame g;
        g.state.Health = qint16(health);
        g.state.Cash = cash;
        frmDoctor dlg(g.game(), g.main.get());
        QSignalSpy closed(&dlg, &QDialog::finished);
        dlg.findChild<QLineEdit*>(QStringLiteral("txtQty"))->setText(entry);
        button(dlg, "cmdOK")->click();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(g.state.Health, qint16(newHealth));
        QCOMPARE(g.state.Cash, newCash);
        // The main window must already show the new health and cash when the doctor's window
        // closes.
        QCOMPARE(g.main->healthBar().Value(), newHealth);
        QCOMPARE(g.text(QStringLiteral("lblCash")), cashText);
    }

    void doctorScrollBarOverwritesTheEntry()
    {
        TestGame g;
        g.state.Health = 40;
        g.state.Cash = 1e6;
        frmDoctor dlg(g.game(), g.main.get());
        auto* qty = dlg.findChild<QLineEdit*>(QStringLiteral("txtQty"));
        auto* scr = dlg.findChild<QScrollBar*>(QStringLiteral("scr"));
        qty->selectAll();
        QTest::keyClicks(qty, QStringLiteral("17"));
        QCOMPARE(qty->text(), QStringLiteral("17"));
        // The link goes one way: typing 17 leaves the bar at 60, but moving the bar writes its
        // value over what was typed.
        QCOMPARE(scr->value(), 60);
        scr->setValue(33);
        QCOMPARE(qty->text(), QStringLiteral("33"));
        // Cancel drops the entry of 33, so neither health nor cash changes.
        button(dlg, "cmdCancel")->click();
        QCOMPARE(g.state.Health, qint16(40));
        QCOMPARE(g.state.Cash, 1e6);
    }

    void doctorOpensFromTheMainWindow()
    {
        TestGame g;
        g.state.Health = 40;
        g.state.Cash = 1e6;
        // OK is pressed on the number the window offers by itself, 60 at health 40, so the
        // treatment brings health to 100 for 600,000.
        g.fx.onModal(QStringLiteral("frmDoctor"), [](QDialog& d) { button(d, "cmdOK")->click(); });
        g.click(QStringLiteral("cmdDoctor"));
        QCOMPARE(g.fx.soundPaths(), QStringList{g.state.SoundPath + "Doctor.wav"});
        // The window does not wait for the doctor's sound to end.
        QVERIFY(!g.fx.sounds.front().waited);
        QCOMPARE(g.state.Health, qint16(100));
        QCOMPARE(g.text(QStringLiteral("lblCash")), QStringLiteral("400,000"));
    }
};

// Makes a QApplication, which the windows in these tests need. The moc file is included because
// the test class is defined in this source file.
QTEST_MAIN(tst_encounters)
#include "tst_encounters.moc"
