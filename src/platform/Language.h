// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The player's language. English is the language of the source: it needs no
// translation, and a game with none loaded reads exactly as it always has.
// The translations (translations/marlowick_<language>.ts) are built into the
// program as resources under :/i18n.

// The environment variable that picks the language whatever the locale:
// MARLOWICK_LANGUAGE=de, fr, es, or en for English.
inline constexpr char kLanguageVariable[] = "MARLOWICK_LANGUAGE";

// The languages the program carries a translation for ("de", "es", "fr"), as
// the build made them.
QStringList AvailableLanguages();

// The translation to load: the override when it names one ("de", "de_DE",
// "de-AT"), otherwise the first of the system's languages, in their order of
// preference, that has one, unless an English one comes first. An empty
// answer means English.
QString ChooseLanguage(const QString& override, const QStringList& uiLanguages, const QStringList& available);

// Loads the game's translation for the language and Qt's own (the message
// boxes' Yes and No) when the system has it, and installs both. Returns
// false, leaving the game in English, when the game has no such translation.
bool InstallLanguage(QCoreApplication& app, const QString& language);

// Removes what InstallLanguage installed: the game is in English again.
void RemoveLanguage(QCoreApplication& app);

// The language chosen from the environment and the system's locale, installed;
// returns it (empty for English).
QString InstallPlayersLanguage(QCoreApplication& app);
