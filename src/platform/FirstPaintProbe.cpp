// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "platform/FirstPaintProbe.h"

#include <QApplication>
#include <QEvent>
#include <cstdio>
#include <cstdlib>

namespace {

// An application-wide event filter ends the process at the first paint event bound for a widget,
// before that widget handles it.
class Probe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            // Skips destructors and exit handlers, stdio's own flush included, so the flush above
            // must come first.
            std::_Exit(0);
        }
        return false;
    }
};

} // namespace

void InstallFirstPaintProbe(QApplication& app)
{
    if (qEnvironmentVariableIsEmpty("MARLOWICK_EXIT_ON_FIRST_PAINT"))
        return;
    app.installEventFilter(new Probe(&app));
}
