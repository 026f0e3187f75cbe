// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>
#include <random>

#include "TestGame.h"
#include "controls/ProgBar.h"
#include "core/Numbers.h"
#include "platform/QtServices.h"
#include "scores/frmName.h"

// Every box the player can type into, fed with what players (and their
// clipboards) really produce. Whatever arrives, the game must either refuse
// it and change nothing, or take it whole; it must never crash, never leave a
// trade half-done, and never let the truck's counts drift apart.

namespace {

const QString kTooLong = QStringLiteral("Names can only be up to 15 characters long.");
const QString kInvalidName = QStringLiteral("Invalid name.");
const QString kLoanLimitTold = QStringLiteral("You cannot loan more than 500,000.");
const QString kFined = QStringLiteral("900 has been deducted from your account");

// What the name window makes of a text.
enum class NameVerdict { Taken, TooLong, Blank };

struct Input {
    const char* label;
    QString text;
    // What a quantity box takes: whole numbers only (a pasted fraction would
    // round the counts apart from the money, so Buy, Sell, Steal and the
    // doctor all refuse it).
    std::optional<double> quantity;
    // What the bank takes: any number, floored.
    std::optional<double> bankAmount;
    NameVerdict name;
};

QString fortyDigits()
{
    return QStringLiteral("1234567890123456789012345678901234567890");
}

// A paste of 10,000 characters: all digits, so that only its size is wrong.
QString hugePaste()
{
    return QStringLiteral("1234567890").repeated(1000);
}

const std::vector<Input>& inputs()
{
    static const std::vector<Input> all = {
        {"empty", QString(), {}, {}, NameVerdict::Blank},
        {"spaces", QStringLiteral("   "), {}, {}, NameVerdict::Blank},
        {"abc", QStringLiteral("abc"), {}, {}, NameVerdict::Taken},
        {"-4", QStringLiteral("-4"), -4.0, -4.0, NameVerdict::Taken},
        {"0", QStringLiteral("0"), 0.0, 0.0, NameVerdict::Taken},
        {"2.5", QStringLiteral("2.5"), {}, 2.0, NameVerdict::Taken},
        {"1e3", QStringLiteral("1e3"), 1000.0, 1000.0, NameVerdict::Taken},
        {"1e400", QStringLiteral("1e400"), {}, {}, NameVerdict::Taken},
        {"inf", QStringLiteral("inf"), {}, {}, NameVerdict::Taken},
        {"nan", QStringLiteral("nan"), {}, {}, NameVerdict::Taken},
        {"0x10", QStringLiteral("0x10"), {}, {}, NameVerdict::Taken},
        {"40 digits", fortyDigits(), 1234567890123456789012345678901234567890.0,
         1234567890123456789012345678901234567890.0, NameVerdict::TooLong},
        {"10,000-character paste", hugePaste(), {}, {}, NameVerdict::TooLong},
        {"emoji", QStringLiteral("5 🍫😀"), {}, {}, NameVerdict::Taken},
        {"right-to-left", QStringLiteral("مرحبا שלום"), {}, {}, NameVerdict::Taken},
        {"Arabic-Indic digits", QStringLiteral("١٢"), {}, {}, NameVerdict::Taken},
        // The one good entry, so that a box that refuses everything fails.
        {"12 (valid)", QStringLiteral("12"), 12.0, 12.0, NameVerdict::Taken},
    };
    return all;
}

// The fixtures of the boxes. Buy: 1,000 cash at a price of 10 pays for 100 of
// the 200 free places. Sell: 50 units held. Steal: day 20, 200 free places.
// Doctor: health 40 and cash for 50 of the 60 points needed. Loan: a debt of
// 3,000 may grow to 500,000. Pay: 5,000 cash against a debt of 3,000.
constexpr int kFood = 1;
constexpr qint32 kPrice = 10;
constexpr qint16 kHeld = 50;
constexpr qint16 kDoctorHealth = 40;
constexpr double kDoctorCash = 500000;
constexpr double kPayCash = 5000;

const char* const kBoxes[] = {"Buy", "Sell", "Steal (gets away)", "Steal (caught)", "Doctor", "Loan", "Pay", "Name"};

bool within(const std::optional<double>& value, double low, double high)
{
    return value && *value >= low && *value <= high;
}

// Everything an entry may change, to show that a refusal changed nothing.
struct Snapshot {
    double Cash;
    qint32 Debit;
    OneBased<qint16, kFoodCount> FoodQty;
    OneBased<double, kFoodCount> FoodCost;
    qint16 FreeSpace, ItemsHeld, Capacity, Health;
    quint8 StealCount;
    bool HasStolen, HasSold;
    QString PlayerName;

