// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "views/TrendIcons.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include "controls/Colours.h"

namespace {

// The arrows are 9 x 10, the equals sign 8 x 5, in logical pixels.
QSize logicalSize(Trend trend)
{
    return trend == Trend::Level ? QSize(8, 5) : QSize(9, 10);
}

// Draws the icon in its logical coordinates. Edges stay hard, so that the
// icon keeps its two colours at every scale.
void drawTrend(QPainter& p, Trend trend)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    // Asked at each painting, so that the icons follow the look.
    const QColor up = GameColour(ColourRole::TrendUp);
    const QColor down = GameColour(ColourRole::TrendDown);
    const QColor level = GameColour(ColourRole::TrendLevel);
    switch (trend) {
    case Trend::Up:
        // A triangular head over a three-pixel shaft.
        p.setBrush(up);
        p.drawPolygon(QPolygon({QPoint(4, 0), QPoint(9, 5), QPoint(0, 5)}));
        p.fillRect(3, 5, 3, 5, up);
        break;
    case Trend::Down:
        p.setBrush(down);
        p.fillRect(3, 0, 3, 5, down);
        p.drawPolygon(QPolygon({QPoint(0, 5), QPoint(9, 5), QPoint(4, 10)}));
        break;
    case Trend::Level:
        p.fillRect(0, 0, 8, 2, level);
        p.fillRect(0, 3, 8, 2, level);
        break;
    }
}

// Draws the icon afresh for every size and device pixel ratio it is asked
// for, instead of scaling one small bitmap up in steps.
class TrendIconEngine : public QIconEngine {
public:
    explicit TrendIconEngine(Trend trend)
        : m_trend(trend)
    {}

    QIconEngine* clone() const override { return new TrendIconEngine(m_trend); }
    QString key() const override { return QStringLiteral("marlowick-trend"); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QSize logical = logicalSize(m_trend);
        return logical.width() <= size.width() && logical.height() <= size.height()
            ? logical
            : logical.scaled(size, Qt::KeepAspectRatio);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        const QSize logical = logicalSize(m_trend);
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(qreal(rect.width()) / logical.width(), qreal(rect.height()) / logical.height());
        drawTrend(*painter, m_trend);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        const QSize logical = actualSize(size, mode, state);
        QPixmap pm(logical * scale);
        pm.setDevicePixelRatio(scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), logical), mode, state);
        return pm;
    }

private:
    Trend m_trend;
};

} // namespace

const QIcon& TrendIcon(Trend trend)
{
    static const QIcon up(new TrendIconEngine(Trend::Up));
    static const QIcon down(new TrendIconEngine(Trend::Down));
    static const QIcon level(new TrendIconEngine(Trend::Level));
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

QString TrendWords(Trend trend)
{
    switch (trend) {
    case Trend::Up:
        return QCoreApplication::translate("Trend", "above the usual price");
    case Trend::Down:
        return QCoreApplication::translate("Trend", "below the usual price");
    case Trend::Level:
        break;
    }
    return QCoreApplication::translate("Trend", "at the usual price");
}
