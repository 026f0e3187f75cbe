// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QJsonObject>
#include <QJsonValue>
#include <vector>

#include "core/Journal.h"
#include "save/JsonReader.h"

// The journal in the saved game: each entry its day and its kind with its
// figures under the file's names (SavedGame.h lists them), never words.
namespace JournalCodec {

QJsonObject entryObject(const Journal::Entry& entry);
// The entries of the file's "journal"; the first problem goes to the reader.
std::vector<Journal::Entry> readJournal(SavedGameJson::Reader& r, const QJsonValue& value, int mostEntries);
// Whether the figures are any a game reports: numbers, and foods and weapons
// of the catalogues.
bool possibleEntry(const Journal::Entry& entry);

} // namespace JournalCodec
