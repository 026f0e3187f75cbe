// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDialog>

class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    void NewGradient(qint16 R1, qint16 G1, qint16 B1, qint16 R2, qint16 G2, qint16 B2, QWidget& obj,
                     qint16 WhichWay, qint16 TopOrBottom);
};
