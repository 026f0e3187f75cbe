// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "platform/WindowFocus.h"

#include <QApplication>
#include <QWidget>

// Activates the parent's top-level window if it is visible and no modal window other than it or
// `closing` itself is active.
void ReturnFocusToOwner(QWidget& closing)
{
    QWidget* owner = closing.parentWidget() ? closing.parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible())
        return;
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != owner && modal != &closing)
        return;
    owner->activateWindow();
}
