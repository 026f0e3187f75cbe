// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "encounters/frmDoctor.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "controls/Accessibility.h"
#include "controls/Fonts.h"
#include "controls/NamedWidgets.h"
#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Rules.h"

frmDoctor::frmDoctor(Game& game, QWidget* parent)
    : GameDialog(parent, "frmDoctor", tr("Doctor"), {353, 226}, Placement::OnScreen)
    , m_game(game)
{
    Named<QFrame>(*this, "Image1", {8, 8, 337, 177})->setFrameShape(QFrame::Box);

    QLabel* lblDoctor = NamedLabel(*this, "lblDoctor", tr("Doctor"), {16, 16, 321, 104});
    lblDoctor->setFont(GameFont(QStringLiteral("Arial"), 8.25));
    lblDoctor->setWordWrap(true);
    lblDoctor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel* lblPoints =
        NamedLabel(*this, "lblPoints", tr("How many doctor points do you wish to buy?"), {16, 128, 177, 41});
    lblPoints->setWordWrap(true);

    m_txtQty = Named<QLineEdit>(*this, "txtQty", {200, 128, 137, 21});
    NameByLabel(*m_txtQty, *lblPoints);
    auto* scr = Named<QScrollBar>(*this, "scr", {200, 152, 137, 17});
    scr->setOrientation(Qt::Horizontal);
    scr->setMinimum(1);
    scr->setValue(1);
    //: The bar that sets the doctor points to buy, as a screen reader names it.
    NameForReaders(*scr, tr("Doctor points"));

    QPushButton* cmdOK = NamedButton(*this, "cmdOK", tr("&OK"), {88, 193, 81, 25});
    cmdOK->setAutoDefault(false);
    cmdOK->setDefault(true);
    QPushButton* cmdCancel = NamedButton(*this, "cmdCancel", tr("&Cancel"), {184, 193, 81, 25});
    cmdCancel->setAutoDefault(false);

    // Moving the bar writes its value into the box; typing does not move it.
    connect(scr, &QScrollBar::valueChanged, this, [this](int value) { m_txtQty->setText(QString::number(value)); });
    connect(cmdOK, &QPushButton::clicked, this, &frmDoctor::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    const int offered = m_game.doctorPointsOffered();
    scr->setMaximum(offered);
    scr->setValue(offered);
    m_txtQty->setText(QString::number(offered));
    m_txtQty->selectAll();

    // The label always quotes the cost of full health, even when the cash cannot pay it.
    const int health = m_game.state().Health;
    const int needed = kFullHealth - health;
    //: %1 is the health (a percentage), %n the doctor points needed for full health, %2 their cost, %3 the
    //: price of one point.
    lblDoctor->setText(
        tr("For each percentage of health you want to restore it will cost %3 money units. Your "
           "health is on %1% You would need %n doctor points costing %2 to restore your health. If "
           "each doctor point represents one percentage of your health you want to restore enter how "
           "many doctor points you want to buy",
           nullptr, needed)
            .arg(QString::number(health), MoneyText(double(needed) * kDoctorPointPrice), MoneyText(kDoctorPointPrice)));
}

void frmDoctor::cmdOK_Click()
{
    // Points are whole: a fraction would charge for half a point and round
    // the health it gives, so 2.5 points would cost 25,000 and give 2.
    if (m_game.treat(ReadWholeNumber(m_txtQty->text())))
        accept();
}
