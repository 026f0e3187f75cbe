// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "save/GameKeeper.h"

#include <QFileInfo>
#include <QScopedValueRollback>
#include <QTimer>

#include "core/Journal.h"
#include "core/Numbers.h"
#include "platform/Logging.h"
#include "save/GameRecord.h"

namespace {

// Lines stop short of the reader's limit: at rest the log starts afresh from
// how the game stands, inside a move it may still grow to the limit.
constexpr qint64 kRoomKept = qint64(1) << 20;
// A first line larger than this keeps only the newest part of the journal.
constexpr qsizetype kLargestStart = qsizetype(4) << 20;

bool isMove(const Decision& d)
{
    return d.kind == Decision::Kind::Trip || d.kind == Decision::Kind::Steal;
}

Decision decisionOf(const GameMove& move)
{
    switch (move.kind) {
    case GameMove::Kind::Trip:
        return {Decision::Kind::Trip, move.target};
    case GameMove::Kind::Theft:
        return {Decision::Kind::Steal, move.target, move.quantity};
    case GameMove::Kind::Run:
    case GameMove::Kind::Stay:
    case GameMove::Kind::Fight:
        break;
    }
    Decision d{Decision::Kind::Chase, move.kind == GameMove::Kind::Fight ? move.target : 0};
    d.chaseMove = move.kind == GameMove::Kind::Run ? ChaseMove::Run
        : move.kind == GameMove::Kind::Stay        ? ChaseMove::Stay
                                                   : ChaseMove::Fight;
    return d;
}

} // namespace

// A kept game to play again: its decisions in order, and the one to take in
// front of the player.
struct GameKeeper::Continued {
    std::vector<Decision> decisions;
    // A move under way kept by the first version, taken again under its own
    // key before the game's key applies.
    std::optional<GameMove> firstVersionMove;
    quint64 firstVersionKey = 0;
    std::optional<quint64> key;
    // The decision taken in front of the player (an index into decisions;
    // -1: none), or the first version's move itself.
    int live = -1;
    bool firstVersionMoveLive = false;
};

