// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "scores/frmScores.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "controls/Accessibility.h"
#include "controls/Fonts.h"
#include "controls/NamedWidgets.h"

namespace {

// Rows hold "name<tab><tab><tab>score": the tabs must reach the list's tab
// stops to bring the scores into one column, which plain item painting does
// not do (it shows a tab as a single space).
class TabStopDelegate : public QStyledItemDelegate {
public:
    explicit TabStopDelegate(QListWidget* list)
        : QStyledItemDelegate(list)
        // Tab stops every eight average characters of the list's font.
        , m_tabStop(8 * QFontMetrics(list->font()).averageCharWidth())
    {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        // Background, selection and focus as usual, then the text.
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        const QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        const QPalette::ColorRole role =
            (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        QTextOption textOption(Qt::AlignLeft | Qt::AlignVCenter);
        textOption.setWrapMode(QTextOption::NoWrap);
        textOption.setTabStopDistance(m_tabStop);

        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(group, role));
        painter->drawText(textRect, text, textOption);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QFontMetrics metrics(option.font);
        const QString text = index.data(Qt::DisplayRole).toString();
        size.setWidth(metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, text, m_tabStop).width()
                      + 2 * metrics.averageCharWidth());
        return size;
    }

private:
    int m_tabStop;
};

} // namespace

frmScores::frmScores(QWidget* parent)
    : GameDialog(parent, "frmScores", tr("High Scores"), {440, 296}, Placement::OnScreen)
    , m_lstScores(Named<QListWidget>(*this, "lstScores", {8, 8, 332, 280}))
    , m_cmdClose(NamedButton(*this, "cmdClose", tr("&Close"), {348, 8, 84, 25}))
{
    // The window's font (the dialogs' own) only decides whether a name is
    // already wide enough to need no padding; the list draws in its own font.

    m_lstScores->setFont(GameFont(QStringLiteral("Arial"), 8.25));
    m_lstScores->setSortingEnabled(false);
    m_lstScores->setItemDelegate(new TabStopDelegate(m_lstScores));

    m_cmdClose->setDefault(true);
    // The window's title names the list for the eye; a screen reader hears it too.
    NameForReaders(*m_lstScores, tr("High Scores"));
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    // Each row is spoken without its padding and tabs, whoever writes it.
    QAbstractItemModel* rows = m_lstScores->model();
    connect(rows, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { speakRows(first, last); });
    connect(rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                    speakRows(topLeft.row(), bottomRight.row());
            });
}

void frmScores::speakRows(int first, int last)
{
    for (int r = first; r <= last; ++r)
        if (QListWidgetItem* item = m_lstScores->item(r))
            item->setData(Qt::AccessibleTextRole, SpokenScoreRow(item->text()));
}

void frmScores::showEvent(QShowEvent* event)
{
    if (m_lstScores->count() > 0 && m_lstScores->currentRow() < 0)
        m_lstScores->setCurrentRow(0);
    GameDialog::showEvent(event);
}
