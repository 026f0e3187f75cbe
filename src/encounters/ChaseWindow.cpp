// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "encounters/ChaseWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "controls/ListSelection.h"
#include "controls/NamedWidgets.h"
#include "controls/ProgBar.h"
#include "core/Fonts.h"
#include "core/GameState.h"
#include "core/frmMain.h"
#include "core/modMain.h"
#include "platform/Services.h"

namespace {

constexpr int kMargin = 8;
constexpr int kWidth = 360;
constexpr int kInner = kWidth - 2 * kMargin;
constexpr int kButtonWidth = 89;
constexpr int kButtonHeight = 25;
constexpr int kButtonStep = 32;
constexpr int kListHeight = 3 * kButtonStep - (kButtonStep - kButtonHeight);
constexpr int kStatusHeight = 25;

// Stored colour value of pure yellow (red + 256 * green).
constexpr quint32 kYellow = 65535u;

struct WeaponShot {
    int sides;
    QList<int> hits;
    const char* hitSound;
    const char* missSound;
};

// In catalogue order. The Magnum's number of sides is the chase's own.
const WeaponShot kShots[kWeaponCount] = {
    {5, {2}, "9mmHit.wav", "9mmMiss.wav"},
    {0, {2}, "mgnmhit.wav", "mgnmmiss.wav"},
    {5, {1, 2, 3, 5}, "mghit.wav", "mgmiss.wav"},
    {7, {1, 2, 3, 5, 6, 7}, "rlHit.wav", "rlMiss.wav"},
};

const WeaponShot& shotOf(int weapon)
{
    return kShots[qBound(1, weapon, kWeaponCount) - 1];
}

} // namespace

ChaseWindow::ChaseWindow(GameState& state, Services& services, frmMain& main, const QString& name,
                         const QString& caption, int detailsHeight)
    : QDialog(&main)
    , m_state(state)
    , m_services(services)
    , m_main(main)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFont(GameFont(QStringLiteral("MS Sans Serif"), 8.25));
    // A fixed single border with a caption but no close, minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);

    int y = kMargin;
    m_lblDetails = new QLabel(this);
    m_lblDetails->setObjectName(QStringLiteral("lblDetails"));
    m_lblDetails->setWordWrap(true);
    m_lblDetails->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblDetails->setGeometry(kMargin, y, kInner, detailsHeight);
    y += detailsHeight + 4;

    m_pbHealth = new ProgBar(this);
    m_pbHealth->setObjectName(QStringLiteral("pbHealth"));
    m_pbHealth->ReadProperties({{QStringLiteral("BarColor"), kYellow}, {QStringLiteral("Value"), 100}});
    m_pbHealth->setGeometry(kMargin, y, kInner, 17);
    y += 17 + 8;

    m_buttonsTop = y;
    const int listLeft = kMargin + kButtonWidth + kMargin;
    m_lstWeapons = ReportList(*this, "lstWeapons", {QStringLiteral("Weapon"), QStringLiteral("No.")},
                              {listLeft, y, kWidth - kMargin - listLeft, kListHeight});
    m_lstWeapons->header()->setStretchLastSection(false);
    m_lstWeapons->setColumnWidth(1, 36);
    m_lstWeapons->setColumnWidth(0, m_lstWeapons->width() - 36 - 4);
    y += kListHeight + 8;

    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->setAlignment(Qt::AlignCenter);
    m_lblStatus->setFrameShape(QFrame::Panel);
    m_lblStatus->setFrameShadow(QFrame::Sunken);
    m_lblStatus->setAutoFillBackground(true);
    QPalette white = m_lblStatus->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    m_lblStatus->setPalette(white);
    m_lblStatus->setGeometry(kMargin, y, kInner, kStatusHeight);
    y += kStatusHeight + kMargin;

    setFixedSize(kWidth, y);
}

QPushButton* ChaseWindow::addActionButton(const char* name, const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    // Only the button the rules name is the default; focus does not move it.
    button->setAutoDefault(false);
    button->setGeometry(kMargin, m_buttonsTop + int(m_actions.size()) * kButtonStep, kButtonWidth, kButtonHeight);
    m_actions.append(button);
    return button;
}

QPushButton* ChaseWindow::addFightButton()
{
    m_cmdFight = addActionButton("cmdFight", QStringLiteral("&Fight"));
    return m_cmdFight;
}

void ChaseWindow::done(int result)
{
    m_closed = true;
    QDialog::done(result);
}

void ChaseWindow::reject()
{}

void ChaseWindow::fillWeapons()
{
    showHealth();
    m_lstWeapons->clear();
    for (int i = 1; i <= kWeaponCount; ++i) {
        if (m_state.WeaponOwned[i])
            m_lstWeapons->addTopLevelItem(new QTreeWidgetItem(QStringList{m_state.WeaponNames[i], QString::number(i)}));
    }
    SelectFirstRow(*m_lstWeapons);
    // Without a weapon the player can only run (or stand still).
    if (m_cmdFight && m_lstWeapons->topLevelItemCount() == 0)
        m_cmdFight->setEnabled(false);
}

int ChaseWindow::selectedWeapon() const
{
    const QList<QTreeWidgetItem*> selected = m_lstWeapons->selectedItems();
    if (selected.isEmpty())
        return 0;
    return selected.first()->text(1).toInt();
}

void ChaseWindow::DisableActions()
{
    for (QPushButton* button : m_actions)
        button->setEnabled(false);
    repaint();
}

void ChaseWindow::EnableActions()
{
    for (QPushButton* button : m_actions)
        button->setEnabled(button != m_cmdFight || m_lstWeapons->topLevelItemCount() > 0);
    repaint();
}

void ChaseWindow::announce(const QString& text, const QString& soundFile, Status after, int damage)
{
    m_lblStatus->setText(text);
    DisableActions();
    m_services.PlaySoundAndWait(m_state.SoundPath + soundFile);
    if (damage != 0)
        m_state.Health = qint16(m_state.Health - damage);
    if (after == Status::Cleared)
        m_lblStatus->clear();
    EnableActions();
}

int ChaseWindow::draw(int n)
{
    return DrawFrom1To(m_services, n);
}

int ChaseWindow::drawDamage(int sides, int atMost)
{
    int d = 0;
    do
        d = draw(sides);
    while (d <= atMost);
    return d;
}

bool ChaseWindow::shotHits(int weapon, int magnumSides)
{
    const WeaponShot& shot = shotOf(weapon);
    const int h = draw(shot.sides > 0 ? shot.sides : magnumSides);
    return shot.hits.contains(h);
}

QString ChaseWindow::hitSound(int weapon)
{
    return QString::fromLatin1(shotOf(weapon).hitSound);
}

QString ChaseWindow::missSound(int weapon)
{
    return QString::fromLatin1(shotOf(weapon).missSound);
}

void ChaseWindow::showHealth()
{
    m_pbHealth->setValue(m_state.Health);
}

void ChaseWindow::showHealthOnMain()
{
    m_main.healthBar().setValue(m_state.Health);
}
