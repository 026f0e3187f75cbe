// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
//
// Feeds arbitrary bytes as the high-score file: the list must fill, rank a
// new score and write a well-formed file back, whatever it read.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "../FakeServices.h"
#include "scores/HighScoreList.h"

namespace {
QApplication* app = nullptr;
QTemporaryDir* folder = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QApplication(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FakeServices fx;
    fx.programFolder = folder->path();
    HighScoreList list(fx);
    list.SetListCount(20);
    list.SetNameLength(15);
    const QString path = list.DefaultFileName();
    list.FileName(path);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QListWidget scores;
    list.FillScoreList(scores);
    if (scores.count() != 20)
        std::abort();
    list.AddHighScore(scores, QStringLiteral("Fuzzy"), 123456);
    if (scores.count() != 20)
        std::abort();
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        std::abort();
    if (written.readAll().count('\n') != 20)
        std::abort();
    return 0;
}
