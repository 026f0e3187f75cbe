// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "platform/Home.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

// Fills in HOME from the effective user's account entry when it is unset or empty.
void SettleHomeFolder()
{
#ifdef Q_OS_UNIX
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return;
    // Without a usable entry HOME is left as it was.
    if (const passwd* account = ::getpwuid(::geteuid()); account && account->pw_dir && *account->pw_dir)
        qputenv("HOME", QByteArray(account->pw_dir));
#endif
}
