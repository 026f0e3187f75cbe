// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "scores/HighScoreList.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cerrno>
#include <limits>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "platform/Logging.h"
#include "platform/RegularFile.h"
#include "platform/Services.h"
#include "scores/ScoreAlphabet.h"

namespace {

const QString kFileName = QStringLiteral("HighScores.ini");
const QString kBlank = QStringLiteral("Blank");
const QString kZero = QStringLiteral("0");
const QString kPlaceMark = QStringLiteral(". ");
// Lines are counted over the file's first 32,000 characters, as the game
// always has: a file with fewer lines there is no list and starts afresh.
constexpr qsizetype kCountedBytes = 32000;
// A line is cut after this many characters, which no name the game pads and
// no score come near. With it, a list is read from at most kCountedBytes +
// kLineLimit bytes whatever the size of the file: a 100 MB line costs no more
// than a good list.
constexpr qsizetype kLineLimit = 1000;

// A score text as a number. Anything that is not a whole number (a damaged
// or hand-edited line) counts as 0 instead of stopping the game. A number too
// long to hold is held at the largest (or smallest) score the game makes, so
// that a record stays a record instead of turning into 0.
qint64 scoreValue(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    if (ok)
        return value;
    const bool negative = trimmed.startsWith(QLatin1Char('-'));
    const qsizetype first = negative || trimmed.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (first == trimmed.size())
        return 0;
    for (qsizetype i = first; i < trimmed.size(); ++i) {
        if (trimmed[i] < QLatin1Char('0') || trimmed[i] > QLatin1Char('9'))
            return 0;
    }
    return negative ? std::numeric_limits<qint32>::min() : std::numeric_limits<qint32>::max();
}

QString row(int place, const QString& tail)
{
    return QString::number(place) + kPlaceMark + tail;
}

QString withSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QDir::separator();
    return folder;
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The player is never told; a bug report can say what happened.
void warn(const QString& text)
{
    qCWarning(lcScores, "%s", qUtf8Printable(text));
}

// What is worth knowing but no fault.
void inform(const QString& text)
{
    qCInfo(lcScores, "%s", qUtf8Printable(text));
}

// ---- The file itself ----
//
// The list's file is only ever a regular file (RegularFile.h): a device, a
// FIFO, a socket or a folder in its place is never opened, read, truncated
// or replaced. A symlink is followed, to a regular file only.

// Nothing, a regular file whose list can be read, or anything else
// (`problem` says what).
FileKind usableKind(const QString& path, QString& problem)
{
    QByteArray nothing;
    const FileKind kind = KindOfFile(path, Links::Follow, problem);
    return kind == FileKind::Regular && !ReadFileHead(path, 0, Links::Follow, nothing, problem) ? FileKind::Other
                                                                                                : kind;
}

// Tried for real rather than read from permission bits, which do not tell the
// whole truth on every system (access lists, read-only mounts).
bool canCreateFileIn(const QString& folder)
{
    QTemporaryFile probe(withSeparator(folder) + QStringLiteral("HighScores-XXXXXX.tmp"));
    return probe.open();
}

// Makes sure the data has reached the disk, so that the new list is whole
// before it takes the old one's place; the reason when it has not.
QString syncToDisk(QSaveFile& file)
{
#ifdef Q_OS_UNIX
    // Some file systems cannot sync at all; there is nothing more to do.
    if (::fsync(file.handle()) == 0 || errno == EINVAL || errno == ENOTSUP)
        return QString();
    return SystemError();
#else
    return file.flush() ? QString() : file.errorString();
#endif
}

// Why a write failed: the system's reason, which Qt does not always keep.
QString writeError(const QSaveFile& file)
{
#ifdef Q_OS_UNIX
    if (errno != 0)
        return SystemError();
#endif
    return file.errorString();
}

// Lines end at CR LF, at LF and at a lone CR, so that a list saved by any
// editor reads as it looks. Each line is cut at kLineLimit; at most `count`
// lines are taken.
QList<QByteArray> splitLines(const QByteArray& text, int count)
{
    QList<QByteArray> lines;
    qsizetype at = 0;
    while (lines.size() < count && at < text.size()) {
        qsizetype end = at;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        lines << text.mid(at, qMin(end - at, kLineLimit));
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
            ++end;
        at = end + 1;
    }
    return lines;
}

// Where the list lives when it cannot live beside the program.
QString dataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : withSeparator(QDir::toNativeSeparators(folder));
}

