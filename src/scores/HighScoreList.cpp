// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "scores/HighScoreList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QListWidget>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <limits>

#include "platform/Services.h"
#include "scores/ScoreAlphabet.h"

namespace {

const QString kFileName = QStringLiteral("HighScores.ini");
const QString kBlank = QStringLiteral("Blank");
const QString kZero = QStringLiteral("0");
const QString kPlaceMark = QStringLiteral(". ");
constexpr qint64 kCountedBytes = 32000;

// A score text as a number. Anything that is not a whole number (a damaged
// or hand-edited line) counts as 0 instead of stopping the game.
qint64 scoreValue(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

// The row without its place: what follows the first ". ".
QString entryTail(const QString& row)
{
    const qsizetype stop = row.indexOf(QLatin1Char('.'));
    return stop < 0 ? row : row.mid(stop + 2);
}

QString row(int place, const QString& tail)
{
    return QString::number(place) + kPlaceMark + tail;
}

// Whether the list can be kept in this folder: its file there can be
// written, or a new file can be created. Tried for real rather than read
// from permission bits, which do not tell the whole truth on every system
// (access lists, read-only mounts).
bool canKeepScoresIn(const QString& folder)
{
    QFile existing(folder + kFileName);
    if (existing.exists() && existing.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
        return true;
    QTemporaryFile probe(folder + QStringLiteral("HighScores-XXXXXX.tmp"));
    return probe.open();
}

QString withSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QDir::separator();
    return folder;
}

} // namespace

HighScoreList::HighScoreList(Services& services)
    : m_services(services)
{}

void HighScoreList::FillScoreList(QListWidget& TheList)
{
    Separator = QString(3, QLatin1Char('\t'));
    if (EntryCount == 0)
        EntryCount = 100;
    ensureFilePath();
    TheList.clear();

    // A missing file, one too short to hold the list, and one that cannot be
    // opened all start a fresh list.
    QFile file(FilePath);
    if (file.open(QIODevice::ReadOnly) && CountLines(QString::fromLatin1(file.peek(kCountedBytes))) >= EntryCount) {
        readList(file, TheList);
    } else {
        file.close();
        writeFreshList(TheList);
    }
}

void HighScoreList::SetSeparator(const QString& NewString)
{
    Separator = NewString;
}

void HighScoreList::SetListCount(qint16 NumPeople)
{
    EntryCount = NumPeople;
}

void HighScoreList::SetNameLength(qint16 Length)
{
    NameLength = Length;
}

qint16 HighScoreList::GetNameLength() const
{
    return NameLength == 0 ? 10 : NameLength;
}

bool HighScoreList::AddHighScore(QListWidget& TheList, const QString& PName, qint32 PScore)
{
    const qint16 place = FindPlace(TheList, PScore);
    if (place < 0)
        return false;

    // Everything below the new entry moves down a row; the last one falls off.
    for (int k = TheList.count() - 1; k > place; --k)
        TheList.item(k)->setText(row(k + 1, entryTail(TheList.item(k - 1)->text())));
    // A tab in the name would be read back as part of the separator.
    QString name = PName;
    name.replace(QLatin1Char('\t'), QLatin1Char(' '));
    TheList.item(place)->setText(row(place + 1, PadName(name, TheList) + Separator + QString::number(PScore)));

    ensureFilePath();
    QStringList tails;
    for (int i = 0; i < EntryCount; ++i)
        tails << (i < TheList.count() ? entryTail(TheList.item(i)->text()) : kBlank + Separator + kZero);
    writeLines(tails);
    return true;
}

void HighScoreList::FileName(const QString& TheName)
{
    FilePath = TheName;
}

QString HighScoreList::DefaultFileName() const
{
    return AppFolder() + kFileName;
}

qint16 HighScoreList::FindPlace(const QListWidget& TheList, qint32 PScore) const
{
    // Only strictly lower scores give way, so among equal scores the older
    // entries keep the better places.
    const int rows = qMin(int(EntryCount), TheList.count());
    for (int i = 0; i < rows; ++i) {
        if (scoreValue(ScorePart(TheList.item(i)->text())) < PScore)
            return qint16(i);
    }
    return -1;
}

qint16 HighScoreList::CountLines(const QString& text)
{
    const qsizetype feeds = text.count(QLatin1Char('\n'));
    const bool openLast = !text.isEmpty() && !text.endsWith(QLatin1Char('\n'));
    return qint16(qMin<qsizetype>(feeds + (openLast ? 1 : 0), std::numeric_limits<qint16>::max()));
}

QString HighScoreList::SubstituteChars(const QString& text)
{
    const QStringView src(ScoreAlphabet::PlainAlphabet);
    const QStringView dst(ScoreAlphabet::SwapAlphabet);
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\t')) {
            out += c;
            continue;
        }
        const qsizetype p = src.indexOf(c);
        if (p >= 0)
            out += dst[p];
    }
    return out;
}

