// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "challenge/ChallengeCommands.h"

#include <QAction>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

#include "challenge/BoardClient.h"
#include "challenge/frmChallenge.h"
#include "challenge/frmChallengeResult.h"
#include "challenge/frmScoreBoard.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "platform/RegularFile.h"
#include "platform/Services.h"
#include "save/ChallengeScores.h"
#include "save/GameRecord.h"
#include "save/RecordCheck.h"
#include "views/frmWatch.h"

// Joins the challenge menu commands to their dialogs, and the game's end to the result window. The
// commands show their dialogs through Services; an accepted code then starts a game and a chosen
// record opens in a watch window. When the game reports a challenge's end, the record is saved
// first, then the score, and then the result opens. The game, the services and the owner are held
// by reference, so they must outlive this object.
ChallengeCommands::ChallengeCommands(Game& game, Services& services, QWidget& owner)
    : QObject(&owner)
    , m_game(game)
    , m_services(services)
    , m_owner(owner)
{
    connect(&m_game, &Game::challengeEnded, this, &ChallengeCommands::showResult);
}

void ChallengeCommands::addTo(QMenu& file, QAction& before)
{
    //: Begins a game on a challenge's market, shared by everyone who plays its code.
    QAction* challenge = new QAction(tr("New &Challenge..."), &file);
    challenge->setObjectName(QStringLiteral("mnuNewChallenge"));
    challenge->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F2));
    challenge->setShortcutContext(Qt::WindowShortcut);
    //: Opens a challenge's record and plays it for the player to watch.
    QAction* watch = new QAction(tr("&Watch a Game..."), &file);
    watch->setObjectName(QStringLiteral("mnuWatch"));
    // Both go in before the same action, so the menu keeps the order of these two calls: New
    // Challenge, Watch a Game, then `before`.
    file.insertAction(&before, challenge);
    file.insertAction(&before, watch);
    connect(challenge, &QAction::triggered, this, &ChallengeCommands::newChallenge);
    connect(watch, &QAction::triggered, this, &ChallengeCommands::watchAGame);
}

namespace {
const QString kBoardSection = QStringLiteral("ScoreBoard");
const QString kBoardKey = QStringLiteral("Address");
} // namespace

void ChallengeCommands::addOptionsTo(QMenu& options)
{
    //: Sets the address of the score board a challenge's result can be sent to.
    QAction* board = options.addAction(tr("Score &Board..."));
    board->setObjectName(QStringLiteral("mnuScoreBoard"));
    connect(board, &QAction::triggered, this, &ChallengeCommands::scoreBoard);
}

void ChallengeCommands::scoreBoard()
{
    // The dialog gets the setting as it was stored, not boardAddress(), so an address that does
    // not read is still shown and can be corrected.
    frmScoreBoard dialog(m_services.ReadSetting(kBoardSection, kBoardKey, QString()).trimmed(), &m_owner);
    if (m_services.ShowModal(dialog) != QDialog::Accepted)
        return;
    // An empty address is written too: that is how the player clears the board.
    m_services.WriteSetting(kBoardSection, kBoardKey, dialog.address());
}

// Read from the settings at each call. A changed address applies to the next result window; one
// already open keeps the address it was built with.
QUrl ChallengeCommands::boardAddress() const
{
    // A setting edited by hand into something that is no address sets no board.
    return BoardClient::readAddress(m_services.ReadSetting(kBoardSection, kBoardKey, QString())).value_or(QUrl());
}

QString ChallengeCommands::dataFolder() const
{
    // A saved game at "/a/b/game" gives "/a/b". An empty path stays empty, and callers must test
    // for it before they add "/Records", or the result would name a folder at the root.
    const QString kept = m_services.SavedGameFile();
    return kept.isEmpty() ? QString() : QFileInfo(kept).path();
}

void ChallengeCommands::newChallenge()
{
    // Away from rest the command does nothing, and no dialog opens.
    if (!m_game.atRest())
        return;
    // The number source is handed over as a function, so a key is drawn only when the player asks
    // for a random code.
    frmChallenge dialog([this] { return m_services.NewDrawKey(); }, &m_owner);
    // code() reads the text box, so the dialog must still exist here; the test also guards the
    // dereference below.
    if (m_services.ShowModal(dialog) != QDialog::Accepted || !dialog.code())
        return;
    m_game.beginChallenge(*dialog.code());
}

void ChallengeCommands::watchAGame()
{
    const QString folder = dataFolder();
    QFileDialog dialog(&m_owner, tr("Watch a Game"), folder.isEmpty() ? QString() : folder + QStringLiteral("/Records"),
                       tr("Challenge records (*.marlowick-record);;All files (*)"));
    dialog.setObjectName(QStringLiteral("dlgWatchFile"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (m_services.ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    QByteArray bytes;
    QString problem;
    GameRecord::Reading reading;
    // The limit is one byte above the largest record, so that a file too long can be told from one
    // that just fits.
    if (ReadFileHead(path, GameRecord::kMaxRecordSize + 1, Links::Follow, bytes, problem))
        reading = GameRecord::read(bytes);
    if (reading.found != GameRecord::Reading::Found::Record) {
        // The same words as the record's check gives on the command line.
        m_services.ShowMessage(VerifyRecordFile(path).text, MessageIcon::Warning);
        return;
    }
    // One watch window at a time. The old one closes only after the new record was read, so a
    // refused file leaves it open. The QPointer clears itself when the player closes the window,
    // which deletes it.
    if (m_watch)
        m_watch->close();
    m_watch = new frmWatch(reading.record, &m_owner);
    m_watch->setAttribute(Qt::WA_DeleteOnClose);
    m_watch->setWindowModality(Qt::NonModal);
    m_watch->show();
    m_watch->raise();
    m_watch->activateWindow();
}

void ChallengeCommands::showResult()
{
    const std::optional<ChallengeRecord>& record = m_game.challenge();
    if (!record || !record->end)
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString folder = dataFolder();
    // This reason stands when there is no data folder; otherwise save() is given the string to
    // fill in. The result window shows it only if `path` is empty.
    QString problem = tr("this computer keeps no games");
    QString path;
    int place = -1;
    std::vector<ChallengeScores::Entry> best;
    if (!folder.isEmpty()) {
        // Saved before the score is added, because the score's entry holds the record's file name.
        // Both get the same `now`.
        path = GameRecord::save(*record, folder + QStringLiteral("/Records"), now, problem);
        ChallengeScores scores(folder + QStringLiteral("/ChallengeScores.json"));
        // Only a game played to its last day has a score to compare.
        if (record->end->days == kLastDay)
            place = scores.add(record->code,
                               {record->name, record->end->score, record->end->days, now, QFileInfo(path).fileName()});
        // Read after the add, so the list can hold the new entry and `place` counts within it. A
        // game ended early still shows the list, with `place` left at -1.
        best = scores.best(record->code);
    }
    if (m_result)
        m_result->close();
    m_result = new frmChallengeResult(*record, best, place, path, problem, m_services, boardAddress(), &m_owner);
    m_result->setAttribute(Qt::WA_DeleteOnClose);
    // Beside the messages of the game's end, which keep the keyboard.
    m_result->setAttribute(Qt::WA_ShowWithoutActivating);
    m_result->setWindowModality(Qt::NonModal);
    m_result->show();
}
