#include "cli/stream_messages.h"

namespace yk::cli {

core::MessageAnswer StreamMessages::show(
    const QString &text, const QString &title, core::MessageIcon, core::MessageButtons buttons)
{
    // A message box breaks its lines with CR LF; a terminal wants LF.
    QString oneBlock = text;
    oneBlock.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString heading = title.isEmpty() ? core::applicationTitle() : title;
    stream_ << heading << ": " << oneBlock << '\n';
    stream_.flush();
    return core::defaultAnswer(buttons);
}

} // namespace yk::cli