bool samePath(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

HighScoreList::HighScoreList(Services& services)
    : m_services(services)
{}

void HighScoreList::fill()
{
    Separator = QString(3, QLatin1Char('\t'));
    if (EntryCount == 0)
        EntryCount = 100;
    ensureFilePath();
    m_tails.clear();

    StoredList stored = readStoredList(FilePath);
    bool moved = false;
    const QString data = dataFolder();
    if (stored.state == StoredList::State::Missing && !data.isEmpty() && samePath(FilePath, data + kFileName)) {
        // The list moves here from beside the program, where it cannot be
        // kept (AppFolder): it goes on with the entries it had there.
        const QString besideProgram = withSeparator(m_services.ProgramFolder()) + kFileName;
        StoredList old = readStoredList(besideProgram);
        if (old.state == StoredList::State::Read) {
            stored = old;
            moved = true;
            inform(QStringLiteral("High-score list copied from %1 to %2").arg(shown(besideProgram), shown(FilePath)));
        }
    }

    switch (stored.state) {
    case StoredList::State::Read:
        tableOfLines(stored.lines);
        if (moved)
            writeLines(entryTails());
        break;
    case StoredList::State::Unusable:
        // "Cannot be used" is not "missing": the list in it may be whole, and
        // only a file that is not there is made afresh.
        warn(QStringLiteral("High-score file %1 %2; an empty list is shown and the file is left alone")
                 .arg(shown(FilePath), stored.problem));
        blankTable();
        break;
    case StoredList::State::Missing:
    case StoredList::State::TooShort:
        blankTable();
        // The fresh file holds "Blank" without the padding the rows show.
        writeLines(QStringList(qMax<qsizetype>(EntryCount, 0), kBlank + Separator + kZero));
        break;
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

bool HighScoreList::add(const QString& PName, qint32 PScore)
{
    const qint16 place = FindPlace(PScore);
    if (place < 0)
        return false;

    // Everything below the new entry moves down a row; the last one falls off.
    for (qsizetype k = m_tails.size() - 1; k > place; --k)
        m_tails[k] = m_tails[k - 1];
    // A tab in the name would be read back as part of the separator.
    QString name = PName;
    name.replace(QLatin1Char('\t'), QLatin1Char(' '));
    m_tails[place] = PadName(name) + Separator + QString::number(PScore);

    ensureFilePath();
    // A list that cannot be written is still shown with the new score; the
    // file keeps the old one (logged by writeLines).
    writeLines(entryTails());
    return true;
}

QStringList HighScoreList::rows() const
{
    QStringList out;
    for (qsizetype i = 0; i < m_tails.size(); ++i)
        out << row(int(i) + 1, m_tails[i]);
    return out;
}

void HighScoreList::setNamePadding(NamePadding padding)
{
    m_padding = std::move(padding);
}

void HighScoreList::FileName(const QString& TheName)
{
    FilePath = TheName;
}

QString HighScoreList::DefaultFileName() const
{
    return AppFolder() + kFileName;
}

qint16 HighScoreList::FindPlace(qint32 PScore) const
{
    // Only strictly lower scores give way, so among equal scores the older
    // entries keep the better places.
    const qsizetype rows = qMin(qsizetype(EntryCount), m_tails.size());
    for (qsizetype i = 0; i < rows; ++i) {
        if (scoreValue(ScorePart(m_tails[i])) < PScore)
            return qint16(i);
    }
    return -1;
}

qint16 HighScoreList::CountLines(const QString& text)
{
    // Every line end (CR LF, LF or a lone CR) ends a line; the text after the
    // last one counts as one more line when it is not empty.
    qsizetype lines = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n')) {
            ++lines;
        } else if (text[i] == QLatin1Char('\r')) {
            ++lines;
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        }
    }
    const bool openLast = !text.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r'));
    return qint16(qMin<qsizetype>(lines + (openLast ? 1 : 0), std::numeric_limits<qint16>::max()));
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
    // Beside the program, as players expect, wherever a new list can safely
    // replace the old one there: the file there is a regular file that can be
    // read and written (or there is none yet), and a new file can be made in
    // its folder to be swapped in. Otherwise (an installed game in a folder
    // players cannot write, a file they cannot read, a FIFO or a device in its
    // place) the list lives in the player's own data folder; when that is
    // made, it starts with the entries of the list beside the program.
    const QString programFolder = withSeparator(m_services.ProgramFolder());
    const QString besideProgram = programFolder + kFileName;
    QString problem;
    switch (usableKind(besideProgram, problem)) {
    case FileKind::Missing:
        if (canCreateFileIn(programFolder))
            return programFolder;
        break;
    case FileKind::Regular:
        if (CanWriteRegularFile(besideProgram)
            && canCreateFileIn(QFileInfo(QFileInfo(besideProgram).canonicalFilePath()).path()))
            return programFolder;
        break;
    case FileKind::Other:
        break;
    }

    const QString data = dataFolder();
    if (data.isEmpty() || !QDir().mkpath(data)) {
        warn(QStringLiteral("High-score list cannot be kept beside the program, nor in the data folder %1")
                 .arg(shown(data)));
        return programFolder;
    }
    if (problem.isEmpty()) {
        inform(QStringLiteral("High-score list cannot be replaced safely in %1; it is kept in %2")
                   .arg(shown(programFolder), shown(data)));
    } else {
        warn(QStringLiteral("High-score file %1 %2; the list is kept in %3")
                 .arg(shown(besideProgram), problem, shown(data)));
    }
    return data;
}

QString HighScoreList::PadName(const QString& name)
{
    if (NameLength == 0)
        NameLength = 10;
    if (m_padding)
        return m_padding(name, NameLength);
    // Without fonts, each character is as wide as an N.
    return name.size() >= NameLength ? name : name.leftJustified(NameLength, QLatin1Char(' '));
}

QString HighScoreList::NamePart(const QString& line)
{
    // A line without a separator is all name.
    const qsizetype at = line.indexOf(Separator);
    return PadName(at < 0 ? line : line.left(at));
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

HighScoreList::StoredList HighScoreList::readStoredList(const QString& path) const
{
    StoredList stored;
    const FileKind kind = KindOfFile(path, Links::Follow, stored.problem);
    if (kind == FileKind::Missing)
        return stored;
    QByteArray head;
    if (kind != FileKind::Regular
        || !ReadFileHead(path, kCountedBytes + kLineLimit, Links::Follow, head, stored.problem)) {
        stored.state = StoredList::State::Unusable;
        return stored;
    }
    // When the first kCountedBytes hold EntryCount lines, the last of them
    // starts inside that window, and its first kLineLimit bytes are in head.
    if (CountLines(QString::fromLatin1(head.left(kCountedBytes))) < EntryCount) {
        stored.state = StoredList::State::TooShort;
        return stored;
    }
    stored.state = StoredList::State::Read;
    stored.lines = splitLines(head, EntryCount);
    return stored;
}

void HighScoreList::tableOfLines(const QList<QByteArray>& lines)
{
    for (int i = 1; i <= EntryCount; ++i) {
        const QString plain = SubstituteChars(QString::fromLatin1(i <= lines.size() ? lines[i - 1] : QByteArray()));
        m_tails << NamePart(plain) + Separator + QString::number(scoreValue(ScorePart(plain)));
    }
}

void HighScoreList::blankTable()
{
    const QString blankTail = PadName(kBlank) + Separator + kZero;
    for (int i = 1; i <= EntryCount; ++i)
        m_tails << blankTail;
}

QStringList HighScoreList::entryTails() const
{
    QStringList tails;
    for (qsizetype i = 0; i < EntryCount; ++i)
        tails << (i < m_tails.size() ? m_tails[i] : kBlank + Separator + kZero);
    return tails;
}

bool HighScoreList::writeLines(const QStringList& entryTails) const
{
    // Only a regular file whose list could be read, or none yet, is ever
    // replaced: never a device, a FIFO or a folder, and never a file whose
    // list would be lost unseen.
    QString problem;
    if (usableKind(FilePath, problem) == FileKind::Other) {
        warn(QStringLiteral("High-score file %1 %2; it is not written").arg(shown(FilePath), problem));
        return false;
    }

    QByteArray bytes;
    for (const QString& tail : entryTails)
        bytes += SubstituteChars(tail).toLatin1() + "\r\n";

    // Written beside the old file and swapped in only once every byte is on
    // the disk, so that a full disk, a crash or a kill leaves the previous
    // list whole. Where no file can be made beside it, nothing is written
    // (AppFolder then keeps the list in the data folder): writing in place
    // would leave an empty file to a kill at the wrong moment.
    QSaveFile file(FilePath);
    QString error;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = file.errorString();
    } else {
        errno = 0;
        error = file.write(bytes) == bytes.size() ? syncToDisk(file) : writeError(file);
        if (!error.isEmpty()) {
            file.cancelWriting();
            file.commit();
        } else if (!file.commit()) {
            error = file.errorString();
        }
    }
    if (!error.isEmpty()) {
        warn(QStringLiteral("High-score file %1 could not be written (%2); the old file is unchanged")
                 .arg(shown(FilePath), error));
        return false;
    }
    return true;
}
