// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "ScriptedServices.h"
#include "core/Chase.h"
#include "core/Game.h"
#include "core/Rules.h"

// The day's news in a scripted game: none, or a jump or a special on a food.
struct NewsDraw {
    double draw = 0.0;
    int food = 0;
};

// A game with no window: the rules through the core alone, on a scripted
// platform, with the program folder (and so the high-score file) in a fresh
// temporary folder. It answers what the game waits for as a front end does,
// at once:
// - a question through the platform's messages, as a message box asks it
//   (queue the answers with fx.queueAnswer; without one the answer is No);
// - a chase with the test's `onChase` script, which makes the moves; a chase
//   the script leaves open is left as it stands;
// - the bank's demand by paying, each visit, the next of `payments` (the
//   whole debt when there is none left), then leaving the bank.
// `asked` lists what the game waited for, in order: "police", "manager",
// "bank", or a question's words.
struct HeadlessGame {
    QTemporaryDir dir;
    ScriptedServices fx;
    GameState state;
    Game game{state, fx};
    std::function<void(Game&)> onChase;
    std::vector<qint32> payments;
    QStringList asked;
    // Off: the game is left waiting, for the test to answer in its own time.
    bool answerAtOnce = true;

    HeadlessGame()
    {
        fx.programFolder = dir.path();
        fx.strictRandom = true;
        QObject::connect(&game, &Game::asked, [this] {
            if (answerAtOnce)
                answer();
        });
    }

    void answer()
    {
        switch (game.waitingFor()) {
        case Game::Waiting::Nothing:
            return;
        case Game::Waiting::Chase:
            asked << (game.chase()->chaser() == Game::Chaser::Police ? QStringLiteral("police")
                                                                     : QStringLiteral("manager"));
            if (onChase)
                onChase(game);
            game.leaveChase();
            return;
        case Game::Waiting::Payment:
            while (game.waitingFor() == Game::Waiting::Payment) {
                asked << QStringLiteral("bank");
                const qint32 paid = payments.empty() ? state.Debit : payments.front();
                if (!payments.empty())
                    payments.erase(payments.begin());
                game.pay(paid);
                game.leaveBank();
            }
            return;
        case Game::Waiting::Answer: {
            const QString question = game.question();
            asked << question;
            Services& platform = fx;
            game.answer(platform.ShowMessage(question, MessageIcon::Question, MessageButtons::YesNo)
                        == MessageAnswer::Yes);
            return;
        }
        }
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
