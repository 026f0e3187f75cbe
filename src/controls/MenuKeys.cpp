// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "controls/MenuKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QSet>

void LeaveMenuKeysToMenus(QMenuBar& menus)
{
    QSet<QKeySequence> menuKeys;
    const QList<QAction*> actions = menus.actions();
    for (const QAction* menu : actions) {
        const QKeySequence key = QKeySequence::mnemonic(menu->text());
        if (!key.isEmpty())
            menuKeys.insert(key);
    }
    const QList<QAbstractButton*> buttons = menus.window()->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons)
        if (button->window() == menus.window() && menuKeys.contains(button->shortcut()))
            button->setShortcut(QKeySequence());
}
