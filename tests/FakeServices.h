// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QDialog>
#include <QHash>
#include <deque>
#include <functional>

#include "ScriptedServices.h"

// Thrown when the game shows a modal dialog that the test did not script:
// a forgotten script would otherwise hang a loop that waits for the player.
struct UnscriptedDialog : std::runtime_error {
    explicit UnscriptedDialog(const QString& name)
        : std::runtime_error(("unscripted dialog " + name).toStdString())
    {}
};

// The scripted platform with windows: each modal showing of a dialog runs a
// script the test queued for it, and is recorded.
class FakeServices : public ScriptedServices {
public:
    using DialogScript = std::function<void(QDialog&)>;

    // A script for the next modal showing of the dialog with this object
    // name; `times` showings use it (-1: every showing).
    void onModal(const QString& name, DialogScript script, int times = 1);

    QStringList modals; // object names, in the order shown
    void clearRecords();

    int ShowModal(QDialog& dialog) override;

private:
    struct Script {
        DialogScript run;
        int times;
    };
    QHash<QString, std::deque<Script>> m_scripts;
};
