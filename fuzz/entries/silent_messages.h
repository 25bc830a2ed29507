#pragma once
// Answers every box with its safe default and shows nothing: a reader's
// messages are part of what it does with a damaged file, not a failure.

#include "core/messages.h"

namespace yk::fuzz {

class SilentMessages : public core::Messages {
public:
    core::MessageAnswer show(
        const QString &, const QString &, core::MessageIcon, core::MessageButtons buttons) override
    {
        return core::defaultAnswer(buttons);
    }
};

} // namespace yk::fuzz
