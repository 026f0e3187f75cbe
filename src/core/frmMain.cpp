// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "core/frmMain.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include "controls/ListSelection.h"
#include "controls/NamedWidgets.h"
#include "controls/ProgBar.h"
#include "controls/StaticTextDelegate.h"
#include "core/Fonts.h"
#include "core/Numbers.h"
#include "core/WatchedLabel.h"
#include "core/modMain.h"
#include "encounters/frmDoctor.h"
#include "encounters/frmManager.h"
#include "encounters/frmPolice.h"
#include "encounters/frmStore.h"
#include "platform/Services.h"
#include "scores/frmScores.h"
#include "trade/frmBuy.h"
#include "trade/frmFinances.h"
#include "trade/frmSell.h"
#include "trade/frmSteal.h"
#include "views/frmHistory.h"
#include "views/frmSplash.h"

namespace {

// One supermarket button: its object name, its caption with the & shortcut letter, the line shown
// while the player is there, and its top-left corner inside Picture2.
struct StoreInfo {
    const char* name;
    const char* caption;
    const char* place;
    QPoint at;
};

// The rows stand in the order of the Store enum, because buildWindow, travelTo and ResetCaptions
// index this table and m_stores with the same number. Index 3, for instance, is IGA in the enum,
// in this table and in m_stores; moving a row alone would send the player to the wrong place.
constexpr StoreInfo kStores[] = {
    {"cmdColes", "&Coles", "You are now in Coles", {8, 16}},
    {"cmdMaxi", "&Maxi", "You are now in Maxi", {104, 16}},
    {"cmdSafeway", "&Safeway", "You are now in Safeway", {8, 48}},
    {"cmdIGA", "&IGA", "You are now in IGA", {104, 48}},
    {"cmdFranklins", "&Franklins", "You are now in Franklins", {8, 80}},
    {"cmdBILO", "&BI-LO", "You are now in BILO", {104, 80}},
};

// Debt limits used by lblDebit_Change, in whole money units. A debt of 3,600,000 lies between them
// and brings a warning; one more trip adds 15% and makes it 4,140,000, which is over the second
// limit and gets called in.
constexpr qint32 kWarnDebt = 3500000;
constexpr qint32 kCallInDebt = 4000000;
const QString kFinish = QStringLiteral("FINISH");

// Styles one line of the status panel. It creates a plain QLabel unless the caller hands one in,
// which is how the two WatchedLabels get the same look; either way the panel owns the label.
QLabel* statusLabel(QWidget* panel, const char* name, const QString& text, const QColor& colour, QRect geometry,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, QLabel* label = nullptr)
{
    if (!label)
        label = new QLabel(panel);
    label->setObjectName(QString::fromLatin1(name));
    // QLabel::setText is not virtual, so this call through a QLabel pointer goes past
    // WatchedLabel::setText and emits no textChanged for the starting text.
    label->setText(text);
    label->setFont(GameFont(QStringLiteral("Tahoma"), 12, true));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    label->setAlignment(align);
    label->setGeometry(geometry);
    return label;
}

// Gives text such as "Day: 3 of 35". The text differs for each day, and lblDay_Change depends on
// that, since WatchedLabel reports only a text that differs from the last one.
QString dayText(qint16 day)
{
    return QStringLiteral("Day: ") + QString::number(day) + QStringLiteral(" of 35");
}

// Reads a stored switch. Only "False" in any letter case and "0" mean off, with blanks around them
// ignored, so " false " is off while "yes" or any other text is on.
bool settingIsTrue(const QString& text)
{
    const QString t = text.trimmed();
    return !(t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0"));
}

} // namespace

// The widgets and menus must exist before Init, which writes to the labels, lists, buttons and
// check marks without testing for null.
frmMain::frmMain(GameState& state, Services& services, QWidget* parent)
    : QMainWindow(parent)
    , m_state(state)
    , m_services(services)
{
    buildWindow();
    buildMenus();

    if (m_services.AnotherInstanceRunning())
        m_services.EndProgram();

    m_state.SoundPath = soundFolder();
    m_state.TruckSound = soundFolder() + QStringLiteral("Truck.wav");
    for (QPushButton* store : m_stores)
        SetButtonStyle(store);
    Init();
}

frmMain::~frmMain() = default;

// Creates the widgets in fixed pixel positions and connects them. Child widgets belong to their Qt
// parents, so the member pointers only refer to them and nothing here has to be deleted by hand.
void frmMain::buildWindow()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Marlowick"));
    setFont(GameFont(QStringLiteral("Arial"), 8.25));

    auto* client = new QWidget(this);
    client->setFixedSize(473, 445);
    setCentralWidget(client);

    auto* picture1 = new QFrame(client);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setGeometry(8, 8, 225, 137);
    // A child widget does not paint its own background by default; without this the green set in
    // the palette below would not show.
    picture1->setAutoFillBackground(true);
    QPalette green = picture1->palette();
    green.setColor(QPalette::Window, QColor(0, 64, 0));
    picture1->setPalette(green);

