// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "core/modMain.h"

#include <QCoreApplication>
#include <QDir>
#include <cmath>

#include "core/Catalogue.h"
#include "core/Numbers.h"
#include "core/Rules.h"
#include "platform/Services.h"

int DrawFrom1To(Services& services, int n)
{
    return int(std::floor(services.Random01() * n)) + 1;
}

void LoadFoods(GameState& state)
{
    for (int i = 1; i <= kFoodCount; ++i)
        state.FoodNames[i] = ShownFoodName(i);
}

void LoadWeapons(GameState& state)
{
    for (int i = 1; i <= kWeaponCount; ++i)
        state.WeaponNames[i] = ShownWeaponName(i);
}

std::optional<Happened::PriceNews> NewPrices(GameState& state, Services& services, qint16 day)
{
    services.Reseed();
    for (int i = 1; i <= kFoodCount; ++i) {
        // A draw at or below the floor is thrown away and drawn again.
        do
            state.FoodPrices[i] = DrawnPrice(i, services.Random01());
        while (!(state.FoodPrices[i] > PriceFloor(i)));
    }

    // The news comes once every price is drawn, before the market shows them.
    std::optional<Happened::PriceNews> news;
    const int k = DrawFrom1To(services, kPriceEventSides);
    if (k == kPriceJumpRoll) {
        const int j = DrawFrom1To(services, kFoodCount);
        news = Happened::PriceNews{j, state.FoodPrices[j], JumpedPrice(state.FoodPrices[j])};
        state.FoodPrices[j] = news->after;
        //: %1 is a food's name.
        services.ShowMessage(
            QCoreApplication::translate("Prices", "The price of %1 has raised!").arg(state.FoodNames[j]),
            MessageIcon::Information);
    } else if (k == kPriceSpecialRoll) {
        const int j = DrawFrom1To(services, kFoodCount);
        news = Happened::PriceNews{j, state.FoodPrices[j], SpecialPrice(state.FoodPrices[j])};
        state.FoodPrices[j] = news->after;
        //: %1 is a food's name.
        services.ShowMessage(QCoreApplication::translate("Prices", "Today's special is on %1").arg(state.FoodNames[j]),
                             MessageIcon::Information);
    }

    // A day outside the game (never in play) has no column to keep.
    if (day < 1 || day > kLastDay)
        return news;
    for (int i = 1; i <= kFoodCount; ++i)
        state.PriceHistory[day][i] = state.FoodPrices[i];
    return news;
}

qint32 DrawnPrice(int food, double r)
{
    return qint32(std::floor(BasePrice(food) / kPriceTopDivisor * r)) + 1;
}

double PriceFloor(int food)
{
    const double base = BasePrice(food);
    return base - base * kPriceFloorCut;
}

qint32 JumpedPrice(qint32 price)
{
    return price * kPriceEventFactor;
}

qint32 SpecialPrice(qint32 price)
{
    return ToWhole<qint32>(price / double(kPriceEventFactor));
}

Trend TrendOf(int food, qint32 price)
{
    const qint16 base = BasePrice(food);
    return price > base ? Trend::Up : price < base ? Trend::Down : Trend::Level;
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
