#include "core/small_routines.h"

#include <algorithm>

namespace yk::core {

QString atToLineBreaks(const QString &text)
{
    QString s = text;
    s.replace(u'@', QStringLiteral("\r\n"));
    return s;
}

QString folderOfPath(const QString &path)
{
    QString p = path;
    if (qsizetype nul = p.indexOf(QChar(0)); nul >= 0)
        p.truncate(nul);
    qsizetype slash = p.lastIndexOf(u'/');
    if (slash < 0)
        return QString();
    if (slash == 0)
        return QStringLiteral("/");
    return p.left(slash);
}

QPoint clampToArea(const QSize &area, int x, int y)
{
    // An empty area still yields 0, never a negative upper bound.
    return QPoint(std::clamp(x, 0, std::max(area.width() - 1, 0)),
        std::clamp(y, 0, std::max(area.height() - 1, 0)));
}

bool pointInRect(const ShortRect &r, int x, int y)
{
    // Summed in int: a rectangle near the 16-bit limit must not wrap round.
    const int right = int {r.left} + int {r.width};
    const int bottom = int {r.top} + int {r.height};
    return r.left < x && x < right && r.top < y && y < bottom;
}

} // namespace yk::core