    const QColor lime(0, 255, 0), red(255, 0, 0), yellow(255, 255, 0);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    statusLabel(picture1, "dspCash", QStringLiteral("Cash:"), lime, {8, 8, 56, 19});
    m_lblCash = statusLabel(picture1, "lblCash", QStringLiteral("0"), lime, {64, 8, 146, 19}, right);
    statusLabel(picture1, "dspDebit", QStringLiteral("Debit:"), red, {8, 32, 56, 19});
    m_lblDebit = new WatchedLabel(picture1);
    statusLabel(picture1, "lblDebit", QStringLiteral("0"), red, {64, 32, 146, 19}, right, m_lblDebit);
    m_lblDay = new WatchedLabel(picture1);
    statusLabel(picture1, "lblDay", QStringLiteral("Day:"), yellow, {8, 56, 210, 19}, Qt::AlignLeft | Qt::AlignVCenter,
                m_lblDay);
    m_lblItems = statusLabel(picture1, "lblItems", QStringLiteral("Items:"), yellow, {8, 80, 210, 19});
    statusLabel(picture1, "dspHealth", QStringLiteral("Health:"), yellow, {8, 104, 64, 19});
    m_pbHealth = new ProgBar(picture1);
    m_pbHealth->setObjectName(QStringLiteral("pbHealth"));
    m_pbHealth->setGeometry(72, 105, 137, 17);
    m_pbHealth->ReadProperties({{QStringLiteral("BackColor"), 16384u},
                                {QStringLiteral("BarColor"), 16711680u},
                                {QStringLiteral("Value"), 100}});

    m_lblPlace = new QLabel(QStringLiteral("You are now in "), client);
    m_lblPlace->setObjectName(QStringLiteral("lblPlace"));
    m_lblPlace->setGeometry(264, 8, 209, 14);

    auto* picture2 = new QFrame(client);
    picture2->setObjectName(QStringLiteral("Picture2"));
    picture2->setGeometry(264, 24, 209, 121);
    picture2->setFrameShape(QFrame::StyledPanel);
    picture2->setFrameShadow(QFrame::Sunken);
    // The button positions in kStores are relative to Picture2, not to the window.
    for (int s = 0; s < StoreCount; ++s) {
        const StoreInfo& info = kStores[s];
        m_stores[std::size_t(s)] =
            NamedButton(*picture2, info.name, QString::fromLatin1(info.caption), QRect(info.at, QSize(89, 25)));
        // The index is captured by value because the loop variable is gone by the time a button is
        // clicked.
        connect(m_stores[std::size_t(s)], &QPushButton::clicked, this, [this, s] { travelTo(Store(s)); });
    }

    const QFont comic = GameFont(QStringLiteral("Comic Sans MS"), 8.25);
    auto* lblAvailable = new QLabel(QStringLiteral("Supermarket Items:"), client);
    lblAvailable->setObjectName(QStringLiteral("lblAvailable"));
    lblAvailable->setFont(comic);
    lblAvailable->setGeometry(5, 150, 180, 16);
    auto* lblYourItems = new QLabel(QStringLiteral("Your Items"), client);
    lblYourItems->setObjectName(QStringLiteral("lblYourItems"));
    lblYourItems->setFont(comic);
    lblYourItems->setGeometry(264, 150, 209, 16);

    // Both lists share font and delegate. The delegate is parented to its list, because
    // setItemDelegate does not take ownership.
    auto list = [&](const char* name, const QStringList& headers, QRect geometry) {
        QTreeWidget* l = ReportList(*client, name, headers, geometry);
        l->setFont(comic);
        l->setItemDelegate(new StaticTextDelegate(l));
        return l;
    };
    m_lstFoods = list("lstFoods", {QStringLiteral("Food"), QStringLiteral("Price")}, {5, 168, 180, 273});
    m_lstFoods->setIconSize(QSize(9, 10));
    m_lstFoods->setColumnWidth(0, 118);
    m_lstItems = list("lstItems", {QStringLiteral("Food"), QStringLiteral("Price"), QStringLiteral("Qty")},
                      {264, 168, 209, 273});
    m_lstItems->setColumnWidth(0, 110);
    m_lstItems->setColumnWidth(1, 50);

    m_cmdBuy = NamedButton(*client, "cmdBuy", QStringLiteral("Buy >>"), {188, 184, 73, 25});
    m_cmdSteal = NamedButton(*client, "cmdSteal", QStringLiteral("Steal >>"), {188, 213, 73, 25});
    m_cmdSell = NamedButton(*client, "cmdSell", QStringLiteral("<< Sell"), {188, 241, 73, 25});
    m_cmdFinances = NamedButton(*client, "cmdFinances", QStringLiteral("Finances"), {188, 269, 73, 25});
    m_cmdCalc = NamedButton(*client, "cmdCalc", QStringLiteral("Calculator"), {188, 297, 73, 25});
    m_cmdDoctor = NamedButton(*client, "cmdDoctor", QStringLiteral("Doctor"), {188, 325, 73, 25});
    m_cmdStore = NamedButton(*client, "cmdStore", QStringLiteral("Store"), {188, 353, 73, 25});
    m_cmdHistory = NamedButton(*client, "cmdHistory", QStringLiteral("History"), {188, 381, 73, 25});
    m_cmdHistory->setToolTip(QStringLiteral("Prices History"));
    m_cmdNewGame = NamedButton(*client, "cmdNewGame", QStringLiteral("New Game"), {188, 408, 73, 25});

