// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "encounters/frmDoctor.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "controls/ProgBar.h"
#include "core/Fonts.h"
#include "core/GameState.h"
#include "core/Numbers.h"
#include "core/frmMain.h"
#include "platform/Services.h"

namespace {

constexpr double kPointPrice = 10000;
constexpr int kFullHealth = 100;

} // namespace

frmDoctor::frmDoctor(GameState& state, Services& services, frmMain& main)
    : QDialog(&main)
    , m_state(state)
    , m_services(services)
    , m_main(main)
{
    setObjectName(QStringLiteral("frmDoctor"));
    setWindowTitle(QStringLiteral("Doctor"));
    setFont(GameFont(QStringLiteral("MS Sans Serif"), 8.25));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    auto* image1 = new QFrame(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setFrameShape(QFrame::Box);
    image1->setGeometry(8, 8, 337, 177);

    auto* lblDoctor = new QLabel(QStringLiteral("Doctor"), this);
    lblDoctor->setObjectName(QStringLiteral("lblDoctor"));
    lblDoctor->setFont(GameFont(QStringLiteral("Arial"), 8.25));
    lblDoctor->setWordWrap(true);
    lblDoctor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDoctor->setGeometry(16, 16, 321, 104);

    auto* lblPoints = new QLabel(QStringLiteral("How many doctor points do you wish to buy?"), this);
    lblPoints->setObjectName(QStringLiteral("lblPoints"));
    lblPoints->setWordWrap(true);
    lblPoints->setGeometry(16, 128, 177, 41);

    m_txtQty = new QLineEdit(this);
    m_txtQty->setObjectName(QStringLiteral("txtQty"));
    m_txtQty->setGeometry(200, 128, 137, 21);
    m_scr = new QScrollBar(Qt::Horizontal, this);
    m_scr->setObjectName(QStringLiteral("scr"));
    m_scr->setGeometry(200, 152, 137, 17);
    m_scr->setMinimum(1);
    m_scr->setValue(1);

    auto* cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(88, 193, 81, 25);
    cmdOK->setAutoDefault(false);
    cmdOK->setDefault(true);
    auto* cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(184, 193, 81, 25);
    cmdCancel->setAutoDefault(false);
    setFixedSize(353, 226);

    connect(m_scr, &QScrollBar::valueChanged, this, &frmDoctor::scr_Change);
    connect(cmdOK, &QPushButton::clicked, this, &frmDoctor::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Worked out in double precision, so that any Cash, however large, still
    // offers no more than full health needs.
    const double canPay = std::floor(m_state.Cash / kPointPrice);
    const int needed = kFullHealth - m_state.Health;
    const int P = int(std::min(canPay, double(needed)));
    m_scr->setMaximum(P);
    m_scr->setValue(P);
    m_txtQty->setText(QString::number(P));
    m_txtQty->selectAll();

    lblDoctor->setText(QStringLiteral("For each percentage of health you want to restore it will cost 10,000 money "
                                      "units. Your health is on ")
                       + QString::number(m_state.Health) + QStringLiteral("% You would need ") + QString::number(needed)
                       + QStringLiteral(" doctor points costing ") + MoneyText(double(needed) * kPointPrice)
                       + QStringLiteral(" to restore your health. If each doctor point represents one percentage of "
                                        "your health you want to restore enter how many doctor points you want to "
                                        "buy"));
}

void frmDoctor::scr_Change(int value)
{
    m_txtQty->setText(QString::number(value));
}

void frmDoctor::cmdOK_Click()
{
    // Points are whole: a fraction would charge for half a point and round
    // the health it gives, so 2.5 points would cost 25,000 and give 2.
    const std::optional<double> entered = ReadWholeNumber(m_txtQty->text());
    if (!entered)
        return;
    const double n = *entered;
    if (n * kPointPrice > m_state.Cash)
        return;
    if (n < 1)
        return;
    if (n > kFullHealth - m_state.Health)
        return;

    m_state.Cash = m_state.Cash - n * kPointPrice;
    m_state.Health = ToWhole<qint16>(n + m_state.Health);
    m_main.healthBar().setValue(m_state.Health);
    m_main.ShowCash();
    accept();
}
