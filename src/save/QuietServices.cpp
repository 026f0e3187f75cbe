// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "save/QuietServices.h"

#include <cstdlib>

// Stands between the game and the real platform and decides, call by call, whether something
// reaches the player. The calls for messages, typed text and sounds ask silent() first, each time
// anew, so the quiet can end in the middle of a move. While it holds, they return at once with a
// fixed reply or do nothing; the other calls go straight through. A `quiet` that was not set
// counts as not silent. The platform is held by reference and must outlive this object.
QuietServices::QuietServices(Services& platform)
    : m_platform(platform)
{}

// ---- what the player has seen already is not shown again ---------------------------

MessageAnswer QuietServices::ShowMessage(const QString& text, MessageIcon icon, MessageButtons buttons,
                                         const QString& title)
{
    // A message with OK alone gets OK; for any other set of buttons the reply is No, so a question
    // nobody sees is not agreed to.
    if (silent())
        return buttons == MessageButtons::OK ? MessageAnswer::OK : MessageAnswer::No;
    return m_platform.ShowMessage(text, icon, buttons, title);
}

QString QuietServices::AskText(const QString& prompt, const QString& title, const QString& defaultText)
{
    // The default comes back as if the player had accepted it unchanged.
    if (silent())
        return defaultText;
    return m_platform.AskText(prompt, title, defaultText);
}

void QuietServices::PlaySoundFile(const QString& path)
{
    if (!silent())
        m_platform.PlaySoundFile(path);
}

void QuietServices::PlaySoundAndWait(const QString& path)
{
    if (!silent())
        m_platform.PlaySoundAndWait(path);
}

// ---- everything else passes on ---------------------------------------------------------

int QuietServices::ShowModal(QDialog& dialog)
{
    return m_platform.ShowModal(dialog);
}

QString QuietServices::ReadSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    return m_platform.ReadSetting(section, key, defaultValue);
}

void QuietServices::WriteSetting(const QString& section, const QString& key, const QString& value)
{
    m_platform.WriteSetting(section, key, value);
}

QString QuietServices::LoginUserName()
{
    return m_platform.LoginUserName();
}

bool QuietServices::AnotherInstanceRunning()
{
    return m_platform.AnotherInstanceRunning();
}

QString QuietServices::ProgramFolder()
{
    return m_platform.ProgramFolder();
}

void QuietServices::LaunchCalculator()
{
    m_platform.LaunchCalculator();
}

void QuietServices::EndProgram()
{
    m_platform.EndProgram();
    // Never reached: the platform's EndProgram does not return.
    std::abort();
}

double QuietServices::Random01()
{
    // Draws pass on in quiet times too, so a move taken again uses up numbers just as one played
    // aloud does.
    return m_platform.Random01();
}

void QuietServices::Reseed()
{
    m_platform.Reseed();
}

QString QuietServices::SavedGameFile()
{
    return m_platform.SavedGameFile();
}

quint64 QuietServices::NewDrawKey()
{
    return m_platform.NewDrawKey();
}

void QuietServices::SeedDrawsFrom(std::optional<quint64> key)
{
    m_platform.SeedDrawsFrom(key);
}
