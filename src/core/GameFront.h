// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <QtGlobal>

// What the rules ask of the front end beyond messages and sounds: the few
// steps that need a window of their own. The main window answers them; a test
// can answer them without any window.
class GameFront {
public:
    virtual ~GameFront() = default;

    // The chases, shown modally; the day goes on when they close.
    virtual void managerChase() = 0;
    virtual void policeChase() = 0;
    // The finances window, shown modally once; the bank asks again while any
    // debt is left.
    virtual void demandPayment() = 0;
    // Ranks the score into the high-score list and shows the list when the
    // score entered it; says whether it did.
    virtual bool enterHighScore(const QString& name, qint32 score) = 0;
};
