#pragma once
// Measuring runs of text. Everything is measured the way the printer sets
// it: every character's advance at the printer's em size, as a whole number
// of dots, accumulated along the run. A surface shows those positions divided
// by its scale, so the preview puts each character where the printer will.

#include "render/surface.h"
#include "render/text_font.h"

#include <QString>
#include <QVector>

namespace yk::render {

// The size of a run as the platform reports it: width along the writing
// direction (the length of a vertical column) and height across it (the
// font's cell: the width of a vertical column, the height of a line).
struct TextSize {
    int width = 0;
    int height = 0;
};

// The same two numbers in page orientation.
struct PageExtent {
    int vertical = 0; // a vertical run's length, a horizontal line's height
    int horizontal = 0; // a vertical run's column width, a horizontal line's length
};

// Cumulative extents e0..e(n-1) after each Shift-JIS byte of the text, in
// device pixels of the font. A double-byte character reports the same extent
// at both its bytes; a character outside the code page counts as two bytes.
QVector<int> byteExtents(const Font &font, const QString &text);

// The size of the text in device pixels at sizePt points, the em size taken
// from the printer's vertical resolution. On a surface the layout passes
// size / s and gets surface pixels; on the printer, the size itself.
TextSize measureText(const PageGeometry &page, const QString &text, double sizePt,
    const QString &fontName, int escapement, int widthPercent);
inline TextSize measureText(const Surface &surface, const QString &text, double sizePt,
    const QString &fontName, int escapement, int widthPercent)
{
    return measureText(surface.page(), text, sizePt, fontName, escapement, widthPercent);
}

// A measured size turned to page orientation: a vertical run gives (length,
// column width), a horizontal one (line height, line length).
PageExtent pageExtent(TextSize size, int escapement);

inline PageExtent measureRun(const PageGeometry &page, const QString &text, double sizePt,
    const QString &fontName, int escapement, int widthPercent)
{
    return pageExtent(
        measureText(page, text, sizePt, fontName, escapement, widthPercent), escapement);
}
inline PageExtent measureRun(const Surface &surface, const QString &text, double sizePt,
    const QString &fontName, int escapement, int widthPercent)
{
    return measureRun(surface.page(), text, sizePt, fontName, escapement, widthPercent);
}

// The extents of the run as measured on the printer (em size at the
// printer's resolution), divided by s and rounded: the character positions on
// a surface of scale s.
QVector<int> surfaceExtents(const PageGeometry &page, const QString &text, double sizePt, double s,
    const QString &fontName, int escapement, int widthPercent);

// Spreads the characters so that the run is targetLength long: with
// D = targetLength − e(n−1), every extent ej grows by round(D × k / (n − 2)),
// k being the Shift-JIS bytes up to and including the character of byte j.
// Runs of two bytes or fewer are left alone. byteCounts holds the bytes of
// each character in order.
void spreadExtents(QVector<int> &extents, const QVector<int> &byteCounts, int targetLength);

// How much of the text fits in maxLength as a vertical run at sizePt on the
// printer: the length in QChar units of the longest leading part whose column
// is not longer (never splitting a character); the whole length when all
// fits.
int fitCount(const PageGeometry &page, const QString &text, double sizePt, const QString &fontName,
    int widthPercent, int maxLength);

} // namespace yk::render
