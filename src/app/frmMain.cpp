// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "app/frmMain.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <iterator>

#include "challenge/ChallengeCommands.h"
#include "controls/Accessibility.h"
#include "controls/Colours.h"
#include "controls/Fonts.h"
#include "controls/GameDialog.h"
#include "controls/ListSelection.h"
#include "controls/MenuKeys.h"
#include "controls/NamedWidgets.h"
#include "core/Chase.h"
#include "core/Game.h"
#include "encounters/frmDoctor.h"
#include "encounters/frmManager.h"
#include "encounters/frmPolice.h"
#include "encounters/frmStore.h"
#include "platform/Services.h"
#include "scores/HighScoreList.h"
#include "scores/frmScores.h"
#include "trade/frmBuy.h"
#include "trade/frmFinances.h"
#include "trade/frmSell.h"
#include "trade/frmSteal.h"
#include "views/FoodLists.h"
#include "views/GameAnnouncements.h"
#include "views/MarketTools.h"
#include "views/StatusPanel.h"
#include "views/StorePanel.h"
#include "views/frmHistory.h"
#include "views/frmHowToPlay.h"
#include "views/frmSplash.h"
#include "views/frmSummary.h"

frmMain::frmMain(GameState& state, Services& services, QWidget* parent)
    : QMainWindow(parent)
    , m_game(new Game(state, services, this))
    , Day(m_game->dayVariable())
    , m_state(state)
    , m_services(services)
    , m_tools(new MarketTools(*m_game, *this))
{
    buildWindow();
    buildMenus();
    followTheGame();

    m_game->Load();
    lendFontsToTheScoreList();
    Init();
}

frmMain::frmMain(Game& game, QWidget* parent)
    : QMainWindow(parent)
    , m_game(&game)
    , Day(game.dayVariable())
    , m_state(game.state())
    , m_services(game.services())
    , m_tools(new MarketTools(game, *this))
{
    game.setParent(this);
    buildWindow();
    buildMenus();
    followTheGame();
    lendFontsToTheScoreList();
    m_game->showAll();
}

frmMain::~frmMain() = default;

