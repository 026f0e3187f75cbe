// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "core/modMain.h"

#include <QDir>
#include <QTreeWidget>
#include <cmath>

#include "core/Numbers.h"
#include "core/TrendIcons.h"
#include "platform/Services.h"

namespace {

constexpr qint16 kBasePrices[kFoodCount] = {100, 40, 70,  430,  120,   300, 600, 800, 6000,
                                            500, 90, 410, 1000, 22000, 900, 130, 70};

const char* const kFoodNames[kFoodCount] = {
    "Apricots",       "Biscuits",     "Bread",        "Butter",          "Cake Mix",       "Cream",
    "Frozen Burgers", "Frozen Chips", "Frozen Pizza", "Icecream",        "Jelly",          "Milo",
    "Chocolates",     "BBQ Chicken",  "Drinks",       "Chips (12 pack)", "Rolls (16 pack)"};

const char* const kWeaponNames[kWeaponCount] = {"9mm", "Magnum", "Machine gun", "Rocket launcher"};

} // namespace

qint16 BasePrice(int food)
{
    return kBasePrices[food - 1];
}

int DrawFrom1To(Services& services, int n)
{
    return int(std::floor(services.Random01() * n)) + 1;
}

void LoadFoods(GameState& state, QTreeWidget& lstFoods)
{
    for (int i = 1; i <= kFoodCount; ++i)
        state.FoodNames[i] = QString::fromLatin1(kFoodNames[i - 1]);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(kFoodCount);
    for (int i = 1; i <= kFoodCount; ++i)
        rows.append(new QTreeWidgetItem(QStringList{state.FoodNames[i]}));
    lstFoods.addTopLevelItems(rows);
}

void LoadWeapons(GameState& state)
{
    for (int i = 1; i <= kWeaponCount; ++i)
        state.WeaponNames[i] = QString::fromLatin1(kWeaponNames[i - 1]);
}

void NewPrices(GameState& state, Services& services, qint16 day, QTreeWidget& lstFoods)
{
    services.Reseed();
    for (int i = 1; i <= kFoodCount; ++i) {
        const double base = BasePrice(i);
        // A draw at or below 70 % of the base is thrown away and drawn again.
        do {
            const double r = services.Random01();
            state.FoodPrices[i] = qint32(std::floor(base / 0.7 * r)) + 1;
        } while (!(state.FoodPrices[i] > base - base * 0.3));
    }

    const int k = DrawFrom1To(services, 6);
    if (k == 2) {
        const int j = DrawFrom1To(services, kFoodCount);
        state.FoodPrices[j] = state.FoodPrices[j] * 5;
        services.ShowMessage(QStringLiteral("The price of ") + state.FoodNames[j] + QStringLiteral(" has raised!"),
                             MessageIcon::Information);
    } else if (k == 4) {
        const int j = DrawFrom1To(services, kFoodCount);
        state.FoodPrices[j] = ToWhole<qint32>(state.FoodPrices[j] / 5.0);
        services.ShowMessage(QStringLiteral("Today's special is on ") + state.FoodNames[j], MessageIcon::Information);
    }

    const bool validDay = day >= 1 && day <= kLastDay;
    for (int i = 1; i <= kFoodCount && i <= lstFoods.topLevelItemCount(); ++i) {
        const qint32 price = state.FoodPrices[i];
        if (validDay)
            state.PriceHistory[day][i] = price;
        QTreeWidgetItem* row = lstFoods.topLevelItem(i - 1);
        row->setText(1, QString::number(price));
        const qint16 base = BasePrice(i);
        row->setIcon(0, TrendIcon(price > base ? Trend::Up : price < base ? Trend::Down : Trend::Level));
    }
}

QString SoundFolder(const QString& programFolder)
{
    // A folder that already ends in a separator (a drive root) gets no second one.
    const QString sep = QDir::separator();
    if (programFolder.endsWith(sep) || programFolder.endsWith(QLatin1Char('/'))
        || programFolder.endsWith(QLatin1Char('\\')))
        return programFolder + QStringLiteral("Sounds") + sep;
    return programFolder + sep + QStringLiteral("Sounds") + sep;
}