    explicit Snapshot(const GameState& s)
        : Cash(s.Cash)
        , Debit(s.Debit)
        , FoodQty(s.FoodQty)
        , FoodCost(s.FoodCost)
        , FreeSpace(s.FreeSpace)
        , ItemsHeld(s.ItemsHeld)
        , Capacity(s.Capacity)
        , Health(s.Health)
        , StealCount(s.StealCount)
        , HasStolen(s.HasStolen)
        , HasSold(s.HasSold)
        , PlayerName(s.PlayerName)
    {}
    bool operator==(const Snapshot& o) const
    {
        return Cash == o.Cash && Debit == o.Debit && std::equal(FoodQty.begin(), FoodQty.end(), o.FoodQty.begin())
            && std::equal(FoodCost.begin(), FoodCost.end(), o.FoodCost.begin()) && FreeSpace == o.FreeSpace
            && ItemsHeld == o.ItemsHeld && Capacity == o.Capacity && Health == o.Health && StealCount == o.StealCount
            && HasStolen == o.HasStolen && HasSold == o.HasSold && PlayerName == o.PlayerName;
    }
};

// The truck's counts agree with each other (TestGame::consistent for a game
// that has no TestGame around it).
bool countsAgree(const GameState& s)
{
    const int sum = std::accumulate(s.FoodQty.begin(), s.FoodQty.end(), 0);
    return sum == s.ItemsHeld && s.FreeSpace + s.ItemsHeld == s.Capacity;
}

// The main window shows what the state holds: a trade that changed the state
// but not the displays (or the reverse) is half-done too.
void checkDisplays(TestGame& g)
{
    QVERIFY(g.consistent());
    QCOMPARE(g.text(QStringLiteral("lblCash")), MoneyText(g.state.Cash));
    QCOMPARE(g.text(QStringLiteral("lblDebit")), MoneyText(g.state.Debit));
    QCOMPARE(g.text(QStringLiteral("lblItems")),
             QStringLiteral("Items: %1 of %2").arg(g.state.ItemsHeld).arg(g.state.Capacity));
    int listed = 0;
    QTreeWidget& truck = g.main->truckList();
    for (int i = 0; i < truck.topLevelItemCount(); ++i)
        listed += truck.topLevelItem(i)->text(2).toInt();
    QCOMPARE(listed, int(g.state.ItemsHeld));
    QCOMPARE(g.main->healthBar().Value(), int(g.state.Health));
}

void checkMessages(const QStringList& shown, const QString& expected)
{
    QCOMPARE(shown, expected.isEmpty() ? QStringList() : QStringList{expected});
}

void checkMessages(const FakeServices& fx, const QString& expected)
{
    checkMessages(fx.messageTexts(), expected);
}

frmMain* findMainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("frmMain"))
            return qobject_cast<frmMain*>(w);
    }
    return nullptr;
}

// The messages of the name window alone: once OK has created the main
// window, its first game may announce a special of the day.
struct NameWindowMessages {
    std::vector<FakeServices::Message> shown;
    explicit NameWindowMessages(FakeServices& fx)
    {
        fx.onMessage = [this](const FakeServices::Message& m) {
            if (!findMainWindow())
                shown.push_back(m);
        };
    }
    QStringList texts() const
    {
        QStringList out;
        for (const FakeServices::Message& m : shown)
            out << m.text;
        return out;
    }
};

