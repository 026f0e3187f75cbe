// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "views/PriceChart.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "core/Numbers.h"

namespace {

constexpr int kShortestSpan = 7;
constexpr double kMarkerRadius = 2.5;
constexpr double kRingRadius = 4.5;
constexpr double kLineWidth = 2;
// Clear of the rings around the points.
constexpr int kLabelGap = 10;

// A step of 1, 2 or 5 times a power of ten that cuts `top` into at most five parts.
double niceStep(double top)
{
    const double rough = top / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough)
            return factor * power;
    return 10 * power;
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

bool outsideTheBand(const PriceSeries& series, qint32 price)
{
    return price < series.daily.lowest || price > series.daily.highest;
}

} // namespace

PriceChart::PriceChart(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setAccessibleName(tr("Price chart"));
}

QSize PriceChart::sizeHint() const
{
    return {400, 250};
}

void PriceChart::setSeries(PriceSeries series)
{
    m_series = std::move(series);
    double highest = m_series.daily.highest;
    for (const PricePoint& p : m_series.points)
        highest = std::max(highest, double(p.price));
    // A little room above the highest price or the top of the band.
    m_step = niceStep(highest * 1.05);
    m_top = std::ceil(highest * 1.05 / m_step) * m_step;
    m_hoveredDay = 0;
    update();
}

void PriceChart::setMarkedDay(int day)
{
    if (m_markedDay == day)
        return;
    m_markedDay = day;
    update();
}

int PriceChart::lastDayShown() const
{
    const int last = m_series.points.empty() ? 1 : m_series.points.back().day;
    return std::max(last, kShortestSpan);
}

QRectF PriceChart::plotArea() const
{
    const QFontMetrics metrics = fontMetrics();
    // Room on the left for the widest price label, below for the days and
    // the days' title, above for the prices' title.
    const int left =
        std::max(metrics.horizontalAdvance(MoneyText(m_top)), metrics.horizontalAdvance(priceTitle()) / 2) + 10;
    const int bottom = 2 * metrics.height() + 8;
    const int top = metrics.height() + metrics.height() / 2 + 4;
    // Room on the right for the usual price's label, clear of the line.
    const int right = kLabelGap + metrics.horizontalAdvance(usualLabel()) + 4;
    return QRectF(left, top, width() - left - right, height() - top - bottom);
}

QString PriceChart::dayTitle()
{
    //: The title of the chart's axis of days.
    return tr("Day");
}

QString PriceChart::priceTitle()
{
    //: The title of the chart's axis of prices.
    return tr("Price");
}

QString PriceChart::usualLabel()
{
    //: Beside the dashed line of the usual price; short.
    return tr("usual");
}

QPointF PriceChart::pointOf(double day, double price) const
{
    const QRectF plot = plotArea();
    const double x = plot.left() + (day - 1) / (lastDayShown() - 1) * plot.width();
    const double y = plot.bottom() - price / m_top * plot.height();
    return {x, y};
}

int PriceChart::dayAt(QPoint pos) const
{
    const QRectF plot = plotArea();
    const double halfDay = plot.width() / (lastDayShown() - 1) / 2;
    if (pos.y() < plot.top() || pos.y() > plot.bottom() || pos.x() < plot.left() - halfDay
        || pos.x() > plot.right() + halfDay)
        return 0;
    const int day = int(std::lround(1 + (pos.x() - plot.left()) / plot.width() * (lastDayShown() - 1)));
    const auto found = std::find_if(m_series.points.begin(), m_series.points.end(),
                                    [day](const PricePoint& p) { return p.day == day; });
    return found == m_series.points.end() ? 0 : day;
}

QString PriceChart::toolTipAt(QPoint pos) const
{
    const int day = dayAt(pos);
    for (const PricePoint& p : m_series.points)
        if (p.day == day)
            //: A tooltip on the chart: %1 is the day, %2 the price.
            return tr("Day %1: %2").arg(QString::number(p.day), QString::number(p.price));
    return QString();
}

bool PriceChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = toolTipAt(help->pos());
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}