    connect(m_cmdBuy, &QPushButton::clicked, this, &frmMain::cmdBuy_Click);
    connect(m_cmdSteal, &QPushButton::clicked, this, &frmMain::cmdSteal_Click);
    connect(m_cmdSell, &QPushButton::clicked, this, &frmMain::cmdSell_Click);
    connect(m_cmdFinances, &QPushButton::clicked, this, &frmMain::cmdFinances_Click);
    connect(m_cmdCalc, &QPushButton::clicked, this, [this] { m_services.LaunchCalculator(); });
    connect(m_cmdDoctor, &QPushButton::clicked, this, &frmMain::cmdDoctor_Click);
    connect(m_cmdStore, &QPushButton::clicked, this, &frmMain::cmdStore_Click);
    connect(m_cmdHistory, &QPushButton::clicked, this, &frmMain::cmdHistory_Click);
    connect(m_cmdNewGame, &QPushButton::clicked, this, &frmMain::cmdNewGame_Click);
    // From here on, writing a new text to the day or debit label runs game rules. Init writes both
    // labels after this point, so it has to set the state before it touches them.
    connect(m_lblDay, &WatchedLabel::textChanged, this, &frmMain::lblDay_Change);
    connect(m_lblDebit, &WatchedLabel::textChanged, this, &frmMain::lblDebit_Change);

    // A fixed single border: the window cannot be resized or maximised.
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint);
}

