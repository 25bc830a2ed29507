/*
 * Measures runs as the printer sets them: the thread's engine shapes the text, each character's
 * advance is scaled to the em and stretch and rounded to whole dots, and running sums are kept per
 * Shift-JIS byte.
 */
#include "render/text_measure.h"

#include "core/numeric.h"

namespace yk::render {
namespace {

int charAdvance(const Font &font, const platform::RunChar &c)
{
    // Rounded per character so every running sum is a whole number of dots; example: advance 500
    // of a 1000-unit em at h = 84 and stretch 1 gives 42.
    return core::roundInt(double(c.advance) * font.height * font.stretch() / c.face->unitsPerEm());
}

} // namespace

QVector<int> byteExtents(const Font &font, const QString &text)
{
    platform::FontEngine &engine = platform::FontEngine::forThisThread();
    const platform::TextRun &run = engine.run(font.typeface, text, font.vertical());
    QVector<int> extents;
    extents.reserve(run.byteCount);
    int sum = 0;
    for (const platform::RunChar &c : run.chars) {
        sum += charAdvance(font, c);
        // Each byte of the character gets the same running sum, so a double-byte character shows
        // it twice.
        for (int b = 0; b < c.bytes; ++b)
            extents.append(sum);
    }
    return extents;
}

TextSize measureText(const PageGeometry &page, const QString &text, double sizePt,
    const QString &fontName, int escapement, int widthPercent)
{
    const Font font = makeFont(fontName, sizePt, widthPercent, escapement, page.dotsPerInchY, 1.0);
    TextSize size;
    size.height = cellHeight(font);
    if (!text.isEmpty()) {
        const QVector<int> e = byteExtents(font, text);
        size.width = e.isEmpty() ? 0 : e.last();
    }
    return size;
}

PageExtent pageExtent(TextSize size, int escapement)
{
    if (escapement == kHorizontal)
        return {size.height, size.width};
    return {size.width, size.height};
}

QVector<int> surfaceExtents(const PageGeometry &page, const QString &text, double sizePt, double s,
    const QString &fontName, int escapement, int widthPercent)
{
    // The em is always taken at the printer's resolution (divisor 1) and only the cumulative
    // positions are divided by s, each rounded on its own, so rounding never adds up.
    const Font font = makeFont(fontName, sizePt, widthPercent, escapement, page.dotsPerInchY, 1.0);
    QVector<int> e = byteExtents(font, text);
    if (s > 0.0)
        for (int &v : e)
            v = core::roundInt(v / s);
    return e;
}

void spreadExtents(QVector<int> &extents, const QVector<int> &byteCounts, int targetLength)
{
    const int n = extents.size();
    if (n < 3)
        return;
    const double d = targetLength - extents.last();
    const int u = n;
    int j = 0;
    int k = 0;
    for (int bytes : byteCounts) {
        k += bytes;
        const int add = core::roundInt(d * k / (u - 2));
        for (int b = 0; b < bytes && j < n; ++b, ++j)
            extents[j] += add;
    }
}

int fitCount(const PageGeometry &page, const QString &text, double sizePt, const QString &fontName,
    int widthPercent, int maxLength)
{
    const Font font = makeFont(fontName, sizePt, widthPercent, kVertical, page.dotsPerInchY, 1.0);
    const platform::TextRun &run
        = platform::FontEngine::forThisThread().run(font.typeface, text, true);
    int length = 0;
    int fitting = 0;
    for (const platform::RunChar &c : run.chars) {
        length += charAdvance(font, c);
        if (length > maxLength)
            break;
        // Counted in UTF-16 units up to the end of the last whole character that fits; 0 when the
        // first does not.
        fitting = c.utf16Pos + c.utf16Len;
    }
    return fitting;
}

} // namespace yk::render
