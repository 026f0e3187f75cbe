// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "scores/HighScoreList.h"

#include "platform/Services.h"

HighScoreList::HighScoreList(Services& services)
    : m_services(services)
{
}

void HighScoreList::FillScoreList(QListWidget&) {}
void HighScoreList::SetSeparator(const QString& NewString) { Separator = NewString; }
void HighScoreList::SetListCount(qint16 NumPeople) { EntryCount = NumPeople; }
void HighScoreList::SetNameLength(qint16 Length) { NameLength = Length; }
qint16 HighScoreList::GetNameLength() const { return NameLength == 0 ? 10 : NameLength; }
bool HighScoreList::AddHighScore(QListWidget&, const QString&, qint32) { return false; }
void HighScoreList::FileName(const QString& TheName) { FilePath = TheName; }
QString HighScoreList::DefaultFileName() const { return m_services.ProgramFolder() + QStringLiteral("/HighScores.ini"); }
