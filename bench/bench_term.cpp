// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The terminal's screen mode on a real ncurses screen: its terminal is a
// pseudo-terminal of 80x24 (xterm-256color) whose other side is this program.
// Many trips by keys (d, then a supermarket's letter), each timed from the
// supermarket's key, there to be read, to the screen written and the program
// waiting for the next key; the bytes each trip writes are counted (only the
// changed cells should be). A challenge's market, the same in every run, laid
// out again after its last day.
//   bench_term [TRIPS [FILE]]   (FILE: every byte the screen wrote, to compare)
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

#include "core/Challenge.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "scores/HighScoreList.h"
#include "term/ScreenMode.h"
#include "term/TermServices.h"

namespace {

// The days a challenge's game is driven through before it is laid out again
// (the trip from the last day ends the game).
constexpr int kTripsInGame = 34;

double quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(std::min(values.size() - 1, size_t(q * double(values.size()))));
}

// Plays the player's side of the terminal: each time the screen mode waits
// for a key, the screen it wrote is read and the next key typed.
class Player {
public:
    Player(int master, Game& game, ChallengeCode code, int trips, std::FILE* copy)
        : m_master(master)
        , m_game(game)
        , m_code(std::move(code))
        , m_trips(trips)
        , m_copy(copy)
    {
        m_clock.start();
    }

    // The program is about to wait: for the key typed, or for the next one.
    void waiting()
    {
        if (m_pending) {
            int unread = 0;
            ::ioctl(STDIN_FILENO, FIONREAD, &unread);
            if (unread > 0)
                return;
            m_pending = false;
            if (m_timing)
                m_times.push_back(double(m_clock.nsecsElapsed() - m_pressed) / 1e6);
        }
        // The screen is written and the program waits for a key.
        const double written = drain();
        if (m_timing)
            m_bytes.push_back(written);
        else if (m_firstScreen < 0)
            m_firstScreen = written;
        m_timing = false;
        if (m_done >= m_trips) {
            press('q');
            return;
        }
        if (!m_whereNext) {
            if (m_inGame == kTripsInGame) {
                m_game.beginChallenge(m_code);
                m_inGame = 0;
            }
            press('d');
            m_whereNext = true;
            return;
        }
        press(m_inGame % 2 == 0 ? 'm' : 'i');
        m_timing = true;
        m_whereNext = false;
        ++m_done;
        ++m_inGame;
    }

    void report(std::FILE* out) const
    {
        std::vector<double> bytes = m_bytes;
        std::fprintf(out, "term_trips %zu\n", m_times.size());
        std::fprintf(out, "term_trip_median %.4f ms\n", quantile(m_times, 0.5));
        std::fprintf(out, "term_trip_p10 %.4f ms\n", quantile(m_times, 0.1));
        std::fprintf(out, "term_trip_p90 %.4f ms\n", quantile(m_times, 0.9));
        std::fprintf(out, "term_trip_bytes_median %.0f bytes\n", quantile(bytes, 0.5));
        std::fprintf(out, "term_trip_bytes_max %.0f bytes\n", quantile(bytes, 1.0));
        std::fprintf(out, "term_first_screen_bytes %.0f bytes\n", m_firstScreen);
    }

    bool finished() const { return m_done >= m_trips && int(m_times.size()) == m_trips; }

private:
    void press(char key)
    {
        if (::write(m_master, &key, 1) != 1)
            std::abort();
        // Timed from when the program can read it.
        int unread = 0;
        while (::ioctl(STDIN_FILENO, FIONREAD, &unread) == 0 && unread == 0)
            ::usleep(0);
        m_pressed = m_clock.nsecsElapsed();
        m_pending = true;
    }

    // Reads what the screen wrote, until the terminal has been quiet a moment.
    double drain()
    {
        double total = 0;
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(m_master, buffer, sizeof buffer);
            if (got > 0) {
                total += double(got);
                if (m_copy)
                    std::fwrite(buffer, 1, size_t(got), m_copy);
                continue;
            }
            pollfd ready{m_master, POLLIN, 0};
            if (::poll(&ready, 1, 3) <= 0)
                return total;
        }
    }

    int m_master;
    Game& m_game;
    ChallengeCode m_code;
    int m_trips;
    std::FILE* m_copy;
    QElapsedTimer m_clock;
    qint64 m_pressed = 0;
    bool m_pending = false;
    bool m_timing = false;
    bool m_whereNext = false;
    int m_done = 0;
    int m_inGame = 0;
    double m_firstScreen = -1;
    std::vector<double> m_times;
    std::vector<double> m_bytes;
};

} // namespace

int main(int argc, char* argv[])
{
    const int trips = argc > 1 ? std::atoi(argv[1]) : 1000;
    // The figures go where the standard output was; the screen's terminal
    // takes its place, and the standard input's.
    std::FILE* out = ::fdopen(::dup(STDOUT_FILENO), "w");
    int master = -1;
    int slave = -1;
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    if (!out || ::openpty(&master, &slave, nullptr, nullptr, &size) != 0) {
        std::perror("bench_term");
        return 1;
    }
    ::dup2(slave, STDIN_FILENO);
    ::dup2(slave, STDOUT_FILENO);
    ::close(slave);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::setenv("TERM", "xterm-256color", 1);
    ::setenv("LANG", "C.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("NO_COLOR");
    ::unsetenv("LINES");
    ::unsetenv("COLUMNS");

    QCoreApplication app(argc, argv);
    // Settings and scores in a folder of the benchmark's own.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());

    const std::optional<ChallengeCode> code = ChallengeCode::parse(QStringLiteral("3HGU-RRFT"));
    GameState state;
    ScreenMode screen;
    TermServices services(screen, false);
    state.ScoreList = std::make_unique<HighScoreList>(services);
    state.PlayerName = QStringLiteral("Bench");
    Game game(state, services);
    game.Load();
    game.beginChallenge(*code);

    std::FILE* copy = argc > 2 ? std::fopen(argv[2], "wb") : nullptr;
    Player player(master, game, *code, trips, copy);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [&player] { player.waiting(); });
    screen.play(game, {});
    screen.end();
    player.report(out);
    if (copy)
        std::fclose(copy);
    std::fclose(out);
    return player.finished() ? 0 : 1;
}
