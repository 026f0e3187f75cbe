// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "scores/frmName.h"

#include <QTimer>

#include "app/frmMain.h"
#include "platform/QuitSignals.h"
#include "platform/Services.h"
#include "save/GameKeeper.h"

void OpenMainWindow(GameState& state, Services& services)
{
    if (services.SavedGameFile().isEmpty()) {
        auto* main = new frmMain(state, services);
        main->setAttribute(Qt::WA_DeleteOnClose);
        main->show();
        return;
    }

    // A second copy ends here, as its main window's load step would, before
    // it looks at the game the first copy is playing.
    if (services.AnotherInstanceRunning())
        services.EndProgram();
    auto* keeper = new GameKeeper(state, services);
    const bool continuing = keeper->offerKeptGame();
    auto* main = new frmMain(state, keeper->services());
    main->setAttribute(Qt::WA_DeleteOnClose);
    // It goes with the window, after everything in it that plays through it.
    keeper->setParent(main);
    keeper->attach(*main);
    // Asked to end by the system: the game is kept and the program ends at
    // once, wherever it is (unwinding a chase or the bank's demand would play
    // on without the player).
    QObject::connect(&QuitSignals::install(), &QuitSignals::received, keeper, [keeper, &services] {
        keeper->keepBeforeEnding();
        services.EndProgram();
    });
    main->show();
    if (continuing)
        QTimer::singleShot(0, keeper, &GameKeeper::resumeMove);
}
