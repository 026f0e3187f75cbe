// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The high-score list against whatever a player's disk holds. An input is
//
//   byte 0      what stands where the file goes (FileKind, modulo its count)
//   byte 1      0: writes work; n: every write past (n - 1) * 16 bytes fails,
//               as on a full disk
//   bytes 2-5   the new score, a little-endian 32-bit number
//   the rest    the file's bytes (for the kinds that hold bytes)
//
// A new game's steps run on it as an ordinary user (FillScoreList, then
// AddHighScore for "Fuzzy"), and an oracle written apart from the game's
// reader checks them: every entry the file holds is shown in its order, with
// Blank entries after them and nothing made up; a list that was short is
// written whole and one that was whole is not touched; a file with bytes but
// no entry is set aside byte for byte, never written over; the new score
// enters where it belongs and pushes out only the last entry; what is written
// is exactly the list shown; a write that fails leaves the old bytes
// untouched; and nothing but a regular file is ever replaced or waited on.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "FakeServices.h"
#include "FileFaults.h"
#include "scores/HighScoreList.h"
#include "scores/ScoreAlphabet.h"

namespace {

using namespace FileFaults;

enum class FileKind : uint8_t {
    Regular,
    Missing,
    Fifo,
    SymlinkToFile,
    Folder,
    DanglingSymlink,
    SymlinkToDevice,
    Unreadable,
    ReadOnlyFolder,
    Count
};

constexpr int kEntries = 20;
const QString kSep = QStringLiteral("\t\t\t");

QApplication* app = nullptr;
QTemporaryDir* root = nullptr;
QString program;
QString dataFile;
// Whether file permissions bind the steps (false for root that may not act
// as an ordinary user): without them, a file cannot be made unreadable.
bool permissionsBind = true;

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "oracle: %s\n", what);
        std::abort();
    }
}

// ---- The oracle: the file's rules, written apart from the game's reader ----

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

