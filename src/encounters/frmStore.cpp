// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "encounters/frmStore.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

#include "controls/ListSelection.h"
#include "controls/NamedWidgets.h"
#include "core/Fonts.h"
#include "core/Numbers.h"
#include "core/frmMain.h"
#include "platform/Services.h"

frmStore::frmStore(GameState& state, Services& services, frmMain& main)
    : QDialog(&main)
    , m_state(state)
    , m_services(services)
    , m_main(main)
{
    setObjectName(QStringLiteral("frmStore"));
    setWindowTitle(QStringLiteral("W-MART"));
    setFont(GameFont(QStringLiteral("MS Sans Serif"), 8.25));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    NamedLabel(*this, "lblWeapons", QStringLiteral("Weapons"), {8, 8, 225, 16});
    m_lstWeapons =
        ReportList(*this, "lstWeapons", {QStringLiteral("Weapon"), QStringLiteral("Price")}, {8, 24, 225, 113});
    m_lstWeapons->setColumnWidth(0, 125);
    KeepRowSelected(*m_lstWeapons);
    NamedLabel(*this, "lblYourItems", QStringLiteral("Your Items"), {8, 144, 225, 16});
    m_lstBought = ReportList(*this, "lstBought", {QStringLiteral("Weapon")}, {8, 160, 225, 113});

    m_cmdAdd = new QPushButton(QStringLiteral("&BUY"), this);
    m_cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    m_cmdAdd->setToolTip(QStringLiteral("Add to shopping basket"));
    m_cmdAdd->setGeometry(241, 24, 81, 25);
    m_cmdAdd->setAutoDefault(false);
    m_cmdAdd->setDefault(true);
    m_cmdExit = new QPushButton(QStringLiteral("&EXIT"), this);
    m_cmdExit->setObjectName(QStringLiteral("cmdExit"));
    m_cmdExit->setGeometry(241, 56, 81, 25);
    m_cmdExit->setAutoDefault(false);
    connect(m_cmdAdd, &QPushButton::clicked, this, &frmStore::cmdAdd_Click);
    connect(m_cmdExit, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(330, 281);

    WeaponPrices[1] = 60000;
    WeaponPrices[2] = 100000;
    WeaponPrices[3] = 1500000;
    WeaponPrices[4] = 3500000;
    disableBuyWhenAllOwned();
    for (int i = 1; i <= kWeaponCount; ++i)
        m_lstWeapons->addTopLevelItem(
            new QTreeWidgetItem(QStringList{m_state.WeaponNames[i], MoneyText(WeaponPrices[i])}));
    fillBought();
    SelectFirstRow(*m_lstWeapons);
}

void frmStore::fillBought()
{
    m_lstBought->clear();
    for (int j = 1; j <= kWeaponCount; ++j)
        if (m_state.WeaponOwned[j])
            m_lstBought->addTopLevelItem(new QTreeWidgetItem(QStringList{m_state.WeaponNames[j]}));
}

void frmStore::disableBuyWhenAllOwned()
{
    if (std::all_of(m_state.WeaponOwned.begin(), m_state.WeaponOwned.end(), [](bool owned) { return owned; }))
        m_cmdAdd->setEnabled(false);
}

void frmStore::cmdAdd_Click()
{
    // The rows are in catalogue order, so a row's position is its weapon's number.
    const QList<QTreeWidgetItem*> selected = m_lstWeapons->selectedItems();
    if (selected.isEmpty())
        return;
    const int i = m_lstWeapons->indexOfTopLevelItem(selected.first()) + 1;
    if (m_state.WeaponOwned[i])
        return;
    const qint32 p = WeaponPrices[i];
    if (p > m_state.Cash) {
        m_services.ShowMessage(QStringLiteral("You cannot afford to pay for this"));
    } else {
        m_state.Cash = m_state.Cash - p;
        m_state.WeaponOwned[i] = true;
        m_main.ShowCash();
        fillBought();
    }
    disableBuyWhenAllOwned();
}
