// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/AppInfo.h"
#include "platform/Logging.h"

namespace {

const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("marlowick_");
// The object name of the translators the game installs.
const QString kTranslatorName = QStringLiteral("marlowickLanguage");

// "de_DE", "de-AT" and "DE" all ask for German.
QString languageOf(const QString& name)
{
    return name.section(QLatin1Char('-'), 0, 0)
        .section(QLatin1Char('_'), 0, 0)
        .section(QLatin1Char('.'), 0, 0)
        .toLower();
}

bool isEnglish(const QString& language)
{
    return language == QLatin1String("en") || language == QLatin1String("c") || language == QLatin1String("posix");
}

} // namespace

// Taken from the build's list rather than from the resources' folder: a
// player in English never opens the resources, and listing a folder with a
// name filter costs a regular expression engine at start-up (a twentieth of
// the name window's memory).
QStringList AvailableLanguages()
{
    return QString::fromLatin1(kAppLanguages).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString ChooseLanguage(const QString& override, const QStringList& uiLanguages, const QStringList& available)
{
    const QStringList wanted = override.trimmed().isEmpty() ? uiLanguages : QStringList{override.trimmed()};
    for (const QString& name : wanted) {
        const QString language = languageOf(name);
        if (isEnglish(language))
            return QString();
        if (available.contains(language))
            return language;
    }
    return QString();
}

bool InstallLanguage(QCoreApplication& app, const QString& language)
{
    if (language.isEmpty())
        return false;
    auto* game = new QTranslator(&app);
    game->setObjectName(kTranslatorName);
    if (!game->load(kPrefix + language, kFolder)) {
        qCWarning(lcLanguage, "No translation of the game into \"%s\"; it plays in English", qUtf8Printable(language));
        delete game;
        return false;
    }
    QCoreApplication::installTranslator(game);
    // Qt's own words (Yes, No, Cancel) come from the system's Qt translations,
    // when they are installed.
    auto* qt = new QTranslator(&app);
    qt->setObjectName(kTranslatorName);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        qCInfo(lcLanguage, "Qt's own translation into \"%s\" is not installed; its buttons stay in English",
               qUtf8Printable(language));
        delete qt;
    }
    return true;
}

void RemoveLanguage(QCoreApplication& app)
{
    // A translator leaves the application's list when it is destroyed.
    const QList<QTranslator*> installed = app.findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly);
    qDeleteAll(installed);
}

QString InstallPlayersLanguage(QCoreApplication& app)
{
    // The system's languages are only asked for when the override is not set.
    const QString override = qEnvironmentVariable(kLanguageVariable);
    const QString language = ChooseLanguage(
        override, override.trimmed().isEmpty() ? QLocale::system().uiLanguages() : QStringList(), AvailableLanguages());
    return InstallLanguage(app, language) ? language : QString();
}