// What one showing of a quantity window saw.
struct Fed {
    bool opened = false;
    QString held; // the box's text just before the button was pressed
    bool stayedOpen = false;
};

// Opens `window` through the main window's `mainButton`, pastes `input` over
// the whole entry and presses `action`. A window that refuses stays open and
// is then cancelled, as a player would.
Fed feed(TestGame& g, const QString& window, const QString& mainButton, const QString& action, const QString& input)
{
    Fed fed;
    g.fx.onModal(window, [&](QDialog& d) {
        fed.opened = true;
        d.show();
        auto* txt = d.findChild<QLineEdit*>(QStringLiteral("txtQty"));
        // A paste goes through insert(), past the key filter that swallows
        // the full stop.
        txt->selectAll();
        txt->insert(input);
        fed.held = txt->text();
        d.findChild<QPushButton*>(action)->click();
        fed.stayedOpen = d.isVisible();
        if (fed.stayedOpen)
            d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    g.click(mainButton);
    return fed;
}

QString junkText()
{
    QString junk;
    junk += QChar(0);
    junk += QStringLiteral("x");
    junk += QChar(0xD800); // half of a surrogate pair
    junk += QChar(0x7F);
    junk += QStringLiteral("\r\n\t");
    junk += QChar(0xFFFE);
    return junk;
}

} // namespace

class tst_badinput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void badInputIsRefusedOrTakenWhole_data();
    void badInputIsRefusedOrTakenWhole();
    void garbageSettingsStillStartTheGame_data();
    void garbageSettingsStillStartTheGame();
    void garbageSettingsFileReadsAsText_data();
    void garbageSettingsFileReadsAsText();
    void typedNamesSurviveTheRealSettingsStore();

private:
    void quantityBox(const QString& box, const QString& input, double taken, const QString& message);
    void bankBox(const QString& box, const QString& input, double taken, const QString& message);
    void nameBox(const QString& input, bool taken, const QString& message);
    QString writeSettingsFile(const QByteArray& bytes);

    QTemporaryDir m_home;
    int m_filesWritten = 0;
};

void tst_badinput::initTestCase()
{
    // The real settings store goes to a throw-away folder, never the
    // tester's own; it must be set before anything reads a setting.
    QVERIFY(m_home.isValid());
    qputenv("XDG_CONFIG_HOME", m_home.path().toLocal8Bit());
}

// ---- every entry box × every bad input ---------------------------------------------

void tst_badinput::badInputIsRefusedOrTakenWhole_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("taken"); // the quantity or amount taken; 0 when refused
    QTest::addColumn<QString>("message");

    for (const char* box : kBoxes) {
        const QString b = QString::fromLatin1(box);
        for (const Input& in : inputs()) {
            double taken = 0;
            QString message;
            if (b == QLatin1String("Buy")) {
                taken = within(in.quantity, 1, 100) ? *in.quantity : 0; // 200 free, 100 paid for
            } else if (b == QLatin1String("Sell")) {
                taken = within(in.quantity, 1, kHeld) ? *in.quantity : 0;
            } else if (b.startsWith(QLatin1String("Steal"))) {
                taken = within(in.quantity, 1, 200) ? *in.quantity : 0;
                if (taken && b.contains(QLatin1String("caught")))
                    message = kFined;
            } else if (b == QLatin1String("Doctor")) {
                taken = within(in.quantity, 1, 50) ? *in.quantity : 0; // 60 needed, 50 paid for
            } else if (b == QLatin1String("Loan")) {
                taken = within(in.bankAmount, 1, 500000 - 3000) ? *in.bankAmount : 0;
                if (within(in.bankAmount, 500000 - 3000 + 1, 1e300))
                    message = kLoanLimitTold;
            } else if (b == QLatin1String("Pay")) {
                taken = within(in.bankAmount, 1, 3000) ? *in.bankAmount : 0;
            } else {
                taken = in.name == NameVerdict::Taken ? 1 : 0;
                message = in.name == NameVerdict::TooLong ? kTooLong
                    : in.name == NameVerdict::Blank       ? kInvalidName
                                                          : QString();
            }
            QTest::addRow("%s: %s", box, in.label) << b << in.text << taken << message;
        }
    }
}

