// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <QtGlobal>
#include <array>
#include <initializer_list>

#include "core/GameState.h"
#include "core/Rules.h"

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

// A set of draws from 1 to at most 15: the draws that hit, or that bring
// one outcome of a chase's turn.
constexpr quint16 DrawSet(std::initializer_list<int> draws)
{
    quint16 set = 0;
    for (const int h : draws)
        set = quint16(set | (1u << h));
    return set;
}
constexpr bool InSet(quint16 set, int draw)
{
    return draw >= 0 && draw < 16 && ((set >> draw) & 1u) != 0;
}

// A shot draws h from 1 to the weapon's sides in that chase; it hits when h
// is in the hit set (the same set against cops and the manager).
struct Weapon {
    const char* name;
    qint32 price;
    int policeSides;
    int managerSides;
    quint16 hits;
    // Cops killed by a hit: one, or a draw from 1 to this many.
    int copsKilledSides;
    const char* hitSound;
    const char* missSound;
};

inline constexpr std::array<Weapon, kWeaponCount> kWeapons = {{
    {QT_TRANSLATE_NOOP("Weapon", "9mm"), 60000, 5, 5, DrawSet({2}), 0, "9mmHit.wav", "9mmMiss.wav"},
    // The Magnum kills a cop one time in two but the manager one time in three.
    {QT_TRANSLATE_NOOP("Weapon", "Magnum"), 100000, 2, 3, DrawSet({2}), 0, "mgnmhit.wav", "mgnmmiss.wav"},
    {QT_TRANSLATE_NOOP("Weapon", "Machine gun"), 1500000, 5, 5, DrawSet({1, 2, 3, 5}), 3, "mghit.wav", "mgmiss.wav"},
    {QT_TRANSLATE_NOOP("Weapon", "Rocket launcher"), 3500000, 7, 7, DrawSet({1, 2, 3, 5, 6, 7}), 5, "rlHit.wav",
     "rlMiss.wav"},
}};

inline constexpr int kNineMillimetre = 1;

// ---- the chases' odds ----
// Each turn draws from 1 to a number of sides; the sets say which draws
// bring which outcome.

// The police: 2 to 10 cops. Running gets away on a 4 in 4 and draws fire
// on a 1; after every shot that leaves a cop standing, they hit on a 1 in 3.
// A cop's shot does 13 to 20 damage: drawn from 1 to 20 again while it is
// 12 or less.
struct PoliceOdds {
    int minCops;
    int maxCops;
    int runSides;
    quint16 hitOnRun;
    quint16 escapeOnRun;
    int fireBackSides;
    quint16 fireBackHits;
    int damageSides;
    int damageFloor;
    // The reward for the last cop lies above rewardFloorShare of the cash
    // and below rewardShare of it plus 1.
    double rewardShare;
    double rewardFloorShare;
};
inline constexpr PoliceOdds kPolice = {2, 10, 4, DrawSet({1}), DrawSet({4}), 3, DrawSet({1}), 20, 12, 0.2, 0.05};

// The manager: his weapon from 1 to 2 (a chainsaw or a can), then the
// outcome of the turn, whose odds depend on what the player did. His hit
// does 8 to 15 damage (drawn from 1 to 15 again while it is 7 or less).
struct ManagerOdds {
    int weaponSides;
    int chainsaw;
    // The player runs: he hits, misses, or the player gets away (the rest).
    int runSides;
    quint16 hitsOnRun;
    quint16 missesOnRun;
    // The player stands still (with food on the truck), or missed him.
    int standingSides;
    quint16 hitsOnStay;
    quint16 hitsAfterMiss;
    int damageSides;
    int damageFloor;
};
inline constexpr ManagerOdds kManager = {
    2, 1, 7, DrawSet({3, 4}), DrawSet({1, 5, 6}), 5, DrawSet({3, 4}), DrawSet({2, 4}), 15, 7};

// ---- the day's events ----
// What a new day can bring: one roll from 0 to kDailyRollSides - 1 picks at
// most one event, and an event whose condition does not hold leaves the day
// quiet (DailyEvents.h has the conditions).
enum class DailyEvent { None, BigTruck, Chocolates, Muggers, BiggestTruck, BikeFine, Manager, Police };

struct DailyRoll {
    int roll;
    DailyEvent event;
};
inline constexpr std::array<DailyRoll, 27> kDailyRolls = {{
    {1, DailyEvent::Police},        {3, DailyEvent::Police},      {5, DailyEvent::BigTruck}, {9, DailyEvent::Manager},
    {12, DailyEvent::Police},       {13, DailyEvent::Chocolates}, {15, DailyEvent::Manager}, {18, DailyEvent::BigTruck},
    {24, DailyEvent::Manager},      {26, DailyEvent::Police},     {27, DailyEvent::Manager}, {30, DailyEvent::Muggers},
    {32, DailyEvent::BigTruck},     {34, DailyEvent::Police},     {38, DailyEvent::Police},  {40, DailyEvent::Police},
    {41, DailyEvent::BiggestTruck}, {42, DailyEvent::Manager},    {45, DailyEvent::Police},  {47, DailyEvent::Manager},
    {48, DailyEvent::Police},       {53, DailyEvent::BikeFine},   {54, DailyEvent::Manager}, {55, DailyEvent::Police},
    {58, DailyEvent::Manager},      {59, DailyEvent::Police},     {68, DailyEvent::Manager},
}};

// The trucks on offer: each to a player who has the truck before it and
// more cash than `cashAbove`.
struct TruckOnOffer {
    DailyEvent event;
    qint16 capacity;
    double price;
    double cashAbove;
    qint16 truckBefore;
};
inline constexpr std::array<TruckOnOffer, 2> kTrucksOnOffer = {{
    {DailyEvent::BigTruck, kBigTruck, 200000, 200000, kSmallTruck},
    {DailyEvent::BiggestTruck, kBiggestTruck, 500000, 500000, kBigTruck},
}};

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
