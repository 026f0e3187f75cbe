// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QFrame>
#include <QList>
#include <utility>

#include "controls/Colours.h"

class Game;
class QLabel;
class ProgBar;

// The main window's dark green panel: cash, debt, day, items and the health
// bar, each shown when the game shows it.
class StatusPanel : public QFrame {
    Q_OBJECT
public:
    StatusPanel(Game& game, QWidget* parent);

    void showCash();
    void showDebit();
    void showDay();
    void showItems();
    void showHealth();
    ProgBar& healthBar() { return *m_pbHealth; }
    // The figures in the order a screen reader's player reaches them with
    // Tab: cash, debt, day, items and health, each named as it is spoken.
    QList<QWidget*> figures() const;

private:
    QLabel* colouredLabel(const char* name, const QString& text, ColourRole role, QRect geometry,
                          Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    // The panel's colours in the look now shown.
    void showColours();
    // Names a figure for screen readers as it is spoken, after its caption
    // when it has one beside it.
    void nameFigure(QLabel& figure, const QLabel* caption = nullptr);

    Game& m_game;
    QList<std::pair<QLabel*, ColourRole>> m_coloured;
    QLabel* m_dspCash = nullptr;
    QLabel* m_dspDebit = nullptr;
    QLabel* m_lblCash = nullptr;
    QLabel* m_lblDebit = nullptr;
    QLabel* m_lblDay = nullptr;
    QLabel* m_lblItems = nullptr;
    ProgBar* m_pbHealth = nullptr;
};
