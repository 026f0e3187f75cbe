// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QFile;
class QListWidget;
class Services;

// The table of best scores, kept in two places in step: the rows of a list
// box handed in by the caller ("3. Name   \t\t\t1200") and the file
// HighScores.ini, one substituted line per entry. The file is opened and
// closed within a single call.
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
    void readList(QFile& file, QListWidget& TheList);
    void writeFreshList(QListWidget& TheList);
    void writeLines(const QStringList& entryTails) const;

    Services& m_services;
    qint16 EntryCount = 0;
    qint16 NameLength = 0;
    QString Separator;
    QString FilePath;
};
