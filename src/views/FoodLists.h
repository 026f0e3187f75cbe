// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QTreeWidget>

class Game;

// A food's price levels in words: its usual (base) price, the prices a day's
// draw gives it, and how far a jump or a special can take it.
QString PriceLevelsText(int food);

// The main window's two lists of food. Each row carries its food's number;
// every figure in it comes from the game's state.
class FoodList : public QTreeWidget {
    Q_OBJECT
public:
    // The food of the selected row; 0 when no row is selected.
    int selectedFood() const;

protected:
    FoodList(Game& game, QWidget* parent, const char* name, const QStringList& headers, QRect geometry);

    static QTreeWidgetItem* foodRow(const QStringList& texts, int food);

    Game& m_game;
};

// The market: one row per food in catalogue order, with today's price and
// its trend arrow, and the food's price levels as the row's tooltip.
class MarketList : public FoodList {
    Q_OBJECT
public:
    MarketList(Game& game, QWidget* parent);

private:
    void showFoods();
    void showPrices();
};

// The truck: a row per food held, with the average price paid and the
// quantity.
class TruckList : public FoodList {
    Q_OBJECT
public:
    TruckList(Game& game, QWidget* parent);

    // Rebuilt after every load, with its first row selected.
    void refresh();

private:
    // A sale updates its row in place.
    void showRow(int food);
};
