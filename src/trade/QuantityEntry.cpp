// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "trade/QuantityEntry.h"

#include <QDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "controls/NamedWidgets.h"
#include "core/GameState.h"
#include "core/Numbers.h"
#include "core/frmMain.h"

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
    connect(m_scr, &QScrollBar::valueChanged, this, [this](int value) { m_txtQty->setText(QString::number(value)); });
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

std::optional<double> QuantityEntry::quantityUpTo(double limit) const
{
    const std::optional<double> q = wholeQuantity();
    if (!q || *q < 1 || *q > limit)
        return std::nullopt;
    return q;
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

QPushButton* LayOutQuantityWindow(QDialog& window, QuantityEntry& entry, const QString& caption, int width,
                                  const QString& prompt, int promptHeight, const char* actionName,
                                  const QString& actionText)
{
    const int top = 8 + promptHeight + 6;
    const int buttons = top + 51;
    SetFixedDialog(window, caption, width, buttons + 25 + 8);
    QLabel* inform = NamedLabel(window, "lblInform", prompt, {8, 8, width - 16, promptHeight});
    inform->setWordWrap(promptHeight > 16);
    inform->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    entry.place(8, top, 121);
    NamedLabel(window, "lblItem", QStringLiteral("Item(s)"), {136, top + 3, 80, 16});
    QPushButton* action = NamedButton(window, actionName, actionText, {width - 176, buttons, 81, 25});
    QPushButton* cancel = NamedButton(window, "cmdCancel", QStringLiteral("&Cancel"), {width - 89, buttons, 81, 25});
    action->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, &window, &QDialog::reject);
    return action;
}

void AddToTruck(GameState& state, frmMain& main, int food, double qty, double unitPrice)
{
    state.FoodQty[food] = ToWhole<qint16>(state.FoodQty[food] > 0 ? state.FoodQty[food] + qty : qty);
    // The average price paid per unit held: the old units at their old
    // average, the new ones at this price.
    const double held = state.FoodQty[food] - qty;
    state.FoodCost[food] = (held * state.FoodCost[food] + qty * unitPrice) / (held + qty);
    main.RefreshTruckList();
    state.FreeSpace = ToWhole<qint16>(state.FreeSpace - qty);
    state.ItemsHeld = ToWhole<qint16>(state.ItemsHeld + qty);
    main.ShowItems();
}
