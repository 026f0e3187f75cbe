// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDialog>
#include <QList>
#include <utility>

#include "controls/Colours.h"

// The About box: a borderless panel with the title, the tagline, the version
// and the maker over a colour gradient. Any key or a press on the panel
// closes it.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    // Paints bands of colour over the whole of obj, horizontal bands from top
    // to bottom (WhichWay 0) or vertical ones from left to right (WhichWay 1).
    // TopOrBottom 0 runs from the larger to the smaller value of each
    // channel, 1 from black up to their difference. The picture stays on obj.
    void NewGradient(qint16 R1, qint16 G1, qint16 B1, qint16 R2, qint16 G2, qint16 B2, QWidget& obj, qint16 WhichWay,
                     qint16 TopOrBottom);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The panel's colours in the look now shown.
    void showColours();

    QList<std::pair<QWidget*, ColourRole>> m_coloured;
};
