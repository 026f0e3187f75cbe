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

// After an Alt+letter that pressed a button of the bar's window ("&Maxi"),
// letting go of Alt leaves the menu bar alone. With a screen reader on,
// Qt 6.4 hands each key press to the reader first and delivers it to the
// window once the reader has answered: the press of Alt came back after the
// button had taken Alt+letter, so the menu bar took the release for an Alt
// pressed alone, put the keyboard on "File" (which the reader said instead
// of what the button did) and kept the next keys. The menu bar is sent back,
// the keyboard to where it was.
void KeepButtonKeysFromTheMenuBar(QMenuBar& menus);
