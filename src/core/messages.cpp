/*
 * Gives the answer a box returns when nobody can answer it: Ok for a lone OK box, No for Yes/No,
 * otherwise Cancel.
 */
#include "core/messages.h"

namespace yk::core {

MessageAnswer defaultAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::OkCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::RetryCancel:
        return MessageAnswer::Cancel;
    }
    // Reached only for a value outside the enum, which also gets Cancel.
    return MessageAnswer::Cancel;
}

} // namespace yk::core
