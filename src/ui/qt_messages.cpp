/*
 * Turns core message requests into QMessageBox dialogs. Helpers map the icon, the button set and
 * each answer to Qt's icon, Japanese button texts and button roles. show builds the box, records
 * which button stands for which answer, runs it modally and maps the clicked button back to an
 * answer. A pending system close request skips the box altogether.
 */
#include "ui/qt_messages.h"

#include "ui/close_request.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace yk::ui {

using core::MessageAnswer;
using core::MessageButtons;
using core::MessageIcon;

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    // Reached only for a value outside the enum's listed cases.
    return QMessageBox::NoIcon;
}

QString buttonText(MessageAnswer a)
{
    switch (a) {
    case MessageAnswer::Ok:
        return QStringLiteral("OK");
    case MessageAnswer::Cancel:
        return QStringLiteral("キャンセル");
    case MessageAnswer::Yes:
        // The "&" marks a mnemonic, so Alt+Y, Alt+N or Alt+R presses the button.
        return QStringLiteral("はい(&Y)");
    case MessageAnswer::No:
        return QStringLiteral("いいえ(&N)");
    case MessageAnswer::Retry:
        return QStringLiteral("再試行(&R)");
    }
    return QString();
}

QMessageBox::ButtonRole buttonRole(MessageAnswer a)
{
    switch (a) {
    case MessageAnswer::Ok:
    // Retry takes AcceptRole, the same role as OK.
    case MessageAnswer::Retry:
        return QMessageBox::AcceptRole;
    case MessageAnswer::Yes:
        return QMessageBox::YesRole;
    case MessageAnswer::No:
        return QMessageBox::NoRole;
    case MessageAnswer::Cancel:
        return QMessageBox::RejectRole;
    }
    return QMessageBox::AcceptRole;
}

// The first answer in each list becomes the box's default button in show. For example, Yes is the
// default for YesNoCancel.
std::vector<MessageAnswer> answersOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return {MessageAnswer::Ok};
    case MessageButtons::OkCancel:
        return {MessageAnswer::Ok, MessageAnswer::Cancel};
    case MessageButtons::YesNo:
        return {MessageAnswer::Yes, MessageAnswer::No};
    case MessageButtons::YesNoCancel:
        return {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
    case MessageButtons::RetryCancel:
        return {MessageAnswer::Retry, MessageAnswer::Cancel};
    }
    return {MessageAnswer::Ok};
}

} // namespace

MessageAnswer QtMessages::show(
    const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons)
{
    // This check comes before any box is built, so no window appears while the program is closing.
    if (SystemCloseRequest::pending())
        return core::defaultAnswer(buttons);

    // With no active window, the box has no parent.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? core::applicationTitle() : title);
    box.setText(text);
    box.setIcon(boxIcon(icon));
    std::vector<std::pair<QAbstractButton *, MessageAnswer>> map;
    for (MessageAnswer a : answersOf(buttons)) {
        QPushButton *b = box.addButton(buttonText(a), buttonRole(a));
        map.emplace_back(b, a);
        if (map.size() == 1)
            box.setDefaultButton(b);
        // Escape and the title bar's close button mean Cancel, or OK on a
        // box that only informs; a Yes/No question must be answered.
        if (a == MessageAnswer::Cancel || buttons == MessageButtons::Ok)
            box.setEscapeButton(b);
    }
    box.exec();
    // clickedButton matches none of the recorded buttons when the box was closed without a press.
    for (const auto &[button, answer] : map)
        if (box.clickedButton() == button)
            return answer;
    // Cancelled from outside (a close request): the safe answer.
    return core::defaultAnswer(buttons);
}

} // namespace yk::ui
