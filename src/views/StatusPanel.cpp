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

QLabel* StatusPanel::colouredLabel(const char* name, const QString& text, ColourRole role, QRect geometry,
                                   Qt::Alignment align)
{
    QLabel* label = NamedLabel(*this, name, text, geometry);
    label->setFont(GameFont(QStringLiteral("Tahoma"), 12, true));
    label->setAlignment(align);
    m_coloured.append({label, role});
    return label;
}

StatusPanel::StatusPanel(Game& game, QWidget* parent)
    : QFrame(parent)
    , m_game(game)
{
    setObjectName(QStringLiteral("Picture1"));
    setAutoFillBackground(true);

    using R = ColourRole;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    //: The status panel, in a large font: each caption has little room (about six letters).
    m_dspCash = colouredLabel("dspCash", tr("Cash:"), R::Cash, {8, 8, 56, 19});
    m_lblCash = colouredLabel("lblCash", QStringLiteral("0"), R::Cash, {64, 8, 146, 19}, right);
    //: What the player owes the bank (the game calls the debt its "debit"); little room.
    m_dspDebit = colouredLabel("dspDebit", tr("Debit:"), R::Debit, {8, 32, 56, 19});
    m_lblDebit = colouredLabel("lblDebit", QStringLiteral("0"), R::Debit, {64, 32, 146, 19}, right);
    m_lblDay = colouredLabel("lblDay", tr("Day:"), R::PanelText, {8, 56, 210, 19});
    m_lblItems = colouredLabel("lblItems", tr("Items:"), R::PanelText, {8, 80, 210, 19});
    //: Little room: the health bar follows.
    colouredLabel("dspHealth", tr("Health:"), R::PanelText, {8, 104, 64, 19});
    m_pbHealth = Named<ProgBar>(*this, "pbHealth", {72, 105, 137, 17});
    // Full, blue on the panel's dark green.
    m_pbHealth->ReadProperties({{QStringLiteral("BackColor"), StoredColour(GameColour(R::HealthBack))},
                                {QStringLiteral("BarColor"), StoredColour(GameColour(R::HealthBar))},
                                {QStringLiteral("Value"), 100}});
    ShowAsHealthBar(*m_pbHealth);
    showColours();
    //: The status panel as a screen reader names it.
    NameForReaders(*this, tr("Status"));
    // Each figure is named afresh whenever it shows a new one.
    nameFigure(*m_lblCash, m_dspCash);
    nameFigure(*m_lblDebit, m_dspDebit);
    nameFigure(*m_lblDay);
    nameFigure(*m_lblItems);
    ShowAsReadableFigure(*m_pbHealth, m_pbHealth->accessibleName());

    connect(&m_game, &Game::cashChanged, this, &StatusPanel::showCash);
    connect(&m_game, &Game::debitChanged, this, &StatusPanel::showDebit);
    connect(&m_game, &Game::dayChanged, this, &StatusPanel::showDay);
    connect(&m_game, &Game::itemsChanged, this, &StatusPanel::showItems);
    connect(&m_game, &Game::healthChanged, this, &StatusPanel::showHealth);
    connect(&Contrast::instance(), &Contrast::changed, this, &StatusPanel::showColours);
}

void StatusPanel::showColours()
{
    QPalette back = palette();
    back.setColor(QPalette::Window, GameColour(ColourRole::PanelBack));
    setPalette(back);
    for (const auto& [label, role] : std::as_const(m_coloured)) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, GameColour(role));
        label->setPalette(pal);
    }
    m_pbHealth->setBackColor(StoredColour(GameColour(ColourRole::HealthBack)));
    m_pbHealth->setBarColor(StoredColour(GameColour(ColourRole::HealthBar)));
}

void StatusPanel::nameFigure(QLabel& figure, const QLabel* caption)
{
    //: A figure of the status panel as a screen reader says it: its caption, then its figure ("Cash 12,450").
    ShowAsReadableFigure(figure, caption ? tr("%1 %2").arg(SpokenCaption(*caption), figure.text()) : figure.text());
}

void StatusPanel::showCash()
{
    m_lblCash->setText(MoneyText(m_game.state().Cash));
    nameFigure(*m_lblCash, m_dspCash);
}

void StatusPanel::showDebit()
{
    m_lblDebit->setText(MoneyText(m_game.state().Debit));
    nameFigure(*m_lblDebit, m_dspDebit);
}

void StatusPanel::showDay()
{
    m_lblDay->setText(tr("Day: %1 of %2").arg(m_game.day()).arg(kLastDay));
    nameFigure(*m_lblDay);
}

void StatusPanel::showItems()
{
    const GameState& s = m_game.state();
    m_lblItems->setText(tr("Items: %1 of %2").arg(s.ItemsHeld).arg(s.Capacity));
    nameFigure(*m_lblItems);
}

void StatusPanel::showHealth()
{
    m_pbHealth->setValue(m_game.state().Health);
}

QList<QWidget*> StatusPanel::figures() const
{
    return {m_lblCash, m_lblDebit, m_lblDay, m_lblItems, m_pbHealth};
}
