// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "core/GameSummary.h"

#include "core/Journal.h"

namespace {

// A chase as the journal tells it: it opens with ChaseBegins and is over at
// the next entry of anything else (the day's prices, the next trip, a new
// game) or at the journal's end. Its window only closes once it is over, so
// its last move decides how it ended.
class ChaseCount {
public:
    explicit ChaseCount(GameSummary& summary)
        : m_summary(summary)
    {}

    void begin()
    {
        close();
        m_chase = Chase{};
        m_chase.open = true;
        ++m_summary.chases;
    }

    // Whether the entry belongs to the chase under way.
    bool follow(const Happening& what)
    {
        if (!m_chase.open)
            return false;
        if (const auto* move = std::get_if<Happened::ChaseMove>(&what.what)) {
            m_chase.lastMove = move->move;
        } else if (const auto* shot = std::get_if<Happened::Shot>(&what.what)) {
            if (shot->health <= 0)
                m_chase.died = true;
        } else if (std::holds_alternative<Happened::Reward>(what.what)) {
            m_chase.rewarded = true;
        } else if (std::holds_alternative<Happened::LetOff>(what.what)) {
            m_chase.letOff = true;
        } else if (!std::holds_alternative<Happened::CopsLeft>(what.what)) {
            return false;
        }
        return true;
    }

    void close()
    {
        if (!m_chase.open)
            return;
        using Move = Happened::ChaseMove::Move;
        // A chase that killed the player counts as met only.
        if (!m_chase.died) {
            if (m_chase.rewarded || m_chase.lastMove == Move::Fight)
                ++m_summary.chasesWon;
            else if (m_chase.letOff || m_chase.lastMove == Move::Run)
                ++m_summary.chasesEscaped;
        }
        m_chase = Chase{};
    }

private:
    struct Chase {
        bool open = false;
        std::optional<Happened::ChaseMove::Move> lastMove;
        bool died = false;
        bool rewarded = false;
        bool letOff = false;
    };
    GameSummary& m_summary;
    Chase m_chase;
};

} // namespace

GameSummary SummariseGame(const Journal& journal, const GameState& state, qint16 day)
{
    GameSummary summary;
    summary.cash = state.Cash;
    summary.debt = state.Debit;
    summary.worth = state.Cash - double(state.Debit);
    summary.days = day;

    ChaseCount chase(summary);
    for (const Journal::Entry& entry : journal.entries()) {
        if (std::holds_alternative<Happened::ChaseBegins>(entry.what.what)) {
            chase.begin();
            continue;
        }
        if (chase.follow(entry.what))
            continue;
        chase.close();
        const auto* sale = std::get_if<Happened::Sale>(&entry.what.what);
        if (!sale)
            continue;
        const TradeResult trade{sale->food, sale->quantity, sale->averagePaid, sale->price,
                                sale->quantity * (double(sale->price) - sale->averagePaid)};
        ++summary.sales;
        // The first of equal trades stands.
        if (!summary.best || trade.gain > summary.best->gain)
            summary.best = trade;
        if (!summary.worst || trade.gain < summary.worst->gain)
            summary.worst = trade;
    }
    chase.close();
    if (summary.sales < 2)
        summary.worst.reset();
    return summary;
}
