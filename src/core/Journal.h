// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "core/Happening.h"

// The journal of the game: what happened, day by day, with its figures, in
// the order it happened. It listens to the game from the first game on and
// starts afresh with every new game. It keeps each happening as the game
// reported it and words it only when a view asks, so a game with the
// journal's window closed pays for little more than a copy of the figures.
class Journal : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { DayColumn, WhatColumn, ColumnCount };
    // True on the row that opens a day (a trip, or a new game's first day).
    static constexpr int DayOpensRole = Qt::UserRole + 1;

    explicit Journal(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A row's day and words: "Day 2: Bought 10 Apricots at 95 each: 950".
    QString line(int row) const;
    QStringList lines() const;

    // What the journal holds: each happening with the day it happened on.
    struct Entry {
        qint16 day;
        Happening what;
    };
    const std::vector<Entry>& entries() const { return m_entries; }
    // Adds what happened on `day`; a new game starts the journal afresh.
    void record(qint16 day, const Happening& what);
    // In place of what it holds: the entries of a game continued from where
    // it was kept.
    void restore(std::vector<Entry> entries);
    // Forgets every entry after the first `count` (an action taken back).
    void truncate(std::size_t count);

private:
    bool opensDay(int row) const;
    bool firstOfItsDay(int row) const;

    std::vector<Entry> m_entries;
};
