// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "views/frmWatch.h"

#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <array>

#include "controls/Accessibility.h"
#include "controls/Fonts.h"
#include "controls/NamedWidgets.h"
#include "core/Catalogue.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "save/RecordCheck.h"
#include "views/FoodLists.h"
#include "views/MarketTools.h"
#include "views/StatusPanel.h"

namespace {

// Steps a second: doubling at each press is quick to reach from one end to
// the other, and a whole game's hundred steps take from a minute and a half
// down to a few seconds.
constexpr std::array<int, 5> kSpeeds{1, 2, 4, 8, 16};
constexpr std::size_t kFirstSpeed = 1;

constexpr int kWidth = 481;
// Below the lists, as in the main window: the step, then the control row.
constexpr int kStepRowTop = 449;
constexpr int kControlRowTop = 471;
constexpr int kHeight = kControlRowTop + 25 + 8;

} // namespace

frmWatch::frmWatch(const ChallengeRecord& record, QWidget* parent)
    : ToolWindow(parent, "frmWatch", tr("Watch a Game"), {kWidth, kHeight})
    , m_record(record)
    , m_speed(kFirstSpeed)
{
    // The game as the recorded player began it: their name, the challenge's
    // market, on the platform nobody sees.
    m_state.PlayerName = m_record.name;
    m_game = std::make_unique<Game>(m_state, m_services);
    buildWindow();
    m_game->beginChallenge(m_record.code);
    m_game->showAll();

    connect(&m_timer, &QTimer::timeout, this, &frmWatch::step);
    // Closed, the window plays no more, and the windows it opened go with it.
    connect(this, &QDialog::finished, this, [this] {
        setPlaying(false);
        m_tools->closeAll();
    });
    showSpeed();
    showStep();
    if (m_record.steps.empty())
        stop(tr("The record holds no decisions to watch."));
}

frmWatch::~frmWatch()
{
    m_timer.stop();
    // The views follow the game: they go before it.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void frmWatch::buildWindow()
{
    m_panel = new StatusPanel(*m_game, this);
    m_panel->setGeometry(8, 8, 225, 137);

    m_lblPlace = NamedLabel(*this, "lblPlace", QString(), {264, 8, 209, 14});
    connect(m_game.get(), &Game::placeChanged, this, &frmWatch::showPlace);
    //: Who played the watched game, and on which challenge's market: "Robyn, challenge 3HGU-RRFT".
    QLabel* player = NamedLabel(*this, "lblWatchPlayer",
                                tr("%1, challenge %2").arg(m_record.name, m_record.code.text()), {264, 28, 209, 32});
    player->setWordWrap(true);
    player->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const QFont comic = GameFont(QStringLiteral("Comic Sans MS"), 8.25);
    QLabel* available = NamedLabel(*this, "lblAvailable", tr("Supermarket Items:"), {5, 152, 180, 16});
    QLabel* theirItems = NamedLabel(*this, "lblYourItems", tr("Their Items"), {264, 152, 209, 16});
    available->setFont(comic);
    theirItems->setFont(comic);
    m_lstFoods = new MarketList(*m_game, this);
    m_lstItems = new TruckList(*m_game, this);
    NameByLabel(*m_lstFoods, *available);
    NameByLabel(*m_lstItems, *theirItems);

    m_lblStep = NamedLabel(*this, "lblWatchStep", QString(), {5, kStepRowTop, 360, 17});
    m_lblStep->setTextFormat(Qt::PlainText);
    m_lblSpeed = NamedLabel(*this, "lblWatchSpeed", QString(), {368, kStepRowTop, 105, 17});
    m_lblSpeed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    int left = 5;
    auto command = [&](const char* name, const QString& text, int width) {
        QPushButton* button = NamedButton(*this, name, text, {left, kControlRowTop, width, 25});
        left += width + 3;
        // Enter presses the button that has the focus, as in the dialogs.
        button->setAutoDefault(true);
        return button;
    };
    m_cmdPlay = command("cmdWatchPlay", tr("&Play"), 70);
    m_cmdStep = command("cmdWatchStep", tr("&Step"), 60);
    m_cmdSlower = command("cmdWatchSlower", tr("S&lower"), 60);
    m_cmdFaster = command("cmdWatchFaster", tr("&Faster"), 60);
    // Alt+C is Close's, as in every window of the game.
    QPushButton* chart = command("cmdWatchChart", tr("Price C&hart"), 76);
    QPushButton* journal = command("cmdWatchJournal", tr("&Journal"), 66);
    m_cmdClose = command("cmdClose", tr("&Close"), 60);
    QPushButton* close = m_cmdClose;
    m_cmdStep->setToolTip(tr("One decision (Right arrow or N)"));
    m_cmdPlay->setToolTip(tr("Play or pause (Space)"));
    m_cmdFaster->setToolTip(tr("Faster (+)"));
    m_cmdSlower->setToolTip(tr("Slower (-)"));

    m_tools = new MarketTools(*m_game, *this);
    connect(m_cmdPlay, &QPushButton::clicked, this, [this] { setPlaying(!playing()); });
    connect(m_cmdStep, &QPushButton::clicked, this, [this] {
        // A step taken by hand is watched at leisure.
        setPlaying(false);
        step();
    });
    connect(m_cmdFaster, &QPushButton::clicked, this, &frmWatch::faster);
    connect(m_cmdSlower, &QPushButton::clicked, this, &frmWatch::slower);
    connect(chart, &QPushButton::clicked, this, &frmWatch::showChart);
    connect(journal, &QPushButton::clicked, m_tools, &MarketTools::showJournal);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // The keys work wherever the keyboard is in the window, as a player's
    // does: Space plays and pauses even on another button (Enter presses
    // that one), and the lists give up the Right arrow to the next step.
    auto key = [this](const QKeySequence& keys, QPushButton* button) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    };
    key(QKeySequence(Qt::Key_Space), m_cmdPlay);
    key(QKeySequence(Qt::Key_Right), m_cmdStep);
    key(QKeySequence(Qt::Key_N), m_cmdStep);
    key(QKeySequence(Qt::Key_Plus), m_cmdFaster);
    // "+" unshifted, on keyboards that put it over "=".
    key(QKeySequence(Qt::Key_Equal), m_cmdFaster);
    key(QKeySequence(Qt::Key_Minus), m_cmdSlower);

    // The keyboard goes from the controls to the lists, then to the figures.
    QWidget* previous = m_cmdPlay;
    for (QWidget* next :
         QList<QWidget*>{m_cmdStep, m_cmdSlower, m_cmdFaster, chart, journal, close, m_lstFoods, m_lstItems}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QWidget* figure : m_panel->figures()) {
        setTabOrder(previous, figure);
        previous = figure;
    }
    m_cmdPlay->setFocus();
}

