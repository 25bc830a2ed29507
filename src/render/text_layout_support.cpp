/*
 * Wrappers that take an element's run font and width percentage from its text style, then measure
 * on the printer page, measure on a surface at size / s, or draw; numeric helpers turn proportions
 * and fits into sizes and keep them in range.
 */
#include "render/text_layout_support.h"

#include "core/numeric.h"
#include "design/sheet_design.h"
#include "render/text_draw.h"
#include "render/text_font.h"

#include <algorithm>

namespace yk::render {

namespace {

// Stands for "no limit" where a text measured nothing; far above any size,
// far below any overflow.
constexpr long long kNoLimit = 1000000;

} // namespace

bool isBlank(const QString &text)
{
    // QChar::isSpace covers the full-width space and line breaks as well; an empty text counts as
    // blank.
    for (QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

int clampFittedSize(long long size)
{
    return static_cast<int>(std::clamp<long long>(size, design::kSizeMin, design::kSizeMax));
}

int shareOf(int share, long long a, long long b)
{
    // Example: share 20 from a = 30 to b = 80 gives (80 × 30 + 20 × 80) / 100 = 40.
    return core::roundInt(((100.0 - share) * double(a) + double(share) * double(b)) / 100.0);
}

long long sizeToFit(double available, int measured, int size)
{
    if (measured <= 0)
        return kNoLimit;
    const double v = available / measured * size;
    // The quotient is clamped before rounding half to even so that it fits the integer type;
    // example: 900 available, 1200 measured at 40 gives 30.
    return std::clamp<long long>(
        core::roundHalfEven(std::clamp(v, -double(kNoLimit), double(kNoLimit))), -kNoLimit,
        kNoLimit);
}

QString runFont(const design::TextStyle &style, int escapement)
{
    return fontNameFor(style.fontName, escapement);
}

int widthPercent(const design::TextStyle &style)
{
    return design::aspectWidthPercent(style.aspect);
}

PageExtent measureOnPrinter(const PageGeometry &page, const QString &text, double sizePt,
    const design::TextStyle &style, int escapement)
{
    return measureRun(
        page, text, sizePt, runFont(style, escapement), escapement, widthPercent(style));
}

PageExtent measureOnSurface(const Surface &surface, const QString &text, double sizePt,
    const design::TextStyle &style, int escapement)
{
    const double s = surface.scale();
    // A scale of 0 or less gives an empty extent instead of dividing by it.
    if (s <= 0.0)
        return {};
    // Dividing the size by s makes the measurement at the printer's resolution come out in surface
    // pixels.
    return measureRun(
        surface, text, sizePt / s, runFont(style, escapement), escapement, widthPercent(style));
}

void drawElementRun(Surface &surface, int x, int y, const QString &text, double sizePt,
    const design::TextStyle &style, int escapement)
{
    drawTextRun(surface, x, y, text, sizePt, surface.scale(), runFont(style, escapement),
        escapement, widthPercent(style));
}

QList<QColor> inkColours(const core::AppSettings &settings)
{
    QList<QColor> colours;
    colours.reserve(int(settings.inkPalette.size()));
    for (int value : settings.inkPalette)
        colours.append(core::storedColour(value));
    return colours;
}

int mmToDotsAcross(double mm, const PageGeometry &page)
{
    return core::roundInt(page.mmAcross(mm));
}

int mmToDotsAlong(double mm, const PageGeometry &page)
{
    return core::roundInt(page.mmAlong(mm));
}

} // namespace yk::render
