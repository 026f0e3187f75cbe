// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>
#include <numeric>

#include "FakeServices.h"
#include "app/frmMain.h"
#include "core/Game.h"
#include "core/GameState.h"

// A game on the real main window, driven through the scripted services, with
// the program folder (and so the high-score file) in a fresh temporary folder.
struct TestGame {
    QTemporaryDir dir;
    FakeServices fx;
    GameState state;
    std::unique_ptr<frmMain> main;

    TestGame()
    {
        fx.programFolder = dir.path();
        main = std::make_unique<frmMain>(state, fx);
        fx.clearRecords();
    }

    Game& game() const { return main->game(); }

    template <typename T = QWidget> T* find(const QString& name) const { return main->findChild<T*>(name); }
    QString text(const QString& labelName) const { return find<QLabel>(labelName)->text(); }
    void click(const QString& buttonName) const { find<QPushButton>(buttonName)->click(); }

    // Begins a chase in the game (its draws taken) without the main window
    // opening it, for a test that builds the chase's window itself.
    void beginChase(Game::Chaser chaser) const
    {
        const QSignalBlocker unseen(game());
        game().startChase(chaser);
    }

    // Today's price of a food, as the market list and the state both hold it.
    void setPrice(int food, qint32 price)
    {
        state.FoodPrices[food] = price;
        main->foodList().topLevelItem(food - 1)->setText(1, QString::number(price));
    }
    // Selects the market row of a food.
    void selectFood(int food) { main->foodList().setCurrentItem(main->foodList().topLevelItem(food - 1)); }

    // Puts food in the truck as the game would, keeping the counts in step.
    void load(int food, qint16 qty, double cost)
    {
        state.FoodQty[food] = qint16(state.FoodQty[food] + qty);
        state.FoodCost[food] = cost;
        state.ItemsHeld = qint16(state.ItemsHeld + qty);
        state.FreeSpace = qint16(state.FreeSpace - qty);
        main->ShowItems();
        main->RefreshTruckList();
    }

    // The truck's counts agree with each other.
    bool consistent() const
    {
        const int sum = std::accumulate(state.FoodQty.begin(), state.FoodQty.end(), 0);
        return sum == state.ItemsHeld && state.FreeSpace + state.ItemsHeld == state.Capacity;
    }
};
