// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "save/RecordCheck.h"

#include <QCoreApplication>
#include <cstdio>

#include "core/Catalogue.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "core/Numbers.h"
#include "platform/HeadlessServices.h"
#include "platform/RegularFile.h"
#include "save/GameRecord.h"

namespace {

// Looks the text up when it is called, in the context "RecordCheck". The callers wrap their
// literals in QT_TRANSLATE_NOOP with that same context, since Qt's tools cannot collect a text
// that arrives here as a variable; a literal marked with another context would stay untranslated.
QString words(const char* text)
{
    return QCoreApplication::translate("RecordCheck", text);
}

// A decision may carry no amount; the placeholder keeps the sentence whole instead of reading an
// empty optional.
QString amountText(const std::optional<double>& amount)
{
    return amount ? PlainNumber(*amount) : words(QT_TRANSLATE_NOOP("RecordCheck", "(no number)"));
}

QString figures(const StepResult& r)
{
    return words(QT_TRANSLATE_NOOP("RecordCheck", "day %1, cash %2, debt %3"))
        .arg(QString::number(r.day), MoneyText(r.cash), MoneyText(r.debt));
}

// `step` counts from 1, as the verdicts do, so the caller passes the index plus one along with the
// step at that index.
QString stepText(std::size_t step, const ChallengeRecord::Step& s)
{
    return words(QT_TRANSLATE_NOOP("RecordCheck", "Step %1 (%2)"))
        .arg(QString::number(step), DescribeDecision(s.decision));
}

} // namespace

QString DescribeDecision(const Decision& d)
{
    using Kind = Decision::Kind;
    // Foods and weapons count from 1 up to and including their number, while stores below count
    // from 0. A refused step is described too, so the target may be out of range: it then gives an
    // empty name and the lookup is not called.
    const bool food = d.target >= 1 && d.target <= kFoodCount;
    const bool weapon = d.target >= 1 && d.target <= kWeaponCount;
    switch (d.kind) {
    case Kind::Trip:
        return words(QT_TRANSLATE_NOOP("RecordCheck", "drive to %1"))
            .arg(d.target >= 0 && d.target < kStoreCount ? StoreName(Store(d.target)) : QString());
    case Kind::Buy:
        return words(QT_TRANSLATE_NOOP("RecordCheck", "buy %1 %2"))
            .arg(amountText(d.amount), food ? ShownFoodName(d.target) : QString());
    case Kind::Sell:
        return words(QT_TRANSLATE_NOOP("RecordCheck", "sell %1 %2"))
            .arg(amountText(d.amount), food ? ShownFoodName(d.target) : QString());
    case Kind::Steal:
        return words(QT_TRANSLATE_NOOP("RecordCheck", "steal %1 %2"))
            .arg(amountText(d.amount), food ? ShownFoodName(d.target) : QString());
    case Kind::Borrow:
        return words(QT_TRANSLATE_NOOP("RecordCheck", "borrow %1")).arg(amountText(d.amount));
    case Kind::Pay:
        return words(QT_TRANSLATE_NOOP("RecordCheck", "pay back %1")).arg(amountText(d.amount));
    case Kind::Weapon:
        return words(QT_TRANSLATE_NOOP("RecordCheck", "buy the %1"))
            .arg(weapon ? ShownWeaponName(d.target) : QString());
    case Kind::Doctor:
        return words(QT_TRANSLATE_NOOP("RecordCheck", "buy %1 health points")).arg(amountText(d.amount));
    case Kind::Chase:
        switch (d.chaseMove) {
        case ChaseMove::Run:
            return words(QT_TRANSLATE_NOOP("RecordCheck", "run"));
        case ChaseMove::Stay:
            return words(QT_TRANSLATE_NOOP("RecordCheck", "stay"));
        case ChaseMove::Fight:
            return words(QT_TRANSLATE_NOOP("RecordCheck", "fire the %1"))
                .arg(weapon ? ShownWeaponName(d.target) : QString());
        }
        // Reached only by a chase move that is none of the three above; it ends in the empty text
        // below.
        break;
    case Kind::Answer:
        return d.yes ? words(QT_TRANSLATE_NOOP("RecordCheck", "answer yes"))
                     : words(QT_TRANSLATE_NOOP("RecordCheck", "answer no"));
    case Kind::LeaveBank:
        return words(QT_TRANSLATE_NOOP("RecordCheck", "leave the bank"));
    case Kind::LeaveChase:
        return words(QT_TRANSLATE_NOOP("RecordCheck", "leave the chase"));
    case Kind::Undo:
        return words(QT_TRANSLATE_NOOP("RecordCheck", "undo"));
    }
    return QString();
}

