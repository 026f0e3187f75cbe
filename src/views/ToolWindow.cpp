// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "views/ToolWindow.h"

#include <QScreen>
#include <algorithm>

namespace {
constexpr int kGap = 8;
}

ToolWindow::ToolWindow(QWidget* parent, const char* name, const QString& caption, QSize size)
    : GameDialog(parent, name, caption, size, Placement::OverOwner)
{}

void ToolWindow::showEvent(QShowEvent* event)
{
    // The base places the window over its owner first; then, once, it moves
    // to the owner's right or left when the screen has room there, or moves
    // the owner over to make room.
    GameDialog::showEvent(event);
    if (m_placedBeside)
        return;
    m_placedBeside = true;
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : nullptr;
    if (!owner || !owner->isVisible() || !screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect ownerFrame = owner->frameGeometry();
    // The other tool window, if open, keeps its place.
    QList<QRect> taken;
    for (const ToolWindow* other : owner->findChildren<ToolWindow*>(Qt::FindDirectChildrenOnly))
        if (other != this && other->isVisible())
            taken << other->frameGeometry();
    const auto free = [&](const QRect& place) {
        return room.contains(place)
            && std::none_of(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(place); });
    };

    QRect right = frameGeometry();
    right.moveTopLeft({ownerFrame.right() + 1 + kGap, ownerFrame.top()});
    QRect left = right;
    left.moveRight(ownerFrame.left() - 1 - kGap);
    for (const QRect& place : {right, left}) {
        if (free(place)) {
            move(place.topLeft());
            return;
        }
    }
    // No room beside it, but room for both side by side: the owner moves
    // over, the two centred on the screen, so that neither hides the other's
    // figures.
    const int both = ownerFrame.width() + kGap + right.width();
    if (taken.isEmpty() && both <= room.width() && right.height() <= room.height()) {
        const int ownerLeft = room.left() + (room.width() - both) / 2;
        owner->move(ownerLeft, ownerFrame.top());
        QRect beside = right;
        beside.moveLeft(ownerLeft + ownerFrame.width() + kGap);
        beside.moveBottom(std::min(beside.bottom(), room.bottom()));
        move(beside.topLeft());
        return;
    }
    // No room for both: at the screen's edge on the side with more room,
    // so that as much of the owner as possible stays in view.
    QRect edge = right;
    if (room.right() - ownerFrame.right() >= ownerFrame.left() - room.left())
        edge.moveRight(room.right());
    else
        edge.moveLeft(room.left());
    edge.moveBottom(std::min(edge.bottom(), room.bottom()));
    edge.moveTop(std::max(edge.top(), room.top()));
    move(edge.topLeft());
}
