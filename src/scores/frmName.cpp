// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "scores/frmName.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/Accessibility.h"
#include "controls/NamedWidgets.h"
#include "core/GameState.h"
#include "core/Rules.h"
#include "platform/Services.h"

namespace {

const QString kStartup = QStringLiteral("Startup");
const QString kName = QStringLiteral("Name");

} // namespace

frmName::frmName(GameState& state, Services& services, QWidget* parent)
    : GameDialog(parent, "frmName", tr("Enter your name"), {240, 104}, Placement::OnScreen)
    , m_state(state)
    , m_services(services)
    , m_txtName(Named<QLineEdit>(*this, "txtName", {12, 32, 216, 24}))
{
    // Sized to its text.
    QLabel* lblDetails = NamedLabel(*this, "lblDetails", tr("Please enter your name"), {12, 10, 0, 0});
    lblDetails->adjustSize();
    NameByLabel(*m_txtName, *lblDetails);

    QPushButton* cmdOK = NamedButton(*this, "cmdOK", tr("&OK"), QRect(12, 68, 100, 26));
    QPushButton* cmdCancel = NamedButton(*this, "cmdCancel", tr("&Cancel"), QRect(128, 68, 100, 26));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmName::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmName::cmdCancel_Click);

    // Load: the name remembered from the last run, else the login name, all
    // selected so that typing replaces it.
    const QString loginName = m_services.LoginUserName();
    if (!m_state.ScoreList)
        m_state.ScoreList = std::make_unique<HighScoreList>(m_services);
    m_state.ScoreList->SetNameLength(kNameLength);
    m_txtName->setText(m_services.ReadSetting(kStartup, kName, loginName));
    m_txtName->selectAll();
}

void frmName::cmdOK_Click()
{
    // The name is taken exactly as typed: spaces around it count toward the
    // limit and are kept.
    const QString name = m_txtName->text();
    const qint16 limit = m_state.ScoreList->GetNameLength();
    if (name.size() > limit) {
        m_services.ShowMessage(tr("Names can only be up to %n characters long.", nullptr, limit),
                               MessageIcon::Information, MessageButtons::OK,
                               //: The title of the message about a name that is too long.
                               tr("Name"));
        return;
    }
    if (name.trimmed().isEmpty()) {
        m_services.ShowMessage(tr("Invalid name."), MessageIcon::Critical, MessageButtons::OK, tr("High Scores"));
        return;
    }
    m_services.WriteSetting(kStartup, kName, name);
    m_state.PlayerName = name;

    OpenMainWindow(m_state, m_services);
    close();
}

void frmName::cmdCancel_Click()
{
    m_services.EndProgram();
}