// A name as it compares: the padding goes.
QString bareName(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// A score: a sign and decimal digits, spaces and tabs around them; beyond 64
// bits held at the largest or smallest 32-bit score; anything else none.
std::optional<qint64> scoreOf(QString t)
{
    while (t.startsWith(QLatin1Char(' ')) || t.startsWith(QLatin1Char('\t')))
        t.remove(0, 1);
    while (t.endsWith(QLatin1Char(' ')) || t.endsWith(QLatin1Char('\t')))
        t.chop(1);
    const bool negative = t.startsWith(QLatin1Char('-'));
    const qsizetype first = (negative || t.startsWith(QLatin1Char('+'))) ? 1 : 0;
    if (first == t.size())
        return std::nullopt;
    qint64 value = 0;
    bool overflow = false;
    for (qsizetype i = first; i < t.size(); ++i) {
        const int digit = t[i].unicode() - '0';
        if (digit < 0 || digit > 9)
            return std::nullopt;
        if (!overflow && __builtin_mul_overflow(value, qint64(10), &value))
            overflow = true;
        if (!overflow && __builtin_add_overflow(value, qint64(negative ? -digit : digit), &value))
            overflow = true;
    }
    if (overflow)
        return negative ? std::numeric_limits<qint32>::min() : std::numeric_limits<qint32>::max();
    return value;
}

// "Name=score" for one stored line, or nothing when it holds no entry: the
// bytes up to the first three tabs in a row are the name, whatever they are
// (those the tables lack dropped, a tab read as a space); every byte after
// them must be one the tables hold, or a tab, and read as a score.
std::optional<QString> entryOfLine(const QByteArray& line)
{
    const qsizetype at = line.indexOf("\t\t\t");
    if (at < 0)
        return std::nullopt;
    const QStringView plain(ScoreAlphabet::PlainAlphabet);
    const QByteArray scoreBytes = line.mid(at + 3);
    for (const char c : scoreBytes) {
        if (c != '\t' && !plain.contains(QChar(uchar(c))))
            return std::nullopt;
    }
    const std::optional<qint64> score = scoreOf(substitute(QString::fromLatin1(scoreBytes)));
    if (!score)
        return std::nullopt;
    QString name = substitute(QString::fromLatin1(line.left(at)));
    name.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return bareName(name) + QLatin1Char('=') + QString::number(*score);
}

// The entries a file holds, in their order: those of the first 20 of its
// lines that start in its first 32,000 bytes, where CR LF, LF and a lone CR
// each end one and what follows the last of them is one more. Lines are cut
// after 1,000 bytes.
QStringList entriesOfFile(const QByteArray& bytes)
{
    const QByteArray window = bytes.left(32000);
    int counted = 0;
    for (qsizetype i = 0; i < window.size(); ++i) {
        if (window[i] == '\n' || window[i] == '\r') {
            ++counted;
            if (window[i] == '\r' && i + 1 < window.size() && window[i + 1] == '\n')
                ++i;
        }
    }
    if (!window.isEmpty() && !window.endsWith('\n') && !window.endsWith('\r'))
        ++counted;
    const int listed = qMin(counted, kEntries);

    QList<QByteArray> lines;
    QByteArray line;
    for (qsizetype i = 0; i < bytes.size() && lines.size() < listed; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines << line;
            line.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else if (line.size() < 1000) {
            line += c;
        }
    }
    if (lines.size() < listed)
        lines << line; // the last line, without a line end
    check(lines.size() == listed, "every line counted is read");
    QStringList entries;
    for (const QByteArray& each : lines) {
        if (const std::optional<QString> entry = entryOfLine(each))
            entries << *entry;
    }
    return entries;
}

// A row "3. Name   \t\t\t12" as "Name=12".
QStringList entriesOf(const QListWidget& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i) {
        const QString row = list.item(i)->text();
        const QString place = QString::number(i + 1) + QStringLiteral(". ");
        check(row.startsWith(place), "rows are numbered");
        const QString tail = row.mid(place.size());
        const qsizetype at = tail.indexOf(kSep);
        check(at >= 0, "every row has a separator");
        const QString score = tail.mid(at + kSep.size());
        const std::optional<qint64> value = scoreOf(score);
        check(value && score == QString::number(*value), "every row shows its score as a plain number");
        out << bareName(tail.left(at)) + QLatin1Char('=') + score;
    }
    return out;
}

// The file the game must write for these rows: each entry tail substituted,
// Latin-1, CR LF.
QByteArray fileFor(const QListWidget& list)
{
    QByteArray bytes;
    for (int i = 0; i < list.count(); ++i) {
        const QString row = list.item(i)->text();
        bytes += substitute(row.mid(row.indexOf(QLatin1Char('.')) + 2)).toLatin1() + "\r\n";
    }
    return bytes;
}

// The bytes of a file, or nothing when there is none (never opens anything
// but a regular file).
std::optional<QByteArray> bytesAt(const QString& path)
{
    if (kindBehind(path) != S_IFREG)
        return std::nullopt;
    QFile file(path);
    check(file.open(QIODevice::ReadOnly), "a regular file can be read back");
    return file.readAll();
}

