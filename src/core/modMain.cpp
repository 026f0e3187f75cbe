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
        const double base = BasePrice(i);
        // A draw at or below 70 % of the base is thrown away and drawn again.
        do {
            const double r = services.Random01();
            state.FoodPrices[i] = qint32(std::floor(base / kPriceTopDivisor * r)) + 1;
        } while (!(state.FoodPrices[i] > base - base * kPriceFloorCut));
    }

    // The news comes once every price is drawn, before the market shows them.
    std::optional<Happened::PriceNews> news;
    const int k = DrawFrom1To(services, kPriceEventSides);
    if (k == kPriceJumpRoll) {
        const int j = DrawFrom1To(services, kFoodCount);
        news = Happened::PriceNews{j, state.FoodPrices[j], state.FoodPrices[j] * kPriceEventFactor};
        state.FoodPrices[j] = news->after;
        //: %1 is a food's name.
        services.ShowMessage(
            QCoreApplication::translate("Prices", "The price of %1 has raised!").arg(state.FoodNames[j]),
            MessageIcon::Information);
    } else if (k == kPriceSpecialRoll) {
        const int j = DrawFrom1To(services, kFoodCount);
        news = Happened::PriceNews{j, state.FoodPrices[j],
                                   ToWhole<qint32>(state.FoodPrices[j] / double(kPriceEventFactor))};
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
