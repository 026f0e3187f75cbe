// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "controls/StaticTextDelegate.h"

#include <QApplication>
#include <QPainter>

const QStaticText& StaticTextDelegate::laidOut(const QString& text, const QFont& font) const
{
    if (font != m_font) {
        m_texts.clear();
        m_font = font;
    }
    // Prices change daily; the cache is bounded so that a long session of
    // ever new numbers cannot grow it without end.
    if (m_texts.size() > 4096)
        m_texts.clear();
    auto it = m_texts.find(text);
    if (it == m_texts.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), font);
        it = m_texts.insert(text, laid);
    }
    return *it;
}

void StaticTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();

    // The style draws the row's background, selection, focus and icon; the
    // text is drawn here from its kept layout.
    const QString text = opt.text;
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    if (text.isEmpty())
        return;

    // Asked without the text, the style places the text area without
    // measuring it, which is the other costly part of a default paint.
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QStaticText& laid = laidOut(text, opt.font);
    const QSizeF size = laid.size();
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
        : (opt.state & QStyle::State_Active)                                ? QPalette::Normal
                                                                            : QPalette::Inactive;
    const QPalette::ColorRole role = (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setClipRect(area);
    painter->setPen(opt.palette.color(group, role));
    painter->setFont(opt.font);
    const qreal y = area.top() + (area.height() - size.height()) / 2;
    qreal x = area.left() + margin;
    if (opt.displayAlignment & Qt::AlignRight)
        x = area.right() - margin - size.width();
    painter->drawStaticText(QPointF(x, y), laid);
    painter->restore();
}
