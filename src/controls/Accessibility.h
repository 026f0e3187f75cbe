// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QString>

class QLabel;
class QObject;
class QWidget;
class ProgBar;

// What a screen reader says about the game's controls. None of it shows on
// the screen: the windows look and read exactly as before.

// A label's text as a name: without its accelerator mark and a closing colon
// ("&Loan" and "Cash:" are said "Loan" and "Cash").
QString SpokenCaption(const QLabel& label);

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

// A control without a label of its own: named, and described where its name
// alone does not say what it holds.
void NameForReaders(QWidget& control, const QString& name, const QString& description = QString());

// A figure of a panel that the eye reads at a glance (the status panel's
// cash, debt, day...): reachable with Tab while a screen reader listens,
// read-only, and named as it is spoken, its caption with its figure
// ("Cash 12,450"). Call again whenever the figure changes.
void ShowAsReadableFigure(QWidget& figure, const QString& spokenName);

// Says `text` once to a screen reader, as the news of the window that
// `inWindow` belongs to, once that window has the keyboard: a window that is
// closing hands it back first (the purchase is told after the Buy window has
// closed, after the reader has said where the keyboard is). Texts told before
// the first has been said are said together.
//
// How: the window's announcer, an object that paints nothing, shows afresh
// as a notification named with the text, and a screen reader reads a
// notification that shows. The keyboard and the reader's focus stay where
// they were. Qt 6.4 has no announcement event (6.8 has), and its AT-SPI
// bridge sends the object, not the new text, with a name or description
// change, which Orca 43 cannot speak ("bad content sent to speak()").
// Nothing is announced while no screen reader listens.
void Announce(QWidget& inWindow, const QString& text);
// A screen reader listens, or the session asks for accessibility always on
// (QT_LINUX_ACCESSIBILITY_ALWAYS_ON): announcements are made, and worded,
// only then, so that a game with no screen reader pays nothing for them.
bool ReadersListen();
// The object that speaks a window's announcements (nullptr before the first).
QObject* AnnouncerOf(const QWidget& window);
