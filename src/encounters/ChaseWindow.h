// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTreeWidget;
class ProgBar;
class Services;
class frmMain;
struct GameState;

// What the police chase and the manager chase have in common: the details
// line, the health bar, the column of action buttons, the list of owned
// weapons, and the status line on which every shot is announced while its
// sound plays to the end with the buttons locked.
//
// A chase has no close box and Escape does not end it: the only ways out are
// the game's own (an escape, a kill, being let off, death), each of which
// closes the window through done().
class ChaseWindow : public QDialog {
    Q_OBJECT
public:
    // Also records that the window has been closed, for the "is it still
    // open" checks that follow a death.
    void done(int result) override;
    // Escape and the window system's close request come here: ignored.
    void reject() override;

protected:
    enum class Status { Kept, Cleared };

    ChaseWindow(GameState& state, Services& services, frmMain& main, const QString& name, const QString& caption,
                int detailsHeight);

    // The next button of the left column.
    QPushButton* addActionButton(const char* name, const QString& text);
    // The Fight button: enabled only while there is a weapon to fight with.
    QPushButton* addFightButton();

    // The window's health bar shows Health, and the list holds a row per
    // owned weapon, in catalogue order, with the first one selected.
    void fillWeapons();
    // The catalogue number of the weapon in the selected row, read from the
    // row's second column (the row's position says nothing: unowned weapons
    // have no row); 0 when no row is selected.
    int selectedWeapon() const;

    // Tells one shot: the text stands on the status line, with the buttons
    // greyed and the window repainted, for as long as the sound plays.
    void announce(const QString& text, const QString& soundFile, Status after, int damage = 0);

    // A draw from 1 to n.
    int draw(int n);
    // Damage from 1 to `sides`, drawn again while it is `atMost` or less.
    int drawDamage(int sides, int atMost);

    // The player's shot: draws h from 1 to the weapon's number of sides and
    // tells whether it is in the weapon's hit set. `magnumSides` is the one
    // odd that differs between the chases.
    bool shotHits(int weapon, int magnumSides);
    static QString hitSound(int weapon);
    static QString missSound(int weapon);

    void showHealth();
    void showHealthOnMain();
    bool isOpen() const { return !m_closed; }

    GameState& m_state;
    Services& m_services;
    frmMain& m_main;

    QLabel* m_lblDetails = nullptr;
    ProgBar* m_pbHealth = nullptr;
    QTreeWidget* m_lstWeapons = nullptr;
    QLabel* m_lblStatus = nullptr;
    QPushButton* m_cmdFight = nullptr;

private:
    void DisableActions();
    void EnableActions();

    QList<QPushButton*> m_actions;
    int m_buttonsTop = 0;
    bool m_closed = false;
};