int frmWatch::stepsPerSecond() const
{
    return kSpeeds[m_speed];
}

bool frmWatch::step()
{
    if (m_stopped)
        return false;
    const std::size_t number = m_taken + 1;
    const ChallengeRecord::Step& next = m_record.steps[m_taken];
    if (!m_game->take(next.decision)) {
        stop(tr("Step %1 was refused by the rules.").arg(number));
        return false;
    }
    ++m_taken;
    showStep();
    // The watching stops at the game's end whatever the record holds after
    // it: an answer there would begin another game, or end the program.
    if (m_game->challenge() && m_game->challenge()->end) {
        const ChallengeRecord::End end = *m_game->challenge()->end;
        // English words its plurals itself: the source texts are shown untranslated.
        stop(end.days == 1 ? tr("The game ended: a score of %1 after 1 day.").arg(MoneyText(end.score))
                           : tr("The game ended: a score of %1 after %2 days.")
                                 .arg(MoneyText(end.score), QString::number(end.days)));
    } else if (m_taken == m_record.steps.size()) {
        stop(tr("The record stops here, on day %1, before the game's end.").arg(m_game->day()));
    }
    return true;
}

void frmWatch::setPlaying(bool on)
{
    if (on && !m_stopped)
        m_timer.start(1000 / stepsPerSecond());
    else
        m_timer.stop();
    m_cmdPlay->setText(playing() ? tr("&Pause") : tr("&Play"));
}

void frmWatch::faster()
{
    if (m_speed + 1 < kSpeeds.size())
        ++m_speed;
    showSpeed();
}

void frmWatch::slower()
{
    if (m_speed > 0)
        --m_speed;
    showSpeed();
}

void frmWatch::showSpeed()
{
    if (playing())
        m_timer.setInterval(1000 / stepsPerSecond());
    m_lblSpeed->setText(stepsPerSecond() == 1 ? tr("1 step a second") : tr("%1 steps a second").arg(stepsPerSecond()));
    m_cmdFaster->setEnabled(m_speed + 1 < kSpeeds.size());
    m_cmdSlower->setEnabled(m_speed > 0);
}

void frmWatch::showPlace()
{
    m_lblPlace->setText(ArrivalText(m_game->place()));
}

void frmWatch::showStep()
{
    const QString count = QString::number(m_record.steps.size());
    if (m_taken == 0) {
        //: Before the first step of a watched game; %1 is how many steps the record holds.
        m_lblStep->setText(tr("Step 0 of %1: the game begins.").arg(count));
        return;
    }
    //: "Step 12 of 340: buy 12 Apricots".
    m_lblStep->setText(
        tr("Step %1 of %2: %3")
            .arg(QString::number(m_taken), count, DescribeDecision(m_record.steps[m_taken - 1].decision)));
}

void frmWatch::showChart()
{
    const int food = m_lstFoods->selectedFood();
    m_tools->showChart(food > 0 ? food : 1);
}

void frmWatch::stop(const QString& why)
{
    m_stopped = true;
    setPlaying(false);
    // Play and Step are done with: the keyboard goes to Close rather than to
    // whichever button Qt would pass it on to.
    const QWidget* focused = focusWidget();
    if (!focused || focused == m_cmdPlay || focused == m_cmdStep)
        m_cmdClose->setFocus();
    m_cmdPlay->setEnabled(false);
    m_cmdStep->setEnabled(false);
    m_lblStep->setText(why);
}
