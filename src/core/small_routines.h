#pragma once
// Small helpers every window uses.

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>

namespace yk::core {

// Captions that need line breaks are stored with "@" in their place; this
// gives the text with every "@" replaced by CR LF.
QString atToLineBreaks(const QString &text);

// The folder part of a path ("/a/b/c.jpg" -> "/a/b"), the path first cut at
// its first NUL; "" when there is no folder part; "/" for a file directly in
// the root folder.
QString folderOfPath(const QString &path);

// The point clamped into a drawing area of the given size: 0 .. width - 1,
// 0 .. height - 1 (mouse positions dragged outside the preview).
QPoint clampToArea(const QSize &area, int x, int y);

// A rectangle as the element records keep it: four 16-bit numbers.
struct ShortRect {
    int16_t left = 0;
    int16_t top = 0;
    int16_t width = 0;
    int16_t height = 0;
};

// True when the point lies strictly inside: left < x < left + width and
// top < y < top + height (a point on the edge is outside).
bool pointInRect(const ShortRect &r, int x, int y);

} // namespace yk::core
