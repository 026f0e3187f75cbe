// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "encounters/frmStore.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "controls/Accessibility.h"
#include "controls/ListSelection.h"
#include "controls/NamedWidgets.h"
#include "core/Catalogue.h"
#include "core/Game.h"
#include "core/Numbers.h"

// Shows the weapons for sale beside those the player owns and passes purchases to the game, which
// decides whether each one goes through. The upper list is filled once, while the lower one is
// rebuilt from the game's state after each purchase. Each upper row carries its weapon's number,
// which cmdAdd_Click reads back to say what to buy. BUY is switched off when nothing is left to
// own.
frmStore::frmStore(Game& game, QWidget* parent)
    //: The weapon store's name, a brand: usually kept as it is.
    : GameDialog(parent, "frmStore", tr("W-MART"), {330, 281}, Placement::OnScreen)
    , m_game(game)
{
    QLabel* lblWeapons = NamedLabel(*this, "lblWeapons", tr("Weapons"), {8, 8, 225, 16});
    m_lstWeapons = ReportList(*this, "lstWeapons", {tr("Weapon"), tr("Price")}, {8, 24, 225, 113});
    m_lstWeapons->setColumnWidth(0, 125);
    QLabel* lblYourItems = NamedLabel(*this, "lblYourItems", tr("Your Items"), {8, 144, 225, 16});
    m_lstBought = ReportList(*this, "lstBought", {tr("Weapon")}, {8, 160, 225, 113});
    NameByLabel(*m_lstWeapons, *lblWeapons);
    NameByLabel(*m_lstBought, *lblYourItems);

    //: The weapon store's buttons are in capitals.
    m_cmdAdd = NamedButton(*this, "cmdAdd", tr("&BUY"), {241, 24, 81, 25});
    m_cmdAdd->setToolTip(tr("Add to shopping basket"));
    m_cmdAdd->setAutoDefault(false);
    m_cmdAdd->setDefault(true);
    QPushButton* exit = NamedButton(*this, "cmdExit", tr("&EXIT"), {241, 56, 81, 25});
    exit->setAutoDefault(false);
    connect(m_cmdAdd, &QPushButton::clicked, this, &frmStore::cmdAdd_Click);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);

    disableBuyWhenAllOwned();
    // Every weapon of the catalogue, owned or not, in catalogue order.
    const GameState& s = m_game.state();
    for (int i = 1; i <= kWeaponCount; ++i) {
        auto* row = new QTreeWidgetItem(QStringList{s.WeaponNames[i], MoneyText(WeaponAt(i).price)});
        row->setData(0, Qt::UserRole, i);
        m_lstWeapons->addTopLevelItem(row);
    }
    fillBought();
    // With a row selected from the start, BUY works at once; cmdAdd_Click does nothing without a
    // selection.
    SelectFirstRow(*m_lstWeapons);
}

void frmStore::fillBought()
{
    const GameState& s = m_game.state();
    // The list is rebuilt from the ownership flags, so without clearing it the earlier weapons
    // would appear twice.
    m_lstBought->clear();
    for (int j = 1; j <= kWeaponCount; ++j)
        if (s.WeaponOwned[j])
            m_lstBought->addTopLevelItem(new QTreeWidgetItem(QStringList{s.WeaponNames[j]}));
}

// Works one way only: it never turns BUY back on, so it relies on weapons not being lost while the
// store is open.
void frmStore::disableBuyWhenAllOwned()
{
    if (m_game.ownsEveryWeapon())
        m_cmdAdd->setEnabled(false);
}

void frmStore::cmdAdd_Click()
{
    const QList<QTreeWidgetItem*> selected = m_lstWeapons->selectedItems();
    if (selected.isEmpty())
        return;
    const int weapon = selected.first()->data(0, Qt::UserRole).toInt();
    switch (m_game.buyWeapon(weapon)) {
    // Nothing has changed, so neither the list nor the button needs refreshing.
    case Game::WeaponPurchase::AlreadyOwned:
        return;
    case Game::WeaponPurchase::Bought:
        fillBought();
        break;
    // Ownership is unchanged here too; the check below then finds the same answer as before and
    // BUY stays available for a cheaper weapon.
    case Game::WeaponPurchase::CannotAfford:
        break;
    }
    disableBuyWhenAllOwned();
}
