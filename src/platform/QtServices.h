// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include "platform/CoreServices.h"

// The desktop's platform: Qt's message and input boxes and modal windows over
// what every front end shares (CoreServices); a second copy's knock brings
// the game's windows to the front, the window the player must answer on top.
class QtServices : public CoreServices {
public:
    explicit QtServices(const QString& lockPath = QString(), const QStringList& soundModuleFolders = {});

    MessageAnswer ShowMessage(const QString& text, MessageIcon icon, MessageButtons buttons,
                              const QString& title) override;
    QString AskText(const QString& prompt, const QString& title, const QString& defaultText) override;
    int ShowModal(QDialog& dialog) override;

protected:
    void beep() override;
};
