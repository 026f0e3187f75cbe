// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QListWidget;
class Services;

// The table of best scores, kept in two places in step: the rows of a list
// box handed in by the caller ("3. Name   \t\t\t1200") and the file
// HighScores.ini, one substituted line per entry. The file is opened and
// closed within a single call.
//
// The file is the player's record, so it is handled with care: only a
// regular file (or a symlink to one) is ever read or replaced, never waited
// on; it is read with bounds whatever its size; a file that exists but
// cannot be read is never written over; and a new list replaces the old one
// only once it is whole on the disk. Failures are logged, never shown.
class HighScoreList {
public:
    explicit HighScoreList(Services& services);

    void FillScoreList(QListWidget& TheList);
    void SetSeparator(const QString& NewString);
    void SetListCount(qint16 NumPeople);
    void SetNameLength(qint16 Length);
    qint16 GetNameLength() const;
    bool AddHighScore(QListWidget& TheList, const QString& PName, qint32 PScore);
    void FileName(const QString& TheName);
    QString DefaultFileName() const;

private:
    qint16 FindPlace(const QListWidget& TheList, qint32 PScore) const;
    static qint16 CountLines(const QString& text);
    static QString SubstituteChars(const QString& text);
    QString AppFolder() const;
    QString PadName(QString name, const QListWidget& TheList);
    QString NamePart(const QString& line, const QListWidget& TheList);
    QString ScorePart(const QString& line) const;

    void ensureFilePath();
    // What a list file holds: nothing (no file), a file that cannot be used
    // (and why), too few lines to be a list, or the first EntryCount lines.
    struct StoredList {
        enum class State { Missing, Unusable, TooShort, Read } state = State::Missing;
        QList<QByteArray> lines; // as stored, each cut to a sane length
        QString problem;
    };
    StoredList readStoredList(const QString& path) const;
    void showLines(const QList<QByteArray>& lines, QListWidget& TheList);
    void showBlankList(QListWidget& TheList);
    QStringList entryTails(const QListWidget& TheList) const;
    bool writeLines(const QStringList& entryTails) const;

    Services& m_services;
    qint16 EntryCount = 0;
    qint16 NameLength = 0;
    QString Separator;
    QString FilePath;
};
