#include "design/line_encoding.h"

namespace yk::design {

QString encodeLine(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\r')
            out += u'\t';
        else if (c.unicode() >= 0x20)
            out += c;
    }
    // The reader takes one enclosing pair of quotes away; a text that has
    // its own must keep them, so it gets one more pair to lose.
    if (out.size() >= 2 && out.front() == u'"' && out.back() == u'"')
        out = u'"' + out + u'"';
    return out;
}

QString decodeLine(const QString &line)
{
    QStringView body(line);
    if (body.size() >= 2 && body.front() == u'"' && body.back() == u'"')
        body = body.mid(1, body.size() - 2);
    QString out;
    out.reserve(body.size() + 8);
    for (QChar c : body) {
        if (c == u'\t')
            out += QStringLiteral("\r\n");
        else if (c.unicode() >= 0x20)
            out += c;
    }
    return out;
}

} // namespace yk::design
