// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "term/TermServices.h"

#include "term/LineIo.h"

MessageAnswer LineQuestions::showMessage(LineIo& lines, const QString& text, MessageButtons buttons)
{
    if (buttons == MessageButtons::OK) {
        lines.writeLine(text);
        return MessageAnswer::OK;
    }
    lines.writeLine(text + yesNoChoices());
    for (;;) {
        const std::optional<QString> typed = lines.readLine();
        // Where Escape answers Yes, so do an empty line and the end of the
        // input: the answer that loses nothing.
        if (buttons == MessageButtons::YesNoEscapeIsYes && (!typed || typed->trimmed().isEmpty()))
            return MessageAnswer::Yes;
        if (!typed)
            return MessageAnswer::No;
        if (const std::optional<bool> yes = readYesNo(*typed))
            return *yes ? MessageAnswer::Yes : MessageAnswer::No;
        //: The answer typed to a yes-or-no question was neither.
        lines.writeLine(tr("Please answer y or n."));
    }
}

QString LineQuestions::askText(LineIo& lines, const QString& prompt, const QString& defaultText)
{
    //: A question that reads a line of text: %1 the question, %2 what an empty line gives.
    lines.writeLine(defaultText.isEmpty() ? prompt : tr("%1 [%2]").arg(prompt, defaultText));
    const std::optional<QString> typed = lines.readLine();
    if (!typed || typed->isEmpty())
        return defaultText;
    return *typed;
}

std::optional<bool> LineQuestions::readYesNo(const QString& typed)
{
    const QString word = typed.trimmed().toLower();
    //: The words a player types to answer yes, separated by spaces (English "y yes" always works too).
    const QStringList yes =
        tr("y yes").split(QLatin1Char(' ')) + QStringList{QStringLiteral("y"), QStringLiteral("yes")};
    //: The words a player types to answer no, separated by spaces (English "n no" always works too).
    const QStringList no = tr("n no").split(QLatin1Char(' ')) + QStringList{QStringLiteral("n"), QStringLiteral("no")};
    if (yes.contains(word))
        return true;
    if (no.contains(word))
        return false;
    return std::nullopt;
}

QString LineQuestions::yesNoChoices()
{
    //: After a yes-or-no question: the letters to type.
    return tr(" (y, n)");
}

TermServices::TermServices(LineIo& lines, bool sound)
    : m_lines(lines)
    , m_sound(sound)
{}

MessageAnswer TermServices::ShowMessage(const QString& text, MessageIcon, MessageButtons buttons, const QString&)
{
    return LineQuestions::showMessage(m_lines, text, buttons);
}

QString TermServices::AskText(const QString& prompt, const QString&, const QString& defaultText)
{
    return LineQuestions::askText(m_lines, prompt, defaultText);
}

int TermServices::ShowModal(QDialog&)
{
    return 0;
}

void TermServices::PlaySoundFile(const QString& path)
{
    if (m_sound)
        CoreServices::PlaySoundFile(path);
}

void TermServices::PlaySoundAndWait(const QString& path)
{
    if (m_sound) {
        m_lines.flush();
        CoreServices::PlaySoundAndWait(path);
    }
}

void TermServices::EndProgram()
{
    if (beforeEnding)
        beforeEnding();
    CoreServices::EndProgram();
}
