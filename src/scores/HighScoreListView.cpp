// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// The high-score table in a list box: the desktop front end's side of
// HighScoreList. The table pads names to the width of capital N letters as
// the list box measures them, so that the three tabs bring every score into
// one column.
#include <QFontMetrics>
#include <QListWidget>

#include "scores/HighScoreList.h"

// The padding a list box gives a name: none when the name is as wide as the
// N letters in the font of the window that holds the list; otherwise spaces,
// measured in the list's own font, until it is.
HighScoreList::NamePadding PaddingOfList(const QListWidget& list)
{
    const QFont windowFont = list.window()->font();
    const QFont listFont = list.font();
    return [windowFont, listFont](const QString& name, qint16 length) {
        const QString target(length, QLatin1Char('N'));
        const QFontMetrics windowMetrics(windowFont);
        if (windowMetrics.horizontalAdvance(name) >= windowMetrics.horizontalAdvance(target))
            return name;
        const QFontMetrics listMetrics(listFont);
        if (listMetrics.horizontalAdvance(QLatin1Char(' ')) <= 0)
            return name;
        const int wanted = listMetrics.horizontalAdvance(target);
        QString padded = name;
        while (listMetrics.horizontalAdvance(padded) < wanted)
            padded += QLatin1Char(' ');
        return padded;
    };
}

void HighScoreList::FillScoreList(QListWidget& TheList)
{
    setNamePadding(PaddingOfList(TheList));
    fill();
    showRows(TheList);
}

bool HighScoreList::AddHighScore(QListWidget& TheList, const QString& PName, qint32 PScore)
{
    setNamePadding(PaddingOfList(TheList));
    if (!add(PName, PScore))
        return false;
    // The rows the list already shows are rewritten in place, so that a
    // screen reader hears the ones that changed.
    const QStringList shown = rows();
    for (int i = 0; i < TheList.count() && i < shown.size(); ++i)
        TheList.item(i)->setText(shown[i]);
    return true;
}

void HighScoreList::showRows(QListWidget& TheList) const
{
    TheList.clear();
    TheList.addItems(rows());
}
