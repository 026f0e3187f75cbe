// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// Writes the saved games the end-to-end test of a kept game starts from,
// finding with the game's own rules and draws a trip key that brings what
// the test needs:
//   keptgame police FILE   day 10, a trip to Maxi under way that brings the
//                          police; running gets away, alive, after two runs or more
//   keptgame muggers FILE  day 10, a trip to Maxi under way that brings muggers
//   keptgame lastday FILE  day 35 with an empty truck: a store button ends the game
//   keptgame state         what the game kept in the data folder comes to, as
//                          the game continues it (on a copy: the files stay
//                          as they are):
//                            game: none|offered
//                            day: N
//                            move: none|under way
//                            standing: the game's figures and journal, compact
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "OldSavedGame.h"
#include "core/Chase.h"
#include "core/Game.h"
#include "core/Rules.h"
#include "platform/QtServices.h"
#include "save/GameKeeper.h"
#include "save/SavedGame.h"

namespace {

// The real draws, with nothing shown or heard.
class Quiet : public QtServices {
public:
    using QtServices::QtServices;
    QStringList told;
    // Yes to a question: the offer to continue is taken.
    MessageAnswer ShowMessage(const QString& text, MessageIcon, MessageButtons buttons, const QString&) override
    {
        told << text;
        return buttons == MessageButtons::OK ? MessageAnswer::OK : MessageAnswer::Yes;
    }
    void PlaySoundFile(const QString&) override {}
    void PlaySoundAndWait(const QString&) override {}
};

// Continues the game kept in the platform's data folder from a copy of its
// files, and prints where it stands.
int printState()
{
    Quiet platform(QCoreApplication::applicationDirPath() + QStringLiteral("/keptgame.lock"));
    const QDir kept = QFileInfo(platform.SavedGameFile()).dir();
    QTemporaryDir copy;
    if (!copy.isValid())
        return 1;
    for (const QFileInfo& file : kept.entryInfoList({QStringLiteral("SavedGame*")}, QDir::Files)) {
        if (!QFile::copy(file.filePath(), copy.filePath(file.fileName())))
            return 1;
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(copy.path()));
    QDir(copy.path()).mkdir(QStringLiteral("Marlowick"));
    for (const QString& name : QDir(copy.path()).entryList({QStringLiteral("SavedGame*")}, QDir::Files))
        QDir(copy.path()).rename(name, QStringLiteral("Marlowick/") + name);

    Quiet services(QCoreApplication::applicationDirPath() + QStringLiteral("/keptgame.lock"));
    GameState state;
    GameKeeper keeper(state, services);
    Game game(state, keeper.services());
    if (!keeper.continueKeptGame(game)) {
        std::printf("game: none\n");
        return 0;
    }
    const SavedGame standing = SavedGame::of(state, game.day(), game.scene());
    std::printf("game: offered\nday: %d\nmove: %s\nstanding: %s\n", int(game.day()),
                keeper.resumesAMove() ? "under way" : "none", standing.toJson().constData());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The game's own folders.
    QCoreApplication::setApplicationName(QStringLiteral("Marlowick"));
    const QStringList args = app.arguments();
    if (args.size() == 2 && args.at(1) == QLatin1String("state"))
        return printState();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: keptgame police|muggers|lastday FILE | keptgame state\n");
        return 2;
    }
    const QString kind = args.at(1);
    Quiet services(QCoreApplication::applicationDirPath() + QStringLiteral("/keptgame.lock"));
    GameState state;
    Game game(state, services);
    // What the game asks is answered at once: the police are run from, a
    // question gets a yes, the bank is paid.
    int runs = 0;
    QObject::connect(&game, &Game::asked, [&] {
        switch (game.waitingFor()) {
        case Game::Waiting::Nothing:
            break;
        case Game::Waiting::Chase:
            for (runs = 0; game.waitingFor() == Game::Waiting::Chase && runs < 100; ++runs)
                game.chaseMove(Game::ChaseMove::Run);
            game.leaveChase();
            break;
        case Game::Waiting::Payment:
            game.pay(state.Debit);
            game.leaveBank();
            break;
        case Game::Waiting::Answer:
            game.answer(true);
            break;
        }
    });
    game.Init();

    SavedGame kept = SavedGame::of(state, game.day(), game.scene());
    kept.marketFood = 1;
    if (kind == QLatin1String("lastday")) {
        kept.day = kLastDay;
        kept.scene.finishing = true;
        kept.scene.newGameOffered = true;
        return WriteOldSavedGame(kept, args.at(2)) ? 0 : 1;
    }
    kept.day = 10;
    kept.hasStolen = kind == QLatin1String("police");
    for (quint64 key = 1; key < 1000000; ++key) {
        kept.applyTo(state);
        game.dayVariable() = kept.day;
        game.resume(kept.scene);
        services.told.clear();
        runs = 0;
        services.SeedDrawsFrom(key);
        game.travelTo(Store::Maxi);
        services.SeedDrawsFrom(std::nullopt);
        const bool alive = game.day() == kept.day + 1;
        const bool wanted = kind == QLatin1String("police")
            ? runs >= 2 && alive
            : !services.told.isEmpty() && services.told.first().startsWith(QStringLiteral("Two guys attacked you"));
        if (!wanted)
            continue;
        kept.move = SavedGame::MoveUnderWay{{Game::Move::Kind::Trip, int(Store::Maxi), std::nullopt}, key, {}};
        return WriteOldSavedGame(kept, args.at(2)) ? 0 : 1;
    }
    return 1;
}
