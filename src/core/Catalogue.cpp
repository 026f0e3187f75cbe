// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "core/Catalogue.h"

#include <QCoreApplication>

// Finds catalogue entries and their English or translated texts. Foods and weapons count from 1,
// so food 1 is element 0, while a Store is its own index. Indexing is unchecked: callers must pass
// a number within the table.
const Food& FoodAt(int food)
{
    return kFoods[std::size_t(food - 1)];
}

const Weapon& WeaponAt(int weapon)
{
    return kWeapons[std::size_t(weapon - 1)];
}

const Supermarket& SupermarketAt(Store store)
{
    return kSupermarkets[std::size_t(store)];
}

QString FoodName(int food)
{
    return QString::fromLatin1(FoodAt(food).name);
}

QString WeaponName(int weapon)
{
    return QString::fromLatin1(WeaponAt(weapon).name);
}

qint16 BasePrice(int food)
{
    return FoodAt(food).basePrice;
}

QString ShownFoodName(int food)
{
    return QCoreApplication::translate("Food", FoodAt(food).name);
}

QString ShownWeaponName(int weapon)
{
    return QCoreApplication::translate("Weapon", WeaponAt(weapon).name);
}

QString StoreCaption(Store store)
{
    return QCoreApplication::translate("Supermarket", SupermarketAt(store).caption);
}

// Strips the accelerator mark wherever a translation puts it: "&BI-LO" becomes "BI-LO".
QString StoreName(Store store)
{
    return StoreCaption(store).remove(QLatin1Char('&'));
}

QString ArrivalText(Store store)
{
    return QCoreApplication::translate("Supermarket", SupermarketAt(store).arrival);
}
