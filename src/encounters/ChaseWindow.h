// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QList>

#include "controls/GameDialog.h"

class Game;
class QLabel;
class QPushButton;
class QTreeWidget;
class ProgBar;

// What the police chase and the manager chase have in common: the details
// line, the health bar, the column of action buttons, the list of owned
// weapons, and the status line on which every shot is announced while its
// sound plays to the end with the buttons locked. The window shows the
// game's chase under way and hands the player's moves to the game.
//
// A chase has no close box and Escape does not end it: the only ways out are
// the game's own (an escape, a kill, being let off, death), and the window
// closes when the game ends the chase.
class ChaseWindow : public GameDialog {
    Q_OBJECT
public:
    // Also records that the window has been closed, for the "is it still
    // open" checks that follow a death.
    void done(int result) override;
    // Escape and the window system's close request come here: ignored.
    void reject() override;

protected:
    ChaseWindow(Game& game, QWidget* parent, const char* name, const QString& caption, int detailsHeight);

    // The next button of the left column.
    QPushButton* addActionButton(const char* name, const QString& text);
    // The Fight button: enabled only while there is a weapon to fight with.
    QPushButton* addFightButton();

    // The window's health bar shows Health, and the list holds a row per
    // owned weapon, in catalogue order, with the first one selected.
    void fillWeapons();
    // The weapon of the selected row (each row carries its weapon's number);
    // 0 when no row is selected.
    int selectedWeapon() const;
    void showHealth();

    // The window has not been closed by the chase's end.
    bool chaseOpen() const { return !m_closed; }
    void showCopCount(qint16 cops);

    Game& m_game;
    QLabel* m_lblDetails = nullptr;
    ProgBar* m_pbHealth = nullptr;
    QTreeWidget* m_lstWeapons = nullptr;
    QLabel* m_lblStatus = nullptr;
    QPushButton* m_cmdFight = nullptr;

private:
    // Each shot on the status line while its sound plays, the buttons locked.
    void announce(const QString& text, const QString& soundFile, bool clears);
    void DisableActions();
    void EnableActions();
    // The bar's and the status line's colours in the look now shown.
    void showColours();

    QList<QPushButton*> m_actions;
    int m_buttonsTop = 0;
    bool m_closed = false;
};
