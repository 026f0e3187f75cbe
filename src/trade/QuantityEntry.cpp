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

#include "controls/Accessibility.h"
#include "controls/NamedWidgets.h"
#include "core/Numbers.h"

namespace {
const QChar kFullStop(46);
}

// The window is the parent of the box, the bar and this object, and so deletes all three.
QuantityEntry::QuantityEntry(QWidget& window)
    : QObject(&window)
    , m_txtQty(new QLineEdit(&window))
    , m_scr(new QScrollBar(Qt::Horizontal, &window))
{
    m_txtQty->setObjectName(QStringLiteral("txtQty"));
    m_scr->setObjectName(QStringLiteral("scr"));
    m_scr->setRange(1, 1000);
    // Set before the connection below is made, so the box stays empty until a value or a text is
    // given to it.
    m_scr->setValue(1);
    //: The bar under the quantity box, as a screen reader names it.
    NameForReaders(*m_scr, tr("Quantity"));
    m_txtQty->installEventFilter(this);
    // The link goes one way. After typing, the bar's value may differ from the box, so the bar
    // must not be read as the quantity.
    connect(m_scr, &QScrollBar::valueChanged, this, [this](int value) { m_txtQty->setText(QString::number(value)); });
}

void QuantityEntry::place(int x, int y, int width, int boxHeight, int barHeight)
{
    m_txtQty->setGeometry(x, y, width, boxHeight);
    m_scr->setGeometry(x, y + boxHeight, width, barHeight);
}

// A minimum above the bar's value moves the bar, which also overwrites the box.
void QuantityEntry::setMinimum(int value)
{
    m_scr->setMinimum(value);
}

// A maximum below the bar's value moves the bar and overwrites the box: with the bar at 50, a
// maximum of 37 writes 37. A maximum below the minimum pulls the minimum down with it.
void QuantityEntry::setMaximum(int value)
{
    m_scr->setMaximum(value);
}

void QuantityEntry::setValue(int value)
{
    // The bar holds the value within its range, and the box shows what the bar took: with a
    // maximum of 37, 50 is shown as 37.
    m_scr->setValue(value);
    m_txtQty->setText(QString::number(m_scr->value()));
}

// Writes the box alone: the bar stays, and its range does not limit the text.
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
    // Read from the box, so a typed 50 counts as 50 even when the bar ends at 37.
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
            // An input method can commit text without a key press. The full stops are taken out
            // and the rest goes on to the box: "1.5" arrives as "15".
            if (im->commitString().contains(kFullStop)) {
                QString commit = im->commitString();
                commit.remove(kFullStop);
                // The replacement range is passed again because setCommitString would otherwise
                // reset it to 0.
                im->setCommitString(commit, im->replacementStart(), im->replacementLength());
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

namespace {

constexpr int kFigureHeight = 16;

// Must agree with the positions in the constructor below. A prompt of 16 and two figures give 8 +
// 16 + 6 + 51 + 32 + 25 + 8 = 146.
int windowHeight(int promptHeight, int figures)
{
    // The prompt, the entry and its bar, the figures, the buttons, with margins between.
    return 8 + promptHeight + 6 + 51 + figures * kFigureHeight + 25 + 8;
}

} // namespace

QuantityWindow::QuantityWindow(Game& game, QWidget* parent, const char* name, const QString& caption, int width,
                               const QString& prompt, int promptHeight, const char* actionName,
                               const QString& actionText, const char* thirdFigure)
    : GameDialog(parent, name, caption, QSize(width, windowHeight(promptHeight, thirdFigure ? 3 : 2)),
                 Placement::OverOwner)
    , m_game(game)
    , m_entry(new QuantityEntry(*this))
{
    const int top = 8 + promptHeight + 6;
    // The box and bar take 21 + 17 = 38, which leaves 6 above the figures. With a prompt of 16,
    // top is 30, the figures start at 74 and two of them put the buttons at 113.
    const int figures = top + 44;
    const int buttons = top + 51 + (thirdFigure ? 3 : 2) * kFigureHeight;
    QLabel* inform = NamedLabel(*this, "lblInform", prompt, {8, 8, width - 16, promptHeight});
    inform->setWordWrap(promptHeight > 16);
    inform->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_entry->place(8, top, 121);
    NameByLabel(m_entry->textBox(), *inform);
    //: After the box of the quantity to buy, sell or steal.
    NamedLabel(*this, "lblItem", tr("Item(s)"), {136, top + 3, 80, 16});
    m_lblPrice = NamedLabel(*this, "lblPrice", QString(), {8, figures, width - 16, kFigureHeight});
    m_lblTotal = NamedLabel(*this, "lblTotal", QString(), {8, figures + kFigureHeight, width - 16, kFigureHeight});
    if (thirdFigure)
        m_lblThird =
            NamedLabel(*this, thirdFigure, QString(), {8, figures + 2 * kFigureHeight, width - 16, kFigureHeight});
    // In a width of 264 the buttons span 88 to 169 and 175 to 256, leaving a margin of 8. The
    // click is connected by the window that derives from this one.
    m_action = NamedButton(*this, actionName, actionText, {width - 176, buttons, 81, 25});
    QPushButton* cancel = NamedButton(*this, "cmdCancel", tr("&Cancel"), {width - 89, buttons, 81, 25});
    m_action->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void QuantityWindow::openOn(int value)
{
    // Each of the next three calls may write the box and so run tellFigures at once; the flag must
    // be up before the first.
    m_opening = true;
    m_entry->setMinimum(1);
    m_entry->setMaximum(value);
    m_entry->setValue(value);
    // Comes after the value, as writing the text drops a selection.
    m_entry->selectAll();
    m_opening = false;
}

void QuantityWindow::tellFigures()
{
    // Reads the labels, so it must run after showFigures; followQuantity connects the two in that
    // order.
    QStringList figures{m_lblPrice->text(), m_lblTotal->text()};
    if (m_lblThird)
        figures << m_lblThird->text();
    m_entry->textBox().setAccessibleDescription(figures.join(QStringLiteral(". ")));
    if (m_opening)
        return;
    // The price of one stays as it was.
    figures.removeFirst();
    Announce(*this, figures.join(QStringLiteral(". ")));
}
