// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "views/ToolWindow.h"

#include <QScreen>

namespace {
constexpr int kGap = 8;
}

ToolWindow::ToolWindow(QWidget* parent, const char* name, const QString& caption, QSize size)
    : GameDialog(parent, name, caption, size, Placement::OverOwner)
{}

void ToolWindow::showEvent(QShowEvent* event)
{
    // The base places the window over its owner first; then, once, it moves
    // to the owner's right or left when the screen has room there.
    GameDialog::showEvent(event);
    if (m_placedBeside)
        return;
    m_placedBeside = true;
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : nullptr;
    if (!owner || !owner->isVisible() || !screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect ownerFrame = owner->frameGeometry();
    QRect frame = frameGeometry();
    frame.moveTop(ownerFrame.top());
    frame.moveLeft(ownerFrame.right() + 1 + kGap);
    if (!room.contains(frame)) {
        frame.moveRight(ownerFrame.left() - 1 - kGap);
        if (!room.contains(frame))
            return;
    }
    move(frame.topLeft());
}