// Reads the bytes first and replays only a record that was read under this program's rules. The
// two other findings become verdicts here, without a game being played.
RecordVerdict VerifyRecord(const QByteArray& bytes)
{
    const GameRecord::Reading reading = GameRecord::read(bytes);
    switch (reading.found) {
    case GameRecord::Reading::Found::Record:
        return VerifyRecord(reading.record);
    case GameRecord::Reading::Found::OtherRules: {
        RecordVerdict v;
        v.outcome = RecordVerdict::Outcome::OtherRules;
        // The record goes along although it was not checked, so the caller can still see what was
        // read.
        v.record = reading.record;
        v.text = words(QT_TRANSLATE_NOOP(
                           "RecordCheck",
                           "This record was played under version %1 of the rules; this Marlowick plays version %2 "
                           "and cannot check it."))
                     .arg(reading.record.rules)
                     .arg(kRulesVersion);
        return v;
    }
    case GameRecord::Reading::Found::Unreadable:
        break;
    }
    RecordVerdict v;
    v.outcome = RecordVerdict::Outcome::Unreadable;
    v.text = words(QT_TRANSLATE_NOOP("RecordCheck", "This is no challenge record Marlowick can read (line %1: %2)."))
                 .arg(reading.line)
                 .arg(reading.why);
    return v;
}

// Plays the record's decisions again in a fresh game and compares what that game comes to with
// what the record claims. The checks go in order: figures of the steps taken, a refused step, a
// missing end, then the end itself. The first that fails makes the verdict, so the earliest wrong
// step is the one reported.
RecordVerdict VerifyRecord(const ChallengeRecord& record)
{
    RecordVerdict v;
    v.record = record;

    // The game as the record's player began it, on a platform nobody sees.
    HeadlessServices platform;
    // The game plays on this state, and the refusal text below reads the cash from it after the
    // replay.
    GameState state;
    state.PlayerName = record.name;
    Game game(state, platform);
    game.beginChallenge(record.code);

    // Every decision is taken, until one is refused or comes after the end.
    std::size_t refused = 0;
    bool afterEnd = false;
    for (std::size_t i = 0; i < record.steps.size(); ++i) {
        // Asked before the decision is taken, so that a step after the end is told apart from one
        // the rules refuse. `refused` counts from 1, which leaves 0 to mean that no step was
        // refused.
        if (game.challenge()->end) {
            refused = i + 1;
            afterEnd = true;
            break;
        }
        if (!game.take(record.steps[i].decision)) {
            refused = i + 1;
            break;
        }
    }
    const ChallengeRecord& played = *game.challenge();
    // The first step whose figures differ, before any refused one.
    const std::size_t compared = refused ? refused - 1 : record.steps.size();
    for (std::size_t i = 0; i < compared; ++i) {
        const std::optional<StepResult>& after = played.steps[i].after;
        // A step for which the game holds no figures is measured by where the game stands now,
        // after the whole replay.
        const StepResult rules = after ? *after : game.standingNow();
        // Figures missing from the record count as a default result, so leaving them out does not
        // skip the comparison.
        const StepResult said = record.steps[i].after.value_or(StepResult{});
        if (rules == said)
            continue;
        v.outcome = RecordVerdict::Outcome::Differs;
        v.step = i + 1;
        // Day, cash and debt are shown when one of them differs. When all three agree, only the
        // check values can show the difference, as eight hexadecimal digits: 255 is written
        // 000000ff.
        const QString figuresDiffer = rules.day != said.day || rules.cash != said.cash || rules.debt != said.debt
            ? words(QT_TRANSLATE_NOOP("RecordCheck", "the record says %1 after it; the rules come to %2."))
                  .arg(figures(said), figures(rules))
            : words(QT_TRANSLATE_NOOP(
                        "RecordCheck",
                        "the record's figures after it are not what the rules come to (check %1, the rules' %2)."))
                  .arg(QStringLiteral("%1").arg(said.check, 8, 16, QLatin1Char('0')),
                       QStringLiteral("%1").arg(rules.check, 8, 16, QLatin1Char('0')));
        v.text = stepText(v.step, record.steps[i]) + QStringLiteral(": ") + figuresDiffer;
        return v;
    }
    // This must come before the look at the end: a game that ended properly but has further steps
    // would otherwise be judged by its end alone.
    if (refused) {
        v.outcome = RecordVerdict::Outcome::Refused;
        v.step = refused;
        v.text = stepText(refused, record.steps[refused - 1]) + QStringLiteral(": ")
            + (afterEnd
                   ? words(QT_TRANSLATE_NOOP("RecordCheck", "it comes after the game ended on day %1.")).arg(game.day())
                   : words(QT_TRANSLATE_NOOP("RecordCheck", "the rules do not take it (day %1, cash %2)."))
                         .arg(QString::number(game.day()), MoneyText(state.Cash)));
        return v;
    }
    // Whatever end the record claims, it does not count if the replayed game has none. The step is
    // the number of steps, 0 for a record without any.
    if (!played.end) {
        v.outcome = RecordVerdict::Outcome::Unfinished;
        v.step = record.steps.size();
        v.text = words(QT_TRANSLATE_NOOP("RecordCheck", "The record stops on day %1 while the game goes on."))
                     .arg(game.day());
        return v;
    }
    // Set before the comparison, so a verdict that differs here carries the rules' result and not
    // the record's. A record with no end is compared as a default one.
    v.end = *played.end;
    const ChallengeRecord::End said = record.end.value_or(ChallengeRecord::End{});
    if (said != v.end) {
        v.outcome = RecordVerdict::Outcome::Differs;
        v.step = record.steps.size();
        v.text = words(QT_TRANSLATE_NOOP(
                           "RecordCheck",
                           "The record says the game ended after %1 days with a score of %2; the rules come to %3 days "
                           "and %4."))
                     .arg(QString::number(said.days), MoneyText(said.score), QString::number(v.end.days),
                          MoneyText(v.end.score));
        return v;
    }
    v.outcome = RecordVerdict::Outcome::Verified;
    // All values go into one arg() call, which fills the places in a single pass: a player's name
    // that contains "%3" stays as it is. Chained calls would replace it.
    v.text =
        words(QT_TRANSLATE_NOOP("RecordCheck", "Verified: challenge %1, played by %2: a score of %3 after %4 days."))
            .arg(record.code.text(), record.name, MoneyText(v.end.score), QString::number(v.end.days));
    return v;
}

