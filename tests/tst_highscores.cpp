// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtTest>
#include <limits>
#include <memory>
#include <optional>

#include "FileFaults.h"
#include "TestGame.h"
#include "scores/HighScoreList.h"
#include "scores/ScoreAlphabet.h"
#include "scores/frmName.h"
#include "scores/frmScores.h"

namespace {

const QString kSep = QStringLiteral("\t\t\t");

// The file's substitution, written out independently of the game's code.
QString substitute(const QString& text)
{
    const QStringView plain(ScoreAlphabet::PlainAlphabet);
    const QStringView swap(ScoreAlphabet::SwapAlphabet);
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('\t'))
            out += c;
        else if (plain.contains(c))
            out += swap[plain.indexOf(c)];
    }
    return out;
}

// "Name=12" entries as the file holds them: substituted, Latin-1, CR LF.
QByteArray fileOf(const QStringList& entries, bool lastLineEnd = true)
{
    QByteArray bytes;
    for (const QString& entry : entries) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        const QString score = entry.section(QLatin1Char('='), 1);
        bytes += substitute(name + kSep + score).toLatin1() + "\r\n";
    }
    if (!lastLineEnd)
        bytes.chop(2);
    return bytes;
}

QStringList repeated(const QString& entry, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << entry;
    return out;
}

QStringList blanks(int count = 20)
{
    return repeated(QStringLiteral("Blank=0"), count);
}

QString withoutTrailingSpaces(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// An entry tail "Name   \t\t\t12" as "Name=12".
QString entryOf(const QString& tail)
{
    const qsizetype at = tail.indexOf(kSep);
    if (at < 0)
        return tail + QStringLiteral("=<no separator>");
    return withoutTrailingSpaces(tail.left(at)) + QLatin1Char('=') + tail.mid(at + kSep.size());
}

// The rows of a list as entries; a row with the wrong place number shows up
// as such.
QStringList entriesOf(const QListWidget& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i) {
        const QString row = list.item(i)->text();
        const QString place = QString::number(i + 1) + QStringLiteral(". ");
        out << (row.startsWith(place) ? entryOf(row.mid(place.size())) : QStringLiteral("misnumbered: ") + row);
    }
    return out;
}

// The file's lines, decoded; empty when the bytes break the format (every
// line ends in CR LF, nothing else is a line end).
std::optional<QStringList> decodedLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || !lines.takeLast().isEmpty())
        return std::nullopt;
    QStringList out;
    for (QByteArray line : lines) {
        if (!line.endsWith('\r'))
            return std::nullopt;
        line.chop(1);
        if (line.contains('\r'))
            return std::nullopt;
        out << substitute(QString::fromLatin1(line));
    }
    return out;
}

QStringList entriesInFile(const QByteArray& bytes)
{
    const std::optional<QStringList> lines = decodedLines(bytes);
    if (!lines)
        return {QStringLiteral("<not CR LF lines>")};
    QStringList out;
    for (const QString& line : *lines)
        out << entryOf(line);
    return out;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A high-score list set up as a new game sets it up, on the real score view,
// with its file in a fresh folder.
struct Scores {
    QTemporaryDir dir;
    FakeServices fx;
    HighScoreList list{fx};
    frmScores view;

    Scores()
    {
        fx.programFolder = dir.path();
        list.SetNameLength(15);
        list.SetListCount(20);
        list.FileName(list.DefaultFileName());
    }
    QString path() const { return dir.filePath(QStringLiteral("HighScores.ini")); }
    QListWidget& rows() { return view.lstScores(); }
    void fill() { list.FillScoreList(rows()); }
    QByteArray file() const { return readAll(path()); }
};

// The name window at start-up, with the name stored by an earlier run if any.
struct NameEntry {
    QTemporaryDir dir;
    FakeServices fx;
    GameState state;
    std::unique_ptr<frmName> window;

    explicit NameEntry(const std::optional<QString>& stored = std::nullopt)
    {
        fx.programFolder = dir.path();
        if (stored)
            fx.settings.insert(QStringLiteral("Startup/Name"), *stored);
        window = std::make_unique<frmName>(state, fx);
    }
    QLineEdit* txtName() const { return window->findChild<QLineEdit*>(QStringLiteral("txtName")); }
    void click(const QString& button) const { window->findChild<QPushButton*>(button)->click(); }
    QString storedName() const { return fx.settings.value(QStringLiteral("Startup/Name")); }
};

frmMain* findMainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("frmMain"))
            return qobject_cast<frmMain*>(w);
    }
    return nullptr;
}

// Sets an environment variable for one test and puts it back afterwards.
struct EnvGuard {
    QByteArray name;
    QByteArray old;
    bool had;
    EnvGuard(const char* n, const QByteArray& value)
        : name(n)
        , old(qgetenv(n))
        , had(qEnvironmentVariableIsSet(n))
    {
        qputenv(n, value);
    }
    ~EnvGuard()
    {
        if (had)
            qputenv(name.constData(), old);
        else
            qunsetenv(name.constData());
    }
};

// The list with `entry` ("Name=score") ranked in as the game ranks: below
// every equal or better score, the last entry falling off.
QStringList rankedIn(QStringList list, const QString& entry)
{
    const qint64 score = entry.section(QLatin1Char('='), 1).toLongLong();
    qsizetype at = 0;
    while (at < list.size() && list[at].section(QLatin1Char('='), 1).toLongLong() >= score)
        ++at;
    list.insert(at, entry);
    list.removeLast();
    return list;
}

// What filling the list leaves where its file goes.
enum class FileAfter {
    Untouched, // byte for byte
    Mended, // written whole: the entries shown, 20 lines
    Fresh, // a fresh list of 20 Blank entries
    SetAside, // moved to HighScores.ini.unreadable byte for byte; a fresh list in its place
};

