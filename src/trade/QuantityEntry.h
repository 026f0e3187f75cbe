// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QLineEdit>
#include <QObject>
#include <optional>

#include "controls/GameDialog.h"

class Game;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

// The quantity entry of the trading windows: a text box `txtQty` with a
// horizontal scroll bar `scr` under it. Moving the bar writes its value into
// the box, overwriting whatever was typed; typing never moves the bar. The
// full stop key is swallowed so that a decimal point cannot be typed (it can
// still be pasted, which is why the reader below refuses fractions).
class QuantityEntry : public QObject {
    Q_OBJECT
public:
    // Creates `txtQty` and `scr` as children of the window; the bar starts at
    // 1 with the range 1 to 1000.
    explicit QuantityEntry(QWidget& window);

    QLineEdit& textBox() const { return *m_txtQty; }
    QScrollBar& scrollBar() const { return *m_scr; }

    // Places the box with its top left corner at x, y and the bar right under
    // it, as wide as the box.
    void place(int x, int y, int width, int boxHeight = 21, int barHeight = 17);

    void setMinimum(int value);
    void setMaximum(int value);
    // Moves the bar and shows the value in the box. The box is written even
    // when the bar was already there: an entry opening on the bar's starting
    // value must not stay empty.
    void setValue(int value);
    void setText(const QString& text);
    // Selects the whole text, so that typing replaces it.
    void selectAll();

    // The text as a whole number; nothing for text that is not one
    // ("", "abc", "2.5"). The game checks its range.
    std::optional<double> wholeQuantity() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_txtQty;
    QScrollBar* m_scr;
};

// A trading window, laid out the one way all three share: the prompt along
// the top (wrapped when it needs more than one line), the entry with
// "Item(s)" to its right and its bar under it, the figures of the quantity in
// the box, then the action button (the default, pressed by Enter) and Cancel.
// It opens over the main window.
class QuantityWindow : public GameDialog {
    Q_OBJECT
protected:
    // `thirdFigure` names the window's own line of figures under the price
    // and the total (nullptr: none).
    QuantityWindow(Game& game, QWidget* parent, const char* name, const QString& caption, int width,
                   const QString& prompt, int promptHeight, const char* actionName, const QString& actionText,
                   const char* thirdFigure = nullptr);

    // Opens the entry on `value`, with the bar's range 1 to `value`, all
    // selected so that typing replaces it.
    void openOn(int value);

    // Calls `showFigures` whenever the text in the box changes (opening the entry writes it).
    // For a screen reader: the figures become the box's description, read
    // with it, and new figures for a quantity the player chose are said at
    // once, the total first.
    void tellFigures();

    template <typename Window> void followQuantity(void (Window::*showFigures)())
    {
        connect(&m_entry->textBox(), &QLineEdit::textChanged, static_cast<Window*>(this), showFigures);
        connect(&m_entry->textBox(), &QLineEdit::textChanged, this, &QuantityWindow::tellFigures);
    }

    Game& m_game;
    QuantityEntry* m_entry = nullptr;
    // The entry is being opened: its first figures are read with the box.
    bool m_opening = false;
    QPushButton* m_action = nullptr;
    // The price of one unit, the total for the quantity in the box, and the
    // window's own third line (or nullptr).
    QLabel* m_lblPrice = nullptr;
    QLabel* m_lblTotal = nullptr;
    QLabel* m_lblThird = nullptr;
};