void tst_badinput::badInputIsRefusedOrTakenWhole()
{
    QFETCH(QString, box);
    QFETCH(QString, input);
    QFETCH(double, taken);
    QFETCH(QString, message);
    if (box == QLatin1String("Name"))
        nameBox(input, taken != 0, message);
    else if (box == QLatin1String("Loan") || box == QLatin1String("Pay"))
        bankBox(box, input, taken, message);
    else
        quantityBox(box, input, taken, message);
}

void tst_badinput::quantityBox(const QString& box, const QString& input, double taken, const QString& message)
{
    TestGame g;
    QString window, mainButton, action;
    // The figure each box may only move from one pocket to the other.
    std::function<double()> conserved;
    if (box == QLatin1String("Buy") || box == QLatin1String("Sell")) {
        g.setPrice(kFood, kPrice);
        g.selectFood(kFood);
        if (box == QLatin1String("Sell"))
            g.load(kFood, kHeld, 8);
        window = QStringLiteral("frm") + box;
        mainButton = action = QStringLiteral("cmd") + box;
        conserved = [&g] { return g.state.Cash + g.state.FoodQty[kFood] * double(kPrice); };
    } else if (box.startsWith(QLatin1String("Steal"))) {
        g.main->Day = 20;
        g.selectFood(kFood);
        // r = floor(Random01() * 5) + 1: 2 gets away, 1 is caught.
        g.fx.queueRandom(box.contains(QLatin1String("away")) ? 0.2 : 0.0);
        window = QStringLiteral("frmSteal");
        mainButton = action = QStringLiteral("cmdSteal");
    } else {
        g.state.Health = kDoctorHealth;
        g.main->healthBar().setValue(kDoctorHealth);
        g.state.Cash = kDoctorCash;
        g.main->ShowCash();
        window = QStringLiteral("frmDoctor");
        mainButton = QStringLiteral("cmdDoctor");
        action = QStringLiteral("cmdOK");
        conserved = [&g] { return g.state.Cash + g.state.Health * 10000.0; };
    }
    // Nothing but the theft's own draw may take a random number.
    g.fx.strictRandom = true;
    g.fx.clearRecords();
    const Snapshot before(g.state);
    const double kept = conserved ? conserved() : 0;

    Fed fed;
    QVERIFY_THROWS_NO_EXCEPTION(fed = feed(g, window, mainButton, action, input));
    QVERIFY(fed.opened);
    QCOMPARE(fed.held, input);
    checkDisplays(g);
    if (QTest::currentTestFailed())
        return;
    if (conserved)
        QCOMPARE(conserved(), kept);
    checkMessages(g.fx, message);
    if (QTest::currentTestFailed())
        return;
    const QStringList cashRegister{g.state.SoundPath + QStringLiteral("cashreg.wav")};
    const QStringList doctorSound{g.state.SoundPath + QStringLiteral("Doctor.wav")};

    if (taken == 0) {
        QVERIFY2(fed.stayedOpen, "a refused entry leaves the window open");
        QVERIFY2(Snapshot(g.state) == before, "a refused entry changes nothing");
        QCOMPARE(g.fx.soundPaths(), window == QLatin1String("frmDoctor") ? doctorSound : QStringList());
        if (window == QLatin1String("frmSteal"))
            QCOMPARE(g.fx.pendingRandoms(), 1); // refused before the draw
        return;
    }

    QVERIFY2(!fed.stayedOpen, "a taken entry closes the window");
    const auto q = qint16(taken);
    if (box == QLatin1String("Buy")) {
        QCOMPARE(g.state.FoodQty[kFood], q);
        QCOMPARE(g.state.FoodCost[kFood], double(kPrice));
        QCOMPARE(g.state.ItemsHeld, q);
        QCOMPARE(g.fx.soundPaths(), cashRegister);
    } else if (box == QLatin1String("Sell")) {
        QCOMPARE(g.state.FoodQty[kFood], qint16(kHeld - q));
        QCOMPARE(g.state.ItemsHeld, qint16(kHeld - q));
        QVERIFY(g.state.HasSold);
        QCOMPARE(g.fx.soundPaths(), cashRegister);
    } else if (box == QLatin1String("Doctor")) {
        QCOMPARE(g.state.Health, qint16(kDoctorHealth + q));
        QCOMPARE(g.fx.soundPaths(), doctorSound);
    } else {
        // One whole outcome of a theft, never a mixture of the two.
        QCOMPARE(g.fx.pendingRandoms(), 0);
        QVERIFY(g.state.HasStolen);
        if (box.contains(QLatin1String("away"))) {
            QCOMPARE(g.state.FoodQty[kFood], q);
            QCOMPARE(g.state.FoodCost[kFood], 0.0);
            QCOMPARE(g.state.ItemsHeld, q);
            QCOMPARE(g.state.Cash, before.Cash);
            QCOMPARE(g.state.StealCount, before.StealCount);
            QCOMPARE(g.fx.soundPaths(), cashRegister);
        } else {
            QCOMPARE(g.state.Cash, before.Cash / 10);
            QCOMPARE(g.state.StealCount, quint8(before.StealCount + 1));
            QVERIFY(std::equal(g.state.FoodQty.begin(), g.state.FoodQty.end(), before.FoodQty.begin()));
            QCOMPARE(g.state.ItemsHeld, before.ItemsHeld);
            QCOMPARE(g.fx.messages.front().icon, MessageIcon::Warning);
            QVERIFY(g.fx.sounds.empty());
        }
    }
}

