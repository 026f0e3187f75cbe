// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDialog>

struct GameState;
class Services;
class frmMain;

class frmFinances : public QDialog {
    Q_OBJECT
public:
    frmFinances(GameState& state, Services& services, frmMain& main);

private:
    GameState& m_state;
    Services& m_services;
    frmMain& m_main;
};
