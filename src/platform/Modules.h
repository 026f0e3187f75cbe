// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QLibrary>
#include <QString>
#include <QStringList>
#include <functional>

// A module the programs load when first needed (the sounds, the network) is
// looked for beside the program, then in `folders` (where the tests built
// it). Each one found that exports `function` is offered to `take`, until it
// says it took it; the module is never unloaded (the libraries it brings keep
// threads and globals to the end). False when none was taken.
bool LoadModule(const char* name, const char* function, const QStringList& folders,
                const std::function<bool(QFunctionPointer function, const QString& file)>& take);