RecordVerdict VerifyRecordFile(const QString& path)
{
    QByteArray bytes;
    QString problem;
    // At most one byte past the limit is read, which bounds the memory and still lets a longer
    // file be told from one exactly at the limit. Links are followed here, unlike for the game's
    // logs.
    if (!ReadFileHead(path, GameRecord::kMaxRecordSize + 1, Links::Follow, bytes, problem)) {
        // Only the text is set: the outcome stays the one a new verdict starts with, and the exit
        // code follows from it.
        RecordVerdict v;
        //: %1 is the file, %2 what is wrong with it ("cannot be read (No such file or directory)").
        v.text = words(QT_TRANSLATE_NOOP("RecordCheck", "The record %1 %2.")).arg(path, problem);
        return v;
    }
    return VerifyRecord(bytes);
}

// 0 means verified, 1 that the replay did not bear the record out, and 2 that the record could not
// be checked at all. Scripts can rely on the difference, so a new outcome needs a place in one of
// these groups.
int ExitCodeOf(const RecordVerdict& verdict)
{
    switch (verdict.outcome) {
    case RecordVerdict::Outcome::Verified:
        return 0;
    case RecordVerdict::Outcome::Refused:
    case RecordVerdict::Outcome::Differs:
    case RecordVerdict::Outcome::Unfinished:
        return 1;
    case RecordVerdict::Outcome::OtherRules:
    case RecordVerdict::Outcome::Unreadable:
        break;
    }
    return 2;
}

int VerifyRecordCommand(const QString& path)
{
    const RecordVerdict verdict = VerifyRecordFile(path);
    // Only a verified record is reported on the standard output; every other verdict goes to the
    // error stream, in the local encoding.
    std::FILE* out = verdict.verified() ? stdout : stderr;
    std::fputs(verdict.text.toLocal8Bit().constData(), out);
    std::fputc('\n', out);
    return ExitCodeOf(verdict);
}