void clearFolder(const QString& folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // In memory where there is such a place: each run writes and syncs files.
    const QString shm = QStringLiteral("/dev/shm");
    root = QFileInfo(shm).isWritable() ? new QTemporaryDir(shm + QStringLiteral("/fuzz_highscores-XXXXXX"))
                                       : new QTemporaryDir;
    std::atexit([] { delete root; });
    qputenv("XDG_DATA_HOME", root->filePath(QStringLiteral("data")).toLocal8Bit());
    app = new QApplication(*argc, *argv);
    // Every fault here is logged by the game; millions of lines help no one.
    QLoggingCategory::setFilterRules(QStringLiteral("marlowick.*=false"));
    program = root->filePath(QStringLiteral("program"));
    dataFile = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/HighScores.ini");
    ::chmod(QFile::encodeName(root->path()).constData(), 0755);
    const QString rootOnly = root->filePath(QStringLiteral("root-only"));
    QDir().mkpath(rootOnly);
    {
        AsOrdinaryUser user;
        permissionsBind = AsOrdinaryUser::permissionsBind(rootOnly);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto byteAt = [&](size_t i) { return i < size ? data[i] : uint8_t(0); };
    auto kind = FileKind(byteAt(0) % uint8_t(FileKind::Count));
    if (!permissionsBind && (kind == FileKind::Unreadable || kind == FileKind::ReadOnlyFolder))
        kind = FileKind::Regular;
    const int limitByte = byteAt(1);
    qint32 score = 0;
    for (size_t i = 0; i < 4; ++i)
        score = qint32(quint32(score) | (quint32(byteAt(2 + i)) << (8 * i)));
    const QByteArray content =
        size > 6 ? QByteArray(reinterpret_cast<const char*>(data) + 6, qsizetype(size - 6)) : QByteArray();

    // What stands beside the program.
    clearFolder(program);
    clearFolder(root->filePath(QStringLiteral("data")));
    const QString beside = program + QStringLiteral("/HighScores.ini");
    const QString real = program + QStringLiteral("/real/scores.ini");
    const auto writeFile = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly), "the fixture is written");
        check(file.write(bytes) == bytes.size(), "the fixture is written whole");
    };
    switch (kind) {
    case FileKind::Regular:
    case FileKind::Unreadable:
    case FileKind::ReadOnlyFolder:
        writeFile(beside, content);
        break;
    case FileKind::Missing:
        break;
    case FileKind::Fifo:
        check(makeFifo(beside), "a FIFO is made");
        break;
    case FileKind::SymlinkToFile:
        QDir(program).mkdir(QStringLiteral("real"));
        writeFile(real, content);
        QFile::link(QStringLiteral("real/scores.ini"), beside);
        break;
    case FileKind::Folder:
        QDir(program).mkdir(QStringLiteral("HighScores.ini"));
        break;
    case FileKind::DanglingSymlink:
        QFile::link(QStringLiteral("gone.ini"), beside);
        break;
    case FileKind::SymlinkToDevice:
        // Where no device node can be made, a FIFO stands in.
        if (makeDeviceNode(program + QStringLiteral("/device")))
            QFile::link(QStringLiteral("device"), beside);
        else
            check(makeFifo(beside), "a FIFO is made");
        break;
    case FileKind::Count:
        break;
    }
    AsOrdinaryUser::handOver(program);
    AsOrdinaryUser::handOver(root->filePath(QStringLiteral("data")));
    if (kind == FileKind::Unreadable)
        ::chmod(QFile::encodeName(beside).constData(), 0200);
    if (kind == FileKind::ReadOnlyFolder)
        ::chmod(QFile::encodeName(program).constData(), 0555);
    const mode_t kindBefore = kindAt(beside);
    const mode_t behindBefore = kindBehind(beside);

    // What the game must make of it.
    const bool readableBeside = kind == FileKind::Regular || kind == FileKind::SymlinkToFile;
    const bool atHome = readableBeside || kind == FileKind::Missing;
    const QString home = atHome ? beside : dataFile;
    // The entries of a file the game can read beside the program, where the
    // list stays or from where it moves.
    QStringList held;
    if (readableBeside || kind == FileKind::ReadOnlyFolder)
        held = entriesOfFile(content);
    QStringList expected = held;
    while (expected.size() < kEntries)
        expected << QStringLiteral("Blank=0");
    // Bytes with no entry in them where the list stays: set aside, never lost.
    const bool setAside = readableBeside && held.isEmpty() && !content.isEmpty();
    const QString aside = beside + QStringLiteral(".unreadable");
    const std::optional<rlim_t> limit = limitByte == 0 ? std::nullopt : std::optional<rlim_t>((limitByte - 1) * 16);
    const auto fails = [&](const QByteArray& bytes) { return limit && rlim_t(bytes.size()) > *limit; };

    FakeServices fx;
    fx.programFolder = program;
    QListWidget rows;
    std::optional<QByteArray> beforeFill;
    std::optional<QByteArray> afterFill;
    std::optional<QByteArray> afterAdd;
    QStringList filled;
    QByteArray filledFile;
    bool added = false;
    {
        AsOrdinaryUser user;
        HighScoreList list(fx);
        list.SetListCount(kEntries);
        list.SetNameLength(15);
        list.FileName(list.DefaultFileName());
        check(list.DefaultFileName() == home, "the list is kept where it can be replaced safely");
        beforeFill = bytesAt(home);
        {
            std::optional<DiskFullAfter> full;
            if (limit)
                full.emplace(*limit);
            list.FillScoreList(rows);
        }
        afterFill = bytesAt(home);
        filled = entriesOf(rows);
        filledFile = fileFor(rows);
        {
            std::optional<DiskFullAfter> full;
            if (limit)
                full.emplace(*limit);
            added = list.AddHighScore(rows, QStringLiteral("Fuzzy"), score);
        }
        afterAdd = bytesAt(home);
    }
    ::chmod(QFile::encodeName(program).constData(), 0755);
    if (kind == FileKind::Unreadable)
        ::chmod(QFile::encodeName(beside).constData(), 0600);

    // Filling: every entry the file holds, then Blank ones; or a fresh list.
    check(rows.count() == kEntries, "20 rows");
    check(filled == expected, "every entry is shown in its order as the file holds it, then Blank entries");
    if (held.isEmpty()) {
        const QByteArray fresh = QByteArray("Akbml\t\t\t1\r\n").repeated(kEntries);
        const std::optional<QByteArray> unwritten = setAside ? std::nullopt : beforeFill;
        check(afterFill == (fails(fresh) ? unwritten : std::optional<QByteArray>(fresh)),
              "a fresh list is written, or the old bytes stay when it cannot be");
    } else if (home == beside && held.size() == kEntries) {
        check(afterFill == beforeFill, "reading a whole list does not write it");
    } else {
        // Mended, or moved to the data folder with its entries.
        check(afterFill == (fails(filledFile) ? beforeFill : std::optional<QByteArray>(filledFile)),
              "the list is written whole as shown, or the old bytes stay when it cannot be");
    }

    // Adding: ranked below every equal score; the last entry falls off.
    qsizetype place = 0;
    while (place < filled.size() && *scoreOf(filled[place].section(QLatin1Char('='), -1)) >= score)
        ++place;
    check(added == (place < kEntries), "the score enters when it beats an entry");
    QStringList ranked = filled;
    if (added) {
        ranked.insert(place, QStringLiteral("Fuzzy=") + QString::number(score));
        ranked.removeLast();
    }
    check(entriesOf(rows) == ranked, "every entry stays unless a better score pushed it out");
    if (!added) {
        check(afterAdd == afterFill, "a score that does not enter changes nothing");
    } else {
        const QByteArray wanted = fileFor(rows);
        check(wanted.count("\r\n") == kEntries && wanted.count('\n') == kEntries && wanted.count('\r') == kEntries,
              "20 lines, each ending in CR LF");
        check(afterAdd == (fails(wanted) ? afterFill : std::optional<QByteArray>(wanted)),
              "the list is written as shown, or the old bytes stay when it cannot be");
    }

    // Nothing but a regular file was ever replaced, and one that held no
    // entry only once it stood aside as it was.
    if (setAside) {
        check(kindAt(aside) == kindBefore && kindBehind(aside) == behindBefore, "the file is set aside as it stood");
        check(bytesAt(aside) == content, "a file with no entry is set aside byte for byte");
        check(kindAt(beside) == mode_t(afterAdd ? S_IFREG : 0), "a fresh regular file takes its place");
    } else {
        check(kindAt(aside) == 0, "nothing else is set aside");
        if (kind != FileKind::Missing)
            check(kindAt(beside) == kindBefore && kindBehind(beside) == behindBefore,
                  "what stood beside the program stands");
    }
    if (!atHome && kindBefore == S_IFREG) {
        const std::optional<QByteArray> left = bytesAt(beside);
        check(left && *left == content, "a file the game could not use is untouched");
    }
    if (kind == FileKind::DanglingSymlink)
        check(!QFile::exists(program + QStringLiteral("/gone.ini")), "a dangling symlink is not followed");
    return 0;
}
