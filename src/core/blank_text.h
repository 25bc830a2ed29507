#pragma once
// Texts compared as the shop reads them: "御 霊 前", "御　霊　前" and
// "御霊前" are one inscription, whatever blanks or line breaks an operator
// or a list put in.

#include <QString>

namespace yk::core {

// The text without its blanks (half- and full-width) and control characters.
inline QString withoutBlanks(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!c.isSpace() && c.unicode() >= 0x20)
            out += c;
    return out;
}

} // namespace yk::core
