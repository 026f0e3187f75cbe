// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDialog>

// The base of the game's dialogs: each carries its name as its object name,
// the dialogs' font, a fixed single border with a caption and no minimise or
// maximise box, a fixed size, and opens where the game places it. When it
// closes, however it closes, the keyboard goes back to the window under it.
class GameDialog : public QDialog {
    Q_OBJECT
public:
    // The trading windows and the bank open over the main window; the rest
    // in the middle of the screen.
    enum class Placement { OverOwner, OnScreen };
    // The chases have no close box: the game's own ways out are the only ones.
    enum class CloseBox { Shown, Hidden };

protected:
    GameDialog(QWidget* parent, const char* name, const QString& caption, QSize size, Placement placement,
               CloseBox closeBox = CloseBox::Shown);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Placement m_placement;
    bool m_placed = false;
};

// Moves a window so that its whole frame, title bar included, is centred on
// `centre`. Until a window has been shown its frame is not known: the frame
// of `framed`, a window already decorated by the same window manager, stands
// in for it (without one, that of another window of the program on the
// screen; with none, the window is taken to have no frame).
void CentreWindow(QWidget& window, QPoint centre, const QWidget* framed);
