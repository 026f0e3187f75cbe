// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "FakeServices.h"

// Scripts queued under a dialog's object name stand in for the player, the front one running at
// each modal showing.
void FakeServices::onModal(const QString& name, DialogScript script, int times)
{
    m_scripts[name].push_back({std::move(script), times});
}

void FakeServices::clearRecords()
{
    ScriptedServices::clearRecords();
    modals.clear();
}

int FakeServices::ShowModal(QDialog& dialog)
{
    const QString name = dialog.objectName();
    modals << name;
    auto it = m_scripts.find(name);
    if (it == m_scripts.end() || it->empty())
        throw UnscriptedDialog(name);
    Script& script = it->front();
    // Copied, since pop_front below may destroy the queued one before it runs.
    DialogScript run = script.run;
    // A count of 2 goes to 1, then 0 and out; a negative one stays in front of later scripts.
    if (script.times > 0 && --script.times == 0)
        it->pop_front();
    // Clears any result left from an earlier showing.
    dialog.setResult(0);
    run(dialog);
    dialog.hide();
    return dialog.result();
}
