// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "term/LineIo.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

std::optional<QString> StdLineIo::readLine()
{
    for (;;) {
        const qsizetype end = m_buffer.indexOf('\n');
        if (end >= 0) {
            QByteArray line = m_buffer.left(end);
            m_buffer.remove(0, end + 1);
            if (line.endsWith('\r'))
                line.chop(1);
            return QString::fromLocal8Bit(line);
        }
        if (m_ended || !readMore()) {
            m_ended = true;
            if (m_buffer.isEmpty())
                return std::nullopt;
            // A last line without its end still counts.
            return QString::fromLocal8Bit(std::exchange(m_buffer, {}));
        }
    }
}

void StdLineIo::writeLine(const QString& line)
{
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool StdLineIo::readMore()
{
    // A file is always ready; a terminal or a pipe is waited on in an event
    // loop, so that the system's requests to end arrive while the player
    // thinks.
    struct stat info {};
    if (fstat(STDIN_FILENO, &info) == 0 && !S_ISREG(info.st_mode)) {
        QSocketNotifier ready(STDIN_FILENO, QSocketNotifier::Read);
        QEventLoop loop;
        QObject::connect(&ready, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
        loop.exec();
    }
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got > 0) {
            m_buffer.append(chunk, qsizetype(got));
            return true;
        }
        if (got < 0 && errno == EINTR)
            continue;
        return false;
    }
}

QStringList WrappedLines(const QString& line, int width)
{
    if (width <= 0)
        return {line};
    QStringList rows;
    QString rest = line;
    while (rest.size() > width) {
        qsizetype cut = rest.lastIndexOf(QLatin1Char(' '), width);
        // A break after nothing but an indent would make an empty row.
        if (cut > 0 && rest.left(cut).trimmed().isEmpty())
            cut = -1;
        if (cut <= 0) {
            // Within a word: never between the halves of one character.
            cut = width;
            if (rest.at(cut - 1).isHighSurrogate())
                cut = cut > 1 ? cut - 1 : cut + 1;
        }
        QString row = rest.left(cut);
        while (row.endsWith(QLatin1Char(' ')))
            row.chop(1);
        rows << row;
        rest = rest.mid(cut);
        while (rest.startsWith(QLatin1Char(' ')))
            rest.remove(0, 1);
    }
    if (!rest.isEmpty() || rows.isEmpty())
        rows << rest;
    return rows;
}
