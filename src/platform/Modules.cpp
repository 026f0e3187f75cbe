// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "platform/Modules.h"

#include <QCoreApplication>
#include <QDir>

// Loads and resolves in one step, folder by folder; a folder whose module is missing or lacks the
// function is simply passed over.
bool LoadModule(const char* name, const char* function, const QStringList& folders,
                const std::function<bool(QFunctionPointer function, const QString& file)>& take)
{
    for (const QString& folder : QStringList{QCoreApplication::applicationDirPath()} + folders) {
        QLibrary module(QDir(folder).filePath(QLatin1String(name)));
        // The QLibrary object goes away each turn, but its destructor does not unload, so `found`
        // stays callable.
        if (const QFunctionPointer found = module.resolve(function); found && take(found, module.fileName()))
            return true;
    }
    return false;
}
