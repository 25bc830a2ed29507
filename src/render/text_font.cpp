/*
 * Builds a Font from a stored font name and a point size through the calling thread's engine, and
 * gives its cell from the primary face's metrics.
 */
#include "render/text_font.h"

#include "core/numeric.h"

namespace yk::render {

QString typefaceName(const QString &fontName)
{
    return fontName.startsWith(QLatin1Char('@')) ? fontName.mid(1) : fontName;
}

QString fontNameFor(const QString &storedFontName, int escapement)
{
    return escapement == kHorizontal ? storedFontName.mid(1) : storedFontName;
}

Font makeFont(const QString &fontName, double sizePt, int widthPercent, int escapement,
    int dotsPerInchY, double divisor)
{
    platform::FontEngine &engine = platform::FontEngine::forThisThread();
    Font font;
    font.typeface = engine.typeface(typefaceName(fontName));
    font.escapement = escapement;
    font.widthPercent = widthPercent > 0 ? widthPercent : 100;
    // A divisor of 0 or less leaves the height 0. Example: 10 pt at 600 dpi, divisor 1:
    // round(83.33) = 83; at 50 % the width is round(50 × 83 / 2 / 100) = 21.
    if (divisor > 0.0)
        font.height = core::roundInt(sizePt * dotsPerInchY / core::kPointsPerInch / divisor);
    if (font.height < 0)
        font.height = 0;
    if (font.widthPercent != 100)
        font.width = core::roundInt(font.widthPercent * font.height / 2.0 / 100.0);
    return font;
}

int cellHeight(const Font &font)
{
    platform::FontEngine &engine = platform::FontEngine::forThisThread();
    const platform::FontFace &face = engine.primaryFace(font.typeface);
    const double k = double(font.height) / face.unitsPerEm();
    // Ascent and descent are rounded separately before adding, so the cell can differ by one from
    // rounding their sum.
    return core::roundInt(face.ascent() * k) + core::roundInt(face.descent() * k);
}

} // namespace yk::render