// What a player's machine may have put where the high-score file goes.
enum class FileFault {
    DiskFull,
    Unreadable,
    SymlinkToDevice,
    Fifo,
    HugeLine,
    CrLineEnds,
    HugeScore,
    ReadOnlyFolder,
    SymlinkToFile,
    ReadOnlyFolderNoEntry,
    SymlinkToNoEntry,
    AsideNamesTaken
};
enum class ListHome { BesideProgram, DataFolder };

bool canCreateFileIn(const QString& folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/probe-XXXXXX"));
    return probe.open();
}

} // namespace

class tst_highscores : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void fillingReadsOrRebuildsTheFile_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("file"); // none: no file at all
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<FileAfter>("after");

        QStringList twenty;
        for (int i = 20; i >= 1; --i)
            twenty << QStringLiteral("P%1=%2").arg(i).arg(i * 100);
        const auto line = [](const QString& plain) { return substitute(plain).toLatin1() + "\r\n"; };

        QTest::addRow("first run without a file") << std::optional<QByteArray>() << blanks() << FileAfter::Fresh;
        // Not a byte to lose: nothing is set aside.
        QTest::addRow("empty file") << std::optional<QByteArray>(QByteArray()) << blanks() << FileAfter::Fresh;
        QTest::addRow("20 lines") << std::optional<QByteArray>(fileOf(twenty)) << twenty << FileAfter::Untouched;
        QTest::addRow("20 lines without a final line end")
            << std::optional<QByteArray>(fileOf(twenty, false)) << twenty << FileAfter::Untouched;
        QTest::addRow("only the first 20 of 25 lines are read")
            << std::optional<QByteArray>(fileOf(twenty + repeated(QStringLiteral("Extra=5"), 5))) << twenty
            << FileAfter::Untouched;

        // Files saved by other editors keep every entry.
        QTest::addRow("LF line ends") << std::optional<QByteArray>(fileOf(twenty).replace("\r\n", "\n")) << twenty
                                      << FileAfter::Untouched;
        QByteArray mixed;
        for (int i = 0; i < 20; ++i) {
            const char* const ends[] = {"\r\n", "\n", "\r"};
            mixed += fileOf(twenty.mid(i, 1)).chopped(2) + ends[i % 3];
        }
        QTest::addRow("CR LF, LF and CR line ends mixed")
            << std::optional<QByteArray>(mixed) << twenty << FileAfter::Untouched;

        // A short or damaged list keeps every entry that can be read, in its
        // order; Blank entries take the places of the rest, at the end, and
        // the file is written whole.
        QTest::addRow("19 lines keep their entries") << std::optional<QByteArray>(fileOf(twenty.mid(0, 19)))
                                                     << twenty.mid(0, 19) + blanks(1) << FileAfter::Mended;
        QTest::addRow("one line keeps its entry") << std::optional<QByteArray>(fileOf(twenty.mid(0, 1), false))
                                                  << twenty.mid(0, 1) + blanks(19) << FileAfter::Mended;
        const QByteArray garbage("\x01\xFE\x80\x7F\x00garbage\t\t", 14);
        QTest::addRow("a damaged line in the middle keeps the others")
            << std::optional<QByteArray>(fileOf(twenty.mid(0, 9)) + garbage + "\r\n" + fileOf(twenty.mid(10)))
            << twenty.mid(0, 9) + twenty.mid(10) + blanks(1) << FileAfter::Mended;
        QTest::addRow("an empty line in the middle keeps the others")
            << std::optional<QByteArray>(fileOf(twenty.mid(0, 4)) + "\r\n" + fileOf(twenty.mid(5)))
            << twenty.mid(0, 4) + twenty.mid(5) + blanks(1) << FileAfter::Mended;

        // What a score is: a whole number, spaces or tabs around it allowed.
        // Anything else would be a score made up from a damaged line.
        QByteArray odd = fileOf(twenty.mid(0, 11));
        odd += line(QStringLiteral("NoSeparator"));
        odd += line(QStringLiteral("Word") + kSep + QStringLiteral("lots"));
        odd += line(QStringLiteral("Half") + kSep + QStringLiteral("12.5"));
        odd += line(QStringLiteral("Nothing") + kSep);
        odd += line(QStringLiteral("Sign") + kSep + QStringLiteral("-"));
        odd += line(QStringLiteral("Hex") + kSep + QStringLiteral("0x10"));
        odd += line(QStringLiteral("Spaced") + kSep + QStringLiteral(" 12 \t"));
        odd += line(QStringLiteral("Plus") + kSep + QStringLiteral("+7"));
        odd += line(QStringLiteral("Minus") + kSep + QStringLiteral("-3"));
        QTest::addRow("a line without a separator or a whole-number score is no entry")
            << std::optional<QByteArray>(odd)
            << twenty.mid(0, 11) + QStringList{"Spaced=12", "Plus=7", "Minus=-3"} + blanks(6) << FileAfter::Mended;

        // Bytes the tables cannot produce are dropped from a name, which still
        // says whose score it is; in a score they would make up a number.
        QByteArray foreign = fileOf(twenty.mid(1));
        foreign.prepend(substitute(QStringLiteral("Al")).toLatin1() + "\x80\xF8" + substitute(kSep + "7").toLatin1()
                        + "\r\n");
        QTest::addRow("characters outside the tables")
            << std::optional<QByteArray>(foreign) << QStringList{"Al=7"} + twenty.mid(1) << FileAfter::Untouched;
        // A tab in a name would be read back as part of the separator once the
        // list is written again: it reads as a space, as when it is typed.
        QTest::addRow("tabs in a stored name read as spaces")
            << std::optional<QByteArray>(fileOf(twenty.mid(0, 19)) + line(QStringLiteral("Tab\t\tName") + kSep + "5"))
            << twenty.mid(0, 19) + QStringList{"Tab  Name=5"} << FileAfter::Untouched;
        QByteArray foreignScore = fileOf(twenty.mid(0, 19));
        foreignScore += substitute(QStringLiteral("Bo") + kSep + QStringLiteral("1")).toLatin1() + "\x80"
            + substitute(QStringLiteral("2")).toLatin1() + "\r\n";
        QTest::addRow("a score with a character outside the tables is no entry")
            << std::optional<QByteArray>(foreignScore) << twenty.mid(0, 19) + blanks(1) << FileAfter::Mended;
        QByteArray splitSeparator = fileOf(twenty.mid(0, 19));
        splitSeparator += substitute(QStringLiteral("Cy\t")).toLatin1() + "\x80" + substitute("\t\t5").toLatin1();
        QTest::addRow("a separator with a character inside is none")
            << std::optional<QByteArray>(splitSeparator) << twenty.mid(0, 19) + blanks(1) << FileAfter::Mended;

        // A line is cut after 1,000 characters: an entry that fits is read
        // whole, one whose score lies past the cut is none.
        const QString longName(996, QLatin1Char('x'));
        QTest::addRow("a line of 1,000 characters is read whole")
            << std::optional<QByteArray>(fileOf(twenty.mid(0, 19) + QStringList{longName + "=7"}))
            << twenty.mid(0, 19) + QStringList{longName + "=7"} << FileAfter::Untouched;
        QTest::addRow("a score past the 1,000th character is cut off")
            << std::optional<QByteArray>(fileOf(twenty.mid(0, 19) + QStringList{longName + "x=7"}))
            << twenty.mid(0, 19) + blanks(1) << FileAfter::Mended;

        // Not one entry: the file is kept as it is under a name of its own,
        // and a fresh list takes its place.
        QTest::addRow("20 empty lines") << std::optional<QByteArray>(QByteArray("\r\n").repeated(20)) << blanks()
                                        << FileAfter::SetAside;
        QByteArray names;
        for (int i = 0; i < 20; ++i)
            names += line(QStringLiteral("Name%1").arg(i));
        QTest::addRow("names without scores") << std::optional<QByteArray>(names) << blanks() << FileAfter::SetAside;
        QByteArray binary;
        for (int i = 0; i < 4096; ++i)
            binary += char((i * 37) % 256); // every byte value, in no order
        QTest::addRow("a binary file") << std::optional<QByteArray>(binary) << blanks() << FileAfter::SetAside;
        QTest::addRow("a single line of text")
            << std::optional<QByteArray>(QByteArray("not a list")) << blanks() << FileAfter::SetAside;
    }

    void fillingReadsOrRebuildsTheFile()
    {
        QFETCH(std::optional<QByteArray>, file);
        QFETCH(QStringList, shown);
        QFETCH(FileAfter, after);

        Scores s;
        if (file)
            writeAll(s.path(), *file);
        if (after == FileAfter::Mended)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("holds \\d+ of the 20 entries")));
        if (after == FileAfter::SetAside)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("set aside as .*unreadable")));
        s.fill();

        QCOMPARE(entriesOf(s.rows()), shown);
        switch (after) {
        case FileAfter::Untouched:
            QCOMPARE(s.file(), *file);
            break;
        case FileAfter::Mended:
            QCOMPARE(entriesInFile(s.file()), shown);
            break;
        case FileAfter::Fresh:
        case FileAfter::SetAside:
            QCOMPARE(s.file(), fileOf(blanks()));
            break;
        }
        const QString aside = s.path() + QStringLiteral(".unreadable");
        QCOMPARE(QFileInfo::exists(aside), after == FileAfter::SetAside);
        if (after == FileAfter::SetAside)
            QCOMPARE(readAll(aside), *file);
        // Nothing else is left beside it.
        QCOMPARE(QDir(s.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                 after == FileAfter::SetAside ? 2 : 1);
        QVERIFY(s.fx.messages.empty());

        // What the game wrote reads back as shown, and is left as it is.
        if (after != FileAfter::Untouched) {
            const QByteArray written = s.file();
            Scores again;
            writeAll(again.path(), written);
            again.fill();
            QCOMPARE(entriesOf(again.rows()), shown);
            QCOMPARE(again.file(), written);
        }
    }

    // The exact bytes: Latin-1, one substituted entry tail per line, three
    // tabs, CR LF. Changing the tables would make every old file unreadable.
    void writtenFileHasTheFixedFormat()
    {
        Scores s;
        s.fill();
        // A fresh file: "Blank", three tabs, "0", without the padding the rows show.
        QCOMPARE(s.file(), QByteArray("Akbml\t\t\t1\r\n").repeated(20));

        QVERIFY(s.list.AddHighScore(s.rows(), QStringLiteral("Zoë"), 1234));

        const QByteArray bytes = s.file();
        QCOMPARE(bytes.count("\r\n"), 20);
        QVERIFY(bytes.endsWith("\r\n"));
        const QList<QByteArray> lines = bytes.split('\n');
        QVERIFY(lines[0].startsWith("Yp\xED ")); // Z o ë, then the padding
        QVERIFY(lines[0].endsWith("\t\t\t0325\r")); // 1234
        QVERIFY(lines[1].startsWith("Akbml ")); // the rows below keep their padding
        QVERIFY(lines[19].endsWith("\t\t\t1\r"));

        const std::optional<QStringList> decoded = decodedLines(bytes);
        QVERIFY(decoded);
        // The name is stored with its padding, exactly as the row shows it.
        QCOMPARE(decoded->first(), s.rows().item(0)->text().mid(3));
        QCOMPARE(entryOf(decoded->first()), QStringLiteral("Zoë=1234"));
    }

    void addingRanksTheScore_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<qint32>("score");
        QTest::addColumn<int>("place"); // 0-based; -1: does not enter

        QStringList falling;
        for (int i = 20; i >= 1; --i)
            falling << QStringLiteral("P%1=%2").arg(i).arg(i * 100);
        const QStringList ties = QStringList{"A=500", "B=300", "C=300", "D=300", "E=200"} + blanks(15);

        QTest::addRow("1 on a fresh list enters at the top") << blanks() << 1 << 0;
        QTest::addRow("0 on a fresh list enters nowhere") << blanks() << 0 << -1;
        QTest::addRow("a negative score on a fresh list enters nowhere") << blanks() << -5 << -1;
        QTest::addRow("a tie goes below every older equal score") << ties << 300 << 4;
        QTest::addRow("between two scores") << falling << 1550 << 5;
        QTest::addRow("above only the last") << falling << 150 << 19;
        QTest::addRow("equal to the last enters nowhere") << falling << 100 << -1;
        QTest::addRow("below every score enters nowhere") << falling << 99 << -1;
        QTest::addRow("the largest score on a full list") << falling << 2147483647 << 0;
        // A score the file holds beyond 32 bits still counts as larger.
        QTest::addRow("stored scores beyond 32 bits")
            << QStringList{"Big=5000000000"} + falling.mid(0, 19) << 2147483647 << 1;
    }

    void addingRanksTheScore()
    {
        QFETCH(QStringList, before);
        QFETCH(qint32, score);
        QFETCH(int, place);

        Scores s;
        writeAll(s.path(), fileOf(before));
        // An old time stamp shows whether the file was touched at all.
        {
            QFile file(s.path());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)), QFileDevice::FileModificationTime));
        }
        const QDateTime stamp = QFileInfo(s.path()).lastModified();
        s.fill();

        const bool added = s.list.AddHighScore(s.rows(), QStringLiteral("New"), score);

        QCOMPARE(added, place >= 0);
        QStringList expected = before;
        if (added) {
            expected.insert(place, QStringLiteral("New=") + QString::number(score));
            expected.removeLast();
        } else {
            // Nothing changed, not even the file's time.
            QCOMPARE(QFileInfo(s.path()).lastModified(), stamp);
        }
        QCOMPARE(entriesOf(s.rows()), expected);
        QCOMPARE(entriesInFile(s.file()), expected);
    }

    void namesArePaddedToTheWidthOfFifteenN_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("padded");
        QTest::addRow("short name") << QStringLiteral("Al") << true;
        QTest::addRow("fresh Blank") << QStringLiteral("Blank") << true;
        QTest::addRow("as wide as 15 N") << QStringLiteral("NNNNNNNNNNNNNNN") << false;
        QTest::addRow("wider than 15 N is kept whole") << QStringLiteral("WWWWWWWWWWWWWWWWWWWW") << false;
    }

    void namesArePaddedToTheWidthOfFifteenN()
    {
        QFETCH(QString, name);
        QFETCH(bool, padded);

        Scores s;
        s.fill();
        QVERIFY(s.list.AddHighScore(s.rows(), name, 10));

        const QString row = s.rows().item(0)->text();
        const QString shownName = row.mid(3, row.indexOf(kSep) - 3);
        QVERIFY(shownName.startsWith(name));
        const QFontMetrics metrics(s.rows().font());
        const int target = metrics.horizontalAdvance(QString(15, QLatin1Char('N')));
        if (padded) {
            // Just enough spaces to reach the target in the list's font.
            QVERIFY(metrics.horizontalAdvance(shownName) >= target);
            QVERIFY(metrics.horizontalAdvance(shownName.chopped(1)) < target);
            QCOMPARE(withoutTrailingSpaces(shownName), name);
        } else {
            QCOMPARE(shownName, name);
        }
    }

    void namesSurviveTheFile()
    {
        Scores s;
        s.fill();
        QVERIFY(s.list.AddHighScore(s.rows(), QStringLiteral("Zoë   "), 300));
        QVERIFY(s.list.AddHighScore(s.rows(), QStringLiteral("O'Brien-Smith!"), 200));
        QVERIFY(s.list.AddHighScore(s.rows(), QStringLiteral("Ø€x"), 100));
        // Shown as typed until the list is next read from the file.
        QVERIFY(s.rows().item(2)->text().startsWith(QStringLiteral("3. Ø€x")));
        QStringList written;
        for (int i = 0; i < s.rows().count(); ++i)
            written << s.rows().item(i)->text();

        HighScoreList again(s.fx);
        again.SetNameLength(15);
        again.SetListCount(20);
        again.FillScoreList(s.rows());

        QCOMPARE(s.rows().count(), 20);
        for (int i = 0; i < 20; ++i) {
            if (i == 2)
                QVERIFY(s.rows().item(i)->text().startsWith(QStringLiteral("3. x ")));
            else
                QCOMPARE(s.rows().item(i)->text(), written[i]); // trailing spaces and all
        }
        QCOMPARE(entriesOf(s.rows()).mid(0, 3), (QStringList{"Zoë=300", "O'Brien-Smith!=200", "x=100"}));
    }

    // Whatever names and scores the game wrote, the list reads back whole:
    // every entry in its place, and the file left as it is.
    void listWrittenByTheGameReadsBackWhole()
    {
        Scores s;
        s.fill();
        const QString unstorable(20, QChar(0x20AC)); // not one character the file can hold
        const QStringList names{"Zoë",
                                "Ø€x",
                                unstorable,
                                "   ",
                                QString(),
                                "A\t\t\tB",
                                "\t",
                                "12345",
                                "-7",
                                "Blank",
                                "WWWWWWWWWWWWWWWWWWWW",
                                "O'Brien-Smith!"};
        qint32 score = std::numeric_limits<qint32>::max();
        for (const QString& name : names)
            QVERIFY(s.list.AddHighScore(s.rows(), name, score--));
        QVERIFY(s.list.AddHighScore(s.rows(), QStringLiteral("Last"), 1));
        const QByteArray written = s.file();
        const QStringList entries = entriesInFile(written);
        QCOMPARE(entries.size(), 20);
        QCOMPARE(entries.count(QStringLiteral("Blank=0")), 7);

        HighScoreList again(s.fx);
        again.SetNameLength(15);
        again.SetListCount(20);
        again.FillScoreList(s.rows());

        QCOMPARE(entriesOf(s.rows()), entries);
        QCOMPARE(s.file(), written);
        QVERIFY(!QFileInfo::exists(s.path() + QStringLiteral(".unreadable")));
    }

    // A tab typed into a name must not turn into a separator in the file.
    void tabInANameDoesNotSplitTheEntry()
    {
        Scores s;
        s.fill();
        QVERIFY(s.list.AddHighScore(s.rows(), QStringLiteral("A\t\t\tB"), 70));
        s.fill();
        QCOMPARE(entriesOf(s.rows()).first(), QStringLiteral("A   B=70"));
    }

    void fillingTwiceShowsTheListOnce()
    {
        Scores s;
        s.fill();
        QVERIFY(s.list.AddHighScore(s.rows(), QStringLiteral("Zoë"), 5));
        s.fill();
        s.fill();
        QCOMPARE(entriesOf(s.rows()), QStringList{"Zoë=5"} + blanks(19));
    }

    // A file that cannot be opened is treated as missing; nothing is reported.
    void unusableFileShowsAFreshListSilently()
    {
        Scores s;
        QVERIFY(QDir().mkdir(s.path())); // a folder where the file should be
        s.fill();
        QCOMPARE(entriesOf(s.rows()), blanks());
        QVERIFY(s.list.AddHighScore(s.rows(), QStringLiteral("Zoë"), 5));
        QCOMPARE(entriesOf(s.rows()).first(), QStringLiteral("Zoë=5"));
        QVERIFY(QFileInfo(s.path()).isDir());
        QVERIFY(s.fx.messages.empty());
    }

    void listMovesToTheDataFolderWhenTheProgramFolderIsReadOnly_data()
    {
        QTest::addColumn<bool>("fileBesideProgram");
        QTest::addRow("nothing can be written beside the program") << false;
        QTest::addRow("a writable score file beside the program moves with its entries") << true;
    }

    void listMovesToTheDataFolderWhenTheProgramFolderIsReadOnly()
    {
        QFETCH(bool, fileBesideProgram);

        QTemporaryDir home;
        EnvGuard data("XDG_DATA_HOME", home.path().toLocal8Bit());
        const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(dataFolder.startsWith(home.path()));

        QTemporaryDir program;
        const QString besideProgram = program.filePath(QStringLiteral("HighScores.ini"));
        if (fileBesideProgram)
            writeAll(besideProgram, fileOf(QStringList{"Old=900"} + blanks(19)));
        QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::ExeOwner);
        QString programFolder = program.path();
        if (canCreateFileIn(programFolder)) {
            // Permissions do not bind this user (root): a folder that is gone
            // cannot be written either.
            if (fileBesideProgram)
                QSKIP("needs an ordinary user: read-only permissions do not bind root");
            programFolder = program.filePath(QStringLiteral("gone"));
        }

        FakeServices fx;
        fx.programFolder = programFolder;
        HighScoreList list(fx);
        list.SetListCount(20);
        list.FileName(list.DefaultFileName());
        frmScores view;
        list.FillScoreList(view.lstScores());
        const bool added = list.AddHighScore(view.lstScores(), QStringLiteral("Zoë"), 1000);
        const QString chosen = list.DefaultFileName();
        QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(added);
        const QString inData = dataFolder + QStringLiteral("/HighScores.ini");
        if (fileBesideProgram) {
            // Rewritten in place, a kill at the wrong moment would leave it
            // empty: the list goes on in the data folder, the old file stays.
            QCOMPARE(QFileInfo(chosen).absoluteFilePath(), QFileInfo(inData).absoluteFilePath());
            QCOMPARE(entriesInFile(readAll(inData)), (QStringList{"Zoë=1000", "Old=900"} + blanks(18)));
            QCOMPARE(readAll(besideProgram), fileOf(QStringList{"Old=900"} + blanks(19)));
        } else {
            QCOMPARE(QFileInfo(chosen).absoluteFilePath(), QFileInfo(inData).absoluteFilePath());
            QCOMPARE(entriesInFile(readAll(inData)), QStringList{"Zoë=1000"} + blanks(19));
            QCOMPARE(QDir(program.path()).entryList(QDir::Files), QStringList());
        }
    }

    // Each way a player's file system broke the list: the game neither blocks
    // nor loses a list it could not read, replaces only regular files, and a
    // write that fails leaves the old list as it was. Run as an ordinary
    // user, so that permissions mean the same when the tests run as root.
    void fileFaultsNeverCostTheList_data()
    {
        QTest::addColumn<FileFault>("fault");
        QTest::addColumn<QByteArray>("original"); // the file beside the program, if a file
        QTest::addColumn<QStringList>("shown"); // the list once filled
        QTest::addColumn<ListHome>("home"); // where the list is kept from then on
        QTest::addColumn<QStringList>("kept"); // the list in that file after "New" scored 1000
        QTest::addColumn<bool>("originalKept"); // a file beside the program keeps its bytes
        QTest::addColumn<mode_t>("kindAfter"); // what stands beside the program afterwards
        QTest::addColumn<QString>("logged"); // the warning that tells why; empty: none
        QTest::addColumn<mode_t>("asideKind"); // what stands at HighScores.ini.unreadable afterwards

        QStringList falling;
        for (int i = 20; i >= 1; --i)
            falling << QStringLiteral("P%1=%2").arg(i).arg(i * 100);
        const QString entry = QStringLiteral("New=1000");
        const QStringList freshWithNew = QStringList{entry} + blanks(19);

        QTest::addRow("a full disk leaves the old file byte for byte")
            << FileFault::DiskFull << fileOf(falling) << falling << ListHome::BesideProgram << falling << true
            << mode_t(S_IFREG) << QStringLiteral("could not be written") << mode_t(0);
        QTest::addRow("a file the player may not read is not replaced")
            << FileFault::Unreadable << fileOf(falling) << blanks() << ListHome::DataFolder << freshWithNew << true
            << mode_t(S_IFREG) << QStringLiteral("cannot be read") << mode_t(0);
        QTest::addRow("a symlink to a device is neither followed nor replaced")
            << FileFault::SymlinkToDevice << QByteArray() << blanks() << ListHome::DataFolder << freshWithNew << false
            << mode_t(S_IFLNK) << QStringLiteral("not a regular file") << mode_t(0);
        QTest::addRow("a FIFO neither blocks nor is replaced")
            << FileFault::Fifo << QByteArray() << blanks() << ListHome::DataFolder << freshWithNew << false
            << mode_t(S_IFIFO) << QStringLiteral("not a regular file") << mode_t(0);

        // A line is cut after 1,000 characters, far more than any name and
        // score take; what follows the cut (here the separator and the score)
        // is not read, so the line holds no entry and a Blank one takes its
        // place in the list, written whole.
        QByteArray huge = fileOf(falling.mid(0, 19));
        huge += substitute(QStringLiteral("Huge") + QString(1 << 20, QLatin1Char('x')) + kSep + QStringLiteral("7"))
                    .toLatin1()
            + "\r\n";
        const QStringList cut = falling.mid(0, 19) + blanks(1);
        QTest::addRow("a megabyte line is cut")
            << FileFault::HugeLine << huge << cut << ListHome::BesideProgram << rankedIn(cut, entry) << false
            << mode_t(S_IFREG) << QStringLiteral("holds 19 of the 20 entries") << mode_t(0);

        QTest::addRow("CR line ends keep every entry")
            << FileFault::CrLineEnds << fileOf(falling).replace("\r\n", "\r") << falling << ListHome::BesideProgram
            << rankedIn(falling, entry) << false << mode_t(S_IFREG) << QString() << mode_t(0);

        const QStringList held = QStringList{QStringLiteral("Big=2147483647")} + falling.mid(1);
        QTest::addRow("a 30-digit score is held at the largest score")
            << FileFault::HugeScore
            << fileOf(QStringList{QStringLiteral("Big=") + QString(30, QLatin1Char('9'))} + falling.mid(1)) << held
            << ListHome::BesideProgram << rankedIn(held, entry) << false << mode_t(S_IFREG) << QString() << mode_t(0);

        // The old list stays beside the program as it was; its entries go on
        // in the data folder, where it can be replaced safely.
        QTest::addRow("a read-only folder moves the list to the data folder with its entries")
            << FileFault::ReadOnlyFolder << fileOf(falling) << falling << ListHome::DataFolder
            << rankedIn(falling, entry) << true << mode_t(S_IFREG) << QString() << mode_t(0);
        // A list with no entry that can be read starts afresh there; the file
        // is not the game's to set aside where it cannot be replaced.
        const QByteArray garbage("\x01\xFE\x80\x00garbage\r\n\t\t", 15);
        QTest::addRow("a read-only folder with no entry in its list starts afresh in the data folder")
            << FileFault::ReadOnlyFolderNoEntry << garbage << blanks() << ListHome::DataFolder << freshWithNew << true
            << mode_t(S_IFREG) << QStringLiteral("holds no entry that can be read") << mode_t(0);

        // A file with no entry that can be read is set aside, only its name
        // moving: a symlink stays a symlink to the same file.
        QTest::addRow("a symlink to a file with no entry is set aside as a link")
            << FileFault::SymlinkToNoEntry << garbage << blanks() << ListHome::BesideProgram << freshWithNew << false
            << mode_t(S_IFREG) << QStringLiteral("set aside as") << mode_t(S_IFLNK);
        // The game tries 100 names; with every one of them taken, the file
        // stays as it is, neither set aside nor written over.
        QTest::addRow("a file with no entry is left alone when every name to set it aside is taken")
            << FileFault::AsideNamesTaken << garbage << blanks() << ListHome::BesideProgram << entriesInFile(garbage)
            << true << mode_t(S_IFREG) << QStringLiteral("cannot be set aside") << mode_t(S_IFREG);

        // Not a fault: a symlink to a regular file is updated through, and
        // stays a symlink.
        QTest::addRow("a symlink to a regular file is followed")
            << FileFault::SymlinkToFile << fileOf(falling) << falling << ListHome::BesideProgram
            << rankedIn(falling, entry) << false << mode_t(S_IFLNK) << QString() << mode_t(0);
    }

    void fileFaultsNeverCostTheList()
    {
        QFETCH(FileFault, fault);
        QFETCH(QByteArray, original);
        QFETCH(QStringList, shown);
        QFETCH(ListHome, home);
        QFETCH(QStringList, kept);
        QFETCH(bool, originalKept);
        QFETCH(mode_t, kindAfter);
        QFETCH(QString, logged);
        QFETCH(mode_t, asideKind);
        using namespace FileFaults;

        QTemporaryDir rootOnly;
        QTemporaryDir dataHome;
        QTemporaryDir program;
        EnvGuard data("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
        const QString dataFile =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/HighScores.ini");
        const QString beside = program.filePath(QStringLiteral("HighScores.ini"));
        const auto asideName = [&beside](int n) {
            return beside + QStringLiteral(".unreadable") + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        };

        switch (fault) {
        case FileFault::SymlinkToDevice:
            if (!makeDeviceNode(program.filePath(QStringLiteral("device"))))
                QSKIP("making a device node needs root");
            QVERIFY(QFile::link(QStringLiteral("device"), beside));
            break;
        case FileFault::Fifo:
            QVERIFY(makeFifo(beside));
            break;
        case FileFault::SymlinkToFile:
        case FileFault::SymlinkToNoEntry:
            QVERIFY(QDir(program.path()).mkdir(QStringLiteral("real")));
            writeAll(program.filePath(QStringLiteral("real/scores.ini")), original);
            QVERIFY(QFile::link(QStringLiteral("real/scores.ini"), beside));
            break;
        case FileFault::AsideNamesTaken:
            writeAll(beside, original);
            for (int n = 1; n <= 100; ++n)
                writeAll(asideName(n), "taken " + QByteArray::number(n));
            break;
        default:
            writeAll(beside, original);
        }
        const auto restorePermissions = [&] {
            QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::setPermissions(beside, QFile::ReadOwner | QFile::WriteOwner);
        };
        const auto restoreOnFailure = qScopeGuard(restorePermissions);
        AsOrdinaryUser::handOver(program.path());
        AsOrdinaryUser::handOver(dataHome.path());
        if (fault == FileFault::Unreadable)
            QVERIFY(QFile::setPermissions(beside, QFile::WriteOwner));
        const bool readOnlyFolder = fault == FileFault::ReadOnlyFolder || fault == FileFault::ReadOnlyFolderNoEntry;
        if (readOnlyFolder)
            QVERIFY(QFile::setPermissions(program.path(),
                                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));

        FakeServices fx;
        fx.programFolder = program.path();
        frmScores view;
        QStringList shownNow;
        bool added = false;
        bool blocked = false;
        {
            AsOrdinaryUser user;
            // Only these rows depend on permissions; root without the right
            // to switch users (no CAP_SETUID) cannot run them.
            if ((fault == FileFault::Unreadable || readOnlyFolder) && !AsOrdinaryUser::permissionsBind(rootOnly.path()))
                QSKIP("permissions do not bind root here, and it may not act as an ordinary user");
            if (!logged.isEmpty())
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(logged));
            std::optional<FifoWatch> watch;
            if (fault == FileFault::Fifo)
                watch.emplace(beside);

            // As a new game and its end do.
            HighScoreList list(fx);
            list.SetNameLength(15);
            list.SetListCount(20);
            list.FileName(list.DefaultFileName());
            list.FillScoreList(view.lstScores());
            shownNow = entriesOf(view.lstScores());
            {
                std::optional<DiskFullAfter> full;
                if (fault == FileFault::DiskFull)
                    full.emplace(64);
                added = list.AddHighScore(view.lstScores(), QStringLiteral("New"), 1000);
            }
            blocked = watch && watch->finish();
        }
        restorePermissions();

        QVERIFY2(!blocked, "the game waited on a FIFO");
        QCOMPARE(shownNow, shown);
        QVERIFY(added);
        QCOMPARE(entriesOf(view.lstScores()), rankedIn(shown, QStringLiteral("New=1000")));
        QCOMPARE(entriesInFile(readAll(home == ListHome::DataFolder ? dataFile : beside)), kept);
        if (home == ListHome::BesideProgram)
            QVERIFY(!QFile::exists(dataFile));
        QCOMPARE(kindAt(beside), kindAfter);
        if (originalKept)
            QCOMPARE(readAll(beside), original);
        if (fault == FileFault::SymlinkToDevice)
            QCOMPARE(kindBehind(beside), mode_t(S_IFCHR));
        QCOMPARE(kindAt(asideName(1)), asideKind);
        if (fault == FileFault::AsideNamesTaken) {
            for (int n = 1; n <= 100; ++n)
                QCOMPARE(readAll(asideName(n)), "taken " + QByteArray::number(n));
            QCOMPARE(kindAt(asideName(101)), mode_t(0));
        } else if (asideKind != 0) {
            QCOMPARE(readAll(asideName(1)), original);
        }
        QVERIFY(fx.messages.empty());
    }

    // ---- The name window ----

    void nameWindowOffersTheLastName_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<QString>("offered");
        QTest::addRow("login name when none is stored") << std::optional<QString>() << QStringLiteral("tester");
        QTest::addRow("stored name from an earlier run")
            << std::optional<QString>(QStringLiteral(" Zoë")) << QStringLiteral(" Zoë");
    }

    void nameWindowOffersTheLastName()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(QString, offered);

        NameEntry n(stored);
        QLineEdit* txtName = n.txtName();
        QCOMPARE(txtName->text(), offered);
        QCOMPARE(txtName->selectedText(), offered);
        QVERIFY(n.state.ScoreList);
        QCOMPARE(n.state.ScoreList->GetNameLength(), qint16(15));
    }

    void nameWindowChecksTheName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<QString>("title");

        const QString tooLong = QStringLiteral("Names can only be up to 15 characters long.");
        QTest::addRow("15 characters") << QStringLiteral("ABCDEFGHIJKLMNO") << QString() << MessageIcon::None
                                       << QString();
        QTest::addRow("16 characters") << QStringLiteral("ABCDEFGHIJKLMNOP") << tooLong << MessageIcon::Information
                                       << QStringLiteral("Name");
        QTest::addRow("a leading space is kept")
            << QStringLiteral(" Zoë") << QString() << MessageIcon::None << QString();
        QTest::addRow("spaces count toward the limit")
            << QStringLiteral(" ABCDEFGHIJKLMNO") << tooLong << MessageIcon::Information << QStringLiteral("Name");
        QTest::addRow("three spaces") << QStringLiteral("   ") << QStringLiteral("Invalid name.")
                                      << MessageIcon::Critical << QStringLiteral("High Scores");
        QTest::addRow("empty") << QString() << QStringLiteral("Invalid name.") << MessageIcon::Critical
                               << QStringLiteral("High Scores");
    }

    void nameWindowChecksTheName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(MessageIcon, icon);
        QFETCH(QString, title);

        NameEntry n;
        n.window->show();
        n.txtName()->setText(typed);

        n.click(QStringLiteral("cmdOK"));
        std::unique_ptr<frmMain> main(findMainWindow());

        if (message.isEmpty()) {
            // The new game may bring price news, but the name passed.
            QVERIFY(!n.fx.messageTexts().contains(QStringLiteral("Invalid name.")));
            QVERIFY(!n.fx.messageTexts().contains(QStringLiteral("Names can only be up to 15 characters long.")));
            QCOMPARE(n.state.PlayerName, typed);
            QCOMPARE(n.storedName(), typed);
            QVERIFY(main);
            QVERIFY(main->isVisible());
            QVERIFY(main->testAttribute(Qt::WA_DeleteOnClose));
            QVERIFY(!n.window->isVisible());
        } else {
            QCOMPARE(n.fx.messages.size(), std::size_t(1));
            QCOMPARE(n.fx.messages[0].text, message);
            QCOMPARE(n.fx.messages[0].icon, icon);
            QCOMPARE(n.fx.messages[0].buttons, MessageButtons::OK);
            QCOMPARE(n.fx.messages[0].title, title);
            QVERIFY(!main);
            QVERIFY(n.window->isVisible());
            QVERIFY(n.state.PlayerName.isEmpty());
            QVERIFY(!n.fx.settings.contains(QStringLiteral("Startup/Name")));
        }
    }

    void enterInTheNameBoxPressesOK()
    {
        NameEntry n;
        n.window->show();
        QTest::keyClicks(n.txtName(), QStringLiteral("Zara"));

        QTest::keyClick(n.txtName(), Qt::Key_Return);

        std::unique_ptr<frmMain> main(findMainWindow());
        QVERIFY(main);
        QCOMPARE(n.state.PlayerName, QStringLiteral("Zara"));
        QCOMPARE(n.storedName(), QStringLiteral("Zara"));
    }

    void cancelEndsTheProgramAndKeepsTheStoredName()
    {
        NameEntry n(QStringLiteral("Old"));
        n.txtName()->setText(QStringLiteral("New"));

        QVERIFY_THROWS_EXCEPTION(ProgramEnded, n.click(QStringLiteral("cmdCancel")));

        QCOMPARE(n.storedName(), QStringLiteral("Old"));
        QVERIFY(n.state.PlayerName.isEmpty());
        QVERIFY(!findMainWindow());
    }

    void closingTheNameWindowOpensNothing()
    {
        NameEntry n;
        n.window->show();
        QVERIFY(n.window->close());
        QVERIFY(!findMainWindow());
        QVERIFY(n.fx.settings.isEmpty());
    }

    // ---- Through the game ----

    void endOfGameEntersTheFinalCash_data()
    {
        QTest::addColumn<double>("cash");
        QTest::addColumn<qint32>("score"); // -1: does not enter
        QTest::addRow("999.9 enters as 999") << 999.9 << 999;
        QTest::addRow("3e9 enters as the largest score") << 3e9 << 2147483647;
        QTest::addRow("0.9 enters nowhere") << 0.9 << -1;
    }

    void endOfGameEntersTheFinalCash()
    {
        QFETCH(double, cash);
        QFETCH(qint32, score);

        TestGame g;
        g.state.PlayerName = QStringLiteral("Zoë");
        g.main->Day = 35;
        g.state.Cash = cash;
        QStringList shown;
        g.fx.onModal(QStringLiteral("frmScores"), [&shown](QDialog& d) {
            shown = entriesOf(*d.findChild<QListWidget*>(QStringLiteral("lstScores")));
            d.findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
        });

        g.click(QStringLiteral("cmdMaxi"));

        const QString file = g.dir.filePath(QStringLiteral("HighScores.ini"));
        if (score >= 0) {
            const QStringList expected = QStringList{QStringLiteral("Zoë=") + QString::number(score)} + blanks(19);
            QCOMPARE(g.fx.modals, QStringList{"frmScores"});
            QCOMPARE(shown, expected);
            QCOMPARE(entriesInFile(readAll(file)), expected);
        } else {
            QVERIFY(g.fx.modals.isEmpty());
            QCOMPARE(g.fx.messageTexts(), QStringList{"Your time has run out. You can play a new game or quit?"});
            QCOMPARE(readAll(file), fileOf(blanks()));
        }
        QCOMPARE(g.main->Day, qint16(35));
    }

    void scoreViewFromTheMenuShowsTheListEachTime()
    {
        TestGame g;
        QStringList first;
        QStringList second;
        g.fx.onModal(
            QStringLiteral("frmScores"),
            [&](QDialog& d) {
                (first.isEmpty() ? first : second) = entriesOf(*d.findChild<QListWidget*>(QStringLiteral("lstScores")));
                d.findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
            },
            2);
        auto* menu = g.find<QAction>(QStringLiteral("mnuViewScores"));

        menu->trigger();
        menu->trigger();

        QCOMPARE(first, blanks());
        QCOMPARE(second, blanks());
    }
};

QTEST_MAIN(tst_highscores)
#include "tst_highscores.moc"
