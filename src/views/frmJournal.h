// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "views/ToolWindow.h"

class Journal;
class QTreeView;

// The journal of the game, day by day: the row that opens each day (a trip,
// or a new game) in bold. New lines appear as they happen, the newest in view.
class frmJournal : public ToolWindow {
    Q_OBJECT
public:
    frmJournal(Journal& journal, QWidget* parent);

private:
    QTreeView* m_lvJournal = nullptr;
};
