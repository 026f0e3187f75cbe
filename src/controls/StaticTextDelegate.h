// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Paints list rows like the default delegate, but keeps each cell's text laid
// out between paints. The market and truck lists are repainted on every trip
// and purchase, and shaping their texts afresh was most of that time; the
// texts themselves come from a small, fixed vocabulary of names and numbers.
class StaticTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const QStaticText& laidOut(const QString& text, const QFont& font) const;

    mutable QHash<QString, QStaticText> m_texts;
    mutable QFont m_font;
};
