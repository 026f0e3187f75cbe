// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "views/TrendIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace {

QPixmap arrow(bool up, const QColor& colour)
{
    QPixmap pm(9, 10);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // A triangular head over a three-pixel shaft.
    if (up) {
        p.drawPolygon(QPolygon({QPoint(4, 0), QPoint(9, 5), QPoint(0, 5)}));
        p.fillRect(3, 5, 3, 5, colour);
    } else {
        p.fillRect(3, 0, 3, 5, colour);
        p.drawPolygon(QPolygon({QPoint(0, 5), QPoint(9, 5), QPoint(4, 10)}));
    }
    return pm;
}

QPixmap equalsSign()
{
    QPixmap pm(8, 5);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QColor navy(0, 0, 128);
    p.fillRect(0, 0, 8, 2, navy);
    p.fillRect(0, 3, 8, 2, navy);
    return pm;
}

} // namespace

const QIcon& TrendIcon(Trend trend)
{
    static const QIcon up(arrow(true, QColor(0, 192, 0)));
    static const QIcon down(arrow(false, QColor(64, 0, 255)));
    static const QIcon level(equalsSign());
    switch (trend) {
    case Trend::Up:
        return up;
    case Trend::Down:
        return down;
    case Trend::Level:
        break;
    }
    return level;
}
