// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QList>
#include <QStringList>

#include "views/ToolWindow.h"

class QAction;
class QListWidget;
class QPushButton;
class QTextBrowser;

// The rules of the game, a topic at a time: the topics in a list, the one
// chosen beside it, Back and Next to read them in turn. The figures come from
// the rules themselves, and the keys from the main window's commands, so the
// pages say what the game does. It opens beside the main window and leaves
// it usable, so that a player can read while playing.
class frmHowToPlay : public ToolWindow {
    Q_OBJECT
public:
    // `commands` are the main window's menu commands: those with a shortcut
    // are listed on the page of keys.
    frmHowToPlay(const QList<QAction*>& commands, QWidget* parent);

    int pageCount() const;
    int page() const;
    void showPage(int page);
    // The topics' titles and their pages as rich text.
    QStringList titles() const;
    QString pageText(int page) const;

private:
    void buildPages(const QList<QAction*>& commands);
    void showButtons();

    QStringList m_titles;
    QStringList m_pages;
    QListWidget* m_topics = nullptr;
    QTextBrowser* m_text = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_close = nullptr;
};
