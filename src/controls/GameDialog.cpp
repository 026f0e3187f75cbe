// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "controls/GameDialog.h"

#include <QApplication>
#include <QHideEvent>
#include <QScreen>

#include "controls/Fonts.h"
#include "platform/WindowFocus.h"

GameDialog::GameDialog(QWidget* parent, const char* name, const QString& caption, QSize size, Placement placement,
                       CloseBox closeBox)
    : QDialog(parent)
    , m_placement(placement)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setFont(GameFont(QStringLiteral("MS Sans Serif"), 8.25));
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox == CloseBox::Shown)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setFixedSize(size);
}

void GameDialog::showEvent(QShowEvent* event)
{
    // Placed once, at the first showing; the player may move it afterwards.
    if (!m_placed) {
        m_placed = true;
        const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        if (m_placement == Placement::OverOwner && owner && owner->isVisible()) {
            CentreWindow(*this, owner->frameGeometry().center(), owner);
        } else if (const QScreen* s = owner ? owner->screen() : screen()) {
            CentreWindow(*this, s->availableGeometry().center(), nullptr);
        }
    }
    QDialog::showEvent(event);
}

void GameDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Hidden by the program (closed, accepted, rejected), not minimised.
    if (!event->spontaneous())
        ReturnFocusToOwner(*this);
}

namespace {

QMargins frameOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The frame that `window` is going to get: that of `framed`, or else of any
// other window of the program on the screen with a frame of the same kind.
QMargins expectedFrame(const QWidget& window, const QWidget* framed)
{
    if (framed)
        return frameOf(*framed);
    if (window.windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (const QWidget* other : windows) {
        if (other == &window || !other->isVisible() || (other->windowFlags() & Qt::FramelessWindowHint))
            continue;
        const QMargins frame = frameOf(*other);
        if (!frame.isNull())
            return frame;
    }
    return {};
}

} // namespace

void CentreWindow(QWidget& window, QPoint centre, const QWidget* framed)
{
    const QMargins frame = expectedFrame(window, framed);
    QRect whole = window.geometry().marginsAdded(frame);
    whole.moveCenter(centre);
    // The client area is placed, which means the same before and after the
    // window manager has framed the window.
    window.setGeometry(whole.marginsRemoved(frame));
}
