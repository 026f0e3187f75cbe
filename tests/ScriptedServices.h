// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QMap>
#include <QStringList>
#include <deque>
#include <functional>
#include <random>
#include <stdexcept>
#include <vector>

#include "platform/Services.h"

// Thrown by FakeServices::EndProgram, which must never return.
struct ProgramEnded : std::runtime_error {
    ProgramEnded()
        : std::runtime_error("EndProgram")
    {}
};

// Thrown when something shows a window on a platform that has none.
struct WindowWithoutScreen : std::runtime_error {
    WindowWithoutScreen()
        : std::runtime_error("a window was shown on a platform without windows")
    {}
};

// A scripted platform for the tests, without windows: random numbers,
// message answers and text answers are queued; everything asked is recorded.
// The rules' tests play on it alone; FakeServices adds the dialogs.
class ScriptedServices : public Services {
public:
    struct Message {
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
        QString title;
    };
    struct Sound {
        QString path;
        bool waited;
    };

    // ---- scripting ----
    // Random numbers returned in order; once used up, a fixed-seed generator
    // takes over so that long games stay deterministic.
    void queueRandom(std::initializer_list<double> values) { m_randoms.insert(m_randoms.end(), values); }
    void queueRandom(double value) { m_randoms.push_back(value); }
    // When set, running out of queued numbers fails instead of falling back.
    bool strictRandom = false;
    // Keys for NewDrawKey, in order; once used up, a fixed sequence of keys.
    void queueDrawKey(quint64 key) { m_drawKeysToGive.push_back(key); }
    // Answers for Yes/No messages, in order; without one the answer is No.
    void queueAnswer(MessageAnswer answer) { m_answers.push_back(answer); }
    // Answers for AskText, in order; without one the answer is the empty text (Cancel).
    void queueText(const QString& text) { m_texts.push_back(text); }
    // Called whenever a message is shown, before it returns (e.g. to look at
    // the screen at that moment).
    std::function<void(const Message&)> onMessage;
    // Called whenever a sound is played to its end, before it returns.
    std::function<void(const QString&)> onSoundAndWait;

    QMap<QString, QString> settings;
    // Where the game in progress is kept; empty (the default): games are not kept.
    QString savedGameFile;
    QString loginName = QStringLiteral("tester");
    QString programFolder;
    bool anotherInstance = false;

    // ---- records ----
    std::vector<Message> messages;
    std::vector<Sound> sounds;
    QStringList askedPrompts; // AskText prompts, in order
    int calculatorLaunches = 0;
    int reseeds = 0;
    int randomDraws = 0;
    // Every SeedDrawsFrom, in order.
    std::vector<std::optional<quint64>> drawKeys;

    QStringList messageTexts() const;
    QStringList soundPaths() const;
    void clearRecords();
    int pendingRandoms() const { return int(m_randoms.size()); }

    // ---- Services ----
    MessageAnswer ShowMessage(const QString& text, MessageIcon icon, MessageButtons buttons,
                              const QString& title) override;
    QString AskText(const QString& prompt, const QString& title, const QString& defaultText) override;
    // No window is ever shown here.
    int ShowModal(QDialog& dialog) override;
    void PlaySoundFile(const QString& path) override;
    void PlaySoundAndWait(const QString& path) override;
    QString ReadSetting(const QString& section, const QString& key, const QString& defaultValue) override;
    void WriteSetting(const QString& section, const QString& key, const QString& value) override;
    QString LoginUserName() override { return loginName; }
    bool AnotherInstanceRunning() override { return anotherInstance; }
    QString ProgramFolder() override { return programFolder; }
    void LaunchCalculator() override { ++calculatorLaunches; }
    [[noreturn]] void EndProgram() override { throw ProgramEnded(); }
    double Random01() override;
    // With a draw key set, each reseed seeds the fallback generator from the
    // key and the count of reseeds since, as the real platform does: with no
    // numbers queued, a move drawn again under the same key draws the same.
    void Reseed() override;
    QString SavedGameFile() override { return savedGameFile; }
    quint64 NewDrawKey() override;
    void SeedDrawsFrom(std::optional<quint64> key) override;

    struct Asked {
        QString prompt;
        QString title;
        QString defaultText;
    };
    std::vector<Asked> asked;

private:
    std::deque<double> m_randoms;
    std::deque<MessageAnswer> m_answers;
    std::deque<QString> m_texts;
    std::mt19937_64 m_fallback{20261216};
    std::optional<quint64> m_drawKey;
    quint64 m_keyedReseeds = 0;
    quint64 m_keysGiven = 0;
    std::deque<quint64> m_drawKeysToGive;
};
