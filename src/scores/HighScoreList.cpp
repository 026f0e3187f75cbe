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
const QString kAsideMark = QStringLiteral(".unreadable");
// Lines are counted over the file's first 32,000 characters, as the game
// always has: a line that starts further on is not part of the list.
constexpr qsizetype kCountedBytes = 32000;
// A line is cut after this many characters, which no name the game pads and
// no score come near. With it, a list is read from at most kCountedBytes +
// kLineLimit bytes whatever the size of the file: a 100 MB line costs no more
// than a good list.
constexpr qsizetype kLineLimit = 1000;
// A file with no entry is set aside under the first free one of this many
// names; past them it is left alone.
constexpr int kAsideNames = 100;
// Where the substitution meets a character the tables lack. None of the
// file's bytes read as this character (Latin-1 ends at U+00FF), and it is in
// neither table, so writing drops it like any other.
constexpr QChar kForeign = QChar(QChar::ReplacementCharacter);

// A score as the game writes it: an optional sign and decimal digits, spaces
// or tabs around them allowed; nothing when the text is anything else. A
// number too long to hold is held at the largest (or smallest) score the game
// makes, so that a record stays a record instead of being lost.
std::optional<qint64> wholeNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    const bool negative = trimmed.startsWith(QLatin1Char('-'));
    const qsizetype first = negative || trimmed.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (first == trimmed.size())
        return std::nullopt;
    for (qsizetype i = first; i < trimmed.size(); ++i) {
        if (trimmed[i] < QLatin1Char('0') || trimmed[i] > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    if (ok)
        return value;
    return negative ? std::numeric_limits<qint32>::min() : std::numeric_limits<qint32>::max();
}

// The substitution, with kForeign where a character the tables lack stood,
// so that what it stood in can tell.
QString substitutedMarking(const QString& text)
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
        out += p >= 0 ? dst[p] : kForeign;
    }
    return out;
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
    m_leftAlone.clear();

    StoredList stored = readStoredList(FilePath);
    QString readFrom = FilePath;
    const QString data = dataFolder();
    if (stored.state == StoredList::State::Missing && !data.isEmpty() && samePath(FilePath, data + kFileName)) {
        // The list moves here from beside the program, where it cannot be
        // kept (AppFolder): it goes on with the entries it had there. The
        // file there stays as it is, whatever it holds.
        const QString besideProgram = withSeparator(m_services.ProgramFolder()) + kFileName;
        StoredList old = readStoredList(besideProgram);
        if (old.state == StoredList::State::Read) {
            stored = old;
            readFrom = besideProgram;
        }
    }
    const bool moved = readFrom != FilePath;

    switch (stored.state) {
    case StoredList::State::Read:
        tableOfLines(stored.lines);
        if (!m_tails.isEmpty()) {
            const qsizetype read = m_tails.size();
            blankTable();
            if (read < EntryCount) {
                // A line lost or damaged costs that entry alone; the file is
                // written whole so that it reads as a list again.
                warn(QStringLiteral("High-score file %1 holds %2 of the %3 entries of the list; Blank entries take "
                                    "the places of the others")
                         .arg(shown(readFrom))
                         .arg(read)
                         .arg(EntryCount));
            }
            if (moved)
                inform(QStringLiteral("High-score list copied from %1 to %2").arg(shown(readFrom), shown(FilePath)));
            if (moved || read < EntryCount)
                writeLines(entryTails());
            break;
        }
        // Not one entry. An empty file has not a byte to lose, and one beside
        // the program is not the game's to move; any other file is set aside
        // first, or left alone when it cannot be.
        if (moved && !stored.empty) {
            warn(QStringLiteral("High-score file %1 holds no entry that can be read; a fresh list is kept in %2")
                     .arg(shown(readFrom), shown(FilePath)));
        } else if (!moved && !stored.empty && !setAside()) {
            blankTable();
            m_leftAlone = FilePath;
            break;
        }
        [[fallthrough]];
    case StoredList::State::Missing:
        blankTable();
        // The fresh file holds "Blank" without the padding the rows show.
        writeLines(QStringList(qMax<qsizetype>(EntryCount, 0), kBlank + Separator + kZero));
        break;
    case StoredList::State::Unusable:
        // "Cannot be used" is not "missing": the list in it may be whole, and
        // only a file that is not there is made afresh.
        warn(QStringLiteral("High-score file %1 %2; an empty list is shown and the file is left alone")
                 .arg(shown(FilePath), stored.problem));
        blankTable();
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

bool HighScoreList::isBlank(qsizetype row) const
{
    // The padding and the separator are spaces and tabs.
    return row >= 0 && row < m_tails.size() && m_tails[row].simplified() == kBlank + QLatin1Char(' ') + kZero;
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
        if (wholeNumber(ScorePart(m_tails[i])).value_or(0) < PScore)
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
    // A character the tables lack cannot be stored, nor can the file hold
    // one: it is dropped either way.
    QString out = substitutedMarking(text);
    out.remove(kForeign);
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
    // A line without a separator is all name. A character the tables lack
    // goes, as it would on the way to the file, and a tab in a name would be
    // read back as part of the separator once the list is written again.
    const qsizetype at = line.indexOf(Separator);
    QString name = at < 0 ? line : line.left(at);
    name.remove(kForeign);
    name.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return PadName(name);
}

QString HighScoreList::ScorePart(const QString& line) const
{
    const qsizetype at = line.indexOf(Separator);
    return at < 0 ? QString() : line.mid(at + Separator.size());
}

// What counts as an entry. A line of the file holds one when, read through
// the substitution tables, it has the separator (three tabs in a row, nothing
// between them) and after it a score that is a whole number: an optional
// sign and decimal digits, with spaces or tabs around them, and no character
// the tables lack. Whatever comes before the separator is the name.
//
// The score is held to that because it is what the list ranks: a digit lost
// or a byte in the wrong place would make up a score no one made. The name
// is not: the game writes any name the player typed, dropping only what the
// tables cannot hold (which can leave it empty), so a name that lost a byte
// still says whose score it is. So every line the game writes is an entry,
// and these are not: an empty line, a name alone, a score that is empty,
// "lots", "12.5" or "0x10", a line cut at kLineLimit before its score ends,
// and in practice any line of garbage bytes, which would need three tabs in
// a row followed by digits alone to the line's end. A line that holds no
// entry is not shown as a score of 0 either: it would sit among the real
// entries as one no one made.
std::optional<QString> HighScoreList::tailOfLine(const QByteArray& line)
{
    const QString plain = substitutedMarking(QString::fromLatin1(line));
    if (!plain.contains(Separator))
        return std::nullopt;
    const std::optional<qint64> score = wholeNumber(ScorePart(plain));
    if (!score)
        return std::nullopt;
    return NamePart(plain) + Separator + QString::number(*score);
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
    // The list's lines are those that start inside the first kCountedBytes,
    // up to EntryCount of them; the first kLineLimit bytes of the last are in
    // head. A line past them is not the list's, however good.
    const qint16 counted = CountLines(QString::fromLatin1(head.left(kCountedBytes)));
    stored.state = StoredList::State::Read;
    stored.empty = head.isEmpty();
    stored.lines = splitLines(head, qMin(EntryCount, counted));
    return stored;
}

void HighScoreList::tableOfLines(const QList<QByteArray>& lines)
{
    // In the file's order, which is the ranking the game wrote; a line that
    // holds no entry leaves no gap, so the places stay ranked.
    for (const QByteArray& line : lines) {
        if (const std::optional<QString> tail = tailOfLine(line))
            m_tails << *tail;
    }
}

void HighScoreList::blankTable()
{
    // Every place the table has not filled, at its end.
    const QString blankTail = PadName(kBlank) + Separator + kZero;
    while (m_tails.size() < EntryCount)
        m_tails << blankTail;
}

bool HighScoreList::setAside() const
{
    // Set aside rather than replaced: the bytes may still be a list someone
    // can mend by hand. Only the name moves, as with an unreadable saved
    // game: the file is not opened again, a symlink moves as the link (the
    // file it leads to keeps its name), and nothing that has a name already
    // is ever replaced.
    for (int n = 1; n <= kAsideNames; ++n) {
        const QString aside = FilePath + kAsideMark + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        QString problem;
        switch (RenameWithoutReplacing(FilePath, aside, problem)) {
        case Renamed::Done:
            warn(QStringLiteral("High-score file %1 holds no entry that can be read; it is set aside as %2 and a "
                                "fresh list takes its place")
                     .arg(shown(FilePath), shown(aside)));
            return true;
        case Renamed::NameTaken:
            continue;
        case Renamed::Failed:
            warn(QStringLiteral("High-score file %1 holds no entry that can be read and cannot be set aside: it %2; "
                                "an empty list is shown and the file is left alone")
                     .arg(shown(FilePath), problem));
            return false;
        }
    }
    warn(QStringLiteral("High-score file %1 holds no entry that can be read and cannot be set aside: the names up to "
                        "%2-%3 are taken; an empty list is shown and the file is left alone")
             .arg(shown(FilePath), shown(FilePath + kAsideMark))
             .arg(kAsideNames));
    return false;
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
    if (!m_leftAlone.isEmpty() && samePath(FilePath, m_leftAlone)) {
        warn(QStringLiteral("High-score file %1 holds no entry that can be read and could not be set aside; it is not "
                            "written")
                 .arg(shown(FilePath)));
        return false;
    }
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
