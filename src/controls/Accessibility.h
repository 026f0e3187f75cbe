// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>

class QLabel;
class QWidget;
class ProgBar;

// What a screen reader says about the game's controls. None of it shows on
// the screen: the windows look and read exactly as before.

// Names a control after the label that prompts for it: the label's text
// without its accelerator mark and a closing colon ("Supermarket Items:"
// names the market list "Supermarket Items"). The label also becomes the
// control's buddy, which ties the two together for assistive technology.
void NameByLabel(QWidget& control, QLabel& label);

// A health bar: named "Health", spoken as its percentage, and showing
// "Health: 80 %" as its tooltip, kept in step with its value.
void ShowAsHealthBar(ProgBar& bar);

// A row of the high-score list as it is spoken: the padding after the name
// and the tab characters that line the scores up are left out
// ("1. Tim       \t\t\t5000" is said as "1. Tim, 5000").
QString SpokenScoreRow(const QString& row);
