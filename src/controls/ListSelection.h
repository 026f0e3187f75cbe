// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
class QTreeWidget;

// Keeps a row selected whenever the list has rows: commands such as Buy, Sell
// and Fight act on the selected row, so the player must never be able to
// clear it (a Ctrl+click on the selected row would otherwise do that).
void KeepRowSelected(QTreeWidget& list);

// Selects the first row when the list has one (a filled list starts there).
void SelectFirstRow(QTreeWidget& list);