void tst_badinput::bankBox(const QString& box, const QString& input, double taken, const QString& message)
{
    const bool loan = box == QLatin1String("Loan");
    TestGame g;
    if (!loan) {
        g.state.Cash = kPayCash;
        g.main->ShowCash();
    }
    g.fx.strictRandom = true;
    g.fx.clearRecords();
    const Snapshot before(g.state);
    g.fx.queueText(input);
    bool opened = false;
    bool fieldsAgree = false;
    g.fx.onModal(QStringLiteral("frmFinances"), [&](QDialog& d) {
        opened = true;
        d.show();
        d.findChild<QPushButton*>(loan ? QStringLiteral("cmdLoan") : QStringLiteral("cmdPay"))->click();
        fieldsAgree = d.findChild<QLineEdit*>(QStringLiteral("txtCash"))->text() == MoneyText(g.state.Cash)
            && d.findChild<QLineEdit*>(QStringLiteral("txtDebit"))->text() == MoneyText(g.state.Debit);
        d.findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
    });
    QVERIFY_THROWS_NO_EXCEPTION(g.click(QStringLiteral("cmdFinances")));
    QVERIFY(opened);
    QCOMPARE(g.fx.asked.size(), std::size_t(1));
    QVERIFY(fieldsAgree);
    checkDisplays(g);
    if (QTest::currentTestFailed())
        return;
    // Money borrowed or paid moves between the cash and the debt, never
    // into or out of nowhere.
    QCOMPARE(g.state.Cash - g.state.Debit, before.Cash - before.Debit);
    checkMessages(g.fx, message);
    if (taken == 0) {
        QVERIFY2(Snapshot(g.state) == before, "a refused answer changes nothing");
        return;
    }
    const double sign = loan ? 1 : -1;
    QCOMPARE(g.state.Debit, qint32(before.Debit + sign * taken));
    QCOMPARE(g.state.Cash, before.Cash + sign * taken);
}

