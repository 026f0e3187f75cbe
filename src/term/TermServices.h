// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#pragma once
#include <QCoreApplication>
#include <functional>

#include "platform/CoreServices.h"

class LineIo;

// How the terminal asks the player: a message is a line, a yes or a no is a
// line that names its choices and reads the answer, a text is a line read.
// Kept apart from the platform, so that the tests ask on any platform.
class LineQuestions {
    Q_DECLARE_TR_FUNCTIONS(LineQuestions)
public:
    static MessageAnswer showMessage(LineIo& lines, const QString& text, MessageButtons buttons);
    // The default is taken for an empty line, and for the end of the input.
    static QString askText(LineIo& lines, const QString& prompt, const QString& defaultText);
    // "y", "yes", "n", "no" (and the player's own language's words); nothing
    // for anything else.
    static std::optional<bool> readYesNo(const QString& typed);
    // " (y, n)", after a question.
    static QString yesNoChoices();
};

// The real platform in a terminal: CoreServices' settings, lock, saved game,
// draws and sounds, asking through lines. Sound is off unless asked for: a
// terminal is often somewhere sound is not wanted.
class TermServices : public CoreServices {
public:
    TermServices(LineIo& lines, bool sound);

    MessageAnswer ShowMessage(const QString& text, MessageIcon icon, MessageButtons buttons,
                              const QString& title) override;
    QString AskText(const QString& prompt, const QString& title, const QString& defaultText) override;
    // The rules never show a window.
    int ShowModal(QDialog& dialog) override;
    void PlaySoundFile(const QString& path) override;
    void PlaySoundAndWait(const QString& path) override;
    // Gives the terminal back first.
    [[noreturn]] void EndProgram() override;

    // What to do before the program ends at once (the screen mode gives the
    // terminal back as it was).
    std::function<void()> beforeEnding;

private:
    LineIo& m_lines;
    bool m_sound;
};