GameKeeper::GameKeeper(GameState& state, Services& platform, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_platform(platform)
    , m_services(platform)
    , m_file(platform.SavedGameFile())
    , m_log(QFileInfo(m_file).absolutePath())
{
    // A game played again shows and sounds nothing the player has met already.
    m_services.quiet = [this] { return m_replaying; };
}

GameKeeper::~GameKeeper() = default;

// ---- the game the last run left ---------------------------------------------------------

bool GameKeeper::continueKeptGame(Game& game)
{
    if (m_file.isEmpty())
        return false;
    for (const LogFile::Found& found : m_log.logs()) {
        // A log whose first line a crash cut short never began: the one
        // before it still holds the game (or the first version's file does).
        if (found.problem.isEmpty() && !found.bytes.contains('\n')) {
            const std::optional<QString> aside = SavedGame::setAside(found.path);
            qCWarning(lcSave).noquote() << QStringLiteral("the saved game %1 never began; %2")
                                               .arg(found.path,
                                                    aside ? QStringLiteral("it is set aside as ") + *aside
                                                          : QStringLiteral("it could not be set aside"));
            continue;
        }
        return offerLog(game, found);
    }
    return offerFirstVersion(game);
}

bool GameKeeper::offerLog(Game& game, const LogFile::Found& found)
{
    if (!found.problem.isEmpty()) {
        setAside(found.path, found.problem);
        return false;
    }
    const GameLog::Reading reading = GameLog::read(found.bytes);
    if (reading.found == GameLog::Reading::Found::Unreadable) {
        setAside(found.path, reading.why);
        return false;
    }
    if (reading.found != GameLog::Reading::Found::Game)
        return false;
    if (!reading.damage.isEmpty())
        qCWarning(lcSave).noquote() << QStringLiteral("the saved game %1 ends in a damaged line (%2); it goes on "
                                                      "from the line before, and the rest is cut off")
                                           .arg(found.path, reading.damage);

    std::optional<ChallengeRecord> challenge;
    if (!reading.challenge.isEmpty()) {
        QString why;
        challenge = GameRecord::fromObject(reading.challenge, why);
        if (!challenge) {
            setAside(found.path, why);
            return false;
        }
    }
    Continued continued;
    continued.key = reading.key;
    m_marketFood = reading.start.marketFood;
    m_truckFood = reading.start.truckFood;
    if (reading.start.move) {
        continued.firstVersionMove = reading.start.move->move;
        continued.firstVersionKey = reading.start.move->key;
        for (const SavedGame::Decision& d : reading.start.move->then)
            continued.decisions.push_back(d.chase ? decisionOf(*d.chase) : Decision::answer(d.yes));
    }
    // The move the log ends in, unless a "done" closes it.
    bool moveUnderWay = continued.firstVersionMove.has_value();
    for (const GameLog::Line& line : reading.lines) {
        switch (line.kind) {
        case GameLog::Line::Kind::Decision:
            continued.decisions.push_back(line.decision);
            moveUnderWay = moveUnderWay || isMove(line.decision);
            break;
        case GameLog::Line::Kind::Done:
            moveUnderWay = false;
            break;
        case GameLog::Line::Kind::View:
            m_marketFood = line.marketFood;
            m_truckFood = line.truckFood;
            break;
        case GameLog::Line::Kind::Ended:
            break;
        }
    }
    // A move the log ends in the middle of takes its last decision again in
    // front of the player.
    if (moveUnderWay) {
        continued.live = int(continued.decisions.size()) - 1;
        continued.firstVersionMoveLive = continued.firstVersionMove && continued.decisions.empty();
    }

    layOut(game, reading.start);
    game.resumeChallenge(std::move(challenge));
    playAgain(game, continued);
    if (!ask(game)) {
        QString why;
        if (m_log.resume(found.path, reading.wholeSize, why))
            m_log.append(GameLog::endLine(GameLog::End::Abandoned), GameLog::kMaxLogSize, why);
        m_live.reset();
        return false;
    }
    // A log the game went its own way from is not written to again: a new
    // one begins at the next decision taken at rest.
    QString why;
    if (!m_distrusted) {
        m_logged = m_log.resume(found.path, reading.wholeSize, why);
        if (!m_logged)
            cannotKeep(why);
    }
    m_continuing = true;
    m_moveOpen = moveUnderWay && !m_distrusted;
    return true;
}

bool GameKeeper::offerFirstVersion(Game& game)
{
    const SavedGameReading reading = SavedGame::readFile(m_file);
    if (reading.found == SavedGameReading::Found::Nothing)
        return false;
    if (reading.found == SavedGameReading::Found::Unreadable) {
        setAside(m_file, reading.why);
        return false;
    }
    const SavedGame& kept = *reading.game;
    Continued continued;
    continued.key = m_platform.NewDrawKey();
    m_marketFood = kept.marketFood;
    m_truckFood = kept.truckFood;
    if (kept.move) {
        continued.firstVersionMove = kept.move->move;
        continued.firstVersionKey = kept.move->key;
        for (const SavedGame::Decision& d : kept.move->then)
            continued.decisions.push_back(d.chase ? decisionOf(*d.chase) : Decision::answer(d.yes));
        continued.live = int(continued.decisions.size()) - 1;
        continued.firstVersionMoveLive = continued.decisions.empty();
    }
    layOut(game, kept);
    playAgain(game, continued);
    if (!ask(game)) {
        m_live.reset();
        if (QFileInfo::exists(m_file) && !QFile::remove(m_file))
            qCWarning(lcSave).noquote() << QStringLiteral("the saved game %1 could not be removed").arg(m_file);
        return false;
    }
    // From now on the game is kept as a log that begins where the first
    // version's file stood, its move under way included; the file goes once
    // the log is safe.
    QString why;
    m_logged = m_log.begin(GameLog::startLine(kept, continued.key), why);
    if (!m_logged)
        cannotKeep(why);
    m_continuing = true;
    m_moveOpen = kept.move.has_value();
    return true;
}

void GameKeeper::layOut(Game& game, const SavedGame& start)
{
    start.applyTo(m_state);
    game.dayVariable() = start.day;
    game.resume(start.scene);
    game.journal().restore(start.journal);
}

void GameKeeper::playAgain(Game& game, const Continued& continued)
{
    const QScopedValueRollback<bool> replaying(m_replaying, true);
    // The first version's move under way draws under its own key, as it
    // always did; the game's key applies once it is done.
    bool firstVersionMove = continued.firstVersionMove.has_value();
    game.setGameKey(firstVersionMove ? std::nullopt : continued.key);
    if (firstVersionMove) {
        game.services().SeedDrawsFrom(continued.firstVersionKey);
        m_firstVersionKey = continued.key;
        m_firstVersionMove = true;
        if (continued.firstVersionMoveLive) {
            m_live = decisionOf(*continued.firstVersionMove);
            return;
        }
        game.take(decisionOf(*continued.firstVersionMove));
    }
    for (std::size_t i = 0; i < continued.decisions.size(); ++i) {
        if (int(i) == continued.live) {
            m_live = continued.decisions[i];
            return;
        }
        const Decision& d = continued.decisions[i];
        // The first version kept no payments: the bank's demand was met by
        // paying the whole debt, which is what the player had to do.
        const bool pays =
            d.kind == Decision::Kind::Pay || d.kind == Decision::Kind::Borrow || d.kind == Decision::Kind::LeaveBank;
        if (m_firstVersionMove && game.waitingFor() == Game::Waiting::Payment && !pays) {
            game.pay(m_state.Debit);
            game.leaveBank();
        }
        if (!game.take(d)) {
            qCWarning(lcSave, "the kept game went its own way at its decision %d; it plays on from here", int(i + 1));
            // The log goes on no further than the game did: a new one
            // begins at the next decision taken at rest.
            m_distrusted = true;
            return;
        }
    }
}

bool GameKeeper::ask(Game& game)
{
    // The day the game will show: a trip the game stopped on is taken again
    // once the player continues.
    const bool tripToTake = m_live && m_live->kind == Decision::Kind::Trip;
    //: %1 is the day the continued game shows, %2 its cash, %3 its debt; No is the message box's button.
    QString question = tr("Do you want to continue your game on day %1 with %2 in cash and %3 in debt? "
                          "No starts a new game.")
                           .arg(game.day() + (tripToTake ? 1 : 0))
                           .arg(MoneyText(m_state.Cash), MoneyText(m_state.Debit));
    if (game.waitingFor() == Game::Waiting::Chase)
        question = tr("Your game stopped in the middle of a chase.") + QLatin1Char(' ') + question;
    else if (game.waitingFor() == Game::Waiting::Payment)
        question = tr("Your game stopped where the bank wants a payment.") + QLatin1Char(' ') + question;
    // Escape continues: one key never throws a game away.
    return m_platform.ShowMessage(question, MessageIcon::Question, MessageButtons::YesNoEscapeIsYes)
        == MessageAnswer::Yes;
}

void GameKeeper::setAside(const QString& path, const QString& why)
{
    const std::optional<QString> aside = SavedGame::setAside(path);
    qCWarning(lcSave).noquote() << QStringLiteral("the saved game %1 could not be read (%2); %3")
                                       .arg(path, why,
                                            aside ? QStringLiteral("it is set aside as ") + *aside
                                                  : QStringLiteral("it could not be set aside"));
    m_platform.ShowMessage(tr("The saved game could not be read, so a new game begins."), MessageIcon::Warning);
}

// ---- keeping the game ---------------------------------------------------------------------

void GameKeeper::keep(Game& game)
{
    m_game = &game;
    // Every move of a kept game draws from the game's own key.
    game.useDrawKeys(true);
    if (!game.gameKey() && !m_firstVersionMove)
        game.setGameKey(m_platform.NewDrawKey());
    connect(&game, &Game::decided, this, &GameKeeper::keepDecision);
    connect(&game, &Game::moveDone, this, &GameKeeper::keepMoveDone);
    connect(&game, &Game::gameEnded, this, [this] { keepEnd(GameLog::End::Over); });
    // A game left for a new one is not offered again; the new one is kept
    // from its first decision on.
    connect(&game, &Game::newGame, this, [this] {
        // Its first prices' news, if any, has been answered.
        qCDebug(lcSave, "a new game begins");
        keepEnd(GameLog::End::Abandoned);
    });
    // The game left for a new one is back: the new one's log ends, and a log
    // of the game brought back begins at once, as it stands.
    connect(&game, &Game::restored, this, [this] {
        qCDebug(lcSave, "the game left for a new one is back");
        keepEnd(GameLog::End::Abandoned);
        m_pendingStart = startLine();
        writeWaiting();
    });
}

void GameKeeper::setSelection(std::unique_ptr<KeptSelection> selection)
{
    m_selection = std::move(selection);
    if (m_continuing && m_selection)
        m_selection->select(m_marketFood, m_truckFood);
}

void GameKeeper::resumeMove()
{
    if (!m_live || !m_game)
        return;
    const Decision live = *m_live;
    m_live.reset();
    const auto takeIt = [this, live] {
        if (!m_game)
            return;
        // Heard and shown, as the player saw it; already in the log.
        m_takingLive = true;
        if (!m_game->take(live)) {
            m_takingLive = false;
            qCWarning(lcSave, "the kept game's last decision does not fit where the game is; it plays on from here");
        }
    };
    // A chase move is taken in the open chase, which a front end shows as
    // the game asks and may wait in.
    if (live.kind == Decision::Kind::Chase)
        QMetaObject::invokeMethod(this, takeIt, Qt::QueuedConnection);
    else
        takeIt();
}

void GameKeeper::keepBeforeEnding()
{
    if (!m_game || !m_selection || !m_logged || m_failing)
        return;
    const int market = m_selection->marketFood();
    const int truck = m_selection->truckFood();
    if (market == m_marketFood && truck == m_truckFood)
        return;
    m_marketFood = market;
    m_truckFood = truck;
    write(GameLog::viewLine(market, truck));
}

void GameKeeper::settle()
{
    m_log.finish();
}

// ---- what the game tells ------------------------------------------------------------------

void GameKeeper::keepDecision(const Decision& decision)
{
    if (m_replaying)
        return;
    if (m_takingLive) {
        m_takingLive = false;
        return;
    }
    if (isMove(decision))
        m_moveOpen = true;
    write(GameLog::decisionLine(decision));
}

void GameKeeper::keepMoveDone()
{
    // For whoever drives the game from outside (the end-to-end runs): every
    // message and chase of the move has been answered.
    qCDebug(lcSave, "a move is done");
    if (m_firstVersionMove) {
        // The first version's move is done: the game's own key from now on.
        m_firstVersionMove = false;
        m_game->services().SeedDrawsFrom(std::nullopt);
        m_game->setGameKey(m_firstVersionKey);
    }
    if (m_moveOpen && !m_replaying) {
        m_moveOpen = false;
        write(GameLog::doneLine());
    }
}

void GameKeeper::keepEnd(GameLog::End end)
{
    if (m_replaying)
        return;
    if (m_logged)
        write(GameLog::endLine(end));
    // Over: nothing of it is offered again, and nothing waits to be written.
    m_logged = false;
    m_distrusted = false;
    m_moveOpen = false;
    m_pendingStart.clear();
    m_waiting.clear();
}

// ---- the files ----------------------------------------------------------------------------

SavedGame GameKeeper::snapshot() const
{
    SavedGame game = SavedGame::of(m_state, m_game->day(), m_game->scene());
    if (m_selection) {
        game.marketFood = m_selection->marketFood();
        game.truckFood = m_selection->truckFood();
    }
    game.journal = m_game->journal().entries();
    return game;
}

QByteArray GameKeeper::startLine() const
{
    SavedGame game = snapshot();
    // A challenge's record so far, which the decisions after it go on.
    const std::optional<ChallengeRecord>& record = m_game->challenge();
    const QJsonObject challenge = record && !record->end ? GameRecord::toObject(*record) : QJsonObject();
    QByteArray line = GameLog::startLine(game, m_game->gameKey(), challenge);
    // A journal longer than any game's keeps its newest part, and says so.
    while (line.size() > kLargestStart && game.journal.size() > 1) {
        const std::size_t dropped = game.journal.size() / 2;
        game.journal.erase(game.journal.begin(), game.journal.begin() + std::ptrdiff_t(dropped));
        game.journal.insert(game.journal.begin(),
                            {game.journal.front().day, {Happened::JournalShortened{qint32(dropped)}}});
        line = GameLog::startLine(game, m_game->gameKey(), challenge);
    }
    return line;
}

void GameKeeper::write(const QByteArray& line)
{
    if (!m_game)
        return;
    if (!m_logged && m_pendingStart.isEmpty()) {
        // A log begins with how the game stands, which it can say only at
        // rest; a decision inside a move without a log is not kept.
        if (!m_game->atRest()) {
            if (!m_unloggedMove)
                qCWarning(lcSave, "a move that has no log is not kept; the next decision at rest begins one");
            m_unloggedMove = true;
            return;
        }
        m_unloggedMove = false;
        m_pendingStart = startLine();
        m_waiting.clear();
    } else if (m_logged && m_log.size() + line.size() > GameLog::kMaxLogSize - kRoomKept && m_game->atRest()
               && m_waiting.empty()) {
        // A log grown large starts afresh from how the game stands, which
        // holds no action to take back.
        m_logged = false;
        m_game->forgetUndo();
        m_pendingStart = startLine();
    }
    m_waiting.push_back(line);
    writeWaiting();
}

bool GameKeeper::writeWaiting()
{
    QString why;
    if (!m_logged) {
        if (!m_log.begin(m_pendingStart, why)) {
            cannotKeep(why);
            return false;
        }
        m_logged = true;
        m_pendingStart.clear();
    }
    std::size_t written = 0;
    while (written < m_waiting.size() && m_log.append(m_waiting[written], GameLog::kMaxLogSize, why))
        ++written;
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + std::ptrdiff_t(written));
    if (!m_waiting.empty()) {
        cannotKeep(why);
        return false;
    }
    if (m_failing) {
        m_failing = false;
        qCInfo(lcSave).noquote() << QStringLiteral("the game is kept again in %1").arg(m_file);
    }
    return true;
}

void GameKeeper::cannotKeep(const QString& why)
{
    if (!m_failing)
        qCWarning(lcSave).noquote() << QStringLiteral("the game cannot be kept beside %1: %2").arg(m_file, why);
    m_failing = true;
    if (m_told)
        return;
    m_told = true;
    // Told once, at rest, when what the player did has played out.
    QTimer::singleShot(0, this, [this] {
        if (m_game)
            m_game->report({Happened::NotKept{}});
        m_platform.ShowMessage(tr("This game cannot be saved on the disk, so it will be lost when Marlowick closes."),
                               MessageIcon::Warning);
    });
}
