// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "save/GameKeeper.h"

#include <QFile>
#include <QFileInfo>

#include "core/Journal.h"
#include "core/Numbers.h"
#include "platform/Logging.h"

namespace {

using Kind = Game::Move::Kind;

bool isMoveOfItsOwn(const Game::Move& move)
{
    return move.kind == Kind::Trip || move.kind == Kind::Theft;
}

} // namespace

GameKeeper::GameKeeper(GameState& state, Services& platform, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_platform(platform)
    , m_services(platform)
    , m_file(platform.SavedGameFile())
{
    m_rest.setSingleShot(true);
    m_rest.setInterval(0);
    connect(&m_rest, &QTimer::timeout, this, [this] {
        if (m_dirty && !m_inMove)
            keepNow();
    });
    // Up to the last decision the player had made, a move taken again shows
    // and sounds nothing the player has met already.
    m_services.quiet = [this] { return m_game && m_game->replaying(); };
}

// ---- starting ---------------------------------------------------------------------------

bool GameKeeper::offerKeptGame()
{
    if (m_file.isEmpty())
        return false;
    const SavedGameReading reading = SavedGame::readFile(m_file);
    if (reading.found == SavedGameReading::Found::Nothing)
        return false;
    if (reading.found == SavedGameReading::Found::Unreadable) {
        const std::optional<QString> aside = SavedGame::setAside(m_file);
        qCWarning(lcSave).noquote() << QStringLiteral("the saved game %1 could not be read (%2); %3")
                                           .arg(m_file, reading.why,
                                                aside ? QStringLiteral("it is set aside as ") + *aside
                                                      : QStringLiteral("it could not be set aside"));
        m_platform.ShowMessage(tr("The saved game could not be read, so a new game begins."), MessageIcon::Warning);
        return false;
    }

    const SavedGame& kept = *reading.game;
    //: %1 is the day the kept game reached, %2 its cash; No is the message box's button.
    const QString question = tr("Do you want to continue your game on day %1 with %2 in cash? "
                                "No starts a new game.")
                                 .arg(kept.day)
                                 .arg(MoneyText(kept.cash));
    if (m_platform.ShowMessage(question, MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes) {
        discard();
        return false;
    }
    m_kept = kept;
    m_continuing = true;
    m_keeping = true;
    m_movePending = m_kept.move.has_value();
    return true;
}

void GameKeeper::restore(Game& game)
{
    m_kept.applyTo(m_state);
    game.dayVariable() = m_kept.day;
    game.resume(m_kept.scene);
    game.journal().restore(m_kept.journal);
}

void GameKeeper::keep(Game& game)
{
    m_game = &game;
    connect(&game, &Game::moveTaken, this, &GameKeeper::keepMoveTaken);
    connect(&game, &Game::moveDone, this, &GameKeeper::keepMoveDone);
    connect(&game, &Game::answered, this, &GameKeeper::keepAnswer);
    connect(&game, &Game::gameEnded, this, &GameKeeper::forgetEndedGame);
    // The old game goes; the new one is kept once the player acts in it.
    connect(&game, &Game::newGame, this, [this] {
        // Its first prices' news, if any, has been answered.
        qCDebug(lcSave, "a new game begins");
        forgetEndedGame();
    });
    connect(&game, &Game::asked, this, &GameKeeper::takeLiveMoveWhenAsked);
    for (auto signal : {&Game::cashChanged, &Game::debitChanged, &Game::itemsChanged, &Game::truckChanged,
                        &Game::healthChanged, &Game::dayChanged, &Game::placeChanged, &Game::buttonsChanged,
                        &Game::pricesChanged, &Game::accountChanged, &Game::weaponsChanged})
        connect(&game, signal, this, &GameKeeper::noteChange);
    connect(&game, &Game::truckRowChanged, this, &GameKeeper::noteChange);
}

void GameKeeper::setSelection(std::unique_ptr<KeptSelection> selection)
{
    m_selection = std::move(selection);
    if (m_continuing && m_selection)
        m_selection->select(m_kept.marketFood, m_kept.truckFood);
}

void GameKeeper::resumeMove()
{
    if (!m_game || !m_kept.move || m_inMove)
        return;
    const SavedGame::MoveUnderWay kept = *m_kept.move;
    m_movePending = false;
    m_game->replay(kept.then);
    m_platform.SeedDrawsFrom(kept.key);
    m_resuming = true;
    if (kept.move.kind == Kind::Trip)
        m_game->travelTo(Store(kept.move.target));
    else
        m_game->steal(kept.move.target, kept.move.quantity);
    if (m_resuming) {
        // The move never started (nothing in a possible game does that).
        m_resuming = false;
        m_game->replay({});
        m_platform.SeedDrawsFrom(std::nullopt);
        m_kept.move.reset();
        keepNow();
    }
}

void GameKeeper::takeLiveMoveWhenAsked()
{
    // Taken once the chase is in front of the player: a front end shows it
    // as the game asks, and may wait there.
    if (m_game->replayedMoveWaits())
        QTimer::singleShot(0, this, [this] {
            if (m_game)
                m_game->playReplayedMove();
        });
}

void GameKeeper::keepBeforeEnding()
{
    // A move under way, or one still to be taken up, is in the file as far
    // as it has gone.
    if (m_inMove || m_movePending || !m_game)
        return;
    if (m_keeping || m_dirty)
        keepNow();
}

// ---- what the game tells ------------------------------------------------------------------

void GameKeeper::keepMoveTaken(const Game::Move& move)
{
    if (isMoveOfItsOwn(move)) {
        if (m_inMove) {
            qCWarning(lcSave, "a move was taken inside another; only the first is kept");
            return;
        }
        m_inMove = true;
        m_endedInMove = false;
        m_rest.stop();
        // A kept move taken again: the file holds it already.
        if (m_resuming) {
            m_resuming = false;
            m_firstLiveDecision = true;
            return;
        }
        // Saved as taken, before its first draw, with the key of its draws.
        m_kept = capture();
        const quint64 key = m_platform.NewDrawKey();
        m_platform.SeedDrawsFrom(key);
        m_kept.move = SavedGame::MoveUnderWay{move, key, {}};
        m_keeping = true;
        m_dirty = false;
        writeKept();
        return;
    }
    // A decision given again is in the record already.
    if (m_game->takingFromReplay())
        return;
    SavedGame::Decision chaseMove;
    chaseMove.chase = move;
    keepDecision(chaseMove);
}

void GameKeeper::keepAnswer(bool yes)
{
    if (m_game->takingFromReplay())
        return;
    SavedGame::Decision answer;
    answer.yes = yes;
    keepDecision(answer);
}

void GameKeeper::keepDecision(const SavedGame::Decision& decision)
{
    if (!m_inMove || !m_keeping || !m_kept.move)
        return;
    // After a kept move taken again, the record goes on from what was given
    // again; anything beyond it went another way.
    if (m_firstLiveDecision) {
        m_firstLiveDecision = false;
        m_kept.move->then.resize(m_game->replayed());
    }
    m_kept.move->then.append(decision);
    writeKept();
}

void GameKeeper::keepMoveDone()
{
    // For whoever drives the game from outside (the end-to-end runs): every
    // message and chase of the move has been answered.
    qCDebug(lcSave, "a move is done");
    if (!m_inMove)
        return;
    m_inMove = false;
    m_firstLiveDecision = false;
    if (m_game->replaying())
        qCWarning(lcSave, "the kept move ended before its record; it plays on from here");
    m_game->replay({});
    m_platform.SeedDrawsFrom(std::nullopt);
    m_kept.move.reset();
    // A game that ended on the way is not kept; nor is a new one begun on the
    // way, until the player acts in it.
    if (!m_endedInMove)
        keepNow();
}

void GameKeeper::forgetEndedGame()
{
    m_endedInMove = m_endedInMove || m_inMove;
    m_keeping = false;
    m_dirty = false;
    m_rest.stop();
    m_kept.move.reset();
    discard();
}

void GameKeeper::noteChange()
{
    if (m_inMove || m_movePending || !m_game || m_game->isOver())
        return;
    m_dirty = true;
    m_rest.start();
}

// ---- the file -------------------------------------------------------------------------------

SavedGame GameKeeper::capture() const
{
    SavedGame game = SavedGame::of(m_state, m_game->day(), m_game->scene());
    if (m_selection) {
        game.marketFood = m_selection->marketFood();
        game.truckFood = m_selection->truckFood();
    }
    game.journal = m_game->journal().entries();
    return game;
}

void GameKeeper::keepNow()
{
    if (!m_game)
        return;
    m_rest.stop();
    m_dirty = false;
    m_keeping = true;
    m_kept = capture();
    writeKept();
}

void GameKeeper::writeKept()
{
    const QString impossible = m_kept.impossibility();
    if (!impossible.isEmpty())
        qCWarning(lcSave).noquote() << QStringLiteral("keeping a game that will not be read back: ") + impossible;
    QString why;
    const bool written = m_kept.writeFile(m_file, &why);
    // Told once, not at every action, until it works again.
    if (!written && !m_writeFailed)
        qCWarning(lcSave).noquote() << QStringLiteral("the game cannot be kept in %1: %2").arg(m_file, why);
    m_writeFailed = !written;
}

void GameKeeper::discard()
{
    if (QFileInfo::exists(m_file) && !QFile::remove(m_file))
        qCWarning(lcSave).noquote() << QStringLiteral("the saved game %1 could not be removed").arg(m_file);
}
