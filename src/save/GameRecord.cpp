// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "save/GameRecord.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include "save/GameLog.h"
#include "save/JsonReader.h"

namespace GameRecord {

namespace {

const QString kFormat = QStringLiteral("Marlowick challenge");
using SavedGameJson::Reader;

// The compact form escapes a line feed inside a text, so the one added here is the only one in the
// line and read() can split the file at line feeds.
QByteArray line(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

// The decision and its figures share one flat object, so the names added here must stay clear of
// those decisionObject() uses. A step that has not come to its figures yet is written as the
// decision alone.
QJsonObject stepObject(const ChallengeRecord::Step& step)
{
    QJsonObject o = GameLog::decisionObject(step.decision);
    if (step.after) {
        o.insert(QStringLiteral("day"), step.after->day);
        o.insert(QStringLiteral("cash"), step.after->cash);
        o.insert(QStringLiteral("debt"), step.after->debt);
        // Zeros fill the check up to 8 digits because checkOf() takes no other length: 0x1f is
        // written as "0000001f".
        o.insert(QStringLiteral("check"), QStringLiteral("%1").arg(step.after->check, 8, 16, QLatin1Char('0')));
    }
    return o;
}

// The digits are checked by hand because toUInt() alone would also take capitals or a shorter
// text. Eight hexadecimal digits are 32 bits, so a text that passes cannot overflow.
std::optional<quint32> checkOf(const QString& text)
{
    bool ok = text.size() == 8;
    for (const QChar c : text)
        ok = ok
            && ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')));
    return ok ? std::optional<quint32>(text.toUInt(nullptr, 16)) : std::nullopt;
}

// A step: its decision and, when `settled` asks for it, what it came to.
std::optional<ChallengeRecord::Step> stepOf(const QJsonObject& o, bool settled, QString& why)
{
    const std::optional<Decision> decision = GameLog::decisionOf(o, why);
    if (!decision)
        return std::nullopt;
    ChallengeRecord::Step step{*decision, std::nullopt};
    // "check" stands for all four figures: with it, day, cash and debt must be there too; without
    // it, none of them is read.
    if (!o.contains(QLatin1String("check"))) {
        if (settled)
            why = QStringLiteral("a step without the figures it came to");
        return settled ? std::nullopt : std::optional<ChallengeRecord::Step>(step);
    }
    Reader r;
    StepResult after;
    after.day = r.whole<qint16>(o, "day");
    after.cash = r.number(o, "cash");
    after.debt = r.whole<qint32>(o, "debt");
    const std::optional<quint32> check = checkOf(r.text(o, "check"));
    if (!check)
        r.fail(QStringLiteral("\"check\" is not 8 hexadecimal digits"));
    after.check = check.value_or(0);
    if (!r.problem.isEmpty()) {
        why = r.problem;
        return std::nullopt;
    }
    step.after = after;
    return step;
}

// What the first line (or the log's object) says of the challenge.
bool readHeading(Reader& r, const QJsonObject& o, ChallengeRecord& record)
{
    // Reading goes on after a problem, since the reader keeps the first one and a bad part gets a
    // fallback. On false the record is partly filled and not to be used.
    const double rules = r.number(o, "rules");
    ChallengeCode::Problem problem{};
    const std::optional<ChallengeCode> code = ChallengeCode::parse(r.text(o, "code"), &problem);
    if (!code)
        r.fail(QStringLiteral("\"code\" is no challenge code"));
    record.code = code.value_or(record.code);
    record.name = r.text(o, "name");
    if (record.name.size() > kMaxNameLength)
        r.fail(QStringLiteral("the name is longer than %1 characters").arg(kMaxNameLength));
    // Other_Format covers invisible characters such as the right-to-left override U+202E, which
    // would change how the name is shown; Other_Control covers a line feed or a tab.
    for (const QChar c : std::as_const(record.name))
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            r.fail(QStringLiteral("the name holds a control character"));
    // 1.5 and 0 are refused here. A whole number of other rules passes, because read() and
    // fromObject() compare it with kRulesVersion themselves and report it differently.
    if (r.problem.isEmpty() && (rules != std::floor(rules) || rules < 1 || rules > 1e6))
        r.fail(QStringLiteral("\"rules\" is no version"));
    // Clamped so that the conversion to int is defined even for a number such as 1e300 that was
    // just refused.
    record.rules = int(std::clamp(rules, 0.0, 1e6));
    return r.problem.isEmpty();
}

std::optional<ChallengeRecord::End> endOf(const QJsonObject& o, QString& why)
{
    Reader r;
    ChallengeRecord::End end;
    end.score = r.whole<qint32>(o, "score");
    end.days = qint16(r.whole(r.field(o, "days"), "days", 1, kLastDay));
    if (!r.problem.isEmpty()) {
        why = r.problem;
        return std::nullopt;
    }
    return end;
}

} // namespace

// Without an end the file stops after the last step, and read() refuses such a file, so a record
// meant to be read back needs its end set.
QByteArray write(const ChallengeRecord& record)
{
    QByteArray bytes = line({{QStringLiteral("record"), kFormat},
                             {QStringLiteral("rules"), record.rules},
                             {QStringLiteral("code"), record.code.text()},
                             {QStringLiteral("name"), record.name}});
    for (const ChallengeRecord::Step& step : record.steps)
        bytes += line(stepObject(step));
    if (record.end)
        bytes += line({{QStringLiteral("end"), true},
                       {QStringLiteral("score"), record.end->score},
                       {QStringLiteral("days"), record.end->days}});
    return bytes;
}

// Takes the lines in order: heading, steps, end. The first problem stops the reading, and only
// Found::Record says that the whole record came through; otherwise the record may be filled in
// part.
Reading read(const QByteArray& bytes)
{
    Reading reading;
    int number = 0;
    // `number` is captured by reference, so the line reported is the one reached at the time of
    // the call: 0 for the size check, which comes before the first line.
    auto unreadable = [&reading, &number](const QString& why) {
        reading.found = Reading::Found::Unreadable;
        reading.why = why;
        reading.line = number;
        return reading;
    };
    if (bytes.size() > kMaxRecordSize)
        return unreadable(QStringLiteral("it is larger than a record can be"));
    ChallengeRecord& record = reading.record;
    bool ended = false;
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            end = bytes.size();
        // Trimming takes off a carriage return before the line feed. Blank lines are skipped but
        // still counted, so that the number agrees with a text editor's.
        const QByteArray text = bytes.mid(at, end - at).trimmed();
        at = end + 1;
        ++number;
        if (text.isEmpty())
            continue;
        if (ended)
            return unreadable(QStringLiteral("a line follows the end"));
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return unreadable(QStringLiteral("a line that is no JSON object"));
        const QJsonObject o = document.object();
        QString why;
        if (number == 1) {
            if (o.value(QLatin1String("record")).toString() != kFormat)
                return unreadable(QStringLiteral("it is not a challenge's record"));
            Reader r;
            if (!readHeading(r, o, record))
                return unreadable(r.problem);
            // The steps of other rules are not read at all, but the reading keeps the heading, so
            // code, name and rules can still be told.
            if (record.rules != kRulesVersion) {
                reading.found = Reading::Found::OtherRules;
                reading.line = number;
                return reading;
            }
        } else if (o.contains(QLatin1String("end"))) {
            const std::optional<ChallengeRecord::End> e = endOf(o, why);
            if (!e)
                return unreadable(why);
            record.end = *e;
            ended = true;
        } else {
            if (record.steps.size() >= ChallengeRecord::kMostSteps)
                return unreadable(QStringLiteral("it holds more steps than a record can"));
            const std::optional<ChallengeRecord::Step> step = stepOf(o, true, why);
            if (!step)
                return unreadable(why);
            record.steps.push_back(*step);
        }
    }
    if (number == 0)
        return unreadable(QStringLiteral("it is empty"));
    // A file cut off between two lines holds nothing but whole steps; the missing end is what
    // shows it.
    if (!ended)
        return unreadable(QStringLiteral("it stops before the game's end"));
    reading.found = Reading::Found::Record;
    return reading;
}

// The end is left out, so a record that fromObject() brings back has none.
QJsonObject toObject(const ChallengeRecord& record)
{
    QJsonArray steps;
    for (const ChallengeRecord::Step& step : record.steps)
        steps.append(stepObject(step));
    return {{QStringLiteral("rules"), record.rules},
            {QStringLiteral("code"), record.code.text()},
            {QStringLiteral("name"), record.name},
            {QStringLiteral("steps"), steps}};
}

std::optional<ChallengeRecord> fromObject(const QJsonObject& o, QString& why)
{
    Reader r;
    ChallengeRecord record;
    if (!readHeading(r, o, record) || record.rules != kRulesVersion) {
        why = r.problem.isEmpty() ? QStringLiteral("a challenge of other rules") : r.problem;
        return std::nullopt;
    }
    const QJsonArray steps = r.array(r.field(o, "steps"), "steps");
    if (!r.problem.isEmpty() || steps.size() > qsizetype(ChallengeRecord::kMostSteps)) {
        why = r.problem.isEmpty() ? QStringLiteral("more steps than a record holds") : r.problem;
        return std::nullopt;
    }
    // With three steps, i + 1 < 3 holds for 0 and 1, which must have their figures, and fails for
    // 2, which may lack them.
    for (qsizetype i = 0; i < steps.size(); ++i) {
        // Only the last step may wait for what it comes to.
        const std::optional<ChallengeRecord::Step> step =
            stepOf(r.object(steps.at(i), "step"), i + 1 < steps.size(), why);
        if (!step || !r.problem.isEmpty()) {
            if (why.isEmpty())
                why = r.problem;
            return std::nullopt;
        }
        record.steps.push_back(*step);
    }
    return record;
}

QString fileName(const ChallengeRecord& record, const QDateTime& when)
{
    return QStringLiteral("%1 %2.marlowick-record")
        .arg(record.code.text(), when.toString(QStringLiteral("yyyy-MM-dd HHmmss")));
}

QString save(const ChallengeRecord& record, const QString& folder, const QDateTime& when, QString& problem)
{
    if (!QDir().mkpath(folder)) {
        problem = QStringLiteral("the folder %1 cannot be made").arg(folder);
        return QString();
    }
    const QByteArray bytes = write(record);
    const QString base = fileName(record, when);
    for (int n = 1; n <= 100; ++n) {
        QString name = base;
        // The number goes before the extension: the second record of a second becomes "7KQM-4XPD
        // 2026-12-18 062000 (2).marlowick-record".
        if (n > 1)
            name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral(" (%1)").arg(n));
        QFile file(QDir(folder).filePath(name));
        // NewOnly: a record already there is never replaced.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // A taken name leads to the next number. An open that fails with no such file there
            // would not be helped by another name, so it ends the search.
            if (file.exists())
                continue;
            problem = file.errorString();
            return QString();
        }
        // flush() is part of the test because QFile buffers what is written: a full disk may show
        // only then. The reason is taken before remove(), which can reset it, and no half-written
        // record stays behind.
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            problem = file.errorString();
            file.remove();
            return QString();
        }
        return file.fileName();
    }
    problem = QStringLiteral("too many records of the same second");
    return QString();
}

} // namespace GameRecord
