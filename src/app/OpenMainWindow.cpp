// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include <QCloseEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QTreeWidget>

#include "app/KeptWindow.h"
#include "app/frmMain.h"
#include "platform/QuitSignals.h"
#include "platform/Services.h"
#include "save/GameKeeper.h"
#include "scores/frmName.h"

namespace {

// The food of a list's current row; 0 when there is none.
int currentFood(const QTreeWidget& list)
{
    const QTreeWidgetItem* row = list.currentItem();
    return row ? row->data(0, Qt::UserRole).toInt() : 0;
}

void makeCurrent(QTreeWidget& list, int food)
{
    for (int r = 0; r < list.topLevelItemCount(); ++r) {
        if (list.topLevelItem(r)->data(0, Qt::UserRole).toInt() == food) {
            list.setCurrentItem(list.topLevelItem(r));
            return;
        }
    }
    list.setCurrentItem(nullptr);
}

// The main window's selected rows, kept with the game.
class WindowSelection : public KeptSelection {
public:
    explicit WindowSelection(frmMain& main)
        : m_main(main)
    {}
    int marketFood() const override { return currentFood(m_main.foodList()); }
    int truckFood() const override { return currentFood(m_main.truckList()); }
    void select(int marketFood, int truckFood) override
    {
        makeCurrent(m_main.foodList(), marketFood);
        makeCurrent(m_main.truckList(), truckFood);
    }

private:
    frmMain& m_main;
};

// Exit, Ctrl+Q and the close box all close the main window: the game is kept
// before it goes.
class KeepOnClose : public QObject {
public:
    KeepOnClose(frmMain& main, GameKeeper& keeper)
        : QObject(&keeper)
        , m_main(&main)
        , m_keeper(keeper)
    {
        main.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The event's type first: the window's own destructor sends it events
        // (a child removed) when it is no longer a frmMain, and comparing the
        // pointer to it then casts to a type it has stopped being.
        if (event->type() == QEvent::Close && watched == m_main)
            m_keeper.keepBeforeEnding();
        return QObject::eventFilter(watched, event);
    }

private:
    QObject* m_main;
    GameKeeper& m_keeper;
};

} // namespace

frmMain* OpenKeptGame(GameState& state, GameKeeper& keeper)
{
    auto* game = new Game(state, keeper.services());
    game->Load();
    if (!keeper.continueKeptGame(*game))
        game->Init();
    keeper.keep(*game);
    auto* main = new frmMain(*game);
    // It goes with the window, after everything in it that plays through it.
    keeper.setParent(main);
    keeper.setSelection(std::make_unique<WindowSelection>(*main));
    new KeepOnClose(*main, keeper);
    return main;
}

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
    frmMain* main = OpenKeptGame(state, *keeper);
    main->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // A session that logs out asks first; it may end the program without a close.
        QObject::connect(app, &QGuiApplication::commitDataRequest, keeper, &GameKeeper::keepBeforeEnding);
        QObject::connect(app, &QCoreApplication::aboutToQuit, keeper, &GameKeeper::keepBeforeEnding);
    }
    // Asked to end by the system: the game is kept and the program ends at
    // once, wherever it is (unwinding a chase or the bank's demand would play
    // on without the player).
    QObject::connect(&QuitSignals::install(), &QuitSignals::received, keeper, [keeper, &services] {
        keeper->keepBeforeEnding();
        services.EndProgram();
    });
    main->show();
    // The last decision of a move left in the middle, once the game shows.
    QTimer::singleShot(0, keeper, &GameKeeper::resumeMove);
}
