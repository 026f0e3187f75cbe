// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "encounters/ChaseWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "controls/Accessibility.h"
#include "controls/Colours.h"
#include "controls/ListSelection.h"
#include "controls/NamedWidgets.h"
#include "controls/ProgBar.h"
#include "core/Catalogue.h"
#include "core/Game.h"

namespace {

// Builds and drives the window for a single chase, leaving the subclass to add the buttons and
// send the moves. The constructor stacks the details, bar, list and status from top to bottom and
// connects to the game's signals; the subclass then adds its buttons and calls fillWeapons.
// Announcements, cop counts and the chase's end arrive through those signals, while health is read
// from the game's state on request. Once m_closed is set it is not reset, so a new chase needs a
// new window.
constexpr int kMargin = 8;
constexpr int kWidth = 360;
constexpr int kInner = kWidth - 2 * kMargin;
constexpr int kButtonWidth = 89;
constexpr int kButtonHeight = 25;
constexpr int kButtonStep = 32;
constexpr int kBarHeight = 17;
// Three button steps less the 7-pixel gap under the last button: 3 * 32 - 7 = 89, so the list ends
// level with the third button.
constexpr int kListHeight = 3 * kButtonStep - (kButtonStep - kButtonHeight);
constexpr int kStatusHeight = 25;

// Must add up the same steps as the constructor's y. With 48 for the details: 8 + 48 + 4 + 17 + 8
// + 89 + 8 + 25 + 8 = 215.
int windowHeight(int detailsHeight)
{
    return kMargin + detailsHeight + 4 + kBarHeight + 8 + kListHeight + 8 + kStatusHeight + kMargin;
}

} // namespace

ChaseWindow::ChaseWindow(Game& game, QWidget* parent, const char* name, const QString& caption, int detailsHeight)
    : GameDialog(parent, name, caption, {kWidth, windowHeight(detailsHeight)}, Placement::OnScreen, CloseBox::Hidden)
    , m_game(game)
{
    int y = kMargin;
    m_lblDetails = NamedLabel(*this, "lblDetails", QString(), {kMargin, y, kInner, detailsHeight});
    m_lblDetails->setWordWrap(true);
    m_lblDetails->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    y += detailsHeight + 4;

    m_pbHealth = Named<ProgBar>(*this, "pbHealth", {kMargin, y, kInner, kBarHeight});
    m_pbHealth->ReadProperties({{QStringLiteral("BarColor"), StoredColour(GameColour(ColourRole::ChaseHealthBar))},
                                {QStringLiteral("Value"), 100}});
    ShowAsHealthBar(*m_pbHealth);
    y += kBarHeight + 8;

    m_buttonsTop = y;
    const int listLeft = kMargin + kButtonWidth + kMargin;
    //: A narrow column: the weapon's number.
    m_lstWeapons = ReportList(*this, "lstWeapons", {tr("Weapon"), tr("No.")},
                              {listLeft, y, kWidth - kMargin - listLeft, kListHeight});
    // A stretching last section would override the 36 pixels given to the number column.
    m_lstWeapons->header()->setStretchLastSection(false);
    m_lstWeapons->setColumnWidth(1, 36);
    m_lstWeapons->setColumnWidth(0, m_lstWeapons->width() - 36 - 4);
    // No label stands over the list; it is named as the store's list is.
    m_lstWeapons->setAccessibleName(tr("Weapons"));
    y += kListHeight + 8;

    m_lblStatus = NamedLabel(*this, "lblStatus", QString(), {kMargin, y, kInner, kStatusHeight});
    m_lblStatus->setAlignment(Qt::AlignCenter);
    m_lblStatus->setFrameShape(QFrame::Panel);
    m_lblStatus->setFrameShadow(QFrame::Sunken);
    m_lblStatus->setAutoFillBackground(true);
    // The signal reports only later changes, so the first colours are set here, once both the bar
    // and the label exist.
    showColours();
    connect(&Contrast::instance(), &Contrast::changed, this, &ChaseWindow::showColours);

    connect(&m_game, &Game::chaseAnnounced, this, &ChaseWindow::announce);
    connect(&m_game, &Game::copsChanged, this, &ChaseWindow::showCopCount);
    connect(&m_game, &Game::chaseEnded, this, [this] {
        if (chaseOpen())
            done(QDialog::Accepted);
    });
}

