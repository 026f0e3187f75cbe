// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "trade/frmBuy.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <cmath>

#include "controls/NamedWidgets.h"
#include "core/Numbers.h"
#include "core/frmMain.h"
#include "platform/Services.h"
#include "trade/QuantityEntry.h"

frmBuy::frmBuy(GameState& state, Services& services, frmMain& main)
    : QDialog(&main)
    , m_state(state)
    , m_services(services)
    , m_main(main)
{
    setObjectName(QStringLiteral("frmBuy"));
    m_entry = new QuantityEntry(*this);
    QPushButton* buy = LayOutQuantityWindow(*this, *m_entry, QStringLiteral("Buy"), 264,
                                            QStringLiteral("Enter how many would you like to purchase"), 16, "cmdBuy",
                                            QStringLiteral("Buy"));
    connect(buy, &QPushButton::clicked, this, &frmBuy::cmdBuy_Click);

    Form_Load();
}

int frmBuy::selectedFood() const
{
    // The market list holds the foods in catalogue order, one row each.
    QTreeWidget& foods = m_main.foodList();
    return foods.indexOfTopLevelItem(foods.currentItem()) + 1;
}

double frmBuy::todaysPrice() const
{
    return ReadNumber(m_main.foodList().currentItem()->text(1)).value_or(0);
}

void frmBuy::Form_Load()
{
    m_entry->setMinimum(1);
    const double affordable = std::floor(m_state.Cash / todaysPrice());
    const int open = affordable < m_state.FreeSpace ? int(affordable) : m_state.FreeSpace;
    m_entry->setMaximum(open);
    m_entry->setValue(open);
    m_entry->selectAll();
}

void frmBuy::cmdBuy_Click()
{
    // Whole quantities only: a pasted fraction would leave the truck's counts
    // out of step with each other once each is rounded on its own.
    const std::optional<double> entered = m_entry->quantityUpTo(m_state.FreeSpace);
    if (!entered)
        return;
    const double q = *entered;
    const double p = todaysPrice();
    if (q * p > m_state.Cash)
        return;

    m_state.Cash = m_state.Cash - q * p;
    m_main.ShowCash();
    AddToTruck(m_state, m_main, selectedFood(), q, p);
    m_services.PlaySoundFile(m_state.SoundPath + QStringLiteral("cashreg.wav"));
    accept();
}
