// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The translations kept in translations/*.ts against the sources: every text
// the player can see has a finished translation in every language, none is
// left over from a text that is gone, and every translation keeps the
// placeholders of its English text.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Every language the program carries (MARLOWICK_LANGUAGES in CMakeLists.txt).
const QStringList kLanguages = QStringLiteral(MARLOWICK_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);

QString tsFile(const QString& language)
{
    return QStringLiteral(MARLOWICK_SOURCE_DIR "/translations/marlowick_%1.ts").arg(language);
}

struct Entry {
    QString context;
    QString source;
    QString type; // "", "unfinished", "obsolete", "vanished"
    bool numerus = false;
    QStringList translations; // one per numerus form, or one
};

// Each message with its translation: one text, or one per numerus form.
std::vector<Entry> readEntries(const QString& path)
{
    std::vector<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isEndElement() && name == QLatin1String("message")) {
            entries.push_back(entry);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry =
                Entry{context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!entry.numerus)
                entry.translations << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            entry.translations << xml.readElementText();
        }
    }
    return entries;
}

// %1 to %99 (also %L1) and %n (also %Ln), each counted.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured(1);
    found.sort();
    return found;
}

QString describe(const Entry& e)
{
    return e.context + QStringLiteral(": \"") + e.source + QLatin1Char('"');
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void translationsKeepThePlaceholders_data();
    void translationsKeepThePlaceholders();
    void placeholdersAreFound_data();
    void placeholdersAreFound();
};

void TestTranslations::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages)
        QTest::addRow("%s", qPrintable(language)) << language;
}

// lupdate is run over the sources into a copy of the language's file: a text
// added to the sources comes out unfinished, a text gone from them obsolete
// (or vanished), and an untranslated text is unfinished already.
void TestTranslations::everyTextIsTranslated()
{
    QFETCH(QString, language);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QFileInfo(tsFile(language)).fileName());
    QVERIFY(QFile::copy(tsFile(language), copy));

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(MARLOWICK_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral(MARLOWICK_SOURCE_DIR "/src"), QStringLiteral("-ts"), copy});
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, lupdate.readAll().constData());

    QStringList unfinished;
    QStringList leftOver;
    for (const Entry& e : readEntries(copy)) {
        if (e.type == QLatin1String("unfinished"))
            unfinished << describe(e);
        else if (e.type == QLatin1String("obsolete") || e.type == QLatin1String("vanished"))
            leftOver << describe(e);
    }
    QVERIFY2(unfinished.isEmpty(),
             qPrintable(QStringLiteral("%1 texts without a finished translation (run the update_translations "
                                       "target, then translate them):\n  %2")
                            .arg(unfinished.size())
                            .arg(unfinished.join(QStringLiteral("\n  ")))));
    QVERIFY2(leftOver.isEmpty(),
             qPrintable(QStringLiteral("%1 translations of texts no longer in the sources:\n  %2")
                            .arg(leftOver.size())
                            .arg(leftOver.join(QStringLiteral("\n  ")))));
}

void TestTranslations::translationsKeepThePlaceholders_data()
{
    everyTextIsTranslated_data();
}

// A translation that drops %2 shows the wrong figure, or none; one that adds
// %3 shows "%3". Every numerus form keeps %n too.
void TestTranslations::translationsKeepThePlaceholders()
{
    QFETCH(QString, language);
    const std::vector<Entry> entries = readEntries(tsFile(language));
    QVERIFY2(!entries.empty(), qPrintable(tsFile(language)));
    QStringList wrong;
    for (const Entry& e : entries) {
        const QStringList wanted = placeholders(e.source);
        for (const QString& translation : e.translations) {
            if (translation.isEmpty())
                continue;
            if (placeholders(translation) != wanted)
                wrong << describe(e) + QStringLiteral(" -> \"") + translation + QLatin1Char('"');
        }
    }
    QVERIFY2(
        wrong.isEmpty(),
        qPrintable(QStringLiteral("Placeholders differ from the English:\n  ") + wrong.join(QStringLiteral("\n  "))));
}

void TestTranslations::placeholdersAreFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    QTest::addRow("none, a percent sign") << QStringLiteral("Health: 50 %") << QStringList();
    QTest::addRow("numbered, any order") << QStringLiteral("%2 to %1") << QStringList{"1", "2"};
    QTest::addRow("a percent right after one") << QStringLiteral("on %1% You") << QStringList{"1"};
    QTest::addRow("count and localised") << QStringLiteral("%n cops, %L1") << QStringList{"1", "n"};
    QTest::addRow("a repeated one counts twice") << QStringLiteral("%1 and %1") << QStringList{"1", "1"};
}

// The checker itself: what it takes for a placeholder.
void TestTranslations::placeholdersAreFound()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    QCOMPARE(placeholders(text), found);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
