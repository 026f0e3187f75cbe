// SPDX-FileCopyrightText: 2026 The Marlowick developers
// SPDX-License-Identifier: MIT
#include "platform/QtServices.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/WindowFocus.h"

namespace {

// A window to own a message box, so that it never opens behind the game.
QWidget* ownerWindow()
{
    // A modal window blocks the others, so a new box has to belong to it rather than to a window
    // behind it.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // Null when none of the program's windows is active; the box then opens without an owner.
    return QApplication::activeWindow();
}

// The game's windows in front, none of them minimised, and the keyboard on
// the one the player must answer (a message, a chase) or else the main window.
void BringWindowsToFront()
{
    QWidget* answer = QApplication::activeModalWidget();
    QWidget* main = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Hidden windows stay hidden, and the one to answer waits until after the loop so that it
        // ends up on top.
        if (!window->isVisible() || window == answer)
            continue;
        // Clears the minimised bit alone, so a maximised window comes back maximised.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        // The first visible window stands in until frmMain turns up; windows after frmMain no
        // longer replace it.
        if (!main || window->objectName() == QLatin1String("frmMain"))
            main = window;
    }
    if (QWidget* front = answer ? answer : main) {
        front->raise();
        front->activateWindow();
    }
}

} // namespace

QtServices::QtServices(const QString& lockPath, const QStringList& soundModuleFolders)
    : CoreServices(lockPath, soundModuleFolders)
{
    // The function looks the windows up afresh at each knock, so it holds no pointer to one that
    // may have closed.
    secondCopyKnocked = BringWindowsToFront;
}

MessageAnswer QtServices::ShowMessage(const QString& text, MessageIcon icon, MessageButtons buttons,
                                      const QString& title)
{
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    switch (icon) {
    case MessageIcon::None:
        boxIcon = QMessageBox::NoIcon;
        break;
    case MessageIcon::Information:
        boxIcon = QMessageBox::Information;
        break;
    case MessageIcon::Warning:
        boxIcon = QMessageBox::Warning;
        break;
    case MessageIcon::Question:
        boxIcon = QMessageBox::Question;
        break;
    case MessageIcon::Critical:
        boxIcon = QMessageBox::Critical;
        break;
    }
    const auto standard = buttons == MessageButtons::OK ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No;
    QMessageBox box(boxIcon, title, text, standard, ownerWindow());
    // Otherwise Qt would take No, the only button with a rejecting role, for Escape and for
    // closing the box.
    if (buttons == MessageButtons::YesNoEscapeIsYes)
        box.setEscapeButton(QMessageBox::Yes);
    const int answer = box.exec();
    ReturnFocusToOwner(box);
    // With a single button, Escape and closing count as OK too, so the result of exec() is not
    // looked at.
    if (buttons == MessageButtons::OK)
        return MessageAnswer::OK;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

QString QtServices::AskText(const QString& prompt, const QString& title, const QString& defaultText)
{
    QInputDialog dialog(ownerWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(defaultText);
    const bool ok = dialog.exec() == QDialog::Accepted;
    ReturnFocusToOwner(dialog);
    // Cancelling gives a null string; accepting an emptied field also gives an empty one, so
    // isEmpty() cannot tell the two apart.
    return ok ? dialog.textValue() : QString();
}

int QtServices::ShowModal(QDialog& dialog)
{
    return dialog.exec();
}

void QtServices::beep()
{
    // The class name is needed: a bare beep() here would call this method again without end.
    QApplication::beep();
}