void frmMain::buildWindow()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Marlowick"));
    setFont(GameFont(QStringLiteral("Arial"), 8.25));

    auto* client = new QWidget(this);
    client->setFixedSize(473, 445);
    setCentralWidget(client);

    m_panel = new StatusPanel(*m_game, client);
    m_panel->setGeometry(8, 8, 225, 137);

    //: The place label before the first trip; a supermarket's name follows on arrival.
    const QString nowIn = tr("You are now in ");
    m_lblPlace = NamedLabel(*client, "lblPlace", nowIn, {264, 8, 209, 14});

    auto* stores = new StorePanel(*m_game, client);
    stores->setGeometry(264, 24, 209, 121);
    // After a trip the keyboard is on the new prices, never on another
    // supermarket's button (the pressed one is disabled, and Qt would pass
    // the focus on to the next): one Enter too many must not drive again.
    connect(stores, &StorePanel::tripTaken, this, [this, stores] {
        QWidget* focused = focusWidget();
        if (!focused || stores->isAncestorOf(focused))
            m_lstFoods->setFocus();
    });

    const QFont comic = GameFont(QStringLiteral("Comic Sans MS"), 8.25);
    QLabel* available = NamedLabel(*client, "lblAvailable", tr("Supermarket Items:"), {5, 152, 180, 16});
    QLabel* yourItems = NamedLabel(*client, "lblYourItems", tr("Your Items"), {264, 152, 209, 16});
    available->setFont(comic);
    yourItems->setFont(comic);
    m_lstFoods = new MarketList(*m_game, client);
    m_lstItems = new TruckList(*m_game, client);
    NameByLabel(*m_lstFoods, *available);
    NameByLabel(*m_lstItems, *yourItems);

    auto command = [&](const char* name, const QString& text, int y, void (frmMain::*click)()) {
        QPushButton* button = NamedButton(*client, name, text, {188, y, 73, 25});
        connect(button, &QPushButton::clicked, this, click);
        // Enter presses the button that has the focus, as in the dialogs.
        button->setAutoDefault(true);
        return button;
    };
    m_cmdBuy = command("cmdBuy", tr("Buy >>"), 184, &frmMain::cmdBuy_Click);
    m_cmdSteal = command("cmdSteal", tr("Steal >>"), 213, &frmMain::cmdSteal_Click);
    m_cmdSell = command("cmdSell", tr("<< Sell"), 241, &frmMain::cmdSell_Click);
    m_cmdFinances = command("cmdFinances", tr("Finances"), 269, &frmMain::cmdFinances_Click);
    //: Starts the desktop's calculator. The main window's commands are narrow buttons and have no Alt keys.
    m_cmdCalc = NamedButton(*client, "cmdCalc", tr("Calculator"), {188, 297, 73, 25});
    connect(m_cmdCalc, &QPushButton::clicked, this, [this] { m_services.LaunchCalculator(); });
    m_cmdCalc->setAutoDefault(true);
    m_cmdDoctor = command("cmdDoctor", tr("Doctor"), 325, &frmMain::cmdDoctor_Click);
    //: Opens the weapon store.
    m_cmdStore = command("cmdStore", tr("Store"), 353, &frmMain::cmdStore_Click);
    m_cmdHistory = command("cmdHistory", tr("History"), 381, &frmMain::cmdHistory_Click);
    //: The tooltip of the History button.
    m_cmdHistory->setToolTip(tr("Prices History"));
    m_cmdNewGame = command("cmdNewGame", tr("New Game"), 408, &frmMain::cmdNewGame_Click);
    // Captions that are arrows say what they act on.
    m_cmdBuy->setAccessibleDescription(tr("Buy the selected food"));
    m_cmdSteal->setAccessibleDescription(tr("Steal the selected food"));
    m_cmdSell->setAccessibleDescription(tr("Sell the selected food"));

    // The keyboard goes from the market through the commands to the truck,
    // then to the supermarkets; a game starts on the market.
    QWidget* previous = m_lstFoods;
    for (QWidget* next : QList<QWidget*>{m_cmdBuy, m_cmdSteal, m_cmdSell, m_cmdFinances, m_cmdCalc, m_cmdDoctor,
                                         m_cmdStore, m_cmdHistory, m_cmdNewGame, m_lstItems}) {
        setTabOrder(previous, next);
        previous = next;
    }
    // The status panel's figures, for a screen reader, come last, after the
    // supermarkets: the order players know stays as it was.
    previous = stores->findChild<QPushButton*>(QStringLiteral("cmdBILO"));
    for (QWidget* figure : m_panel->figures()) {
        setTabOrder(previous, figure);
        previous = figure;
    }
    // Announcements of what the game did: a trip, a purchase or a sale.
    new GameAnnouncements(*m_game, *this);
    m_lstFoods->setFocus();

    // A fixed single border: the window cannot be resized or maximised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QAction* frmMain::addCommand(QMenu& menu, const char* name, const QString& text, const QKeySequence& keys,
                             QAction* before)
{
    auto* a = new QAction(text, &menu);
    menu.insertAction(before, a);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(keys);
    // Shortcuts work from the whole window, also while a list has the focus.
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
    return a;
}

