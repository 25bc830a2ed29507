/*
 * Sizes, positions and draws the side inscription, the two free texts, the "フリー２" lines and the
 * shop name. The fit functions write automatic sizes into the SheetDesign, and the place functions
 * write start offsets in printer dots. The placement and draw functions turn those offsets into
 * surface pixels by dividing by the surface's scale and adding an anchor: the centre, or an eighth
 * down for the side inscription. Layout is measured on the printer and drawing steps on the
 * surface.
 */
#include "render/side_texts_layout.h"

#include "core/numeric.h"
#include "render/text_draw.h"
#include "render/text_font.h"
#include "render/text_layout_support.h"

#include <QStringList>

#include <algorithm>

namespace yk::render {

using design::TextElement;

namespace {

// Lines of the side inscription are split only on this pair, so a lone LF stays inside a line.
const QString kLineBreak = QStringLiteral("\r\n");
const QString kSampleChars = QStringLiteral("亜異"); // measures a column or a line of a size
const QString kFreeStandIn = QStringLiteral("商売繁盛"); // sizes a blank free text
const QString kFree2StandIn = QStringLiteral("@"); // sizes "フリー２" without a longer line
constexpr double kRoomBelowCentreShare = 0.03; // of the page height
constexpr double kFreeStartShare = 0.03125; // of the sheet height in points: 1/32
constexpr double kFreeCapShare = 0.0625; // 1/16
constexpr double kShopNameBottomMm = 5; // above the paper's bottom edge
constexpr double kShopNameBelowMiddleMm = 10; // below the middle of the paper

bool hasPage(const PageGeometry &page)
{
    return page.pageHeightDots > 0 && page.dotsPerInchX > 0 && page.dotsPerInchY > 0;
}

// The automatic size of one free text or of the "フリー２" lines: a 32nd of
// the sheet height drawn by the ratio towards the size at which the text
// would fill the room below the centre, at most a 16th.
int freeTextSize(const QString &text, const design::TextStyle &style, int escapement, int ratio,
    const PageGeometry &page)
{
    // Worked through with a page 4000 dots high at 300 dots per inch: v = 2000 − 120 = 1880 dots
    // of room, hpt = 960 points, start k = 30 and cap = 60. Both pageH / 2 and the points figure
    // use integer division, so an odd height drops half a dot.
    const int pageH = page.pageHeightDots;
    const double v = core::roundInt(pageH / 2 - pageH * kRoomBelowCentreShare);
    const int hpt = pageH * 72 / page.dotsPerInchY;
    long long k = core::roundInt(hpt * kFreeStartShare);
    const long long cap = core::roundInt(hpt * kFreeCapShare);
    const int e = measureOnPrinter(page, text, double(k), style, escapement).vertical;
    const long long n = std::min(sizeToFit(v, e, int(k)), cap);
    // The start size is lowered to the fitted size n when n is smaller, so the ratio is always
    // taken between two sizes with k ≤ n.
    k = std::min(k, n);
    return clampFittedSize(shareOf(ratio, k, n));
}

// One free text or "フリー２" line on a surface, relative to the sheet's centre.
TextPlacement placeOnSurface(const Surface &surface, const QString &text, int size,
    const design::TextStyle &style, int direction, int offsetX, int offsetY)
{
    TextPlacement at;
    const double s = surface.scale();
    // A blank text or a surface without height gives the default placement at 0,0 with drawn
    // false.
    if (isBlank(text) || s <= 0.0)
        return at;
    at.drawn = true;
    at.extent = measureOnSurface(surface, text, size, style, runDirection(direction));
    // Dots to pixels from the centre: offsetX −600 at s = 4 on a surface 800 wide gives −150 + 400
    // = 250.
    at.x = core::roundInt(offsetX / s + surface.width() / 2);
    at.y = core::roundInt(offsetY / s + surface.height() / 2);
    return at;
}

} // namespace

int runDirection(int storedDirection)
{
    return storedDirection == 0 ? kVertical : kHorizontal;
}

void fitSoeSize(design::SheetDesign &design, const core::AppSettings &settings)
{
    if (!design.soeAutoSize)
        return;
    // soeSizeRatio is a percentage of the inscription's size: omoteSize 80 at ratio 40 gives 3200,
    // then 32, which clampFittedSize then bounds.
    const int c = clampFittedSize(
        core::roundHalfEven(double(design.omoteSize) * settings.soeSizeRatio) / 100);
    if (design.soeSize != c)
        design.soeSize = c;
}

void fitFreeTexts(
    design::SheetDesign &design, const core::AppSettings &settings, const PageGeometry &page)
{
    // Without automatic names size or a page with height and resolution, the stored sizes are left
    // as they are.
    if (!design.nameAutoSize || !hasPage(page))
        return;
    const design::TextStyle &freeStyle = design.style(TextElement::Free);
    for (int i = 0; i < design::kFreeTexts; ++i) {
        const QString text = isBlank(design.textFree[i]) ? kFreeStandIn : design.textFree[i];
        design.sizeFree[i] = freeTextSize(
            text, freeStyle, runDirection(design.freeDir[i]), settings.freeSizeRatio, page);
    }

    QString longest;
    // All "フリー２" lines share one size, set by the longest line after trimming; lengths are counted
    // in UTF-16 units, and a tie keeps the earlier line.
    for (const QString &line : design.free2Str) {
        const QString trimmed = line.trimmed();
        if (trimmed.size() > longest.size())
            longest = trimmed;
    }
    if (longest.size() <= 1)
        longest = kFree2StandIn;
    design.free2Size = freeTextSize(longest, design.style(TextElement::Free2),
        runDirection(design.free2Dir), settings.freeSizeRatio, page);
}

SoeExtent measureSoe(const PageGeometry &page, const QString &text, double sizePt,
    const design::TextStyle &style, bool horizontal)
{
    SoeExtent extent;
    const int escapement = horizontal ? kHorizontal : kVertical;
    // Text without CR LF is measured as a single line.
    for (const QString &line : text.split(kLineBreak)) {
        const PageExtent e = measureOnPrinter(page, line, sizePt, style, escapement);
        if (horizontal) {
            extent.along = std::max(extent.along, e.horizontal);
            extent.across += e.vertical;
        } else {
            extent.along = std::max(extent.along, e.vertical);
            extent.across += e.horizontal;
        }
    }
    return extent;
}

SoeExtent measureSoe(const Surface &surface, const design::SheetDesign &design)
{
    const double s = surface.scale();
    if (s <= 0.0)
        return {};
    // Measuring on the printer at size / s yields surface pixels: size 32 on a surface with s = 4
    // is measured at 8 points.
    return measureSoe(surface.page(), design.soeText, design.soeSize / s,
        design.style(TextElement::Soe), design.soeHorizontal != 0);
}

void placeSoe(design::SheetDesign &design, const PageGeometry &page)
{
    // The offset is relative to the side inscription's anchor on the centre line; Y = 0 puts its
    // top there.
    design.soeOffsetY = 0;
    const int omoteColumn = measureOnPrinter(
        page, kSampleChars, design.omoteSize, design.style(TextElement::Omote), kVertical)
                                .horizontal;
    // Positive X is rightwards, so a vertical side inscription's right edge sits half an
    // inscription column plus its own width right of centre: a column of 200 and an across of 60
    // give 160. Both figures come from the sample characters, not the actual texts.
    design.soeOffsetX = omoteColumn / 2
        + measureSoe(page, kSampleChars, design.soeSize, design.style(TextElement::Soe),
            design.soeHorizontal != 0)
              .across;
}

void placeFreeTexts(design::SheetDesign &design, const PageGeometry &page, const NamesLayout &names)
{
    // Both free texts are set vertical, and free text 1 hangs from the names block's left edge,
    // xRight − width.
    design.freeDir = {0, 0};
    design.freeOffsetY[0] = 0;
    design.freeOffsetX[0] = names.names.xRight - names.names.width;

    // Free text 2 stands a column of its own size clear to the left of free
    // text 1's column. A blank free text 1 is measured by sample characters:
    // the column width hardly depends on the text, and the place stays clear
    // once it is typed.
    const design::TextStyle &style = design.style(TextElement::Free);
    const QString first = isBlank(design.textFree[0]) ? kSampleChars : design.textFree[0];
    const int firstColumn
        = measureOnPrinter(page, first, design.sizeFree[0], style, kVertical).horizontal;
    const int secondColumn
        = measureOnPrinter(page, kSampleChars, design.sizeFree[1], style, kVertical).horizontal;
    design.freeOffsetY[1] = 0;
    // With freeOffsetX[0] = −900, firstColumn 120 and secondColumn 100, free text 2's right edge
    // is at −1120. Free text 1 spans −900 to −1020, which leaves a gap of one free text 2 column
    // between them.
    design.freeOffsetX[1] = design.freeOffsetX[0] - firstColumn - secondColumn;
}

void placeFree2(design::SheetDesign &design, const PageGeometry &page, const NamesLayout &names)
{
    const PageExtent e = measureOnPrinter(page, kSampleChars, design.free2Size,
        design.style(TextElement::Free2), runDirection(design.free2Dir));
    for (int i = 0; i < design::kFree2Lines; ++i) {
        // Direction 0 gives vertical columns stepping right from the address's xRight: index 3
        // with columns 50 wide starts at xRight + 150. Any other direction gives rows at xRight +
        // width, each one line height lower.
        if (design.free2Dir == 0) {
            design.free2Y[i] = 0;
            design.free2X[i] = names.address.xRight + i * e.horizontal;
        } else {
            design.free2Y[i] = i * e.vertical;
            design.free2X[i] = names.address.xRight + names.address.width;
        }
    }
}

SoeExtent drawSoe(
    Surface &surface, const design::SheetDesign &design, const core::AppSettings &settings)
{
    if (!surface.canDraw() || isBlank(design.soeText))
        return {};
    const double s = surface.scale();
    const design::TextStyle &style = design.style(TextElement::Soe);
    const bool horizontal = design.soeHorizontal != 0;
    const int escapement = horizontal ? kHorizontal : kVertical;
    int x = core::roundInt(design.soeOffsetX / s + surface.width() / 2);
    // The side inscription is anchored an eighth down the surface rather than at its centre,
    // unlike the free texts.
    int y = core::roundInt(design.soeOffsetY / s + surface.height() / 8);
    // The extent is measured before drawing, at the design's stored size, and returned for the
    // element rectangle.
    const SoeExtent extent = measureSoe(surface, design);

    setInk(surface, inkColours(settings), style.colorIndex);
    for (const QString &line : design.soeText.split(kLineBreak)) {
        drawElementRun(surface, x, y, line, design.soeSize, style, escapement);
        // Each step uses that line's own measure, so lines of different lengths or widths stay
        // adjacent.
        const PageExtent e = measureOnSurface(surface, line, design.soeSize, style, escapement);
        if (horizontal)
            y += e.vertical; // the next line below
        else
            x -= e.horizontal; // the next column to the left
    }
    resetInk(surface);
    return extent;
}

std::array<TextPlacement, design::kFreeTexts> freeTextPlacements(
    const Surface &surface, const design::SheetDesign &design)
{
    std::array<TextPlacement, design::kFreeTexts> at {};
    for (int i = 0; i < design::kFreeTexts; ++i)
        at[i] = placeOnSurface(surface, design.textFree[i], design.sizeFree[i],
            design.style(TextElement::Free), design.freeDir[i], design.freeOffsetX[i],
            design.freeOffsetY[i]);
    return at;
}

std::array<TextPlacement, design::kFree2Lines> free2Placements(
    const Surface &surface, const design::SheetDesign &design)
{
    std::array<TextPlacement, design::kFree2Lines> at {};
    for (int i = 0; i < design::kFree2Lines; ++i)
        at[i] = placeOnSurface(surface, design.free2Str[i], design.free2Size,
            design.style(TextElement::Free2), design.free2Dir, design.free2X[i], design.free2Y[i]);
    return at;
}

std::array<TextPlacement, design::kFreeTexts> drawFreeTexts(
    Surface &surface, const design::SheetDesign &design, const core::AppSettings &settings)
{
    if (!surface.canDraw())
        return {};
    const auto at = freeTextPlacements(surface, design);
    const design::TextStyle &style = design.style(TextElement::Free);
    const QList<QColor> palette = inkColours(settings);
    for (int i = 0; i < design::kFreeTexts; ++i) {
        // Blank texts have drawn false and are skipped; the ink is set for each text, but both use
        // the Free style's colour.
        if (!at[i].drawn)
            continue;
        setInk(surface, palette, style.colorIndex);
        drawElementRun(surface, at[i].x, at[i].y, design.textFree[i], design.sizeFree[i], style,
            runDirection(design.freeDir[i]));
    }
    resetInk(surface);
    return at;
}

std::array<TextPlacement, design::kFree2Lines> drawFree2(
    Surface &surface, const design::SheetDesign &design, const core::AppSettings &settings)
{
    if (!surface.canDraw())
        return {};
    const auto at = free2Placements(surface, design);
    const design::TextStyle &style = design.style(TextElement::Free2);
    const QList<QColor> palette = inkColours(settings);
    for (int i = 0; i < design::kFree2Lines; ++i) {
        if (!at[i].drawn)
            continue;
        setInk(surface, palette, style.colorIndex);
        drawElementRun(surface, at[i].x, at[i].y, design.free2Str[i], design.free2Size, style,
            runDirection(design.free2Dir));
    }
    resetInk(surface);
    return at;
}

void drawShopName(Surface &printerPage, const catalog::PaperDef &paper,
    const core::AppSettings &settings, const PrinterMargins &margins)
{
    // Returns unless the surface is the printer page, the paper's flags carry the shop-name bit,
    // the surface can draw and the text is not blank.
    if (!printerPage.isPrinter() || !(paper.flags & catalog::PaperDef::kFlagShopName)
        || !printerPage.canDraw() || isBlank(settings.shopNameText))
        return;
    const PageGeometry &page = printerPage.page();
    const int hs = printerPage.height();
    // The printable bottom, capped by the surface height: height 7000, printable height 6800 and
    // top offset 120 give 6920.
    const int hb = std::min(hs, margins.printableHeightDots + margins.topOffsetDots);
    const int r = page.dotsPerInchY;

    const PageExtent e = measureRun(
        page, settings.shopNameText, settings.shopNameSize, settings.shopNameFont, kVertical, 100);
    // The column never starts inside the unprintable left margin.
    const int x = margins.leftOffsetDots < page.originXDots
        ? e.horizontal
        : margins.leftOffsetDots + e.horizontal - page.originXDots;
    // Position 1 ends the column 5 mm above the printable bottom; any other value starts it 10 mm
    // below the surface's middle, with millimetres converted at the vertical resolution.
    const int y = settings.shopNamePosition == 1
        ? core::roundInt(hb - e.vertical - kShopNameBottomMm * r / core::kMmPerInch)
        : core::roundInt(kShopNameBelowMiddleMm * r / core::kMmPerInch + hs / 2);

    setInk(printerPage, inkColours(settings), settings.shopNameColorIndex);
    // Scale 1.0 and width 100 match the measure above, since the printer page is drawn in its own
    // dots.
    drawTextRun(printerPage, x, y, settings.shopNameText, settings.shopNameSize, 1.0,
        settings.shopNameFont, kVertical, 100);
    resetInk(printerPage);
}

} // namespace yk::render
