#include "render/front_inscription_layout.h"

#include "core/numeric.h"
#include "core/setting_ranges.h"
#include "render/text_font.h"
#include "render/text_layout_support.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace yk::render {

namespace {

const QString kReferenceChar = QStringLiteral("漢"); // sizes are compared on this character
const QString kEmptyStandIn = QStringLiteral("祝"); // an empty inscription is sized as this
constexpr double kAutoLengthShare = 0.8; // of half the page height, and of the paper width
constexpr double kManualLengthShare = 0.65; // of half the page height
constexpr double kColumnAllowance = 1.07; // around the column when it is centred

// One twenty-fourth of the page height, in points.
int minimumSize(const PageGeometry &page)
{
    return core::roundInt((page.pageHeightDots * 72 / page.dotsPerInchY) / 24.0);
}

bool hasPage(const PageGeometry &page)
{
    return page.pageHeightDots > 0 && page.dotsPerInchX > 0 && page.dotsPerInchY > 0;
}

// The automatic rule gives the inscription up to 80 % of half the page,
// which the rounding of the size can overshoot a little, and the part of the
// page it is centred in is shorter than half when its position is set above
// the middle: the size is lowered until the inscription fits that part.
int withinItsArea(int size, const QString &text, const design::TextStyle &style,
    const core::AppSettings &settings, const PageGeometry &page)
{
    const int areaH = static_cast<int>(
        static_cast<long long>(core::settingRanges::kVerticalPos.held(settings.omoteVerticalPos))
        * page.pageHeightDots / 100);
    const auto length
        = [&](int s) { return measureOnPrinter(page, text, s, style, kVertical).vertical; };
    int s = size;
    const int l = length(s);
    if (l <= areaH)
        return s;
    s = std::clamp<long long>(sizeToFit(areaH, l, s), design::kSizeMin, s);
    while (s > design::kSizeMin && length(s) > areaH)
        --s;
    return s;
}

} // namespace

int autoSize(const QString &text, const core::AutoSizeRule &rule, const design::TextStyle &style,
    int paperWidthMm, const PageGeometry &page)
{
    if (!hasPage(page))
        return design::kSizeMin;
    const int minSize = minimumSize(page);
    // A page under a 24th of a point measures nothing; measure at 1 point.
    const int measureSize = std::max(minSize, 1);
    const int halfH = page.pageHeightDots / 2;

    const int paperW = mmToDotsAcross(paperWidthMm, page);
    const QString reference = kReferenceChar.repeated(std::max(rule.baseChars, 1));
    const PageExtent r = measureOnPrinter(page, reference, measureSize, style, kVertical);
    long long sizeR = sizeToFit(halfH * kAutoLengthShare, r.vertical, measureSize);
    const long long widthLimit = sizeToFit(paperW * kAutoLengthShare, r.horizontal, measureSize);
    sizeR = std::min(sizeR, widthLimit);
    const int g = shareOf(rule.paperProportion, rule.baseSize, sizeR);

    const PageExtent t = measureOnPrinter(page, text, measureSize, style, kVertical);
    long long sizeT = sizeToFit(halfH * kAutoLengthShare, t.vertical, measureSize);
    sizeT = std::min(sizeT, widthLimit);

    long long s = shareOf(rule.countProportion, g, sizeT);
    if (s < minSize)
        s = minSize;
    if (s > sizeT)
        s = sizeT;
    return static_cast<int>(s);
}

void fitOmoteSize(
    design::SheetDesign &design, const core::AppSettings &settings, const PageGeometry &page)
{
    if (!hasPage(page))
        return;
    const design::TextStyle &style = design.style(design::TextElement::Omote);
    const QString text = isBlank(design.omoteText) ? kEmptyStandIn : design.omoteText;

    if (design.omoteAutoSize) {
        const int fitted = clampFittedSize(
            autoSize(text, settings.omoteAuto, style, design.currentPaper.width, page));
        const int s = withinItsArea(fitted, text, style, settings, page);
        if (s != design.omoteSize)
            design.omoteSize = s;
        return;
    }

    const int halfH = page.pageHeightDots / 2;
    const PageExtent t = measureOnPrinter(page, text, design.omoteSize, style, kVertical);
    if (halfH * kManualLengthShare >= t.vertical)
        return;
    const int s
        = clampFittedSize(sizeToFit(halfH * kManualLengthShare, t.vertical, design.omoteSize));
    if (s != design.omoteSize)
        design.omoteSize = s;
}

std::optional<OmotePlacement> omotePlacement(
    const Surface &surface, const design::SheetDesign &design, const core::AppSettings &settings)
{
    const double s = surface.scale();
    if (!design.hasOmote || isBlank(design.omoteText) || s <= 0.0)
        return std::nullopt;
    const int w = surface.width();
    const int h = surface.height();
    OmotePlacement at;
    at.extent = measureOnSurface(surface, design.omoteText, design.omoteSize,
        design.style(design::TextElement::Omote), kVertical);
    const int m = core::roundInt(at.extent.horizontal * kColumnAllowance);
    // The position and the offset come from files that may hold anything.
    const int areaH = static_cast<int>(
        static_cast<long long>(core::settingRanges::kVerticalPos.held(settings.omoteVerticalPos))
        * h / 100);
    at.y = core::roundIntHeld(design.omoteOffsetY / s + (areaH - at.extent.vertical) / 2);
    at.x = (w + m) / 2;
    return at;
}

void drawOmote(
    Surface &surface, const design::SheetDesign &design, const core::AppSettings &settings)
{
    if (!surface.canDraw())
        return;
    if (isCentreTest(design.omoteText))
        drawCentreTestLines(surface);
    const std::optional<OmotePlacement> at = omotePlacement(surface, design, settings);
    if (!at)
        return;
    const design::TextStyle &style = design.style(design::TextElement::Omote);
    setInk(surface, inkColours(settings), style.colorIndex);
    drawElementRun(surface, at->x, at->y, design.omoteText, design.omoteSize, style, kVertical);
    resetInk(surface);
}

void drawCentreTestLines(Surface &surface)
{
    QPainter *p = surface.painter();
    if (!p || !surface.canDraw())
        return;
    const PageGeometry &page = surface.page();
    // The page in the device's own units: dots on the printer, pixels on a
    // picture.
    const int pw = surface.isPrinter() ? page.pageWidthDots : surface.width();
    const int ph = surface.isPrinter() ? page.pageHeightDots : surface.height();
    const int ox = page.originXDots;
    const int oy = page.originYDots;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(QPen(QColor(0, 0, 0), 0));
    p->drawLine(ox + pw / 2, oy, ox + pw / 2, ph - 1);
    p->drawLine(ox, oy + ph / 2, pw - 1, oy + ph / 2);
    p->restore();
}

} // namespace yk::render
