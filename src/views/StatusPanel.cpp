// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "views/StatusPanel.h"

#include <QLabel>

#include "controls/Accessibility.h"
#include "controls/Fonts.h"
#include "controls/NamedWidgets.h"
#include "controls/ProgBar.h"
#include "core/Game.h"
#include "core/Numbers.h"

namespace {

QLabel* statusLabel(QWidget& panel, const char* name, const QString& text, const QColor& colour, QRect geometry,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    QLabel* label = NamedLabel(panel, name, text, geometry);
    label->setFont(GameFont(QStringLiteral("Tahoma"), 12, true));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    label->setAlignment(align);
    return label;
}

} // namespace

StatusPanel::StatusPanel(Game& game, QWidget* parent)
    : QFrame(parent)
    , m_game(game)
{
    setObjectName(QStringLiteral("Picture1"));
    setAutoFillBackground(true);
    QPalette green = palette();
    green.setColor(QPalette::Window, QColor(0, 64, 0));
    setPalette(green);

    const QColor lime(0, 255, 0), red(255, 0, 0), yellow(255, 255, 0);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    //: The status panel, in a large font: each caption has little room (about six letters).
    m_dspCash = statusLabel(*this, "dspCash", tr("Cash:"), lime, {8, 8, 56, 19});
    m_lblCash = statusLabel(*this, "lblCash", QStringLiteral("0"), lime, {64, 8, 146, 19}, right);
    //: What the player owes the bank (the game calls the debt its "debit"); little room.
    m_dspDebit = statusLabel(*this, "dspDebit", tr("Debit:"), red, {8, 32, 56, 19});
    m_lblDebit = statusLabel(*this, "lblDebit", QStringLiteral("0"), red, {64, 32, 146, 19}, right);
    m_lblDay = statusLabel(*this, "lblDay", tr("Day:"), yellow, {8, 56, 210, 19});
    m_lblItems = statusLabel(*this, "lblItems", tr("Items:"), yellow, {8, 80, 210, 19});
    //: Little room: the health bar follows.
    statusLabel(*this, "dspHealth", tr("Health:"), yellow, {8, 104, 64, 19});
    m_pbHealth = Named<ProgBar>(*this, "pbHealth", {72, 105, 137, 17});
    // Full, blue on the panel's dark green.
    m_pbHealth->ReadProperties({{QStringLiteral("BackColor"), 16384u},
                                {QStringLiteral("BarColor"), 16711680u},
                                {QStringLiteral("Value"), 100}});
    ShowAsHealthBar(*m_pbHealth);
    //: The status panel as a screen reader names it.
    NameForReaders(*this, tr("Status"));
    // Each figure is named afresh whenever it shows a new one.
    //: A figure of the status panel as a screen reader says it: its caption, then its figure ("Cash 12,450").
    ShowAsReadableFigure(*m_lblCash, tr("%1 %2").arg(SpokenCaption(*m_dspCash), m_lblCash->text()));
    ShowAsReadableFigure(*m_lblDebit, tr("%1 %2").arg(SpokenCaption(*m_dspDebit), m_lblDebit->text()));
    ShowAsReadableFigure(*m_lblDay, m_lblDay->text());
    ShowAsReadableFigure(*m_lblItems, m_lblItems->text());
    ShowAsReadableFigure(*m_pbHealth, m_pbHealth->accessibleName());

    connect(&m_game, &Game::cashChanged, this, &StatusPanel::showCash);
    connect(&m_game, &Game::debitChanged, this, &StatusPanel::showDebit);
    connect(&m_game, &Game::dayChanged, this, &StatusPanel::showDay);
    connect(&m_game, &Game::itemsChanged, this, &StatusPanel::showItems);
    connect(&m_game, &Game::healthChanged, this, &StatusPanel::showHealth);
}

void StatusPanel::showCash()
{
    m_lblCash->setText(MoneyText(m_game.state().Cash));
    ShowAsReadableFigure(*m_lblCash, tr("%1 %2").arg(SpokenCaption(*m_dspCash), m_lblCash->text()));
}

void StatusPanel::showDebit()
{
    m_lblDebit->setText(MoneyText(m_game.state().Debit));
    ShowAsReadableFigure(*m_lblDebit, tr("%1 %2").arg(SpokenCaption(*m_dspDebit), m_lblDebit->text()));
}

void StatusPanel::showDay()
{
    m_lblDay->setText(tr("Day: %1 of %2").arg(m_game.day()).arg(kLastDay));
    ShowAsReadableFigure(*m_lblDay, m_lblDay->text());
}

void StatusPanel::showItems()
{
    const GameState& s = m_game.state();
    m_lblItems->setText(tr("Items: %1 of %2").arg(s.ItemsHeld).arg(s.Capacity));
    ShowAsReadableFigure(*m_lblItems, m_lblItems->text());
}

void StatusPanel::showHealth()
{
    m_pbHealth->setValue(m_game.state().Health);
}

QList<QWidget*> StatusPanel::figures() const
{
    return {m_lblCash, m_lblDebit, m_lblDay, m_lblItems, m_pbHealth};
}