void tst_badinput::nameBox(const QString& input, bool taken, const QString& message)
{
    QTemporaryDir dir;
    FakeServices fx;
    fx.programFolder = dir.path();
    const NameWindowMessages nameMessages(fx);
    GameState state;
    auto window = std::make_unique<frmName>(state, fx);
    window->show();
    auto* txt = window->findChild<QLineEdit*>(QStringLiteral("txtName"));
    txt->selectAll();
    txt->insert(input);
    QCOMPARE(txt->text(), input);
    QVERIFY_THROWS_NO_EXCEPTION(window->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click());
    // The main window opened by OK lives on its own; it goes before the state.
    const std::unique_ptr<frmMain> main(findMainWindow());
    checkMessages(nameMessages.texts(), message);
    if (QTest::currentTestFailed())
        return;

    if (!taken) {
        QVERIFY(!main);
        QVERIFY2(window->isVisible(), "a refused name leaves the window open");
        QVERIFY2(!fx.settings.contains(QStringLiteral("Startup/Name")), "a refused name is not stored");
        QVERIFY(state.PlayerName.isEmpty());
        const FakeServices::Message& m = nameMessages.shown.front();
        if (message == kTooLong) {
            QCOMPARE(m.icon, MessageIcon::Information);
            QCOMPARE(m.title, QStringLiteral("Name"));
        } else {
            QCOMPARE(m.icon, MessageIcon::Critical);
            QCOMPARE(m.title, QStringLiteral("High Scores"));
        }
        return;
    }
    QVERIFY(main);
    QVERIFY(!window->isVisible());
    QCOMPARE(fx.settings.value(QStringLiteral("Startup/Name")), input);
    QCOMPARE(state.PlayerName, input);
    QVERIFY(countsAgree(state));
}

// ---- settings holding garbage --------------------------------------------------------

void tst_badinput::garbageSettingsStillStartTheGame_data()
{
    QTest::addColumn<QString>("truck");
    QTest::addColumn<QString>("sounds");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("truckOn");
    QTest::addColumn<bool>("soundsOn");
    QTest::addColumn<QString>("nameMessage"); // empty: the stored name is taken

    const QString longText(10000, QLatin1Char('x'));
    // Only "False", in any case and with spaces around it, turns a sound
    // off; so does "0". Everything else, however odd, leaves it on, as a
    // missing setting would.
    QTest::addRow("binary junk") << junkText() << junkText() << junkText() << true << true << QString();
    QTest::addRow("very long text") << longText << longText << longText << true << true << kTooLong;
    QTest::addRow("TRUE and false") << "TRUE"
                                    << "false"
                                    << "TRUE" << true << false << QString();
    QTest::addRow("empty") << ""
                           << ""
                           << "" << true << true << kInvalidName;
    QTest::addRow("False with spaces, FALSE with a line end") << " False "
                                                              << "FALSE\n"
                                                              << "false" << false << false << QString();
    QTest::addRow("0 and 1") << "0"
                             << "1"
                             << "0" << false << true << QString();
    QTest::addRow("Falsey and no") << "Falsey"
                                   << "no"
                                   << "   " << true << true << kInvalidName;
    QTest::addRow("settings-file syntax") << "[Options]\nTruck=False"
                                          << "@Variant(\\0\\0\\0\\x7f)"
                                          << "@ByteArray(x)" << true << true << QString();
    QTest::addRow("right-to-left and emoji") << "فالس"
                                             << "😀"
                                             << "שלום 😀" << true << true << QString();
}

