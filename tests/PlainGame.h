// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QStringList>
#include <functional>

#include "FakeServices.h"
#include "core/Chase.h"
#include "core/Game.h"
#include "core/Rules.h"

// The day's news in a scripted game: none, or a jump or a special on a food.
struct NewsDraw {
    double draw = 0.0;
    int food = 0;
};

// A game with no window, its prices and days scripted: the chases and the
// bank's demand are answered by the test.
struct PlainGame {
    FakeServices fx;
    GameState state;
    qint16 day = 0;
    Game game{state, fx, day};
    std::function<void()> managerChase;
    std::function<void()> policeChase;

    PlainGame()
    {
        fx.programFolder = QStringLiteral("/nowhere");
        fx.strictRandom = true;
        game.setFront({[this] { managerChase(); }, [this] { policeChase(); }, [this] { game.pay(state.Debit); },
                       [](const QString&, qint32) { return true; }});
    }

    using News = NewsDraw;
    static News jump(int food) { return {1.5 / kPriceEventSides, food}; }
    static News special(int food) { return {3.5 / kPriceEventSides, food}; }

    // Each food's price drawn from `r(food)` (above the cut for any r of 0.5
    // and more), then the day's news.
    void queuePrices(const std::function<double(int)>& r, News news = {})
    {
        for (int i = 1; i <= kFoodCount; ++i)
            fx.queueRandom(r(i));
        fx.queueRandom(news.draw);
        if (news.food != 0)
            queueDraw(news.food, kFoodCount);
    }
    static std::function<double(int)> every(double r)
    {
        return [r](int) { return r; };
    }

    void newGame(const std::function<double(int)>& r = every(0.5), News news = {})
    {
        queuePrices(r, news);
        game.Init();
    }
    // A trip on which the day's roll is `roll` (0: a quiet day); the draws of
    // the day's event (a chase) come between the roll and the prices.
    void travel(Store to, int roll, const std::function<double(int)>& r = every(0.5), News news = {},
                std::initializer_list<double> eventDraws = {})
    {
        fx.queueRandom((roll + 0.5) / kDailyRollSides);
        fx.queueRandom(eventDraws);
        queuePrices(r, news);
        game.travelTo(to);
    }
    // The next draw from 1 to n gives `value`.
    void queueDraw(int value, int n) { fx.queueRandom((value - 0.5) / n); }
};

// A chase window that only records what it was told.
struct RecordingChaseView : ChaseView {
    QStringList told;
    bool open = true;
    void announce(const QString& text, const QString&, Status) override { told << text; }
    void showCopCount(qint16 cops) override { told << QString::number(cops) + QStringLiteral(" cops"); }
    void closeChase() override { open = false; }
    bool chaseOpen() const override { return open; }
};
