// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// Whole games through the rules alone, with no window and no Qt Gui: a
// player who trades, borrows, pays, arms, sees the doctor and steals at
// random plays game after game to the last day, through chases, the bank's
// demands, the trucks on offer and new games after a death. The rules never
// break their own figures, every game ends with its score in the high-score
// file, and a front end that answers the game later, from its own loop, meets
// exactly the game of one that answers at once.
#include <QFile>
#include <QtTest>
#include <random>

#include "ScriptedServices.h"
#include "core/Figures.h"
#include "core/Game.h"
#include "core/Journal.h"
#include "core/Moves.h"
#include "core/Rules.h"
#include "core/Truck.h"
#include "scores/HighScoreList.h"

namespace {

enum class Answering { AtOnce, Later };

// A player whose every choice comes from a generator of its own, so that the
// same seed makes the same choices however the game is answered.
class Player {
public:
    explicit Player(quint32 seed)
        : m_choices(seed)
    {}
    // From 0 to n - 1.
    int below(int n) { return int(m_choices() % quint32(n)); }
    bool oneIn(int n) { return below(n) == 0; }

private:
    std::mt19937 m_choices;
};

struct WholeGames {
    QTemporaryDir dir;
    ScriptedServices fx;
    GameState state;
    Game game{state, fx};
    Player player;
    Answering answering;
    int gamesEnded = 0;
    int chases = 0;
    int demands = 0;
    int offers = 0;
    int deaths = 0;
    QStringList scores;

    // A rich player starts every game with millions given to it and the
    // bank's whole loan, and never pays back: the bank comes for its money.
    bool rich = false;

    // Every decision the game took, in order, and where the player began a
    // new game from the menu (no decision of the game's: a log of its own).
    std::vector<Decision> decisions;
    std::vector<std::size_t> newGamesAt;

    WholeGames(quint32 seed, Answering how, bool richPlayer = false, bool keyed = false)
        : player(seed)
        , answering(how)
        , rich(richPlayer)
    {
        game.useDrawKeys(keyed);
        QObject::connect(&game, &Game::decided, [this](const Decision& d) { decisions.push_back(d); });
        fx.programFolder = dir.path();
        state.PlayerName = QStringLiteral("Whole");
        QObject::connect(&game, &Game::asked, [this] {
            if (answering == Answering::AtOnce)
                answerEverything();
        });
        QObject::connect(&game, &Game::died, [this] { ++deaths; });
        QObject::connect(&game, &Game::highScoreEntered, [this] { scores << state.ScoreList->rows().join('|'); });
        QObject::connect(&game, &Game::newGame, [this] {
            if (rich)
                state.Cash = 9e6;
        });
        game.Load();
        game.Init();
    }

    // What the game waits for, answered as a player would: moves in a
    // chase until it is over, the bank paid, questions by a coin (but a new
    // game after each end, to play on).
    void answerEverything()
    {
        while (game.waitingFor() != Game::Waiting::Nothing) {
            switch (game.waitingFor()) {
            case Game::Waiting::Nothing:
                break;
            case Game::Waiting::Chase:
                ++chases;
                while (game.waitingFor() == Game::Waiting::Chase)
                    chaseMove();
                break;
            case Game::Waiting::Payment:
                ++demands;
                if (player.oneIn(2))
                    game.pay(std::max(1.0, std::floor(state.Debit / 3.0)));
                game.pay(state.Debit);
                game.leaveBank();
                break;
            case Game::Waiting::Answer: {
                const QString question = game.question();
                const bool playAgain = question.contains(QLatin1String("again")) || question.contains("new game");
                offers += playAgain ? 0 : 1;
                game.answer(playAgain || player.oneIn(2));
                break;
            }
            }
        }
    }

    void chaseMove()
    {
        QVector<int> owned;
        for (int w = 1; w <= kWeaponCount; ++w)
            if (state.WeaponOwned[w])
                owned << w;
        const bool police = game.chase()->chaser() == Game::Chaser::Police;
        const int choice = player.below(3);
        if (choice == 0 && !owned.isEmpty())
            game.chaseMove(Game::ChaseMove::Fight, owned[player.below(int(owned.size()))]);
        else if (choice == 1 && !police)
            game.chaseMove(Game::ChaseMove::Stay);
        else
            game.chaseMove(Game::ChaseMove::Run);
    }

