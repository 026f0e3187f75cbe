// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "controls/GameDialog.h"

#include <QScreen>

#include "controls/Fonts.h"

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
        QRect frame = frameGeometry();
        if (m_placement == Placement::OverOwner && owner && owner->isVisible()) {
            frame.moveCenter(owner->frameGeometry().center());
            move(frame.topLeft());
        } else if (const QScreen* s = owner ? owner->screen() : screen()) {
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(event);
}