// Builds the menu bar. Exit goes through QWidget::close, so it takes the same path through
// closeEvent as the window's own close button.
void frmMain::buildMenus()
{
    // Creates a menu entry with an object name and an optional shortcut; entries without one get
    // an empty key sequence.
    auto action = [this](QMenu* menu, const char* name, const QString& text, const QKeySequence& keys = {}) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        // Shortcuts work from the whole window, also while a list has the focus.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    m_mnuNew = action(file, "mnuNew", QStringLiteral("&New Game"), QKeySequence(Qt::Key_F2));
    QAction* exit = action(file, "mnuExit", QStringLiteral("&Exit"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    m_mnuFinances = action(tools, "mnuFinances", QStringLiteral("&Finances"), QKeySequence(Qt::CTRL | Qt::Key_F));
    QAction* scores =
        action(tools, "mnuViewScores", QStringLiteral("&High Scores"), QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* history = action(tools, "mnuHistory", QStringLiteral("&History"), QKeySequence(Qt::CTRL | Qt::Key_H));

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    QMenu* sounds = options->addMenu(QStringLiteral("&Enable Sounds"));
    sounds->setObjectName(QStringLiteral("mnuSounds"));
    sounds->menuAction()->setObjectName(QStringLiteral("mnuSounds"));
    m_mnuTruck = action(sounds, "mnuTruck", QStringLiteral("&Truck sound"));
    m_mnuOther = action(sounds, "mnuOther", QStringLiteral("&Other sounds"));
    m_mnuTruck->setCheckable(true);
    m_mnuOther->setCheckable(true);
    m_mnuTruck->setChecked(true);
    m_mnuOther->setChecked(true);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelpMenu"));
    QAction* helpCommand = action(help, "mnuHelp", QStringLiteral("&Help"), QKeySequence(Qt::Key_F1));
    QAction* about = action(help, "mnuAbout", QStringLiteral("&About"));

    connect(m_mnuNew, &QAction::triggered, this, &frmMain::mnuNew_Click);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(m_mnuFinances, &QAction::triggered, this, &frmMain::mnuFinances_Click);
    connect(scores, &QAction::triggered, this, &frmMain::mnuViewScores_Click);
    connect(history, &QAction::triggered, this, &frmMain::cmdHistory_Click);
    // Connected to triggered, not toggled: setChecked does not emit triggered, so LoadSoundOptions
    // can set the check marks without writing the settings back.
    connect(m_mnuTruck, &QAction::triggered, this, [this] { mnuSound_Click(m_mnuTruck, QStringLiteral("Truck")); });
    connect(m_mnuOther, &QAction::triggered, this, [this] { mnuSound_Click(m_mnuOther, QStringLiteral("Sounds")); });
    connect(helpCommand, &QAction::triggered, this, &frmMain::mnuHelp_Click);
    connect(about, &QAction::triggered, this, &frmMain::mnuAbout_Click);
}

// Callers append a bare file name such as "Truck.wav" directly, so the returned path has to end
// with its separator.
QString frmMain::soundFolder()
{
    return SoundFolder(m_services.ProgramFolder());
}

// The six supermarkets followed by the nine command buttons. EnableButtons and DisableButtons both
// walk this list, so a new command button added here follows the start and end of a game.
QList<QPushButton*> frmMain::commandButtons() const
{
    QList<QPushButton*> all(m_stores.begin(), m_stores.end());
    all << m_cmdBuy << m_cmdSteal << m_cmdSell << m_cmdFinances << m_cmdCalc << m_cmdDoctor << m_cmdStore
        << m_cmdHistory << m_cmdNewGame;
    return all;
}

void frmMain::SetButtonStyle(QPushButton* button)
{
    // The store buttons are meant to look like ordinary push buttons.
    button->setFlat(false);
    button->setCheckable(false);
}

// Only enables; the caller disables the sixth button, that of the supermarket the player is in.
void frmMain::EnableStores(QPushButton* b1, QPushButton* b2, QPushButton* b3, QPushButton* b4, QPushButton* b5)
{
    for (QPushButton* b : {b1, b2, b3, b4, b5})
        b->setEnabled(true);
}

// Enables everything without exception, including New Game and the current supermarket. Init
// therefore has to disable those two again after calling it.
void frmMain::EnableButtons()
{
    for (QPushButton* b : commandButtons())
        b->setEnabled(true);
    m_mnuFinances->setEnabled(true);
}

// Used when a game is over: no more travel, trade or finances. History and New Game are switched
// back on after the loop, since the player may still look at prices or start again.
void frmMain::DisableButtons()
{
    for (QPushButton* b : commandButtons())
        b->setEnabled(false);
    m_cmdHistory->setEnabled(true);
    m_cmdNewGame->setEnabled(true);
    m_mnuFinances->setEnabled(false);
}

// Undoes ChangeCaptions, so a new game started after the FINISH captions appeared shows the
// supermarket names again.
void frmMain::ResetCaptions()
{
    for (int s = 0; s < StoreCount; ++s)
        m_stores[std::size_t(s)]->setText(QString::fromLatin1(kStores[s].caption));
}

void frmMain::ChangeCaptions()
{
    for (QPushButton* store : m_stores)
        store->setText(kFinish);
}

// Reads both switches, on when nothing is stored, then derives the paths from the check marks; the
// marks must be set first. A switched-off option leaves an empty path in the state. Runs at each
// new game and after each change in the menu.
void frmMain::LoadSoundOptions()
{
    m_mnuTruck->setChecked(settingIsTrue(
        m_services.ReadSetting(QStringLiteral("Options"), QStringLiteral("Truck"), QStringLiteral("True"))));
    m_mnuOther->setChecked(settingIsTrue(
        m_services.ReadSetting(QStringLiteral("Options"), QStringLiteral("Sounds"), QStringLiteral("True"))));
    m_state.SoundPath = m_mnuOther->isChecked() ? soundFolder() : QString();
    m_state.TruckSound = m_mnuTruck->isChecked() ? soundFolder() + QStringLiteral("Truck.wav") : QString();
}

// Starts a new game, the first one as well as later ones. All numbers are set before the labels
// are written, because the day and debit labels run their handlers at once and these read Day and
// Debit from the state.
void frmMain::Init()
{
    m_services.Reseed();
    m_mnuNew->setEnabled(false);
    m_cmdNewGame->setEnabled(false);
    LoadSoundOptions();
    EnableButtons();
    ResetCaptions();
    m_state.WeaponOwned.fill(false);
    // The score list is created once and kept; later games reuse it.
    if (!m_state.ScoreList)
        m_state.ScoreList = std::make_unique<HighScoreList>(m_services);
    m_state.ScoreList->SetListCount(20);
    m_state.ScoreList->FileName(m_state.ScoreList->DefaultFileName());

    m_state.FinalScore = 0;
    m_state.Cash = 1000;
    m_state.Debit = 3000;
    Day = 1;
    // The truck starts empty, and the three counts agree: 200 free + 0 held = 200 capacity.
    m_state.FreeSpace = 200;
    m_state.ItemsHeld = 0;
    m_state.Capacity = 200;
    m_state.StealCount = 0;
    m_state.Health = 100;
    m_state.HasStolen = false;
    m_state.HasFought = false;
    m_state.HasSold = false;

    // Needed a second time, since EnableButtons above has switched it on. The button and its menu
    // entry stay off until lblDay_Change sees a day after 14.
    m_cmdNewGame->setEnabled(false);
    // The game starts in Coles, so that button is off and the other five are on, the same rule
    // travelTo keeps.
    m_stores[Coles]->setEnabled(false);
    EnableStores(m_stores[Franklins], m_stores[BILO], m_stores[IGA], m_stores[Safeway], m_stores[Maxi]);
    // Runs lblDay_Change, which stops early for day 1: no truck sound and no event.
    m_lblDay->setText(dayText(Day));
    m_lblPlace->setText(QString::fromLatin1(kStores[Coles].place));
    // Runs lblDebit_Change when the shown debt differs; a debt of 3000 is under both limits, so
    // nothing follows.
    ShowDebit();
    ShowCash();
    ShowItems();
    m_pbHealth->setValue(m_state.Health);
    m_lstFoods->clear();
    m_lstItems->clear();
    m_state.FoodCost.fill(0);
    m_state.FoodQty.fill(0);
    // The food rows are loaded before NewPrices gets the list. Selecting the first row then gives
    // Buy and Steal a current food, without which both return silently.
    LoadFoods(m_state, *m_lstFoods);
    NewPrices(m_state, m_services, Day, *m_lstFoods);
    SelectFirstRow(*m_lstFoods);
    LoadWeapons(m_state);
}

void frmMain::mnuNew_Click()
{
    Init();
}

void frmMain::ShowCash()
{
    m_lblCash->setText(MoneyText(m_state.Cash));
}

// More than a display: if the text changes, lblDebit_Change runs before this returns and may open
// messages, force a payment or start a new game. Store the new debt, and the cash that goes with
// it, before calling this.
void frmMain::ShowDebit()
{
    m_lblDebit->setText(MoneyText(m_state.Debit));
}

void frmMain::ShowItems()
{
    m_lblItems->setText(QStringLiteral("Items: ") + QString::number(m_state.ItemsHeld) + QStringLiteral(" of ")
                        + QString::number(m_state.Capacity));
}

// Rebuilds the truck list from FoodQty and FoodCost, so call it after either has changed. The old
// selection is lost and the first row becomes current.
void frmMain::RefreshTruckList()
{
    m_lstItems->clear();
    QList<QTreeWidgetItem*> rows;
    // Foods count from 1 and list rows from 0, so food 13 has its name in row 12 of the market
    // list. If the market list has no such row, the name comes from FoodNames.
    for (int i = 1; i <= kFoodCount; ++i) {
        if (m_state.FoodQty[i] <= 0)
            continue;
        const QString name =
            i <= m_lstFoods->topLevelItemCount() ? m_lstFoods->topLevelItem(i - 1)->text(0) : m_state.FoodNames[i];
        // The average cost is shown as a whole number, a half going to the even side: 2.5 appears
        // as 2. The stored cost keeps its decimals.
        rows.append(new QTreeWidgetItem(QStringList{name, QString::number(RoundHalfEven(m_state.FoodCost[i]), 'f', 0),
                                                    QString::number(m_state.FoodQty[i])}));
    }
    m_lstItems->addTopLevelItems(rows);
    SelectFirstRow(*m_lstItems);
}

// ---- Travel and the day clock ------------------------------------------------

void frmMain::travelTo(Store store)
{
    // One click on a supermarket is one day. The end check comes first and sees the day being
    // left; it answers false when the last day cannot be finished because there is still food in
    // the truck.
    if (!CheckGameEnd())
        return;
    // On the last day CheckGameEnd has just closed the game and answered true, so the day must not
    // advance any further.
    if (Day == kLastDay)
        return;
    // Set before the day label is written, because lblDay_Change reads Day and not the label's
    // text.
    Day = Day + 1;
    // Interest in double precision; a debt past the 32-bit range is held at
    // its top instead of wrapping into a negative debt.
    m_state.Debit = ToWhole<qint32>(double(m_state.Debit) + double(m_state.Debit) * 0.15);
    // Any reaction of the bank to the new debt takes place inside this call, before the day's
    // events. With the interest above, 3000 becomes 3450 on the first trip.
    ShowDebit();
    m_lblPlace->setText(QString::fromLatin1(kStores[store].place));
    // The day's event, including any dialog it opens, runs to its end inside this call. The new
    // prices are set only afterwards.
    m_lblDay->setText(dayText(Day));
    // The player cannot travel to where they already are; the remaining five are collected and
    // enabled.
    m_stores[store]->setEnabled(false);
    QList<QPushButton*> others;
    for (int s = 0; s < StoreCount; ++s)
        if (s != store)
            others << m_stores[std::size_t(s)];
    // Skipping one of six leaves exactly five, so the fixed indexes hold. A further supermarket
    // would need EnableStores to take one more button.
    EnableStores(others[0], others[1], others[2], others[3], others[4]);
    NewPrices(m_state, m_services, Day, *m_lstFoods);
}

// Answers whether the click may go on. Before the last day that is yes; on the last day it is no
// while food is held, and yes once the game has been closed, after which travelTo stops by its own
// test.
bool frmMain::CheckGameEnd()
{
    // The click that leaves day 34 also turns all six captions into FINISH.
    if (Day == 34)
        ChangeCaptions();
    if (Day != kLastDay)
        return true;
    // The score is the cash in hand; the debt does not enter into it. It is taken again at each
    // FINISH click, so sales made after a refusal count.
    m_state.FinalScore = m_state.Cash;
    for (int i = 1; i <= kFoodCount; ++i) {
        // One food still held is enough to refuse. The buttons are still enabled at this point, so
        // the player can sell and click FINISH again.
        if (m_state.FoodQty[i] > 0) {
            m_services.ShowMessage(QStringLiteral("You have to get rid of all your food before you can finish off"));
            return false;
        }
    }
    DisableButtons();
    frmScores& scores = scoresWindow();
    // The list view is filled before the new score is offered, since AddHighScore works on that
    // same view. The score is handed over as a whole number, rounded down: 1234.9 counts as 1234.
    m_state.ScoreList->FillScoreList(scores.lstScores());
    const bool added =
        m_state.ScoreList->AddHighScore(scores.lstScores(), m_state.PlayerName, FloorToInt32(m_state.FinalScore));
    if (added)
        m_services.ShowModal(scores);
    else
        m_services.ShowMessage(QStringLiteral("Your time has run out. You can play a new game or quit?"));
    return true;
}

// Asks whether to start over; yes resets the game through Init, anything else ends the program.
void frmMain::Dead()
{
    if (m_services.ShowMessage(QStringLiteral("You're dead, begin new game?"), MessageIcon::Question,
                               MessageButtons::YesNo)
        == MessageAnswer::Yes)
        Init();
    else
        m_services.EndProgram();
    // The death may have come from inside the police dialog, whose modal run is still waiting
    // below this call. Closing it lets that run return; when no such dialog exists, findChild
    // gives null and nothing happens.
    if (auto* police = findChild<QDialog*>(QStringLiteral("frmPolice")))
        police->done(QDialog::Rejected);
}

// The window is a child of the main window, so Qt deletes it. Filling it is left to the callers,
// each of which does so before showing it.
frmScores& frmMain::scoresWindow()
{
    if (!m_scores)
        m_scores = new frmScores(this);
    return *m_scores;
}

// ---- The day's events ---------------------------------------------------------

void frmMain::lblDay_Change()
{
    // Runs inside each write of a new text to the day label and picks at most one event for the
    // day.
    m_services.Reseed();
    // From day 15 a running game may be given up for a new one.
    if (Day > 14) {
        m_cmdNewGame->setEnabled(true);
        m_mnuNew->setEnabled(true);
    }
    // Day 1 is the start of a game written by Init, not a trip.
    if (Day < 2)
        return;
    m_services.PlaySoundFile(m_state.TruckSound);

    // Scales a random fraction to a whole number: 0.5 gives 35, which has no case, so the day
    // stays quiet. With a fraction from 0 up to but not including 1, n lies in 0 to 69, and the
    // more case labels an event has, the likelier it is.
    const int n = int(std::floor(m_services.Random01() * 70));
    switch (n) {
    case 5:
    case 18:
    case 32:
        // Offered only to the starting size of 200 and only with more cash than the price, so
        // buying it cannot make the cash negative. Once bought, the capacity is 400 and this event
        // does nothing.
        if (m_state.Cash > 200000 && m_state.Capacity == 200)
            offerTruck(400, 200000,
                       QStringLiteral("There is a new truck available that can hold a total of 400 items, do you "
                                      "want to buy this for 200,000?"));
        break;
    case 13:
        // Only when food 13 is not held, so quantity and cost can be set outright with no average
        // to work out, and only when ten places are free.
        if (m_state.FoodQty[13] == 0 && m_state.FreeSpace >= 10) {
            m_services.ShowMessage(QStringLiteral("You found 10 packets of chocolates on a dead dude in the subway!"),
                                   MessageIcon::Information);
            m_state.FoodQty[13] = 10;
            m_state.FoodCost[13] = 0;
            // Ten units move from free to held, which keeps FreeSpace + ItemsHeld equal to
            // Capacity.
            m_state.ItemsHeld = qint16(m_state.ItemsHeld + 10);
            m_state.FreeSpace = qint16(m_state.FreeSpace - 10);
            ShowItems();
            RefreshTruckList();
        }
        break;
    case 30:
        if (m_state.Cash >= 10) {
            // The amount is told to the cent, then shown as money.
            const double amount = RoundHalfEven(m_state.Cash / 3 * 100) / 100;
            m_services.ShowMessage(QStringLiteral("Two guys attacked you cause they wanted some money, you gave them ")
                                       + MoneyText(amount) + QStringLiteral(" and ran."),
                                   MessageIcon::Warning);
            // The exact third is taken, not the rounded amount from the message: with 1000 in cash
            // the amount told is 333.33, while the cash falls by 333.333...
            m_state.Cash = m_state.Cash - m_state.Cash / 3;
            ShowCash();
        }
        break;
    case 41:
        // The second step of the ladder 200, 400, 600: a player still on 200 is not offered this
        // one.
        if (m_state.Cash > 500000 && m_state.Capacity == 400)
            offerTruck(600, 500000,
                       QStringLiteral("There is a new truck available that can hold a total of 600 items, do you "
                                      "want to buy this for 500,000?"));
        break;
    case 53:
        if (m_state.Cash >= 10) {
            m_services.ShowMessage(QStringLiteral("The cops insist that you stole a bike, even though you didn't. You "
                                                  "have to pay a fine."),
                                   MessageIcon::Warning);
            // The fine is a tenth of the cash, so 1000 becomes 900.
            m_state.Cash = m_state.Cash - m_state.Cash * 0.1;
            ShowCash();
        }
        break;
    case 9:
    case 15:
    case 24:
    case 27:
    case 42:
    case 47:
    case 54:
    case 58:
    case 68:
        // The manager turns up only after the player has sold something in this game; Init clears
        // the flag.
        if (m_state.HasSold) {
            frmManager manager(m_state, m_services, *this);
            m_services.ShowModal(manager);
        }
        break;
    case 1:
    case 3:
    case 12:
    case 26:
    case 34:
    case 38:
    case 40:
    case 45:
    case 48:
    case 55:
    case 59:
        // The police come only if the player has fought or stolen in this game; otherwise these
        // numbers pass without effect.
        if (m_state.HasFought || m_state.HasStolen) {
            m_services.PlaySoundFile(m_state.SoundPath + QStringLiteral("Police.wav"));
            frmPolice police(m_state, m_services, *this);
            m_services.ShowModal(police);
        }
        break;
    default:
        break;
    }
}

// Does not check the cash, so the caller must have done so. The added space is a fixed 200, which
// fits both steps, 200 to 400 and 400 to 600; any other step would break the sum of free and held
// places.
void frmMain::offerTruck(qint16 newCapacity, double price, const QString& question)
{
    if (m_services.ShowMessage(question, MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    m_state.Capacity = newCapacity;
    m_state.Cash = m_state.Cash - price;
    m_state.FreeSpace = qint16(m_state.FreeSpace + 200);
    ShowCash();
    ShowItems();
}

// ---- The bank -----------------------------------------------------------------

void frmMain::lblDebit_Change()
{
    // Runs inside each write of a new text to the debit label. Both limits are strict here.
    if (kWarnDebt < m_state.Debit && m_state.Debit < kCallInDebt)
        m_services.ShowMessage(QStringLiteral("The bank want their money, they don't trust you with that huge debit. "
                                              "Pay up or else they will take you to court"),
                               MessageIcon::Warning);
    // Everything below concerns a debt over the second limit. This return also ends the nested run
    // that comes when a payment or a new game writes a small debt to the label.
    if (m_state.Debit <= kCallInDebt)
        return;

    // A payment inside the forced loop can change the debit label again; the
    // loop already brings the dialog back until the debt is paid, so a nested
    // run must not open a second finances window.
    if (m_state.Cash > double(m_state.Debit) && !m_forcedPayment) {
        m_services.ShowMessage(QStringLiteral("The bank wants their money, you have enough money to pay off this "
                                              "loan. You have to pay it now"),
                               MessageIcon::Information);
        // A window opened from the menu may still be on screen; it is closed so that the loop
        // below owns the only one.
        if (m_finances && m_finances->isVisible())
            m_finances->close();
        // Sets the flag for as long as this block runs and clears it however the block is left, so
        // that no exit can leave forced payment switched on.
        struct Flag {
            bool& flag;
            explicit Flag(bool& f)
                : flag(f)
            {
                flag = true;
            }
            ~Flag() { flag = false; }
        } holding(m_forcedPayment);
        // Closing the dialog without paying in full just opens a new one: the loop ends only at a
        // debt of exactly 0.
        do {
            frmFinances finances(m_state, m_services, *this);
            // The dialog lives on the stack for one round. The QPointer turns null when it is
            // destroyed, so no stale address is left between rounds.
            m_finances = &finances;
            m_services.ShowModal(finances);
        } while (m_state.Debit != 0);
        ShowDebit();
        ShowCash();
    }
    // Too little cash to cover the debt ends the game. After a forced payment the debt is 0, so
    // the test fails unless the cash is negative.
    if (m_state.Cash < double(m_state.Debit)) {
        m_services.ShowMessage(QStringLiteral("You don't have enough money to pay of this loan. Next time try to keep "
                                              "track of your debit"),
                               MessageIcon::Critical);
        if (m_services.ShowMessage(QStringLiteral("Do you want to play again?"), MessageIcon::Question,
                                   MessageButtons::YesNo)
            == MessageAnswer::Yes)
            mnuNew_Click();
        else
            m_services.EndProgram();
    }
}

// ---- Commands -----------------------------------------------------------------

void frmMain::cmdBuy_Click()
{
    // A full truck ends the command without a message.
    if (m_state.FreeSpace == 0)
        return;
    QTreeWidgetItem* row = m_lstFoods->currentItem();
    if (!row)
        return;
    // The price comes from the text of the selected market row, so the check uses what the player
    // sees. A text that is no number counts as 0.
    const double price = ReadNumber(row->text(1)).value_or(0);
    // Tests the price of a single unit; with less cash than that there is nothing to buy and the
    // dialog stays shut.
    if (price > m_state.Cash) {
        m_services.ShowMessage(QStringLiteral("You can't afford it, borrow some money if you really want it!"),
                               MessageIcon::Warning);
        return;
    }
    frmBuy buy(m_state, m_services, *this);
    m_services.ShowModal(buy);
}

void frmMain::cmdSteal_Click()
{
    // Stealing opens on day 20 itself; day 19 still gets the message.
    if (Day < 20) {
        m_services.ShowMessage(QStringLiteral("You cannot risk getting caught before day 20"),
                               MessageIcon::Information);
        return;
    }
    if (m_state.FreeSpace <= 0 || !m_lstFoods->currentItem())
        return;
    frmSteal steal(m_state, m_services, *this);
    m_services.ShowModal(steal);
}

void frmMain::cmdSell_Click()
{
    if (m_state.ItemsHeld == 0) {
        m_services.ShowMessage(QStringLiteral("You have nothing to sell"), MessageIcon::Information);
        return;
    }
    // Falls back to the first row when none is selected. The second test catches a list that has
    // no rows, so the dialog opens only with a current row.
    if (!m_lstItems->currentItem())
        SelectFirstRow(*m_lstItems);
    if (!m_lstItems->currentItem())
        return;
    frmSell sell(m_state, m_services, *this);
    m_services.ShowModal(sell);
}

void frmMain::cmdFinances_Click()
{
    // One finances window at a time: the one opened from the menu comes to the front.
    if (m_finances && m_finances->isVisible()) {
        m_finances->raise();
        m_finances->activateWindow();
        return;
    }
    // Opened by the button, the window is modal and lives on the stack; m_finances refers to it
    // while it is open and becomes null by itself afterwards.
    frmFinances finances(m_state, m_services, *this);
    m_finances = &finances;
    m_services.ShowModal(finances);
}

// Opened from the menu, the window is not modal, so the game can go on beside it. It shares
// m_finances with the button, which keeps the two from opening a window each.
void frmMain::mnuFinances_Click()
{
    if (m_finances && m_finances->isVisible()) {
        m_finances->raise();
        m_finances->activateWindow();
        return;
    }
    // Has to be on the heap, since it outlives this call. It deletes itself on closing, and the
    // QPointer then turns null.
    auto* finances = new frmFinances(m_state, m_services, *this);
    finances->setAttribute(Qt::WA_DeleteOnClose);
    finances->setWindowModality(Qt::NonModal);
    m_finances = finances;
    finances->show();
}

// Health is tested before cash, so a healthy player without money is told that no doctor is
// needed. A visit takes at least 10,000 in cash.
void frmMain::cmdDoctor_Click()
{
    if (m_state.Health == 100) {
        m_services.ShowMessage(QStringLiteral("You don't need a doctor at the moment"));
    } else if (m_state.Cash >= 10000) {
        m_services.PlaySoundFile(m_state.SoundPath + QStringLiteral("Doctor.wav"));
        frmDoctor doctor(m_state, m_services, *this);
        m_services.ShowModal(doctor);
    } else {
        m_services.ShowMessage(QStringLiteral("You can't afford a doctor"));
    }
}

void frmMain::cmdStore_Click()
{
    frmStore store(m_state, m_services, *this);
    m_services.ShowModal(store);
}

void frmMain::cmdHistory_Click()
{
    frmHistory history(m_state, *this);
    history.Start();
    m_services.ShowModal(history);
}

// Init disables the button that was just clicked, so the focus is moved on to Buy.
void frmMain::cmdNewGame_Click()
{
    mnuNew_Click();
    m_cmdBuy->setFocus();
}

// The view is kept between uses, so it is filled again from the score list before each showing.
void frmMain::mnuViewScores_Click()
{
    frmScores& scores = scoresWindow();
    m_state.ScoreList->FillScoreList(scores.lstScores());
    m_services.ShowModal(scores);
}

// The key must be one that LoadSoundOptions reads, "Truck" or "Sounds". The new value is stored
// first and then read back, so the paths in the state follow the switch at once.
void frmMain::mnuSound_Click(QAction* option, const QString& key)
{
    // QAction has already flipped the check mark when triggered.
    m_services.WriteSetting(QStringLiteral("Options"), key,
                            option->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    LoadSoundOptions();
}

void frmMain::mnuHelp_Click()
{
    m_services.ShowMessage(QStringLiteral("I didn't bother adding help since this game shouldn't be hard to "
                                          "understand. If there is a bug or you cant understand how to use a feature "
                                          "on this game email marlowick-help@users.example.org"));
}

void frmMain::mnuAbout_Click()
{
    frmSplash splash(this);
    m_services.ShowModal(splash);
}

// The flag limits the centring to the first showing; a window hidden and shown again stays where
// the player has put it.
void frmMain::showEvent(QShowEvent* event)
{
    // The window opens centred on its screen, with or without a window manager.
    if (!m_placed) {
        m_placed = true;
        if (const QScreen* screen = this->screen()) {
            QRect frame = frameGeometry();
            // The available area leaves out taskbars and the like, and the frame is centred, title
            // bar included, because move places the frame's corner.
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QMainWindow::showEvent(event);
}

// A finances window opened from the menu is closed along with the main window, so it does not stay
// behind on screen. The QPointer is null if there is none.
void frmMain::closeEvent(QCloseEvent* event)
{
    if (m_finances)
        m_finances->close();
    QMainWindow::closeEvent(event);
}
