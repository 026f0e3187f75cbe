// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "controls/Accessibility.h"

#include <QCoreApplication>
#include <QLabel>

#include "controls/ProgBar.h"

void NameByLabel(QWidget& control, QLabel& label)
{
    QString name = label.text();
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    control.setAccessibleName(name.trimmed());
    label.setBuddy(&control);
}

void ShowAsHealthBar(ProgBar& bar)
{
    bar.setAccessibleName(QCoreApplication::translate("Accessibility", "Health"));
    auto showTip = [&bar] {
        bar.setToolTip(QCoreApplication::translate("Accessibility", "Health: %1 %").arg(bar.percent()));
    };
    QObject::connect(&bar, &ProgBar::PropertyChanged, &bar, showTip);
    showTip();
}

QString SpokenScoreRow(const QString& row)
{
    QStringList parts;
    for (const QString& part : row.split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts << trimmed;
    }
    return parts.join(QStringLiteral(", "));
}
