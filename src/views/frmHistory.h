// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDialog>

struct GameState;
class frmMain;

class frmHistory : public QDialog {
    Q_OBJECT
public:
    frmHistory(GameState& state, frmMain& main);
    void Start();

private:
    GameState& m_state;
    frmMain& m_main;
};
