// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QWidget>

#include "core/Figures.h"

// One food's price over the days played so far, painted as a line over the
// band of prices a day's draw gives it, with its usual (base) price as a
// dashed level. Days whose price lies outside the band (a jump or a special)
// get a ring; the day selected beside the chart gets a line down the plot. It paints with the palette's colours, so a
// dark palette gives a dark chart, and in logical coordinates, so it is sharp at any scale. The day and price under the
// mouse show as a tooltip.
class PriceChart : public QWidget {
    Q_OBJECT
public:
    explicit PriceChart(QWidget* parent = nullptr);

    void setSeries(PriceSeries series);
    const PriceSeries& series() const { return m_series; }
    // A day whose point is marked, as the list beside the chart selects it; 0 for none.
    void setMarkedDay(int day);

    // Where a price on a day is drawn, in the widget's coordinates.
    QPointF pointOf(double day, double price) const;
    // The day with a price in the column under `pos`; 0 when there is none.
    int dayAt(QPoint pos) const;
    // "Day 5: 123" for the point under `pos`; empty when there is none.
    QString toolTipAt(QPoint pos) const;

    // The days the chart spans: from day 1 to the last day with a price, and
    // at least a week, so that the first days are not squeezed together.
    int lastDayShown() const;
    // The price at the top of the chart; the bottom is 0.
    double topPrice() const { return m_top; }

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRectF plotArea() const;
    static QString usualLabel();
    static QString dayTitle();
    static QString priceTitle();
    void drawGrid(QPainter& painter, const QRectF& plot) const;
    void drawLevels(QPainter& painter, const QRectF& plot) const;
    void drawPrices(QPainter& painter) const;

    PriceSeries m_series;
    double m_top = 1;
    double m_step = 1;
    int m_markedDay = 0;
    int m_hoveredDay = 0;
};