    // One of the player's actions, answered as this front end answers.
    template <typename Action> void act(Action action)
    {
        action();
        if (answering == Answering::Later)
            answerEverything();
    }

    void trade()
    {
        const int food = 1 + player.below(kFoodCount);
        switch (player.below(8)) {
        case 0:
        case 1:
            if (const int most = game.mostToBuy(food); most > 0)
                act([&] { game.buy(food, 1 + player.below(most)); });
            break;
        case 2:
        case 3:
            if (state.FoodQty[food] > 0)
                act([&] { game.sell(food, 1 + player.below(state.FoodQty[food])); });
            break;
        case 4:
            act([&] { game.borrow(rich ? kLoanLimit - state.Debit : player.below(int(kLoanLimit)) + 1); });
            break;
        case 5:
            if (!rich)
                act([&] { game.pay(std::min(game.proposedPayment(), double(1 + player.below(100000)))); });
            break;
        case 6:
            act([&] { game.buyWeapon(1 + player.below(kWeaponCount)); });
            if (state.Health < kFullHealth && game.doctorPointsOffered() > 0)
                act([&] { game.treat(1 + player.below(game.doctorPointsOffered())); });
            break;
        case 7:
            if (game.day() >= kFirstStealDay && state.FreeSpace > 0 && player.oneIn(3))
                act([&] { game.steal(food, 1 + player.below(state.FreeSpace)); });
            break;
        }
    }

    void sellEverything()
    {
        for (int food = 1; food <= kFoodCount; ++food)
            if (state.FoodQty[food] > 0)
                act([&] { game.sell(food, state.FoodQty[food]); });
    }

    void travel()
    {
        const Store here = game.storeHere();
        Store to = here;
        while (to == here)
            to = Store(player.below(kStoreCount));
        act([&] { game.travelTo(to); });
    }

    // The rules' own figures hold after every action.
    bool sound(QString& why) const
    {
        int held = 0;
        for (int food = 1; food <= kFoodCount; ++food) {
            held += state.FoodQty[food];
            const PriceRange news = NewsPriceRange(food);
            if (state.FoodPrices[food] < news.lowest || state.FoodPrices[food] > news.highest)
                why = QStringLiteral("food %1 costs %2").arg(food).arg(state.FoodPrices[food]);
        }
        if (held != state.ItemsHeld || state.FreeSpace + state.ItemsHeld != state.Capacity)
            why = QStringLiteral("the truck's counts do not add up");
        if (game.day() < kFirstDay || game.day() > kLastDay)
            why = QStringLiteral("day %1").arg(game.day());
        if (state.Health > kFullHealth || state.Health <= 0)
            why = QStringLiteral("health %1").arg(state.Health);
        if (state.Debit < 0)
            why = QStringLiteral("a debt of %1").arg(state.Debit);
        if (game.waitingFor() != Game::Waiting::Nothing)
            why = QStringLiteral("the game still waits");
        return why.isEmpty();
    }

    // Plays until `games` games have ended on their last day.
    bool play(int games, QString& why)
    {
        for (int steps = 0; gamesEnded < games && steps < 100000; ++steps) {
            if (game.isOver()) {
                ++gamesEnded;
                newGamesAt.push_back(decisions.size());
                act([&] { game.Init(); });
                continue;
            }
            if (game.day() == kLastDay) {
                sellEverything();
            } else {
                for (int n = player.below(4); n > 0; --n)
                    trade();
            }
            if (!sound(why))
                return false;
            travel();
            if (!sound(why))
                return false;
        }
        return gamesEnded == games;
    }
};

} // namespace

class tst_wholegame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wholeGamesKeepTheRulesFigures_data();
    void wholeGamesKeepTheRulesFigures();
    void aGamePlayedAgainFromItsDecisionsEndsTheSame_data();
    void aGamePlayedAgainFromItsDecisionsEndsTheSame();
    void noWindowLibraryIsLoaded();
};

void tst_wholegame::wholeGamesKeepTheRulesFigures_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("rich");
    for (quint32 seed : {1u, 2u, 3u, 20261217u})
        QTest::addRow("seed %u", seed) << seed << false;
    for (quint32 seed : {4u, 5u})
        QTest::addRow("a rich player, seed %u", seed) << seed << true;
}

