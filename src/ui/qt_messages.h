#pragma once
// The program's message boxes.

#include "core/messages.h"

namespace yk::ui {

class QtMessages : public core::Messages {
public:
    // A modal box over the active window; the title falls back to the
    // program's. Once the system has asked the program to close, no box is
    // shown and the safe default answer is returned.
    core::MessageAnswer show(const QString &text, const QString &title, core::MessageIcon icon,
        core::MessageButtons buttons) override;
};

} // namespace yk::ui