void frmMain::buildMenus()
{
    auto action = [this](QMenu* menu, const char* name, const QString& text, const QKeySequence& keys = {}) {
        return addCommand(*menu, name, text, keys);
    };
    auto menu = [this](const char* name, const QString& title) {
        QMenu* m = menuBar()->addMenu(title);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };

    QMenu* file = menu("mnuFile", tr("&File"));
    m_mnuNew = action(file, "mnuNew", tr("&New Game"), QKeySequence(Qt::Key_F2));
    m_mnuUndo = action(file, "mnuUndo", QString(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* exit = action(file, "mnuExit", tr("&Exit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_challenges = new ChallengeCommands(*m_game, m_services, *this);
    m_challenges->addTo(*file, *m_mnuUndo);

    QMenu* tools = menu("mnuTools", tr("&Tools"));
    m_mnuFinances = action(tools, "mnuFinances", tr("&Finances"), QKeySequence(Qt::CTRL | Qt::Key_F));
    QAction* scores = action(tools, "mnuViewScores", tr("&High Scores"), QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* history = action(tools, "mnuHistory", tr("&History"), QKeySequence(Qt::CTRL | Qt::Key_H));
    tools->addSeparator();
    QAction* chart = action(tools, "mnuChart", tr("Price &Chart"), QKeySequence(Qt::CTRL | Qt::Key_G));
    QAction* journal = action(tools, "mnuJournal", tr("&Journal"), QKeySequence(Qt::CTRL | Qt::Key_J));

    //: A submenu: the truck's sound and the other sounds, each on or off.
    QMenu* options = menu("mnuOptions", tr("&Options"));
    QMenu* sounds = options->addMenu(tr("&Enable Sounds"));
    sounds->setObjectName(QStringLiteral("mnuSounds"));
    sounds->menuAction()->setObjectName(QStringLiteral("mnuSounds"));
    m_mnuTruck = action(sounds, "mnuTruck", tr("&Truck sound"));
    m_mnuOther = action(sounds, "mnuOther", tr("&Other sounds"));
    for (QAction* option : {m_mnuTruck, m_mnuOther}) {
        option->setCheckable(true);
        option->setChecked(true);
    }
    addHighContrastOption(*options);
    m_challenges->addOptionsTo(*options);

    QMenu* help = menu("mnuHelpMenu", tr("&Help"));
    QAction* helpCommand = action(help, "mnuHelp", tr("&Help"), QKeySequence(Qt::Key_F1));
    QAction* about = action(help, "mnuAbout", tr("&About"));
    buildGuideCommands(*tools, *help, *about);

    connect(m_mnuNew, &QAction::triggered, this, &frmMain::mnuNew_Click);
    connect(m_mnuUndo, &QAction::triggered, m_game, &Game::undo);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(m_mnuFinances, &QAction::triggered, this, &frmMain::mnuFinances_Click);
    connect(scores, &QAction::triggered, this, &frmMain::mnuViewScores_Click);
    connect(history, &QAction::triggered, this, &frmMain::cmdHistory_Click);
    // The chart opens on the market's selected food.
    connect(chart, &QAction::triggered, this, [this] { m_tools->showChart(m_lstFoods->selectedFood()); });
    connect(journal, &QAction::triggered, m_tools, &MarketTools::showJournal);
    // The check mark has already flipped when the command runs.
    connect(m_mnuTruck, &QAction::triggered, m_game,
            [this](bool on) { m_game->setSoundOption(QStringLiteral("Truck"), on); });
    connect(m_mnuOther, &QAction::triggered, m_game,
            [this](bool on) { m_game->setSoundOption(QStringLiteral("Sounds"), on); });
    connect(helpCommand, &QAction::triggered, this, &frmMain::mnuHelp_Click);
    connect(about, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    LeaveMenuKeysToMenus(*menuBar());
    KeepButtonKeysFromTheMenuBar(*menuBar());
}

void frmMain::followTheGame()
{
    connect(m_game, &Game::placeChanged, this, &frmMain::showPlace);
    connect(m_game, &Game::buttonsChanged, this, &frmMain::showButtons);
    connect(m_game, &Game::soundOptionsChanged, this, &frmMain::showSoundOptions);
    connect(m_game, &Game::undoableChanged, this, &frmMain::showUndo);
    showUndo();
    // Answered at once, with a modal window: the game goes on once it closes.
    connect(m_game, &Game::asked, this, &frmMain::answerTheGame);
    connect(m_game, &Game::highScoreEntered, this, &frmMain::showEnteredScore);
}

void frmMain::lendFontsToTheScoreList()
{
    // The score view is made when a name is first padded, not at start-up.
    const QPointer<frmMain> window(this);
    m_state.ScoreList->setNamePadding([window](const QString& name, qint16 length) {
        if (!window)
            return name;
        return PaddingOfList(window->scoresWindow().lstScores())(name, length);
    });
}

// ---- what the tests look at ---------------------------------------------------------------

QTreeWidget& frmMain::foodList()
{
    return *m_lstFoods;
}

QTreeWidget& frmMain::truckList()
{
    return *m_lstItems;
}

ProgBar& frmMain::healthBar()
{
    return m_panel->healthBar();
}

// ---- the displays ----------------------------------------------------------------------

void frmMain::showPlace()
{
    m_lblPlace->setText(ArrivalText(m_game->place()));
}

QList<QPushButton*> frmMain::commands() const
{
    return {m_cmdBuy, m_cmdSteal, m_cmdSell, m_cmdFinances, m_cmdCalc, m_cmdDoctor, m_cmdStore};
}

// A finished game leaves only History and New Game.
void frmMain::showButtons()
{
    const bool over = m_game->isOver();
    for (QPushButton* command : commands())
        command->setEnabled(!over);
    m_cmdHistory->setEnabled(true);
    m_cmdNewGame->setEnabled(over || m_game->newGameOffered());
    m_mnuNew->setEnabled(m_game->newGameOffered());
    m_mnuFinances->setEnabled(!over);
    // The store buttons have just been captioned afresh (their panel follows
    // the same signal, connected earlier), which gives each its Alt key again.
    LeaveMenuKeysToMenus(*menuBar());
}

// Undo names what it takes back.
void frmMain::showUndo()
{
    // In the order of Game::Undoable.
    static const char* const kUndoTexts[] = {
        QT_TR_NOOP("&Undo"),
        QT_TR_NOOP("&Undo Purchase"),
        QT_TR_NOOP("&Undo Sale"),
        QT_TR_NOOP("&Undo Loan"),
        QT_TR_NOOP("&Undo Payment"),
        QT_TR_NOOP("&Undo Weapon Purchase"),
        QT_TR_NOOP("&Undo Doctor's Visit"),
        QT_TR_NOOP("&Undo New Game"),
    };
    static_assert(std::size(kUndoTexts) == std::size_t(Game::Undoable::NewGame) + 1);
    const Game::Undoable what = m_game->undoable();
    m_mnuUndo->setText(tr(kUndoTexts[std::size_t(what)]));
    m_mnuUndo->setEnabled(what != Game::Undoable::Nothing);
}

void frmMain::showSoundOptions()
{
    m_mnuTruck->setChecked(m_game->truckSoundOn());
    m_mnuOther->setChecked(m_game->otherSoundsOn());
}

// ---- the commands ------------------------------------------------------------------------

void frmMain::cmdBuy_Click()
{
    const int food = m_lstFoods->selectedFood();
    if (food == 0 || !m_game->mayBuy(food))
        return;
    frmBuy buy(*m_game, food, this);
    m_services.ShowModal(buy);
}

void frmMain::cmdSteal_Click()
{
    if (!m_game->maySteal())
        return;
    const int food = m_lstFoods->selectedFood();
    if (food == 0)
        return;
    frmSteal steal(*m_game, food, this);
    m_services.ShowModal(steal);
}

void frmMain::cmdSell_Click()
{
    if (!m_game->maySell())
        return;
    if (!m_lstItems->currentItem())
        SelectFirstRow(*m_lstItems);
    const int food = m_lstItems->selectedFood();
    if (food == 0)
        return;
    frmSell sell(*m_game, food, this);
    m_services.ShowModal(sell);
}

// One finances window at a time: the one opened from the menu comes to the front.
bool frmMain::raiseFinances()
{
    if (!m_finances || !m_finances->isVisible())
        return false;
    m_finances->raise();
    m_finances->activateWindow();
    return true;
}

void frmMain::cmdFinances_Click()
{
    if (raiseFinances())
        return;
    frmFinances finances(*m_game, this);
    m_finances = &finances;
    m_services.ShowModal(finances);
}

void frmMain::mnuFinances_Click()
{
    if (raiseFinances())
        return;
    // Beside the main window, which stays usable.
    auto* finances = new frmFinances(*m_game, this);
    finances->setAttribute(Qt::WA_DeleteOnClose);
    finances->setWindowModality(Qt::NonModal);
    m_finances = finances;
    finances->show();
}

void frmMain::cmdDoctor_Click()
{
    if (!m_game->callDoctor())
        return;
    frmDoctor doctor(*m_game, this);
    m_services.ShowModal(doctor);
}

void frmMain::cmdStore_Click()
{
    frmStore store(*m_game, this);
    m_services.ShowModal(store);
}

void frmMain::cmdHistory_Click()
{
    frmHistory history(m_state, m_game->day(), this);
    connect(&history, &frmHistory::chartRequested, this,
            [this, &history](int food) { m_tools->showChartOver(history, food); });
    history.Start();
    m_services.ShowModal(history);
}

void frmMain::cmdNewGame_Click()
{
    mnuNew_Click();
    m_cmdBuy->setFocus();
}

void frmMain::mnuViewScores_Click()
{
    frmScores& scores = scoresWindow();
    m_state.ScoreList->FillScoreList(scores.lstScores());
    m_services.ShowModal(scores);
}

void frmMain::mnuHelp_Click()
{
    m_services.ShowMessage(tr("I didn't bother adding help since this game shouldn't be hard to "
                              "understand. If there is a bug or you cant understand how to use a feature "
                              "on this game email marlowick-help@users.example.org"));
}

// ---- the rules to read, and how the last game went -----------------------------------------

void frmMain::buildGuideCommands(QMenu& tools, QMenu& help, QAction& before)
{
    //: Opens the rules of the game, a topic at a time.
    QAction* howToPlay =
        addCommand(help, "mnuHowToPlay", tr("How to &Play"), QKeySequence(Qt::SHIFT | Qt::Key_F1), &before);
    //: How the game that ended went; there from its end until the next game's first move.
    m_mnuSummary = addCommand(tools, "mnuSummary", tr("Game &Summary"), QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(howToPlay, &QAction::triggered, this, &frmMain::mnuHowToPlay_Click);
    connect(m_mnuSummary, &QAction::triggered, this, &frmMain::mnuSummary_Click);
    connect(m_game, &Game::endedGameChanged, this, &frmMain::followTheEndedGame);
    followTheEndedGame();
}

void frmMain::followTheEndedGame()
{
    const std::optional<GameSummary>& ended = m_game->endedGame();
    m_mnuSummary->setEnabled(ended.has_value());
    if (!ended)
        return;
    // A game that has just ended shows how it went beside the messages and
    // the high scores that follow, leaving the keyboard to them.
    if (!m_summary) {
        m_summary = new frmSummary(*ended, this);
        m_summary->setAttribute(Qt::WA_DeleteOnClose);
        m_summary->setAttribute(Qt::WA_ShowWithoutActivating);
        m_summary->setWindowModality(Qt::NonModal);
    } else {
        m_summary->showSummary(*ended);
    }
    m_summary->show();
}

void frmMain::mnuHowToPlay_Click()
{
    if (!m_howToPlay) {
        m_howToPlay = new frmHowToPlay(actions(), this);
        m_howToPlay->setAttribute(Qt::WA_DeleteOnClose);
        m_howToPlay->setWindowModality(Qt::NonModal);
    }
    m_howToPlay->bringForward();
}

void frmMain::mnuSummary_Click()
{
    const std::optional<GameSummary>& ended = m_game->endedGame();
    if (!ended)
        return;
    if (m_summary) {
        m_summary->showSummary(*ended);
    } else {
        m_summary = new frmSummary(*ended, this);
        m_summary->setAttribute(Qt::WA_DeleteOnClose);
        m_summary->setWindowModality(Qt::NonModal);
    }
    m_summary->bringForward();
}

void frmMain::closeGuides()
{
    if (m_howToPlay)
        m_howToPlay->close();
    if (m_summary)
        m_summary->close();
}

void frmMain::mnuAbout_Click()
{
    frmSplash splash(this);
    m_services.ShowModal(splash);
}

frmScores& frmMain::scoresWindow()
{
    if (!m_scores)
        m_scores = new frmScores(this);
    return *m_scores;
}

// ---- what the game waits for ------------------------------------------------------------

void frmMain::answerTheGame()
{
    switch (m_game->waitingFor()) {
    case Game::Waiting::Nothing:
        return;
    case Game::Waiting::Chase:
        openChase();
        return;
    case Game::Waiting::Payment:
        openFinancesForTheBank();
        return;
    case Game::Waiting::Answer: {
        const MessageAnswer answer =
            m_services.ShowMessage(m_game->question(), MessageIcon::Question, MessageButtons::YesNo);
        m_game->answer(answer == MessageAnswer::Yes);
        return;
    }
    }
}

void frmMain::openChase()
{
    if (m_game->chase()->chaser() == Game::Chaser::Police) {
        frmPolice police(*m_game, this);
        m_services.ShowModal(police);
    } else {
        frmManager manager(*m_game, this);
        m_services.ShowModal(manager);
    }
    // A chase window only closes when the chase is over, but for a test's:
    // the chase then ends as it stands, and the day goes on.
    m_game->leaveChase();
}

void frmMain::openFinancesForTheBank()
{
    // The bank's window takes the place of the one opened from the menu, and
    // comes back until the debt is paid.
    while (m_game->waitingFor() == Game::Waiting::Payment) {
        if (m_finances && m_finances->isVisible())
            m_finances->close();
        frmFinances finances(*m_game, this);
        m_finances = &finances;
        m_services.ShowModal(finances);
        m_game->leaveBank();
    }
}

void frmMain::showEnteredScore()
{
    frmScores& scores = scoresWindow();
    m_state.ScoreList->showRows(scores.lstScores());
    m_services.ShowModal(scores);
}

// ---- the window ----------------------------------------------------------------------------

void frmMain::showEvent(QShowEvent* event)
{
    // The window opens centred on its screen, with or without a window manager.
    if (!m_placed) {
        m_placed = true;
        // A game continued in the middle of a move waits for the player: its
        // window opens once this one shows.
        if (m_game->waitingFor() != Game::Waiting::Nothing)
            QMetaObject::invokeMethod(this, &frmMain::answerTheGame, Qt::QueuedConnection);
        if (const QScreen* screen = this->screen())
            CentreWindow(*this, screen->availableGeometry().center(), nullptr);
    }
    QMainWindow::showEvent(event);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (m_finances)
        m_finances->close();
    m_tools->closeAll();
    closeGuides();
    QMainWindow::closeEvent(event);
}

// ---- high contrast ---------------------------------------------------------------------------

void frmMain::addHighContrastOption(QMenu& options)
{
    const QString section = QStringLiteral("Options");
    const QString key = QStringLiteral("HighContrast");
    //: Shows the windows in colours that stand out more from each other (on or off).
    m_mnuHighContrast = options.addAction(tr("&High Contrast"));
    m_mnuHighContrast->setObjectName(QStringLiteral("mnuHighContrast"));
    m_mnuHighContrast->setCheckable(true);

    const QString wish = DesktopWantsHighContrast() ? QStringLiteral("True") : QStringLiteral("False");
    const QString kept = m_services.ReadSetting(section, key, wish).trimmed();
    Contrast::instance().setHigh(kept.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
    m_mnuHighContrast->setChecked(Contrast::instance().high());

    // The check mark has already flipped when the command runs.
    connect(m_mnuHighContrast, &QAction::triggered, this, [this, section, key](bool on) {
        m_services.WriteSetting(section, key, on ? QStringLiteral("True") : QStringLiteral("False"));
        Contrast::instance().setHigh(on);
    });
    connect(&Contrast::instance(), &Contrast::changed, m_mnuHighContrast, &QAction::setChecked);
}