// Five whole games a seed, played twice: answered at once, as the desktop's
// modal windows do, and answered later, as a loop of its own does.
void tst_wholegame::wholeGamesKeepTheRulesFigures()
{
    QFETCH(quint32, seed);
    QFETCH(bool, rich);
    WholeGames atOnce(seed, Answering::AtOnce, rich);
    WholeGames later(seed, Answering::Later, rich);
    QString why;
    QVERIFY2(atOnce.play(5, why), qPrintable(why));
    QVERIFY2(later.play(5, why), qPrintable(why));

    // The games met what such games meet: chases, trucks on offer, and for a
    // rich player who never pays, the bank's demand.
    QVERIFY(atOnce.chases > 0);
    QVERIFY(atOnce.offers > 0);
    if (rich)
        QVERIFY(atOnce.demands > 0);
    // Each ended game's score is in the file when it entered the list.
    HighScoreList file(atOnce.fx);
    file.SetListCount(kHighScoreEntries);
    file.FileName(atOnce.state.ScoreList->DefaultFileName());
    file.fill();
    QCOMPARE(file.rows(), atOnce.state.ScoreList->rows());
    QVERIFY(!atOnce.scores.isEmpty());

    // Answering later changes nothing of the game.
    QCOMPARE(later.game.journal().lines(), atOnce.game.journal().lines());
    QCOMPARE(later.scores, atOnce.scores);
    QCOMPARE(later.state.Cash, atOnce.state.Cash);
    QCOMPARE(later.game.day(), atOnce.game.day());
    QCOMPARE(later.fx.randomDraws, atOnce.fx.randomDraws);
    QCOMPARE(later.fx.messageTexts(), atOnce.fx.messageTexts());
}

void tst_wholegame::aGamePlayedAgainFromItsDecisionsEndsTheSame_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("rich");
    QTest::addRow("seed 11") << 11u << false;
    QTest::addRow("seed 12") << 12u << false;
    QTest::addRow("a rich player, seed 13") << 13u << true;
}

// A kept game draws every move from its key and where it is: its decisions
// alone, handed to a new game with the same key, play it again to the same
// end, new games after a death included.
void tst_wholegame::aGamePlayedAgainFromItsDecisionsEndsTheSame()
{
    QFETCH(quint32, seed);
    QFETCH(bool, rich);
    WholeGames played(seed, Answering::AtOnce, rich, true);
    QString why;
    QVERIFY2(played.play(3, why), qPrintable(why));
    QVERIFY(played.game.gameKey());

    QTemporaryDir dir;
    ScriptedServices fx;
    fx.programFolder = dir.path();
    GameState state;
    state.PlayerName = QStringLiteral("Whole");
    Game again(state, fx);
    again.useDrawKeys(true);
    QObject::connect(&again, &Game::newGame, [&] {
        if (rich)
            state.Cash = 9e6;
    });
    again.Load();
    again.Init();
    std::size_t n = 0;
    for (std::size_t i = 0; i <= played.decisions.size(); ++i) {
        for (; n < played.newGamesAt.size() && played.newGamesAt[n] == i; ++n)
            again.Init();
        if (i < played.decisions.size())
            QVERIFY2(again.take(played.decisions[i]), qPrintable(QStringLiteral("decision %1").arg(i)));
    }
    QCOMPARE(again.journal().lines(), played.game.journal().lines());
    QCOMPARE(state.Cash, played.state.Cash);
    QCOMPARE(again.day(), played.game.day());
    QCOMPARE(again.gameKey(), played.game.gameKey());
    QCOMPARE(fx.randomDraws, played.fx.randomDraws);
}

// The rules need nothing of Qt's windows: neither Qt Gui nor Qt Widgets is in
// the process after whole games.
void tst_wholegame::noWindowLibraryIsLoaded()
{
    WholeGames games(7, Answering::Later);
    QString why;
    QVERIFY2(games.play(1, why), qPrintable(why));
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray loaded = maps.readAll();
    QVERIFY(loaded.contains("libQt6Core"));
    QVERIFY2(!loaded.contains("libQt6Gui"), "Qt Gui is loaded");
    QVERIFY2(!loaded.contains("libQt6Widgets"), "Qt Widgets is loaded");
}

QTEST_GUILESS_MAIN(tst_wholegame)
#include "tst_wholegame.moc"
