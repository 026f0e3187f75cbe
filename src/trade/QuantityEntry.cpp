// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "trade/QuantityEntry.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include "core/Numbers.h"

namespace {
const QChar kFullStop(46);
}

QuantityEntry::QuantityEntry(QWidget& window)
    : QObject(&window)
    , m_txtQty(new QLineEdit(&window))
    , m_scr(new QScrollBar(Qt::Horizontal, &window))
{
    m_txtQty->setObjectName(QStringLiteral("txtQty"));
    m_scr->setObjectName(QStringLiteral("scr"));
    m_scr->setRange(1, 1000);
    m_scr->setValue(1);
    m_txtQty->installEventFilter(this);
    connect(m_scr, &QScrollBar::valueChanged, this,
            [this](int value) { m_txtQty->setText(QString::number(value)); });
}

void QuantityEntry::place(int x, int y, int width, int boxHeight, int barHeight)
{
    m_txtQty->setGeometry(x, y, width, boxHeight);
    m_scr->setGeometry(x, y + boxHeight, width, barHeight);
}

void QuantityEntry::setMinimum(int value)
{
    m_scr->setMinimum(value);
}

void QuantityEntry::setMaximum(int value)
{
    m_scr->setMaximum(value);
}

void QuantityEntry::setValue(int value)
{
    m_scr->setValue(value);
    m_txtQty->setText(QString::number(m_scr->value()));
}

void QuantityEntry::setText(const QString& text)
{
    m_txtQty->setText(text);
}

void QuantityEntry::selectAll()
{
    m_txtQty->selectAll();
}

std::optional<double> QuantityEntry::wholeQuantity() const
{
    return ReadWholeNumber(m_txtQty->text());
}

bool QuantityEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtQty) {
        if (event->type() == QEvent::KeyPress) {
            // The main keyboard's and the keypad's full stop alike.
            if (static_cast<QKeyEvent*>(event)->text() == kFullStop)
                return true;
        } else if (event->type() == QEvent::InputMethod) {
            auto* im = static_cast<QInputMethodEvent*>(event);
            if (im->commitString().contains(kFullStop)) {
                QString commit = im->commitString();
                commit.remove(kFullStop);
                im->setCommitString(commit, im->replacementStart(), im->replacementLength());
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
