// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "platform/Logging.h"

// Warnings and worse are on by default; what succeeded is not worth a line.
Q_LOGGING_CATEGORY(lcScores, "marlowick.scores", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSettings, "marlowick.settings", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSound, "marlowick.sound", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSave, "marlowick.save", QtWarningMsg)
Q_LOGGING_CATEGORY(lcIcon, "marlowick.icon", QtWarningMsg)
Q_LOGGING_CATEGORY(lcLanguage, "marlowick.language", QtWarningMsg)
