// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "term/ScreenMode.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <QVarLengthArray>
#include <algorithm>
#include <clocale>
#include <langinfo.h>
#include <unistd.h>

#include "core/Catalogue.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "term/FirstScreenProbe.h"
#include "term/TermCommands.h"
#include "term/TermServices.h"

// Last: curses' names would otherwise reach into Qt's headers.
#define NCURSES_NOMACROS
#include <curses.h>

namespace {

constexpr int kMinColumns = 80;
constexpr int kMinRows = 24;
constexpr int kEscape = 27;
constexpr int kEndOfInput = 4; // Ctrl+D

enum Pair : short { StatusPair = 1, KeysPair = 2, ChosenPair = 3, WordsPair = 4 };

QByteArray bytesOf(const QString& text)
{
    return text.toLocal8Bit();
}

} // namespace

ScreenMode::ScreenMode() = default;

ScreenMode::~ScreenMode()
{
    end();
}

bool ScreenMode::available()
{
    const QByteArray term = qgetenv("TERM");
    return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) && !term.isEmpty() && term != "dumb";
}

void ScreenMode::end()
{
    if (m_started && !m_ended) {
        flush();
        m_ended = true;
        ::endwin();
    }
}

std::optional<int> ScreenMode::key()
{
    if (!m_started) {
        std::setlocale(LC_ALL, "");
        m_utf8 = QByteArray(::nl_langinfo(CODESET)) == "UTF-8";
        ::initscr();
        // Until the screen has been left and entered once, ncurses writes
        // out its output at every cursor move (it cannot yet tell a screen
        // program from one that only moves the cursor): some thirty small
        // writes a trip, most of a trip's time on a pseudo-terminal. Left
        // and entered at once, before anything is drawn, a screen goes out
        // in one write.
        ::endwin();
        ::refresh();
        ::cbreak();
        ::noecho();
        ::keypad(stdscr, TRUE);
        ::nodelay(stdscr, TRUE);
        ::set_escdelay(25);
        m_started = true;
        m_colour = ::has_colors() && qEnvironmentVariableIsEmpty("NO_COLOR");
        if (m_colour) {
            ::start_color();
            ::use_default_colors();
            ::init_pair(StatusPair, COLOR_WHITE, COLOR_BLUE);
            ::init_pair(KeysPair, COLOR_BLACK, COLOR_CYAN);
            ::init_pair(ChosenPair, COLOR_BLACK, COLOR_YELLOW);
            ::init_pair(WordsPair, COLOR_GREEN, -1);
        }
        draw();
        FirstScreenDrawn();
    }
    flush();
    for (;;) {
        const int k = ::getch();
        if (k != ERR)
            return k;
        // Nothing typed: wait for a key, or a moment for a resize, while Qt
        // delivers its events (a request to end among them).
        QSocketNotifier ready(STDIN_FILENO, QSocketNotifier::Read);
        QEventLoop loop;
        QObject::connect(&ready, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
        QTimer::singleShot(250, &loop, &QEventLoop::quit);
        loop.exec();
        if (m_ended)
            return std::nullopt;
    }
}

std::optional<QString> ScreenMode::edit(const QString& prompt, const QString& preset, bool* ended)
{
    QString text = preset;
    // What is offered stands in brackets until a key is typed: the first
    // character typed, or Backspace, takes its place, as a selected text
    // box's would, and Enter takes it as it is.
    bool offered = !preset.isEmpty();
    for (;;) {
        m_bottom = prompt + QLatin1Char(' ') + (offered ? QLatin1Char('[') + text + QLatin1Char(']') : text)
            + QLatin1Char('_');
        draw();
        const std::optional<int> k = key();
        if (!k || (*k == kEndOfInput && text.isEmpty())) {
            if (ended)
                *ended = true;
            m_bottom.clear();
            return std::nullopt;
        }
        if (*k == kEscape) {
            m_bottom.clear();
            return std::nullopt;
        }
        if (*k == '\n' || *k == '\r' || *k == KEY_ENTER) {
            m_bottom.clear();
            return text;
        }
        if (*k == KEY_BACKSPACE || *k == 127 || *k == 8) {
            if (offered)
                text.clear();
            else
                text.chop(1);
            offered = false;
        } else if (*k == KEY_RESIZE) {
            continue;
        } else if (*k >= 32 && *k < 256) {
            // A character of several bytes (UTF-8) comes as its lead byte
            // and its continuation bytes.
            QByteArray bytes(1, char(*k));
            const int more = *k >= 0xF0 ? 3 : *k >= 0xE0 ? 2 : *k >= 0xC0 ? 1 : 0;
            for (int i = 0; i < more; ++i) {
                const std::optional<int> next = key();
                if (!next || *next < 0x80 || *next > 0xBF)
                    break;
                bytes.append(char(*next));
            }
            if (offered)
                text.clear();
            offered = false;
            text += QString::fromLocal8Bit(bytes);
        }
    }
}

std::optional<QString> ScreenMode::readLine()
{
    bool ended = false;
    const QString prompt = m_words.isEmpty() ? QString() : m_words.last();
    //: The screen mode's prompt for a line of text, after the question.
    const std::optional<QString> typed = edit(tr(">"), QString(), &ended);
    Q_UNUSED(prompt);
    if (ended)
        return std::nullopt;
    // Escape answers as an empty line: the answer that loses nothing.
    return typed.value_or(QString());
}

void ScreenMode::writeLine(const QString& line)
{
    m_words << line;
    while (m_words.size() > 200)
        m_words.removeFirst();
    if (m_busy)
        m_unshown = true;
    else if (m_started)
        draw();
}

void ScreenMode::flush()
{
    if (m_unshown)
        draw();
}

void ScreenMode::put(int row, int column, const QString& text, int width, int attributes)
{
    if (width <= 0)
        return;
    QString shown = text.left(width);
    shown = shown.leftJustified(width, QLatin1Char(' '));
    if (m_framing) {
        m_frame.push_back({row, column, shown, attributes});
        return;
    }
    if (attributes)
        ::attron(attributes);
    if (m_utf8) {
        // Characters as they are: in UTF-8 the same cells as the bytes would
        // make, without ncurses taking each character apart from its bytes.
        // In a buffer of its own rather than a std::wstring, whose code in
        // the C++ library no other part of the program touches.
        QVarLengthArray<wchar_t, 256> wide(shown.size() + 1);
        const qsizetype length = shown.toWCharArray(wide.data());
        wide[length] = L'\0';
        ::mvaddnwstr(row, column, wide.data(), int(length));
    } else {
        ::mvaddstr(row, column, bytesOf(shown).constData());
    }
    if (attributes)
        ::attroff(attributes);
}

QList<int> ScreenMode::marketFoods() const
{
    QList<int> foods;
    for (int food = 1; food <= kFoodCount; ++food) {
        if (m_game && m_game->state().FoodPrices[food] > 0)
            foods << food;
    }
    return foods;
}

QList<int> ScreenMode::truckFoods() const
{
    QList<int> foods;
    for (int food = 1; food <= kFoodCount; ++food) {
        if (m_game && m_game->state().FoodQty[food] > 0)
            foods << food;
    }
    return foods;
}

int ScreenMode::selectedFood() const
{
    const QList<int> foods = m_focus == Focus::Market ? marketFoods() : truckFoods();
    const int row = m_focus == Focus::Market ? m_marketRow : m_truckRow;
    return row >= 0 && row < foods.size() ? foods.at(row) : 0;
}

void ScreenMode::draw()
{
    if (!m_started || m_ended)
        return;
    m_unshown = false;
    const int rows = LINES;
    const int columns = COLS;
    if (rows < kMinRows || columns < kMinColumns) {
        ::erase();
        m_shown.clear();
        //: The screen mode needs a terminal at least this big: %1 columns, %2 rows.
        put(0, 0, tr("Make the terminal at least %1 by %2.").arg(kMinColumns).arg(kMinRows), columns);
        ::refresh();
        return;
    }
    if (m_shown.empty() || rows != m_shownLines || columns != m_shownColumns) {
        ::erase();
        m_shown.clear();
        m_shownLines = rows;
        m_shownColumns = columns;
    }
    m_frame.clear();
    m_framing = true;
    const int status = m_colour ? int(COLOR_PAIR(StatusPair)) : int(A_REVERSE);
    const int keys = m_colour ? int(COLOR_PAIR(KeysPair)) : int(A_REVERSE);
    if (m_game && m_commands) {
        const QStringList lines = m_commands->statusLines();
        put(0, 0, lines.value(0), columns, status | int(A_BOLD));
        put(1, 0, lines.value(1), columns, status);
    } else {
        put(0, 0, QStringLiteral("Marlowick"), columns, status | int(A_BOLD));
    }
    const int wordRows = 5;
    const int listTop = 2;
    const int listRows = rows - listTop - wordRows - 4;
    drawLists(listTop, listRows);
    // A line drawn in UTF-8 where the terminal speaks it; plain dashes
    // elsewhere, which every terminal and every braille display shows.
    ::mvhline(listTop + listRows, 0, m_utf8 ? ACS_HLINE : chtype('-'), columns);
    drawWords(listTop + listRows + 1, wordRows);
    QString bottom = m_bottom;
    if (bottom.isEmpty() && m_commands)
        bottom = m_commands->waitingLine();
    put(rows - 3, 0, bottom, columns, int(A_BOLD));
    QString help;
    if (!m_game) {
        help = QString();
    } else {
        switch (m_game->waitingFor()) {
        case Game::Waiting::Nothing:
            //: The screen mode's keys at rest, one letter for each command.
            //: Two lines of at most 80 characters, split at the line break.
            help = tr("b Buy  s Sell  t Steal  d Drive  l Borrow  p Pay  w Weapons  o Doctor  u Undo\n"
                      "n New  j Journal  r Prices  h Scores  Tab Market/Truck  ? Help  q Quit");
            break;
        case Game::Waiting::Answer:
            help = tr("y Yes  n No");
            break;
        case Game::Waiting::Chase:
            help = tr("r Run  s Stand still  f Fight  1-4 Fight with that weapon");
            break;
        case Game::Waiting::Payment:
            help = tr("p Pay  l Borrow  Esc Leave the bank");
            break;
        }
    }
    const QStringList helpRows = help.split(QLatin1Char('\n'));
    put(rows - 2, 0, helpRows.value(0), columns, keys);
    put(rows - 1, 0, helpRows.value(1), columns, keys);
    m_framing = false;
    showFrame();
    ::refresh();
}

void ScreenMode::showFrame()
{
    // Blank what was put and is no longer, as erasing would, first: it is
    // never under a text put now in the same size of screen.
    for (const Put& old : m_shown) {
        const bool kept = std::any_of(m_frame.begin(), m_frame.end(), [&old](const Put& now) {
            return now.row == old.row && now.column == old.column && now.text.size() >= old.text.size();
        });
        if (!kept)
            put(old.row, old.column, QString(), int(old.text.size()));
    }
    // The last text is written whatever it is: the cursor stays after it,
    // where a whole screen written leaves it.
    for (size_t i = 0; i < m_frame.size(); ++i) {
        const Put& now = m_frame.at(i);
        if (i + 1 == m_frame.size() || std::find(m_shown.begin(), m_shown.end(), now) == m_shown.end())
            put(now.row, now.column, now.text, int(now.text.size()), now.attributes);
    }
    m_shown.swap(m_frame);
    m_frame.clear();
}

void ScreenMode::drawLists(int top, int rows)
{
    if (!m_game)
        return;
    const int half = COLS / 2;
    const GameState& state = m_game->state();
    const int chosen = m_colour ? int(COLOR_PAIR(ChosenPair)) : int(A_REVERSE);
    //: The screen mode's list headings.
    put(top, 0, tr("Market"), half - 1, int(A_UNDERLINE) | (m_focus == Focus::Market ? int(A_BOLD) : 0));
    put(top, half, tr("Truck"), COLS - half, int(A_UNDERLINE) | (m_focus == Focus::Truck ? int(A_BOLD) : 0));
    const QList<int> market = marketFoods();
    const QList<int> truck = truckFoods();
    // Each list scrolls to keep its chosen row in sight.
    const int visible = rows - 1;
    const int marketFirst = std::max(0, m_marketRow - visible + 1);
    const int truckFirst = std::max(0, m_truckRow - visible + 1);
    for (int i = 0; i < visible; ++i) {
        if (marketFirst + i < int(market.size())) {
            const int food = market.at(marketFirst + i);
            const QString row =
                QStringLiteral("%1 %2").arg(ShownFoodName(food), -20).arg(MoneyText(state.FoodPrices[food]), 10);
            put(top + 1 + i, 0, row, half - 1, m_focus == Focus::Market && marketFirst + i == m_marketRow ? chosen : 0);
        }
        if (truckFirst + i < int(truck.size())) {
            const int food = truck.at(truckFirst + i);
            const QString row = QStringLiteral("%1 %2 %3")
                                    .arg(ShownFoodName(food), -20)
                                    .arg(state.FoodQty[food], 5)
                                    .arg(MoneyText(state.FoodCost[food]), 10);
            put(top + 1 + i, half, row, COLS - half,
                m_focus == Focus::Truck && truckFirst + i == m_truckRow ? chosen : 0);
        }
    }
}

void ScreenMode::drawWords(int top, int rows)
{
    // The latest words last, each line cut to the width, longer ones wrapped.
    QStringList shown;
    for (qsizetype i = m_words.size() - 1; i >= 0 && shown.size() < rows; --i) {
        const QStringList pieces = WrappedLines(m_words.at(i), COLS);
        for (qsizetype p = pieces.size() - 1; p >= 0 && shown.size() < rows; --p)
            shown.prepend(pieces.at(p));
    }
    const int words = m_colour ? int(COLOR_PAIR(WordsPair)) : 0;
    for (int i = 0; i < int(shown.size()); ++i)
        put(top + i, 0, shown.at(i), COLS, words);
}

void ScreenMode::view(const QString& title, const QStringList& lines)
{
    int first = 0;
    // The words written meanwhile are shown once the view is left.
    m_unshown = false;
    m_shown.clear();
    for (;;) {
        ::erase();
        const int rows = LINES - 3;
        // Wrapped to the width of the moment: a resize wraps them again.
        QStringList wrapped;
        for (const QString& line : lines)
            wrapped += WrappedLines(line, COLS);
        put(0, 0, title, COLS, m_colour ? int(COLOR_PAIR(StatusPair)) : int(A_REVERSE));
        // A resize may leave fewer rows to scroll.
        first = std::min(first, std::max(0, int(wrapped.size()) - rows));
        for (int i = 0; i < rows && first + i < int(wrapped.size()); ++i)
            put(1 + i, 0, wrapped.at(first + i), COLS);
        //: The keys of a list on the whole screen.
        put(LINES - 1, 0, tr("Up/Down PgUp/PgDn Scroll  Esc Back"), COLS,
            m_colour ? int(COLOR_PAIR(KeysPair)) : int(A_REVERSE));
        ::refresh();
        const std::optional<int> k = key();
        if (!k || *k == kEscape || *k == 'q' || *k == '\n')
            break;
        const int most = std::max(0, int(wrapped.size()) - rows);
        if (*k == KEY_DOWN)
            first = std::min(most, first + 1);
        else if (*k == KEY_UP)
            first = std::max(0, first - 1);
        else if (*k == KEY_NPAGE || *k == ' ')
            first = std::min(most, first + rows);
        else if (*k == KEY_PPAGE)
            first = std::max(0, first - rows);
    }
    draw();
}

void ScreenMode::viewScores()
{
    // The view's title says what the lines' heading says.
    view(tr("High scores"), m_commands->scoresLines().mid(1));
}

void ScreenMode::command(const QString& line)
{
    const bool busy = m_busy;
    m_busy = true;
    const TermCommands::Result result = m_commands->handle(line);
    m_busy = busy;
    if (result == TermCommands::Result::Quit)
        m_quit = true;
    m_marketRow = std::min(m_marketRow, std::max(0, int(marketFoods().size()) - 1));
    m_truckRow = std::min(m_truckRow, std::max(0, int(truckFoods().size()) - 1));
}

void ScreenMode::tellHappening(const Happening& what)
{
    const QString line = m_commands->happeningLine(what);
    if (!line.isEmpty())
        writeLine(line);
}

bool ScreenMode::restKey(int k)
{
    const int food = selectedFood();
    const GameState& state = m_game->state();
    switch (k) {
    case '\t':
        m_focus = m_focus == Focus::Market ? Focus::Truck : Focus::Market;
        return true;
    case KEY_UP:
        (m_focus == Focus::Market ? m_marketRow : m_truckRow) =
            std::max(0, (m_focus == Focus::Market ? m_marketRow : m_truckRow) - 1);
        return true;
    case KEY_DOWN: {
        const int count = int(m_focus == Focus::Market ? marketFoods().size() : truckFoods().size());
        int& row = m_focus == Focus::Market ? m_marketRow : m_truckRow;
        row = std::min(std::max(0, count - 1), row + 1);
        return true;
    }
    case '\n':
    case '\r':
    case KEY_ENTER:
        return restKey(m_focus == Focus::Market ? 'b' : 's');
    case 'b':
    case 't': {
        const int chosen = m_focus == Focus::Market ? food : 0;
        if (chosen == 0)
            return true;
        const QString preset = k == 'b' ? QString::number(m_game->mostToBuy(chosen)) : QString();
        //: How many to buy or steal: %1 is the food.
        if (const std::optional<QString> qty = edit(tr("How many %1?").arg(ShownFoodName(chosen)), preset))
            command(QStringLiteral("%1 %2 %3")
                        .arg(k == 'b' ? QStringLiteral("buy") : QStringLiteral("steal"))
                        .arg(chosen)
                        .arg(*qty));
        return true;
    }
    case 's': {
        const int chosen = m_focus == Focus::Truck ? food : 0;
        if (chosen == 0) {
            m_focus = Focus::Truck;
            command(QStringLiteral("sell"));
            return true;
        }
        if (const std::optional<QString> qty =
                edit(tr("How many %1?").arg(ShownFoodName(chosen)), QString::number(state.FoodQty[chosen])))
            command(QStringLiteral("sell %1 %2").arg(chosen).arg(*qty));
        return true;
    }
    case 'd': {
        //: Where to drive: the first letter of each supermarket.
        m_bottom = tr("Drive to: c Coles, m Maxi, s Safeway, i IGA, f Franklins, b BI-LO (Esc: stay)");
        draw();
        const std::optional<int> where = key();
        m_bottom.clear();
        if (where && *where != kEscape && *where < 256)
            command(QStringLiteral("drive %1").arg(QChar(*where)));
        return true;
    }
    case 'l':
        if (const std::optional<QString> amount = edit(tr("Borrow how much?"), QString()))
            command(QStringLiteral("borrow %1").arg(*amount));
        return true;
    case 'p':
        if (const std::optional<QString> amount = edit(tr("Pay how much?"), PlainNumber(m_game->proposedPayment())))
            command(QStringLiteral("pay %1").arg(*amount));
        return true;
    case 'w': {
        const QStringList lines = m_commands->storeLines();
        for (int i = 0; i < int(lines.size()); ++i)
            writeLine(lines.at(i));
        //: Which weapon to buy, by its number.
        m_bottom = tr("Buy which weapon? 1-4 (Esc: none)");
        draw();
        const std::optional<int> which = key();
        m_bottom.clear();
        if (which && *which >= '1' && *which <= '4')
            command(QStringLiteral("store %1").arg(QChar(*which)));
        return true;
    }
    case 'o':
        command(QStringLiteral("doctor"));
        return true;
    case 'u':
        command(QStringLiteral("undo"));
        return true;
    case 'n':
        command(QStringLiteral("new"));
        return true;
    case 'j':
        view(tr("Journal"), m_commands->journalLines());
        return true;
    case 'r':
        view(tr("Prices"), m_commands->pricesLines());
        return true;
    case 'h':
        viewScores();
        return true;
    case '?':
        view(tr("Help"), helpLines());
        return true;
    case 'q':
        return false;
    default:
        return true;
    }
}

void ScreenMode::waitingKey(int k)
{
    switch (m_game->waitingFor()) {
    case Game::Waiting::Nothing:
        return;
    case Game::Waiting::Answer:
        // The letters the question shows in the player's language ("j, n"),
        // and y and n, which the keys' line shows, in every language.
        if (k > 0 && k < 0x80) {
            if (const std::optional<bool> yes = LineQuestions::readYesNo(QString(QLatin1Char(char(k)))))
                command(*yes ? QStringLiteral("y") : QStringLiteral("n"));
        }
        return;
    case Game::Waiting::Chase:
        if (k == 'r' || k == 's' || k == 'f')
            command(QString(QChar(k)));
        else if (k >= '1' && k <= '4')
            command(QStringLiteral("f %1").arg(QChar(k)));
        return;
    case Game::Waiting::Payment:
        if (k == 'p' || k == '\n' || k == '\r' || k == KEY_ENTER) {
            if (const std::optional<QString> amount = edit(tr("Pay how much?"), PlainNumber(m_game->proposedPayment())))
                command(QStringLiteral("pay %1").arg(*amount));
        } else if (k == 'l') {
            if (const std::optional<QString> amount = edit(tr("Borrow how much?"), QString()))
                command(QStringLiteral("borrow %1").arg(*amount));
        } else if (k == kEscape) {
            command(QStringLiteral("leave"));
        }
        return;
    }
}

void ScreenMode::play(Game& game, const std::function<void()>& start)
{
    m_game = &game;
    m_commands = std::make_unique<TermCommands>(game, [this](const QString& line) { writeLine(line); });
    connect(&game, &Game::happened, this, &ScreenMode::tellHappening);
    connect(&game, &Game::highScoreEntered, this, [this] { viewScores(); });
    connect(&game, &Game::challengeEnded, this, [this] { m_commands->keepChallenge(); });
    if (start)
        start();
    while (!m_quit) {
        draw();
        const std::optional<int> k = key();
        if (!k || *k == kEndOfInput)
            break;
        if (*k == KEY_RESIZE)
            continue;
        if (m_game->waitingFor() != Game::Waiting::Nothing) {
            // Quitting keeps the game, with its question, for the next run.
            if (*k == 'q')
                break;
            if (*k == '?')
                view(tr("Help"), helpLines());
            else
                waitingKey(*k);
            continue;
        }
        if (!restKey(*k))
            break;
    }
    disconnect(&game, nullptr, this, nullptr);
    m_commands.reset();
    m_game = nullptr;
}

QStringList ScreenMode::helpLines() const
{
    return {
        //: The screen mode's help.
        tr("Up and Down choose a food; Tab moves between the market and the truck."),
        tr("Enter buys the chosen food in the market, or sells the chosen food in the truck."),
        tr("b buys, s sells, t steals the chosen food; d drives to a supermarket (its first letter)."),
        tr("l borrows, p pays the bank, w buys a weapon, o calls the doctor, u undoes, n begins a new game."),
        tr("j shows the journal, r the prices, h the high scores; Escape goes back; q quits, keeping the game."),
        tr("In a chase: r runs, s stands still, f fights with your best weapon, 1 to 4 with that one."),
        tr("To a question: y or n. The bank: p pays, l borrows, Escape leaves."),
    };
}
