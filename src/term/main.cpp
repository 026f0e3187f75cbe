// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "core/Challenge.h"
#include "core/GameState.h"
#include "platform/AppInfo.h"
#include "platform/Home.h"
#include "platform/Language.h"
#include "save/RecordCheck.h"
#include "term/LineIo.h"
#include "term/ScreenMode.h"
#include "term/TermServices.h"
#include "term/TermStart.h"

namespace {

void printLine(std::FILE* out, const QString& text)
{
    // The converted bytes are a temporary that lasts until the end of this statement, so the
    // pointer must not be kept beyond it.
    std::fputs(text.toLocal8Bit().constData(), out);
    std::fputc('\n', out);
}

// `marlowick-term --verify FILE`: as the desktop's, plays a challenge's
// record through the rules and says what it comes to.
int verify(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    InstallPlayersLanguage(app);
    // The program's name and --verify count too, so exactly one file makes 3 and the file is
    // argv[2].
    if (argc != 3) {
        std::fputs("Usage: marlowick-term --verify RECORD\n", stderr);
        return 2;
    }
    return VerifyRecordCommand(QString::fromLocal8Bit(argv[2]));
}

// The plain mode is for screen readers, braille lines and scripts: a
// terminal that cannot move its cursor, and output that is no terminal.
bool plainWanted(bool asked)
{
    // One reason is enough: `marlowick-term > log` is plain without --plain. Only the output is
    // tested here, so input from a pipe does not choose the plain mode by itself.
    return asked || qEnvironmentVariable("TERM") == QLatin1String("dumb") || !isatty(STDOUT_FILENO);
}

} // namespace

int main(int argc, char* argv[])
{
    // Looks at the first argument alone and wants it exact. `--plain --verify FILE` or
    // `--verify=FILE` goes on to the parser and is answered after process().
    if (argc >= 2 && std::strcmp(argv[1], "--verify") == 0)
        return verify(argc, argv);
    SettleHomeFolder();
    QCoreApplication app(argc, argv);
    // The desktop's name: the same settings, saved game, scores and lock.
    QCoreApplication::setApplicationName(QStringLiteral("Marlowick"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kAppVersion));
    // Must come before the options are built, as their descriptions are translated at that moment.
    InstallPlayersLanguage(app);

    QCommandLineParser parser;
    //: The terminal program's description in its --help.
    parser.setApplicationDescription(QCoreApplication::translate("TermMain", "Marlowick in a terminal."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption plain(QStringLiteral("plain"),
                                   QCoreApplication::translate("TermMain",
                                                               "One line for each change, no cursor "
                                                               "movement: for screen readers and scripts."));
    const QCommandLineOption sound(QStringLiteral("sound"),
                                   QCoreApplication::translate("TermMain", "Play the game's sounds (off by default)."));
    const QCommandLineOption challenge(
        QStringLiteral("challenge"),
        QCoreApplication::translate("TermMain", "Play the challenge of this code (today: the day's)."),
        QCoreApplication::translate("TermMain", "CODE"));
    const QCommandLineOption verifyOption(
        QStringLiteral("verify"),
        QCoreApplication::translate("TermMain", "Check a challenge's record and say what it comes to."),
        QCoreApplication::translate("TermMain", "FILE"));
    parser.addOptions({plain, sound, challenge, verifyOption});
    // Ends the program itself for --help, --version and an option it does not know, so nothing
    // below runs then.
    parser.process(app);
    if (parser.isSet(verifyOption))
        return VerifyRecordCommand(parser.value(verifyOption));

    std::optional<ChallengeCode> code;
    if (parser.isSet(challenge)) {
        // Only parse() is given the address of this, so the value set here is what explain() gets
        // if nothing else is written.
        ChallengeCode::Problem problem = ChallengeCode::Problem::Length;
        const QString typed = parser.value(challenge);
        code = typed.compare(QLatin1String("today"), Qt::CaseInsensitive) == 0 ? ChallengeCode::today()
                                                                               : ChallengeCode::parse(typed, &problem);
        // A code that cannot be used ends the program before the name is asked or a saved game is
        // looked at.
        if (!code) {
            printLine(stderr, ChallengeCode::explain(problem));
            return 2;
        }
    }
    GameState state;
    // The screen is asked whether it is available only when the plain mode is not wanted already;
    // if it is not, the game falls back to plain lines.
    if (plainWanted(parser.isSet(plain)) || !ScreenMode::available()) {
        StdLineIo lines;
        // The services keep a reference to the lines, so the lines are declared first and
        // destroyed last. The same holds for the screen below.
        TermServices services(lines, parser.isSet(sound));
        if (!TermStart::askPlayersName(state, services, lines))
            return 0;
        const int exitCode = TermStart::playPlain(state, services, lines, code);
        services.shutdownSound();
        return exitCode;
    }
    ScreenMode screen;
    TermServices services(screen, parser.isSet(sound));
    // EndProgram does not return, so the screen.end() further down is not reached when a second
    // copy or a quit signal ends the program. This hook does it instead.
    services.beforeEnding = [&screen] { screen.end(); };
    if (!TermStart::askPlayersName(state, services, screen))
        return 0;
    // play() loads the game before the session and keeps it after; the screen gets `start` to call
    // once it follows the game.
    const int exitCode =
        TermStart::play(state, services, screen, code,
                        [&screen](Game& game, const std::function<void()>& start) { screen.play(game, start); });
    screen.end();
    services.shutdownSound();
    return exitCode;
}
