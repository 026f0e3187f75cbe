// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QLabel>

// A label that reports a new text synchronously, before setText returns, and
// only when the text really changes. The day and debit labels carry game
// rules this way: writing a new day runs the day's events, writing a new debt
// runs the bank's rules.
class WatchedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setText(const QString& text);

Q_SIGNALS:
    void textChanged(const QString& text);
};
