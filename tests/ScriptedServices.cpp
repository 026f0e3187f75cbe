// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "ScriptedServices.h"

QStringList ScriptedServices::messageTexts() const
{
    QStringList out;
    for (const Message& m : messages)
        out << m.text;
    return out;
}

QStringList ScriptedServices::soundPaths() const
{
    QStringList out;
    for (const Sound& s : sounds)
        out << s.path;
    return out;
}

// Empties only what was shown, played and asked; the counters, the draw keys, the settings and
// whatever is still queued stay.
void ScriptedServices::clearRecords()
{
    messages.clear();
    sounds.clear();
    askedPrompts.clear();
    asked.clear();
}

MessageAnswer ScriptedServices::ShowMessage(const QString& text, MessageIcon icon, MessageButtons buttons,
                                            const QString& title)
{
    messages.push_back({text, icon, buttons, title});
    // Runs before the queue is read, so the callback can still queue the answer to this very
    // message.
    if (onMessage)
        onMessage(messages.back());
    // A plain OK message takes nothing from the queue, so queued answers line up with the
    // questions alone.
    if (buttons == MessageButtons::OK)
        return MessageAnswer::OK;
    if (m_answers.empty())
        return MessageAnswer::No;
    const MessageAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

QString ScriptedServices::AskText(const QString& prompt, const QString& title, const QString& defaultText)
{
    askedPrompts << prompt;
    asked.push_back({prompt, title, defaultText});
    if (m_texts.empty())
        return QString();
    const QString text = m_texts.front();
    m_texts.pop_front();
    return text;
}

int ScriptedServices::ShowModal(QDialog&)
{
    throw WindowWithoutScreen();
}

void ScriptedServices::PlaySoundFile(const QString& path)
{
    sounds.push_back({path, false});
}

void ScriptedServices::PlaySoundAndWait(const QString& path)
{
    sounds.push_back({path, true});
    if (onSoundAndWait)
        onSoundAndWait(path);
}

QString ScriptedServices::ReadSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    return settings.value(section + QLatin1Char('/') + key, defaultValue);
}

void ScriptedServices::WriteSetting(const QString& section, const QString& key, const QString& value)
{
    settings.insert(section + QLatin1Char('/') + key, value);
}

double ScriptedServices::Random01()
{
    // Counts queued and generated draws alike, even one that then throws.
    ++randomDraws;
    if (!m_randoms.empty()) {
        const double r = m_randoms.front();
        m_randoms.pop_front();
        return r;
    }
    if (strictRandom)
        throw std::logic_error("no scripted random number left");
    // The top 53 bits fill a double exactly, giving 0 up to but not including 1: an output of 2^63
    // becomes 2^52 * 2^-53 = 0.5.
    return double(m_fallback() >> 11) * 0x1.0p-53;
}

void ScriptedServices::Reseed()
{
    ++reseeds;
    // Without a key the reseed is only counted, and the generator carries on its sequence.
    if (!m_drawKey)
        return;
    const quint64 n = m_keyedReseeds++;
    // seed_seq keeps 32 bits of each value, so key and count go in as halves; passed whole, their
    // upper bits would be lost.
    std::seed_seq seed{quint32(*m_drawKey), quint32(*m_drawKey >> 32), quint32(n), quint32(n >> 32)};
    m_fallback.seed(seed);
}

// Counting starts at 1, so the first generated key is not 0; queued keys do not advance the count.
quint64 ScriptedServices::NewDrawKey()
{
    if (!m_drawKeysToGive.empty()) {
        const quint64 key = m_drawKeysToGive.front();
        m_drawKeysToGive.pop_front();
        return key;
    }
    // Different keys, the same in every run of a test.
    return 0x9E3779B97F4A7C15ull * ++m_keysGiven;
}

void ScriptedServices::SeedDrawsFrom(std::optional<quint64> key)
{
    drawKeys.push_back(key);
    m_drawKey = key;
    // Setting the same key again replays the same seeds from count 0, but the generator changes
    // only at the next Reseed.
    m_keyedReseeds = 0;
}