QString HighScoreList::AppFolder() const
{
    // Beside the program, as players expect; but an installed game usually
    // sits in a folder players cannot write, and there the list lives in
    // their own data folder instead of being silently lost at every write.
    const QString programFolder = withSeparator(m_services.ProgramFolder());
    if (canKeepScoresIn(programFolder))
        return programFolder;
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dataFolder.isEmpty() || !QDir().mkpath(dataFolder))
        return programFolder;
    return withSeparator(QDir::toNativeSeparators(dataFolder));
}

QString HighScoreList::PadName(QString name, const QListWidget& TheList)
{
    if (NameLength == 0)
        NameLength = 10;
    const QString target(NameLength, QLatin1Char('N'));

    const QFontMetrics windowMetrics(TheList.window()->font());
    if (windowMetrics.horizontalAdvance(name) >= windowMetrics.horizontalAdvance(target))
        return name;

    const QFontMetrics listMetrics(TheList.font());
    if (listMetrics.horizontalAdvance(QLatin1Char(' ')) <= 0)
        return name;
    const int wanted = listMetrics.horizontalAdvance(target);
    while (listMetrics.horizontalAdvance(name) < wanted)
        name += QLatin1Char(' ');
    return name;
}

QString HighScoreList::NamePart(const QString& line, const QListWidget& TheList)
{
    // A line without a separator is all name.
    const qsizetype at = line.indexOf(Separator);
    return PadName(at < 0 ? line : line.left(at), TheList);
}

QString HighScoreList::ScorePart(const QString& line) const
{
    // A line without a separator has no score; it reads as 0.
    const qsizetype at = line.indexOf(Separator);
    return at < 0 ? QString() : line.mid(at + Separator.size());
}

void HighScoreList::ensureFilePath()
{
    if (FilePath.isEmpty())
        FilePath = AppFolder() + kFileName;
}

void HighScoreList::readList(QFile& file, QListWidget& TheList)
{
    for (int i = 1; i <= EntryCount; ++i) {
        QByteArray line = file.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        const QString plain = SubstituteChars(QString::fromLatin1(line));
        TheList.addItem(row(i, NamePart(plain, TheList) + Separator + QString::number(scoreValue(ScorePart(plain)))));
    }
}

void HighScoreList::writeFreshList(QListWidget& TheList)
{
    const QString blankTail = kBlank + Separator + kZero;
    const QString blankRowTail = PadName(kBlank, TheList) + Separator + kZero;
    QStringList tails;
    for (int i = 1; i <= EntryCount; ++i) {
        tails << blankTail;
        TheList.addItem(row(i, blankRowTail));
    }
    writeLines(tails);
}

void HighScoreList::writeLines(const QStringList& entryTails) const
{
    // Written beside the old file and swapped in at the end, so that a crash
    // or a full disk leaves the previous list whole. Where only the file
    // itself can be written, it is written in place.
    QSaveFile file(FilePath);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QByteArray bytes;
    for (const QString& tail : entryTails)
        bytes += SubstituteChars(tail).toLatin1() + "\r\n";
    file.write(bytes);
    file.commit();
}
