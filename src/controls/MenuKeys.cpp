// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "controls/MenuKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTimer>

// Settles who gets an Alt key that a window's menu bar and its buttons both want. One function
// takes the shortcut from buttons that share a menu's mnemonic; it sees only the menus and buttons
// that exist when it runs. The other filters the whole application's events, notes when a button's
// Alt key is used, and gives the keyboard back if the bar then takes it.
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
    // The search also finds buttons in child dialogs; those are windows of their own and keep
    // their keys.
    for (QAbstractButton* button : buttons)
        if (button->window() == menus.window() && menuKeys.contains(button->shortcut()))
            button->setShortcut(QKeySequence());
}

namespace {

class ButtonKeyGuard : public QObject {
public:
    explicit ButtonKeyGuard(QMenuBar& menus)
        : QObject(&menus)
        , m_menus(menus)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // A new press of Alt starts afresh; the same press handed back
            // late by the screen reader's bridge (no longer spontaneous,
            // after the button's key) does not.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (event->spontaneous() && (key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta))
                m_buttonKey = false;
            break;
        }
        case QEvent::Shortcut: {
            const auto* shortcut = static_cast<QShortcutEvent*>(event);
            const QKeySequence keys = shortcut->key();
            // A button's Alt key: not the bar's own, nor a menu's.
            if (!keys.isEmpty() && (keys[0].keyboardModifiers() & Qt::AltModifier) && watched != &m_menus
                && !qobject_cast<QMenu*>(watched) && qobject_cast<QAbstractButton*>(watched))
                m_buttonKey = true;
            break;
        }
        // The flag is used up here, so one button key cancels one taking of the keyboard by the
        // bar.
        case QEvent::FocusIn:
            if (watched == &m_menus && m_buttonKey
                && static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason) {
                m_buttonKey = false;
                // Once the bar has finished taking the keyboard, Escape gives it back.
                const QPointer<QMenuBar> menus(&m_menus);
                // By the time this runs the bar may have lost the keyboard or opened a menu; an
                // Escape would then close a menu the player wants.
                QTimer::singleShot(0, &m_menus, [menus] {
                    if (!menus || !menus->hasFocus())
                        return;
                    const QAction* active = menus->activeAction();
                    if (active && active->menu() && active->menu()->isVisible())
                        return;
                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QApplication::sendEvent(menus, &escape);
                });
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMenuBar& m_menus;
    // True from a button's Alt key until the next real press of Alt or Meta, or until the bar
    // takes the keyboard.
    bool m_buttonKey = false;
};

} // namespace

void KeepButtonKeysFromTheMenuBar(QMenuBar& menus)
{
    // The menu bar owns the guard and deletes it.
    new ButtonKeyGuard(menus);
}
