// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QObject>
#include <optional>

class QLineEdit;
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
    // ("", "abc", "2.5").
    std::optional<double> wholeQuantity() const;
    // The quantity when it is a whole number from 1 to `limit`; nothing
    // otherwise. The trading windows refuse everything else silently.
    std::optional<double> quantityUpTo(double limit) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_txtQty;
    QScrollBar* m_scr;
};

class QDialog;
class QPushButton;

// Lays out a trading window the one way all three share: the caption and a
// fixed size, the prompt along the top (wrapped when it needs more than one
// line), the entry with "Item(s)" to its right and its bar under it, then the
// action button (the default, pressed by Enter) and Cancel. Returns the action
// button for the window to connect.
QPushButton* LayOutQuantityWindow(QDialog& window, QuantityEntry& entry, const QString& caption, int width,
                                  const QString& prompt, int promptHeight, const char* actionName,
                                  const QString& actionText);

struct GameState;
class frmMain;

// Puts `qty` units of a food into the truck at `unitPrice` each (0 for stolen
// units), keeping the average cost, the truck list and the counts in step.
void AddToTruck(GameState& state, frmMain& main, int food, double qty, double unitPrice);