void tst_badinput::garbageSettingsStillStartTheGame()
{
    QFETCH(QString, truck);
    QFETCH(QString, sounds);
    QFETCH(QString, name);
    QFETCH(bool, truckOn);
    QFETCH(bool, soundsOn);
    QFETCH(QString, nameMessage);

    QTemporaryDir dir;
    FakeServices fx;
    fx.programFolder = dir.path();
    fx.settings.insert(QStringLiteral("Options/Truck"), truck);
    fx.settings.insert(QStringLiteral("Options/Sounds"), sounds);
    fx.settings.insert(QStringLiteral("Startup/Name"), name);
    const NameWindowMessages nameMessages(fx);
    GameState state;

    std::unique_ptr<frmName> window;
    QVERIFY_THROWS_NO_EXCEPTION(window = std::make_unique<frmName>(state, fx));
    window->show();
    // The stored name is offered as it is, whatever it holds.
    auto* txt = window->findChild<QLineEdit*>(QStringLiteral("txtName"));
    QCOMPARE(txt->text(), name);
    QVERIFY_THROWS_NO_EXCEPTION(window->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click());
    std::unique_ptr<frmMain> main(findMainWindow());
    checkMessages(nameMessages.texts(), nameMessage);
    if (nameMessage.isEmpty()) {
        QVERIFY(main);
        QCOMPARE(state.PlayerName, name);
    } else {
        QVERIFY(!main);
        QVERIFY(window->isVisible());
        // The main window must start on these settings all the same.
        QVERIFY_THROWS_NO_EXCEPTION(main = std::make_unique<frmMain>(state, fx));
    }
    QVERIFY(countsAgree(state));
    QCOMPARE(main->findChild<QAction*>(QStringLiteral("mnuTruck"))->isChecked(), truckOn);
    QCOMPARE(main->findChild<QAction*>(QStringLiteral("mnuOther"))->isChecked(), soundsOn);
    QCOMPARE(state.TruckSound.isEmpty(), !truckOn);
    QCOMPARE(state.SoundPath.isEmpty(), !soundsOn);
    // Reading is not writing: the odd values stay as they were.
    QCOMPARE(fx.settings.value(QStringLiteral("Options/Truck")), truck);
    QCOMPARE(fx.settings.value(QStringLiteral("Options/Sounds")), sounds);
    QCOMPARE(fx.settings.value(QStringLiteral("Startup/Name")), name);
}

// ---- a damaged settings file, read through the real store ----------------------------

QString tst_badinput::writeSettingsFile(const QByteArray& bytes)
{
    const QString folder = m_home.filePath(QStringLiteral("Marlowick"));
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/Marlowick.conf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    // A time of its own, so that no cached reading of an earlier file of the
    // same size is taken for this one.
    file.setFileTime(QDateTime::currentDateTime().addSecs(++m_filesWritten * 10), QFileDevice::FileModificationTime);
    return path;
}

void tst_badinput::garbageSettingsFileReadsAsText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<QString>>("truck"); // none: any text will do
    QTest::addColumn<std::optional<QString>>("name");
    QTest::addColumn<QByteArray>("qtWarning"); // what Qt itself says about the file

    const std::optional<QString> any;
    std::mt19937 generator(20261216);
    QByteArray random;
    for (int i = 0; i < 8192; ++i)
        random += char(generator() & 0xFF);
    QByteArray randomLines = random;
    for (int i = 0; i < randomLines.size(); i += 37)
        randomLines[i] = (i / 37) % 3 == 0 ? '\n' : (i / 37) % 3 == 1 ? '=' : '[';

    QTest::addRow("random bytes") << random << any << any << QByteArray();
    QTest::addRow("random bytes with line ends, = and [") << randomLines << any << any << QByteArray();
    QTest::addRow("nothing but zero bytes")
        << QByteArray(4096, '\0') << std::optional<QString>("True") << std::optional<QString>("login") << QByteArray();
    QTest::addRow("empty file") << QByteArray() << std::optional<QString>("True") << std::optional<QString>("login")
                                << QByteArray();
    QTest::addRow("broken sections and keys")
        << QByteArray("[Options\nTruck\n=False\n[[Startup]]]\n=\n==\nName\n\\\n[") << any << any << QByteArray();
    QTest::addRow("values of other types")
        << QByteArray("[Options]\nTruck=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x2QD)\nSounds=@Rect(1 2 3 4)\n"
                      "[Startup]\nName=@ByteArray(\\xff\\0abc)\n")
        << any << any << QByteArray("QVariant::load: unknown user type with name QD.");
    QTest::addRow("unterminated quote and escapes")
        << QByteArray("[Options]\nTruck=\"False\n[Startup]\nName=\\x\\u\\\"\n") << any << any << QByteArray();
    QTest::addRow("a list where text belongs")
        << QByteArray("[Options]\nTruck=True, False\n[Startup]\nName=Smith, John\n") << any << any << QByteArray();
    QTest::addRow("byte-order mark and UTF-8")
        << QByteArray("\xEF\xBB\xBF[Options]\nTruck=False\n[Startup]\nName=Zo\xC3\xAB\n")
        << std::optional<QString>("False") << std::optional<QString>(QStringLiteral("Zoë")) << QByteArray();
    QTest::addRow("Latin-1 bytes") << QByteArray("[Startup]\nName=Zo\xEB\xFF\n") << any << any << QByteArray();
    QTest::addRow("one line of 200,000 characters")
        << QByteArray("[Startup]\nName=") + QByteArray(200000, 'n') << std::optional<QString>("True")
        << std::optional<QString>(QString(200000, QLatin1Char('n'))) << QByteArray();
}

