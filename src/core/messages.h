#pragma once
// Every message box of the program goes through this interface: the program
// shows a QMessageBox, the tests answer from a script.

#include <QString>

namespace yk::core {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

// The title used when a message names none.
inline const QString &applicationTitle()
{
    static const QString t = QStringLiteral("ゆいかざ");
    return t;
}

class Messages {
public:
    virtual ~Messages() = default;
    virtual MessageAnswer show(
        const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons)
        = 0;

    // The common case: an OK box.
    void tell(const QString &text, const QString &title, MessageIcon icon)
    {
        show(text, title, icon, MessageButtons::Ok);
    }
};

// The answer a box gives when nobody can answer it (no display, a scripted
// run that ran out of answers): the safe, non-destructive one.
MessageAnswer defaultAnswer(MessageButtons buttons);

} // namespace yk::core
