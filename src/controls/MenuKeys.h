// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
class QMenuBar;

// Leaves each Alt+letter that a menu of the bar underlines to that menu.
// A button of the same window whose caption underlines the same letter
// ("&Franklins" beside "&File") keeps its caption, but its Alt key is given
// up: two owners of one key would take turns, so that the first Alt+F only
// moved the focus to the button and the second opened the menu. Call it
// again whenever such a button's caption is set afresh, since setting a
// caption takes its key back.
void LeaveMenuKeysToMenus(QMenuBar& menus);
