// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QLoggingCategory>

// Failures the player is never told about (a high-score file that could not
// be written, a sound server that went away, a saved game set aside) are
// recorded here, so that a bug report can say what happened. Enable with
// QT_LOGGING_RULES="marlowick.*=true".
Q_DECLARE_LOGGING_CATEGORY(lcScores)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
Q_DECLARE_LOGGING_CATEGORY(lcSound)
Q_DECLARE_LOGGING_CATEGORY(lcSave)
Q_DECLARE_LOGGING_CATEGORY(lcIcon)
Q_DECLARE_LOGGING_CATEGORY(lcLanguage)
