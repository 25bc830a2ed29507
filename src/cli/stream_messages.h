#pragma once
// Message boxes for a run without a window: every box becomes a line on a
// stream (standard error for the command-line tool) and is answered with the
// safe default, so no question can make the tool do something destructive.

#include "core/messages.h"

#include <QTextStream>

namespace yk::cli {

class StreamMessages : public core::Messages {
public:
    explicit StreamMessages(QTextStream &stream)
        : stream_(stream)
    {
    }

    core::MessageAnswer show(const QString &text, const QString &title, core::MessageIcon icon,
        core::MessageButtons buttons) override;

private:
    QTextStream &stream_;
};

} // namespace yk::cli
