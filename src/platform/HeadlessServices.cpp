// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "platform/HeadlessServices.h"

#include <cstdlib>

// Requests are answered at once with fixed values or ignored, except the random draws, which share
// one generator that reseeding and keying steer.
MessageAnswer HeadlessServices::ShowMessage(const QString&, MessageIcon, MessageButtons buttons, const QString&)
{
    return buttons == MessageButtons::OK ? MessageAnswer::OK : MessageAnswer::No;
}

QString HeadlessServices::AskText(const QString&, const QString&, const QString& defaultText)
{
    return defaultText;
}

int HeadlessServices::ShowModal(QDialog&)
{
    // The dialog is never run; 0 equals QDialog::Rejected, as if the player had dismissed it.
    return 0;
}

void HeadlessServices::PlaySoundFile(const QString&)
{}

void HeadlessServices::PlaySoundAndWait(const QString&)
{}

QString HeadlessServices::ReadSetting(const QString&, const QString&, const QString& defaultValue)
{
    return defaultValue;
}

void HeadlessServices::WriteSetting(const QString&, const QString&, const QString&)
{}

QString HeadlessServices::LoginUserName()
{
    return QString();
}

bool HeadlessServices::AnotherInstanceRunning()
{
    return false;
}

QString HeadlessServices::ProgramFolder()
{
    return QString();
}

void HeadlessServices::LaunchCalculator()
{}

void HeadlessServices::EndProgram()
{
    // Must not return; unlike CoreServices, which exits with status 0, this ends the process
    // abnormally.
    std::abort();
}

double HeadlessServices::Random01()
{
    return m_draws.next();
}

void HeadlessServices::Reseed()
{
    m_draws.reseed();
}

quint64 HeadlessServices::NewDrawKey()
{
    return Draws::newKey();
}

void HeadlessServices::SeedDrawsFrom(std::optional<quint64> key)
{
    // The running sequence goes on until the next Reseed, which starts the key's sequence at count
    // 0.
    m_draws.seedFrom(key);
}