void tst_badinput::garbageSettingsFileReadsAsText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<QString>, truck);
    QFETCH(std::optional<QString>, name);
    QFETCH(QByteArray, qtWarning);
    QVERIFY(!writeSettingsFile(bytes).isEmpty());
    if (!qtWarning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qtWarning.constData());

    QtServices services(m_home.filePath(QStringLiteral("lock-read")));
    QString readTruck, readSounds, readName;
    QVERIFY_THROWS_NO_EXCEPTION(readTruck = services.ReadSetting("Options", "Truck", "True"));
    QVERIFY_THROWS_NO_EXCEPTION(readSounds = services.ReadSetting("Options", "Sounds", "True"));
    QVERIFY_THROWS_NO_EXCEPTION(readName = services.ReadSetting("Startup", "Name", "login"));
    if (truck)
        QCOMPARE(readTruck, *truck);
    if (name)
        QCOMPARE(readName, *name);

    // The name window opens on whatever came back (or on the login name).
    GameState state;
    std::unique_ptr<frmName> window;
    QVERIFY_THROWS_NO_EXCEPTION(window = std::make_unique<frmName>(state, services));
    // A text box holds at most 32,767 characters; a longer name is cut to that.
    auto* txt = window->findChild<QLineEdit*>(QStringLiteral("txtName"));
    QCOMPARE(txt->text(), services.ReadSetting("Startup", "Name", services.LoginUserName()).left(txt->maxLength()));

    // A damaged file does not stop the next name from being kept.
    services.WriteSetting("Startup", "Name", QStringLiteral("Fresh"));
    QCOMPARE(services.ReadSetting("Startup", "Name", "login"), QStringLiteral("Fresh"));
    QtServices nextRun(m_home.filePath(QStringLiteral("lock-next")));
    QCOMPARE(nextRun.ReadSetting("Startup", "Name", "login"), QStringLiteral("Fresh"));
}

// Every name the name window takes comes back from the real store exactly as
// typed, on the next start.
void tst_badinput::typedNamesSurviveTheRealSettingsStore()
{
    QVERIFY(!writeSettingsFile(QByteArray()).isEmpty());
    QStringList names;
    for (const Input& in : inputs()) {
        if (in.name == NameVerdict::Taken)
            names << in.text;
    }
    names << QStringLiteral("Smith, John") << QStringLiteral("@ByteArray(x)") << QStringLiteral(" [Startup] ")
          << QStringLiteral("a=b;c#d") << QStringLiteral("\"quoted\"") << QStringLiteral("back\\slash") << junkText();
    for (const QString& typed : names) {
        {
            QtServices services(m_home.filePath(QStringLiteral("lock-write")));
            services.WriteSetting("Startup", "Name", typed);
        }
        QtServices nextStart(m_home.filePath(QStringLiteral("lock-next")));
        QCOMPARE(nextStart.ReadSetting("Startup", "Name", "login"), typed);
    }
}

QTEST_MAIN(tst_badinput)
#include "tst_badinput.moc"
