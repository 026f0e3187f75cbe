// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDialog>

// The base of the game's dialogs: each carries its name as its object name,
// the dialogs' font, a fixed single border with a caption and no minimise or
// maximise box, a fixed size, and opens where the game places it.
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

private:
    Placement m_placement;
    bool m_placed = false;
};