void ChaseWindow::showColours()
{
    QPalette status = m_lblStatus->palette();
    status.setColor(QPalette::Window, GameColour(ColourRole::ChaseStatusBack));
    status.setColor(QPalette::WindowText, GameColour(ColourRole::ChaseStatusText));
    m_lblStatus->setPalette(status);
    // The bar lies on the palette's button colour unless the look gives it one.
    const QColor back = GameColour(ColourRole::ChaseHealthBack);
    m_pbHealth->setBackColor(back.isValid() ? StoredColour(back) : ProgBar::kButtonFace);
    m_pbHealth->setBarColor(StoredColour(GameColour(ColourRole::ChaseHealthBar)));
}

// The list's size before the append gives the button's place: offsets 0, 32, 64 from m_buttonsTop.
// A fourth button would start at 96 and run into the status line, which lies at 97.
QPushButton* ChaseWindow::addActionButton(const char* name, const QString& text)
{
    QPushButton* button = NamedButton(
        *this, name, text, {kMargin, m_buttonsTop + int(m_actions.size()) * kButtonStep, kButtonWidth, kButtonHeight});
    // Only the button the rules name is the default; focus does not move it.
    button->setAutoDefault(false);
    m_actions.append(button);
    return button;
}

QPushButton* ChaseWindow::addFightButton()
{
    m_cmdFight = addActionButton("cmdFight", tr("&Fight"));
    return m_cmdFight;
}

void ChaseWindow::done(int result)
{
    // Set before the base call, because QDialog::done emits signals whose handlers may ask
    // chaseOpen().
    m_closed = true;
    QDialog::done(result);
}

void ChaseWindow::reject()
{}

// Call it after addFightButton: while m_cmdFight is null, an empty list cannot turn the button
// off.
void ChaseWindow::fillWeapons()
{
    showHealth();
    const GameState& s = m_game.state();
    m_lstWeapons->clear();
    for (int i = 1; i <= kWeaponCount; ++i) {
        if (!s.WeaponOwned[i])
            continue;
        // The narrow second column shows the weapon's number; the row carries it.
        auto* row = new QTreeWidgetItem(QStringList{s.WeaponNames[i], QString::number(i)});
        row->setData(0, Qt::UserRole, i);
        m_lstWeapons->addTopLevelItem(row);
    }
    SelectFirstRow(*m_lstWeapons);
    // Without a weapon the player can only run (or stand still).
    if (m_cmdFight && m_lstWeapons->topLevelItemCount() == 0)
        m_cmdFight->setEnabled(false);
}

int ChaseWindow::selectedWeapon() const
{
    const QList<QTreeWidgetItem*> selected = m_lstWeapons->selectedItems();
    // 0 is free to mean "none" because fillWeapons numbers the weapons from 1.
    return selected.isEmpty() ? 0 : selected.first()->data(0, Qt::UserRole).toInt();
}

void ChaseWindow::DisableActions()
{
    for (QPushButton* button : m_actions)
        button->setEnabled(false);
    // Paints at once, so the new text and the greyed buttons show before announce starts waiting
    // on the sound.
    repaint();
}

void ChaseWindow::EnableActions()
{
    // Turns on everything but a Fight button with an empty list; a button switched off for another
    // reason would come back on here.
    for (QPushButton* button : m_actions)
        button->setEnabled(button != m_cmdFight || m_lstWeapons->topLevelItemCount() > 0);
    repaint();
}

// Text first, then the lock, then the sound, then the unlock. With clears false the text stays
// until the next announcement replaces it.
void ChaseWindow::announce(const QString& text, const QString& soundFile, bool clears)
{
    m_lblStatus->setText(text);
    // The shot's outcome, said while its sound plays: the health bar alone
    // would be read as a bare percentage.
    Announce(*this, text);
    DisableActions();
    m_game.services().PlaySoundAndWait(m_game.state().SoundPath + soundFile);
    if (clears)
        m_lblStatus->clear();
    EnableActions();
}

void ChaseWindow::showCopCount(qint16 cops)
{
    m_lblDetails->setText(tr("%n cop(s) are after you. You better run while you still can.", nullptr, cops));
}

void ChaseWindow::showHealth()
{
    m_pbHealth->setValue(m_game.state().Health);
}
