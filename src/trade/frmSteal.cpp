// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "trade/frmSteal.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "controls/NamedWidgets.h"
#include "core/Numbers.h"
#include "core/frmMain.h"
#include "core/modMain.h"
#include "platform/Services.h"
#include "trade/QuantityEntry.h"

frmSteal::frmSteal(GameState& state, Services& services, frmMain& main)
    : QDialog(&main)
    , m_state(state)
    , m_services(services)
    , m_main(main)
{
    setObjectName(QStringLiteral("frmSteal"));
    m_entry = new QuantityEntry(*this);
    // The warning needs three lines.
    QPushButton* steal = LayOutQuantityWindow(
        *this, *m_entry, QStringLiteral("Steal"), 300,
        QStringLiteral("Stealing items is a risk. If you steel an item you may  get caught and you will have to pay "
                       "large fines. How many items do you want to steal?"),
        48, "cmdSteal", QStringLiteral("&Steal"));
    connect(steal, &QPushButton::clicked, this, &frmSteal::cmdSteal_Click);

    Form_Load();
}

void frmSteal::Form_Load()
{
    // The entry opens on filling the truck; the price plays no part.
    m_entry->setMinimum(1);
    m_entry->setMaximum(m_state.FreeSpace);
    m_entry->setValue(m_state.FreeSpace);
    m_entry->selectAll();
}

void frmSteal::cmdSteal_Click()
{
    m_services.Reseed();
    const std::optional<double> entered = m_entry->quantityUpTo(m_state.FreeSpace);
    if (!entered)
        return;
    const double q = *entered;

    const int r = DrawFrom1To(m_services, 5);
    m_state.HasStolen = true;
    if (r == 2) {
        QTreeWidget& foods = m_main.foodList();
        getAway(foods.indexOfTopLevelItem(foods.currentItem()) + 1, q);
    } else if (m_state.StealCount == 2) {
        arrest();
    } else {
        fine();
    }
}

void frmSteal::getAway(int f, double q)
{
    // Stolen units enter the average cost at a price of nothing.
    AddToTruck(m_state, m_main, f, q, 0);
    m_services.PlaySoundFile(m_state.SoundPath + QStringLiteral("cashreg.wav"));
    accept();
}

void frmSteal::arrest()
{
    const MessageAnswer answer = m_services.ShowMessage(
        QStringLiteral("You have stolen too many times and will be arrested. Do you want to play again?"),
        MessageIcon::Question, MessageButtons::YesNo);
    accept();
    if (answer == MessageAnswer::Yes)
        m_main.mnuNew_Click();
    else
        m_services.EndProgram();
}

void frmSteal::fine()
{
    // The message tells the fine from the cash before it is taken.
    const QString amount =
        m_state.Cash < 1 ? QStringLiteral("You have been caught, 0") : PlainNumber(m_state.Cash * 0.9);
    m_services.ShowMessage(amount + QStringLiteral(" has been deducted from your account"), MessageIcon::Warning);
    m_state.Cash = m_state.Cash - m_state.Cash * 9 / 10;
    m_state.StealCount = quint8(m_state.StealCount + 1);
    m_main.ShowCash();
    accept();
}
