// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <QtGlobal>
#include <array>
#include <memory>
#include <optional>

#include "scores/HighScoreList.h"

// A fixed array indexed from 1, as every rule of the game counts foods,
// weapons and days from 1.
template <typename T, int N> class OneBased {
public:
    T& operator[](int i) { return m_items[static_cast<std::size_t>(i - 1)]; }
    const T& operator[](int i) const { return m_items[static_cast<std::size_t>(i - 1)]; }
    static constexpr int size() { return N; }
    void fill(const T& value) { m_items.fill(value); }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::array<T, N> m_items{};
};

constexpr int kFoodCount = 17;
constexpr int kWeaponCount = 4;
constexpr int kLastDay = 35;

// The one set of variables every window reads and writes. It lives for the
// whole run, owned by main(); a new game resets it through Game::Init.
struct GameState {
    QString PlayerName;
    OneBased<OneBased<std::optional<qint32>, kFoodCount>, kLastDay> PriceHistory;
    OneBased<QString, kFoodCount> FoodNames;
    OneBased<qint32, kFoodCount> FoodPrices;
    OneBased<qint16, kFoodCount> FoodQty;
    OneBased<QString, kWeaponCount> WeaponNames;
    OneBased<bool, kWeaponCount> WeaponOwned;
    double Cash = 0;
    qint32 Debit = 0;
    OneBased<double, kFoodCount> FoodCost;
    qint16 FreeSpace = 0;
    qint16 ItemsHeld = 0;
    qint16 Capacity = 0;
    quint8 StealCount = 0;
    bool HasStolen = false;
    QString SoundPath;
    QString TruckSound;
    bool HasSold = false;
    bool HasFought = false;
    qint16 Health = 0;
    std::unique_ptr<HighScoreList> ScoreList;
    double FinalScore = 0;
};
