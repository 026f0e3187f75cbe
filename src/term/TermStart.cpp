// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "term/TermStart.h"

#include <memory>

#include "core/Game.h"
#include "core/GameState.h"
#include "core/Rules.h"
#include "platform/QuitSignals.h"
#include "platform/Services.h"
#include "save/GameKeeper.h"
#include "scores/HighScoreList.h"
#include "term/LineIo.h"
#include "term/PlainSession.h"

namespace {

const QString kStartup = QStringLiteral("Startup");
const QString kName = QStringLiteral("Name");

// A new game: the challenge asked for, or a game of the player's own. The
// challenge is laid out on a game that has not begun a day yet, as a record
// of it is played through to check it.
void layOutNewGame(Game& game, const std::optional<ChallengeCode>& challenge)
{
    if (challenge)
        game.beginChallenge(*challenge);
    else
        game.Init();
}

// The challenge asked for, after a game continued.
void beginChallenge(Game& game, LineIo& lines, const std::optional<ChallengeCode>& challenge)
{
    if (!challenge)
        return;
    if (game.atRest())
        game.beginChallenge(*challenge);
    else
        //: The game continued waits for an answer, so the challenge asked for on the command line cannot begin.
        lines.writeLine(TermStart::tr("The challenge can begin once the game waits for nothing."));
}

} // namespace

bool TermStart::askPlayersName(GameState& state, Services& services, LineIo& lines)
{
    // The name remembered from the last run, else the login name: an empty
    // line takes it.
    if (!state.ScoreList)
        state.ScoreList = std::make_unique<HighScoreList>(services);
    state.ScoreList->SetNameLength(kNameLength);
    const QString remembered = services.ReadSetting(kStartup, kName, services.LoginUserName());
    for (;;) {
        const QString prompt = QCoreApplication::translate("frmName", "Please enter your name");
        //: The name prompt: %1 asks for the name, %2 is the name an empty line takes.
        lines.writeLine(remembered.isEmpty() ? prompt : tr("%1 [%2]").arg(prompt, remembered));
        const std::optional<QString> typed = lines.readLine();
        if (!typed)
            return false;
        // Taken exactly as typed, as the name window takes it.
        const QString name = typed->isEmpty() ? remembered : *typed;
        const qint16 limit = state.ScoreList->GetNameLength();
        if (name.size() > limit) {
            services.ShowMessage(
                QCoreApplication::translate("frmName", "Names can only be up to %n characters long.", nullptr, limit),
                MessageIcon::Information, MessageButtons::OK, QCoreApplication::translate("frmName", "Name"));
            continue;
        }
        if (name.trimmed().isEmpty()) {
            services.ShowMessage(QCoreApplication::translate("frmName", "Invalid name."), MessageIcon::Critical,
                                 MessageButtons::OK, QCoreApplication::translate("frmName", "High Scores"));
            continue;
        }
        services.WriteSetting(kStartup, kName, name);
        state.PlayerName = name;
        return true;
    }
}

int TermStart::playPlain(GameState& state, Services& services, LineIo& lines,
                         const std::optional<ChallengeCode>& challenge)
{
    return play(state, services, lines, challenge, [&lines](Game& game, const std::function<void()>& start) {
        PlainSession session(game, lines);
        session.play(start);
    });
}

int TermStart::play(GameState& state, Services& services, LineIo& lines, const std::optional<ChallengeCode>& challenge,
                    const Session& session)
{
    if (services.SavedGameFile().isEmpty()) {
        Game game(state, services);
        game.Load();
        layOutNewGame(game, challenge);
        session(game, {});
        return 0;
    }

    // A second copy ends here, before it looks at the game the first copy
    // is playing.
    if (services.AnotherInstanceRunning()) {
        //: Said by a second copy of the game before it ends.
        lines.writeLine(tr("Marlowick is already running: one copy plays at a time."));
        services.EndProgram();
    }
    GameKeeper keeper(state, services);
    auto game = std::make_unique<Game>(state, keeper.services());
    game->Load();
    const bool continued = keeper.continueKeptGame(*game);
    if (!continued)
        layOutNewGame(*game, challenge);
    keeper.keep(*game);
    // Asked to end by the system: the game is kept and the program ends at
    // once, wherever it is.
    const QMetaObject::Connection quit =
        QObject::connect(&QuitSignals::install(), &QuitSignals::received, &keeper, [&keeper, &services] {
            keeper.keepBeforeEnding();
            services.EndProgram();
        });
    session(*game, [&] {
        // The last decision of a move left in the middle, now that the
        // player follows the game.
        keeper.resumeMove();
        if (continued)
            beginChallenge(*game, lines, challenge);
    });
    QObject::disconnect(quit);
    keeper.keepBeforeEnding();
    keeper.settle();
    // The game plays through the keeper's platform: it goes first.
    game.reset();
    return 0;
}
