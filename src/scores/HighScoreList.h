// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>
#include <QtGlobal>

class QListWidget;
class Services;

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
    Services& m_services;
    qint16 EntryCount = 0;
    qint16 NameLength = 0;
    QString Separator;
    QString FilePath;
};
