// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDialog>

struct GameState;
class Services;

class frmName : public QDialog {
    Q_OBJECT
public:
    frmName(GameState& state, Services& services, QWidget* parent = nullptr);

private:
    GameState& m_state;
    Services& m_services;
};
