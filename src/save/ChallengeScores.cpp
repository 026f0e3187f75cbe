// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "save/ChallengeScores.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "core/GameState.h"
#include "platform/RegularFile.h"
#include "save/GameRecord.h"

namespace {

// Keeps ranked results in one JSON file that is read anew for each query and each addition. read()
// turns the file into checked, sorted lists; best() picks one of them, while add() inserts a
// result, trims both levels to their limits and writes everything back. Because add() writes what
// read() returned, whatever read() drops leaves the file at the next successful write.
const QString kFormat = QStringLiteral("Marlowick challenge scores");
constexpr qsizetype kMaxSize = qsizetype(1) << 20;

// Two entries equal in score and time are not better than each other: the sort needs such a strict
// order, and add() thereby places a new entry after its equal.
bool better(const ChallengeScores::Entry& a, const ChallengeScores::Entry& b)
{
    return a.score != b.score ? a.score > b.score : a.played < b.played;
}

} // namespace

ChallengeScores::ChallengeScores(QString file)
    : m_file(std::move(file))
{}

std::vector<ChallengeScores::Code> ChallengeScores::read() const
{
    // add() tests m_problem right after reading, so an earlier failure must not linger. A missing
    // file gives an empty list and no problem, which lets the first add() create it.
    m_problem.clear();
    std::vector<Code> codes;
    QString problem;
    if (KindOfFile(m_file, Links::Follow, problem) == FileKind::Missing)
        return codes;
    QByteArray bytes;
    // Asking for one byte past the limit tells a file of exactly 1048576 bytes, which is accepted,
    // from a longer one.
    if (!ReadFileHead(m_file, kMaxSize + 1, Links::Follow, bytes, problem) || bytes.size() > kMaxSize) {
        m_problem = problem.isEmpty() ? QStringLiteral("%1 is too large").arg(m_file) : problem;
        return codes;
    }
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    if (o.value(QLatin1String("format")).toString() != kFormat) {
        m_problem = QStringLiteral("%1 is not a list of challenge scores").arg(m_file);
        return codes;
    }
    const QJsonArray list = o.value(QLatin1String("codes")).toArray();
    for (const QJsonValue& c : list) {
        const QJsonObject code = c.toObject();
        const std::optional<ChallengeCode> parsed = ChallengeCode::parse(code.value(QLatin1String("code")).toString());
        if (!parsed || codes.size() >= std::size_t(kCodesKept))
            continue;
        // Storing the parsed code's own text lets best() and add() match codes by plain string
        // comparison.
        Code kept{parsed->text(), {}};
        for (const QJsonValue& e : code.value(QLatin1String("best")).toArray()) {
            const QJsonObject entry = e.toObject();
            const double score = entry.value(QLatin1String("score")).toDouble();
            const double days = entry.value(QLatin1String("days")).toDouble();
            const QString name = entry.value(QLatin1String("name")).toString().left(GameRecord::kMaxNameLength);
            if (score != std::floor(score) || std::abs(score) > 2147483647.0 || days < 1 || days > kLastDay
                || kept.entries.size() >= std::size_t(kEntriesPerCode))
                continue;
            kept.entries.push_back({name, qint32(score), qint16(days),
                                    QDateTime::fromString(entry.value(QLatin1String("played")).toString(), Qt::ISODate),
                                    QFileInfo(entry.value(QLatin1String("record")).toString()).fileName()});
        }
        // add() inserts before the first worse entry, which gives the right place only in a sorted
        // list.
        std::stable_sort(kept.entries.begin(), kept.entries.end(), better);
        codes.push_back(std::move(kept));
    }
    return codes;
}

std::vector<ChallengeScores::Entry> ChallengeScores::best(const ChallengeCode& code) const
{
    for (Code& c : read())
        if (c.code == code.text())
            return std::move(c.entries);
    return {};
}

int ChallengeScores::add(const ChallengeCode& code, const Entry& entry, bool* written)
{
    std::vector<Code> codes = read();
    // A list that cannot be read is left as it is, not replaced.
    if (!m_problem.isEmpty()) {
        if (written)
            *written = false;
        return -1;
    }
    auto c = std::find_if(codes.begin(), codes.end(), [&code](const Code& k) { return k.code == code.text(); });
    Code here = c == codes.end() ? Code{code.text(), {}} : std::move(*c);
    if (c != codes.end())
        codes.erase(c);
    // With scores 900, 700 and 500, a new 700 played after the stored one goes before the 500, at
    // place 2.
    auto at =
        std::find_if(here.entries.begin(), here.entries.end(), [&entry](const Entry& e) { return better(entry, e); });
    const int place = int(at - here.entries.begin());
    here.entries.insert(at, entry);
    if (here.entries.size() > std::size_t(kEntriesPerCode))
        here.entries.resize(std::size_t(kEntriesPerCode));
    // The code played last comes first; the oldest go.
    codes.insert(codes.begin(), std::move(here));
    if (codes.size() > std::size_t(kCodesKept))
        codes.resize(std::size_t(kCodesKept));

    QJsonArray list;
    for (const Code& k : codes) {
        QJsonArray best;
        for (const Entry& e : k.entries)
            best.append(QJsonObject{{QStringLiteral("name"), e.name},
                                    {QStringLiteral("score"), e.score},
                                    {QStringLiteral("days"), e.days},
                                    {QStringLiteral("played"), e.played.toUTC().toString(Qt::ISODate)},
                                    {QStringLiteral("record"), e.record}});
        list.append(QJsonObject{{QStringLiteral("code"), k.code}, {QStringLiteral("best"), best}});
    }
    const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("format"), kFormat},
                                                       {QStringLiteral("version"), 1},
                                                       {QStringLiteral("codes"), list}})
                                 .toJson(QJsonDocument::Indented);
    QDir().mkpath(QFileInfo(m_file).path());
    QSaveFile file(m_file);
    // commit() replaces the old list only once all bytes are written; a failed open or short write
    // leaves it in place.
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (written)
        *written = ok;
    // A result that beats none of ten entries gets place 10 and was trimmed above, hence -1. A
    // failed write shows only in `written`.
    return place < kEntriesPerCode ? place : -1;
}
