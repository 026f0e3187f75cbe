// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <QtGlobal>
#include <array>
#include <initializer_list>

#include "core/GameState.h"

// The game's three catalogues, one table each: the foods, the weapons and the
// supermarkets. Foods and weapons are numbered from 1 in the order given here,
// which is also the order of every list that shows them.

// The names are English in the tables and in every file the game writes (the
// saved game names its foods and weapons); the windows show them translated,
// in the contexts "Food", "Weapon" and "Supermarket".
struct Food {
    const char* name;
    // Prices are drawn around it and compared with it for the trend arrow.
    qint16 basePrice;
};

inline constexpr std::array<Food, kFoodCount> kFoods = {{
    //: The foods' names show in narrow lists: keep them short.
    {QT_TRANSLATE_NOOP("Food", "Apricots"), 100},
    {QT_TRANSLATE_NOOP("Food", "Biscuits"), 40},
    {QT_TRANSLATE_NOOP("Food", "Bread"), 70},
    {QT_TRANSLATE_NOOP("Food", "Butter"), 430},
    {QT_TRANSLATE_NOOP("Food", "Cake Mix"), 120},
    {QT_TRANSLATE_NOOP("Food", "Cream"), 300},
    {QT_TRANSLATE_NOOP("Food", "Frozen Burgers"), 600},
    {QT_TRANSLATE_NOOP("Food", "Frozen Chips"), 800},
    {QT_TRANSLATE_NOOP("Food", "Frozen Pizza"), 6000},
    {QT_TRANSLATE_NOOP("Food", "Icecream"), 500},
    {QT_TRANSLATE_NOOP("Food", "Jelly"), 90},
    {QT_TRANSLATE_NOOP("Food", "Milo"), 410},
    {QT_TRANSLATE_NOOP("Food", "Chocolates"), 1000},
    {QT_TRANSLATE_NOOP("Food", "BBQ Chicken"), 22000},
    {QT_TRANSLATE_NOOP("Food", "Drinks"), 900},
    {QT_TRANSLATE_NOOP("Food", "Chips (12 pack)"), 130},
    {QT_TRANSLATE_NOOP("Food", "Rolls (16 pack)"), 70},
}};

// The food that muggers' victims find on the subway.
inline constexpr int kChocolates = 13;

// A shot draws h from 1 to the weapon's sides in that chase; it hits when h is
// in the hit set (the same set against cops and the manager).
constexpr quint8 HitSet(std::initializer_list<int> draws)
{
    quint8 set = 0;
    for (const int h : draws)
        set = quint8(set | (1u << h));
    return set;
}

struct Weapon {
    const char* name;
    qint32 price;
    int policeSides;
    int managerSides;
    quint8 hits;
    // Cops killed by a hit: one, or a draw from 1 to this many.
    int copsKilledSides;
    const char* hitSound;
    const char* missSound;
};

inline constexpr std::array<Weapon, kWeaponCount> kWeapons = {{
    {QT_TRANSLATE_NOOP("Weapon", "9mm"), 60000, 5, 5, HitSet({2}), 0, "9mmHit.wav", "9mmMiss.wav"},
    // The Magnum kills a cop one time in two but the manager one time in three.
    {QT_TRANSLATE_NOOP("Weapon", "Magnum"), 100000, 2, 3, HitSet({2}), 0, "mgnmhit.wav", "mgnmmiss.wav"},
    {QT_TRANSLATE_NOOP("Weapon", "Machine gun"), 1500000, 5, 5, HitSet({1, 2, 3, 5}), 3, "mghit.wav", "mgmiss.wav"},
    {QT_TRANSLATE_NOOP("Weapon", "Rocket launcher"), 3500000, 7, 7, HitSet({1, 2, 3, 5, 6, 7}), 5, "rlHit.wav",
     "rlMiss.wav"},
}};

inline constexpr int kNineMillimetre = 1;

enum class Store { Coles, Maxi, Safeway, IGA, Franklins, BILO };
inline constexpr int kStoreCount = 6;

struct Supermarket {
    // The button's caption, with its accelerator.
    const char* caption;
    // The place label on arrival (BI-LO's reads "BILO").
    const char* arrival;
};

inline constexpr std::array<Supermarket, kStoreCount> kSupermarkets = {{
    //: A supermarket's button: its name, a brand kept as it is, with its Alt key (change the & only where it
    //: clashes with a menu's key).
    {QT_TRANSLATE_NOOP("Supermarket", "&Coles"), QT_TRANSLATE_NOOP("Supermarket", "You are now in Coles")},
    {QT_TRANSLATE_NOOP("Supermarket", "&Maxi"), QT_TRANSLATE_NOOP("Supermarket", "You are now in Maxi")},
    {QT_TRANSLATE_NOOP("Supermarket", "&Safeway"), QT_TRANSLATE_NOOP("Supermarket", "You are now in Safeway")},
    {QT_TRANSLATE_NOOP("Supermarket", "&IGA"), QT_TRANSLATE_NOOP("Supermarket", "You are now in IGA")},
    {QT_TRANSLATE_NOOP("Supermarket", "&Franklins"), QT_TRANSLATE_NOOP("Supermarket", "You are now in Franklins")},
    {QT_TRANSLATE_NOOP("Supermarket", "&BI-LO"), QT_TRANSLATE_NOOP("Supermarket", "You are now in BILO")},
}};

// Lookups by number, counted from 1.
const Food& FoodAt(int food);
const Weapon& WeaponAt(int weapon);
const Supermarket& SupermarketAt(Store store);
// The English names, as files keep them.
QString FoodName(int food);
QString WeaponName(int weapon);
// The names and captions as the player sees them, in the player's language.
QString ShownFoodName(int food);
QString ShownWeaponName(int weapon);
QString StoreCaption(Store store);
QString StoreName(Store store);
QString ArrivalText(Store store);
// The food's base price (the trend arrows' level).
qint16 BasePrice(int food);
