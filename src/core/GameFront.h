// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

// What the rules ask of the front end beyond messages and sounds: the few
// steps that need a window of their own. The main window answers them; a test
// answers them without any window.
struct GameFront {
    // The chases, shown modally; the day goes on when they close.
    std::function<void()> managerChase;
    std::function<void()> policeChase;
    // The finances window, shown modally once; the bank asks again while any
    // debt is left.
    std::function<void()> demandPayment;
    // Ranks the score into the high-score list and shows the list when the
    // score entered it; says whether it did.
    std::function<bool(const QString& name, qint32 score)> enterHighScore;
};
