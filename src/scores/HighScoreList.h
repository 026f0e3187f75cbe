// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>

class QListWidget;
class Services;

// The table of best scores and its file HighScores.ini, one substituted line
// per entry. The table ranks the scores and keeps the file; a list box shows
// its rows ("3. Name   \t\t\t1200"). The file is opened and closed within a
// single call.
//
// The file is the player's record, so it is handled with care: only a
// regular file (or a symlink to one) is ever read or replaced, never waited
// on; it is read with bounds whatever its size; a file that exists but
// cannot be read is never written over; a damaged list keeps every entry
// that can be read, and one with none is set aside rather than replaced; and
// a new list replaces the old one only once it is whole on the disk.
// Failures are logged, never shown.
//
// The table itself needs nothing but Qt Core; the list box operations (in
// HighScoreListView.cpp) belong to the desktop front end.
class HighScoreList {
public:
    explicit HighScoreList(Services& services);

    // ---- the list box of a score view: the table, filled or ranked, then shown in it ----
    void FillScoreList(QListWidget& TheList);
    bool AddHighScore(QListWidget& TheList, const QString& PName, qint32 PScore);
    // Shows the table's rows in a list box as they stand.
    void showRows(QListWidget& TheList) const;

    void SetSeparator(const QString& NewString);
    void SetListCount(qint16 NumPeople);
    void SetNameLength(qint16 Length);
    qint16 GetNameLength() const;
    void FileName(const QString& TheName);
    QString DefaultFileName() const;

    // ---- the table, for any front end ----
    // Fills the table from the file: every entry that can be read, in its
    // order, then "Blank" entries in the places of any that cannot, and a
    // list that had to be mended so is written whole. A missing file is laid
    // out afresh, and so is one that holds no entry at all, once it is set
    // aside under a name of its own.
    void fill();
    // Ranks a score into the table and rewrites the file; false, with
    // nothing changed, when the score does not enter.
    bool add(const QString& PName, qint32 PScore);
    // The rows as a list shows them, best first.
    QStringList rows() const;
    // Whether a row (0 the best) holds no one's score: "Blank" with 0, as a
    // fresh list lays its places out.
    bool isBlank(qsizetype row) const;

    // How a name is padded to the width of `length` capital N letters. A
    // list box measures in its fonts; a front end without fonts counts
    // characters, which is the default.
    using NamePadding = std::function<QString(const QString& name, qint16 length)>;
    void setNamePadding(NamePadding padding);

private:
    qint16 FindPlace(qint32 PScore) const;
    static qint16 CountLines(const QString& text);
    static QString SubstituteChars(const QString& text);
    QString AppFolder() const;
    QString PadName(const QString& name);
    QString NamePart(const QString& line);
    QString ScorePart(const QString& line) const;
    std::optional<QString> tailOfLine(const QByteArray& line);

    void ensureFilePath();
    // What a list file holds: nothing (no file), a file that cannot be used
    // (and why), or the lines of the list, as many of its first EntryCount
    // as there are.
    struct StoredList {
        enum class State { Missing, Unusable, Read } state = State::Missing;
        QList<QByteArray> lines; // as stored, each cut to a sane length
        bool empty = false; // not a single byte
        QString problem;
    };
    StoredList readStoredList(const QString& path) const;
    void tableOfLines(const QList<QByteArray>& lines);
    void blankTable();
    bool setAside() const;
    QStringList entryTails() const;
    bool writeLines(const QStringList& entryTails) const;

    Services& m_services;
    qint16 EntryCount = 0;
    qint16 NameLength = 0;
    QString Separator;
    QString FilePath;
    // The table: each entry's tail (padded name, separator, score), best first.
    QStringList m_tails;
    NamePadding m_padding;
    // A file that holds no entry and could not be set aside: it is never
    // written over, since its bytes may still be a list a person can mend.
    QString m_leftAlone;
};

// How a list box pads a name: measured in its fonts (HighScoreListView.cpp).
HighScoreList::NamePadding PaddingOfList(const QListWidget& list);
