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

void ToolWindow::bringForward()
{
    show();
    raise();
    activateWindow();
}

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
    // No room beside it where the owner stands: the owner moves over as
    // little as makes room on one side, so that neither hides the other's
    // figures, and the other side keeps what room it had.
    int leastShift = 0;
    QRect ownerPlace;
    QRect besidePlace;
    for (const bool onRight : {true, false}) {
        const int shift = onRight ? ownerFrame.right() + 1 + kGap + right.width() - 1 - room.right()
                                  : room.left() + right.width() + kGap - ownerFrame.left();
        if (shift <= 0)
            continue;
        const QRect movedOwner = ownerFrame.translated(onRight ? -shift : shift, 0);
        const QRect place = (onRight ? right : left).translated(onRight ? -shift : shift, 0);
        const bool ownerFits = room.contains(movedOwner)
            && std::none_of(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(movedOwner); });
        if (ownerFits && free(place) && (besidePlace.isNull() || shift < leastShift)) {
            leastShift = shift;
            ownerPlace = movedOwner;
            besidePlace = place;
        }
    }
    if (!besidePlace.isNull()) {
        owner->move(ownerPlace.topLeft());
        move(besidePlace.topLeft());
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