void PriceChart::mouseMoveEvent(QMouseEvent* event)
{
    const int day = dayAt(event->position().toPoint());
    if (day != m_hoveredDay) {
        m_hoveredDay = day;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void PriceChart::leaveEvent(QEvent* event)
{
    if (m_hoveredDay != 0) {
        m_hoveredDay = 0;
        update();
    }
    QWidget::leaveEvent(event);
}

void PriceChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = plotArea();
    drawLevels(painter, plot);
    drawGrid(painter, plot);
    drawPrices(painter);
}

// The band of everyday prices and the usual price's dashed level.
void PriceChart::drawLevels(QPainter& painter, const QRectF& plot) const
{
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor text = palette().color(QPalette::Text);
    const double bandTop = pointOf(1, m_series.daily.highest).y();
    const double bandBottom = pointOf(1, m_series.daily.lowest).y();
    painter.fillRect(QRectF(plot.left(), bandTop, plot.width(), bandBottom - bandTop), withAlpha(highlight, 48));

    const double usual = pointOf(1, m_series.base).y();
    QPen dashed(withAlpha(text, 170), 1, Qt::DashLine);
    dashed.setCapStyle(Qt::FlatCap);
    painter.setPen(dashed);
    painter.drawLine(QPointF(plot.left(), usual), QPointF(plot.right(), usual));
    painter.setPen(text);
    const QRectF labelBox(plot.right() + kLabelGap, usual - fontMetrics().height(), width() - plot.right() - kLabelGap,
                          2 * fontMetrics().height());
    painter.drawText(labelBox, Qt::AlignLeft | Qt::AlignVCenter, usualLabel());
}

// The axes, the price levels and the days, in the palette's text colour.
void PriceChart::drawGrid(QPainter& painter, const QRectF& plot) const
{
    const QColor text = palette().color(QPalette::Text);
    const QFontMetrics metrics = fontMetrics();
    // Lines one logical pixel wide on pixel centres stay sharp at any scale.
    const auto crisp = [](double v) { return std::floor(v) + 0.5; };

    for (double level = m_step; level <= m_top + 0.5; level += m_step) {
        const double y = crisp(pointOf(1, level).y());
        painter.setPen(QPen(withAlpha(text, 40), 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(text);
        painter.drawText(QRectF(0, y - metrics.height(), plot.left() - 6, 2 * metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, MoneyText(level));
    }
    painter.drawText(QRectF(0, plot.bottom() - metrics.height(), plot.left() - 6, 2 * metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));

    const int last = lastDayShown();
    const int every = last <= 10 ? 1 : 5;
    for (int day = 1; day <= last; ++day) {
        if (day != 1 && day % every != 0)
            continue;
        const double x = crisp(pointOf(day, 0).x());
        painter.setPen(QPen(text, 1));
        painter.drawLine(QPointF(x, crisp(plot.bottom())), QPointF(x, crisp(plot.bottom()) + 3));
        painter.drawText(QRectF(x - 20, plot.bottom() + 4, 40, metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(day));
    }

    // The axes' titles: the prices' above their axis, the days' below theirs.
    painter.setPen(text);
    painter.drawText(QRectF(0, 0, 2 * plot.left(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop, priceTitle());
    painter.drawText(QRectF(plot.left(), plot.bottom() + 4 + metrics.height(), plot.width(), metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, dayTitle());

    painter.setPen(QPen(text, 1));
    painter.drawLine(QPointF(crisp(plot.left()), plot.top()), QPointF(crisp(plot.left()), crisp(plot.bottom())));
    painter.drawLine(QPointF(crisp(plot.left()), crisp(plot.bottom())), QPointF(plot.right(), crisp(plot.bottom())));
}

void PriceChart::drawPrices(QPainter& painter) const
{
    if (m_series.points.empty())
        return;
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor text = palette().color(QPalette::Text);

    // The day selected in the list, or under the mouse: a line down the plot
    // through its point, which the rings of the days of news never are.
    for (const int day : {m_markedDay, m_hoveredDay}) {
        if (day < 1 || day > lastDayShown())
            continue;
        const double x = std::floor(pointOf(day, 0).x()) + 0.5;
        const QRectF plot = plotArea();
        painter.setPen(QPen(withAlpha(text, 120), 1, Qt::DotLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }

    QPainterPath line;
    line.moveTo(pointOf(m_series.points.front().day, m_series.points.front().price));
    for (const PricePoint& p : m_series.points)
        line.lineTo(pointOf(p.day, p.price));
    QPen pen(highlight, kLineWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);

    for (const PricePoint& p : m_series.points) {
        const QPointF at = pointOf(p.day, p.price);
        painter.setPen(Qt::NoPen);
        painter.setBrush(highlight);
        painter.drawEllipse(at, kMarkerRadius, kMarkerRadius);
        // A day of news: the price left the band.
        if (outsideTheBand(m_series, p.price)) {
            painter.setPen(QPen(highlight, 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(at, kRingRadius, kRingRadius);
        }
        if (p.day == m_markedDay || p.day == m_hoveredDay) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(text);
            painter.drawEllipse(at, kMarkerRadius + 1, kMarkerRadius + 1);
        }
    }
}
