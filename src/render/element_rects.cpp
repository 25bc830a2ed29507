/*
 * Works out each sheet element's rectangle on a screen surface and finds the element under a
 * point. Offsets in the design are printer dots from the sheet's centre; each rect function
 * divides them by the surface's scale and adds half the surface's size, then rounds once through
 * makeRect into 16-bit numbers. updateElementRect chooses the function for one element and stores
 * its result through ElementRects::rect, which keeps ten single slots and eight "フリー２" slots;
 * hitTest reads the same slots. A scale of 0 or below, or an absent element, gives the empty
 * rectangle.
 */
#include "render/element_rects.h"

#include "core/app_settings.h"
#include "core/numeric.h"
#include "design/sheet_design.h"
#include "render/names_block_layout.h"
#include "render/side_texts_layout.h"
#include "render/surface.h"
#include "render/text_font.h"
#include "render/text_layout_support.h"

namespace yk::render {

using design::TextElement;

namespace {

// `v == v` is false only for NaN, which becomes 0. Values beyond ±1e9 are cut back before
// rounding, so the rounding never sees an infinity, and core::clampToInt16 then narrows the
// rounded value.
int16_t toShort(double v)
{
    if (!(v == v))
        return 0;
    constexpr double limit = 1e9;
    return core::clampToInt16(core::roundHalfEven(v < -limit ? -limit : (v > limit ? limit : v)));
}

ElementRect makeRect(double left, double top, double width, double height)
{
    return ElementRect {toShort(left), toShort(top), toShort(width), toShort(height)};
}

// A free text or a "フリー２" line: measured in its direction on the surface,
// anchored at the sheet's centre plus its offset; a vertical one hangs left
// of its anchor.
ElementRect freeRect(const Surface &surface, const QString &text, double sizePt, bool vertical,
    const design::TextStyle &style, int offsetX, int offsetY)
{
    // A blank text gets the empty rectangle without being measured.
    if (isBlank(text))
        return ElementRect {};
    const double s = surface.scale();
    if (s <= 0)
        return ElementRect {};
    const PageExtent e
        = measureOnSurface(surface, text, sizePt, style, vertical ? kVertical : kHorizontal);
    // A horizontal text starts at its anchor; a vertical one extends left of it by its width:
    // anchor 300 and width 40 give left 260.
    const double left = surface.width() / 2 + offsetX / s - (vertical ? e.horizontal : 0);
    const double top = offsetY / s + surface.height() / 2;
    return makeRect(left, top, e.horizontal, e.vertical);
}

// A picture centred at (cx, cy) dots from the sheet's centre.
ElementRect centredRect(const Surface &surface, long long cx, long long cy, int w, int h)
{
    const double s = surface.scale();
    if (s <= 0)
        return ElementRect {};
    // The corner in dots is the centre less half the picture, then scaled: surface width 800,
    // scale 2, cx 100 and w 60 give left 400 + 70 / 2 = 435 and width 30.
    return makeRect(surface.width() / 2 + (cx - w / 2) / s, (cy - h / 2) / s + surface.height() / 2,
        w / s, h / s);
}

// Photo and Template share slot 8, so both name one rectangle. Free2Line has no single slot;
// rect() sends it to its own array before this index is used.
constexpr int singleIndex(SheetElement e)
{
    switch (e) {
    case SheetElement::Omote:
        return 0;
    case SheetElement::Address:
        return 1;
    case SheetElement::Company:
        return 2;
    case SheetElement::Title:
        return 3;
    case SheetElement::Names:
        return 4;
    case SheetElement::Soe:
        return 5;
    case SheetElement::FreeText0:
        return 6;
    case SheetElement::FreeText1:
        return 7;
    case SheetElement::Photo:
    case SheetElement::Template:
        return 8;
    case SheetElement::Logo:
        return 9;
    case SheetElement::Free2Line:
        break;
    }
    return -1;
}

} // namespace

ElementRect &ElementRects::rect(SheetElement element, int line)
{
    // at() throws std::out_of_range for a line outside 0..7 or an index of -1.
    if (element == SheetElement::Free2Line)
        return free2_.at(static_cast<size_t>(line));
    return single_.at(static_cast<size_t>(singleIndex(element)));
}

const ElementRect &ElementRects::rect(SheetElement element, int line) const
{
    // The const overload reuses the non-const one, which only looks up a slot and changes nothing.
    return const_cast<ElementRects *>(this)->rect(element, line);
}

std::optional<ElementHit> hitTest(const ElementRects &rects, int x, int y, bool editingTemplate)
{
    // The "フリー２" lines are tried first, lower lines before higher ones, so where two overlap the
    // lower line wins.
    for (int line = 0; line < ElementRects::kFree2Lines; ++line)
        if (core::pointInRect(rects.rect(SheetElement::Free2Line, line), x, y))
            return ElementHit {SheetElement::Free2Line, line};
    static constexpr SheetElement order[] = {
        SheetElement::Soe,
        SheetElement::FreeText0,
        SheetElement::FreeText1,
        SheetElement::Omote,
        SheetElement::Address,
        SheetElement::Names,
        SheetElement::Title,
        SheetElement::Company,
        SheetElement::Photo,
        SheetElement::Logo,
    };
    for (SheetElement e : order) {
        if (!core::pointInRect(rects.rect(e), x, y))
            continue;
        // Photo and Template share one rectangle, so the editing flag alone decides which is
        // reported.
        if (e == SheetElement::Photo && editingTemplate)
            return ElementHit {SheetElement::Template, 0};
        return ElementHit {e, 0};
    }
    return std::nullopt;
}

ElementRect omoteRect(
    const Surface &surface, const design::SheetDesign &design, int omoteVerticalPos)
{
    const double s = surface.scale();
    if (isBlank(design.omoteText) || s <= 0)
        return ElementRect {};
    const PageExtent e = measureOnSurface(
        surface, design.omoteText, design.omoteSize, design.style(TextElement::Omote), kVertical);
    const int w = surface.width();
    const int h = surface.height();
    // The column is centred across; its middle lies at pos × h / 200 plus the offset, i.e. half of
    // pos percent of the height: h 600 and pos 50 put it 150 pixels down. The product is worked in
    // long long and divided as integers before becoming a double.
    const double left = w / 2 - e.horizontal / 2;
    const double top = design.omoteOffsetY / s - e.vertical / 2
        + static_cast<double>(static_cast<long long>(omoteVerticalPos) * h / 200);
    return makeRect(left, top, e.horizontal, e.vertical);
}

ElementRect namesItemRect(const Surface &surface, int xRight, int width, int length, double top,
    std::optional<PageExtent> measured)
{
    const double s = surface.scale();
    if (width == 0 || s <= 0)
        return ElementRect {};
    // xRight is the column's right edge in dots from the centre, so the left edge is that less the
    // width.
    const double left = surface.width() / 2 + (double(xRight) - width) / s;
    if (measured)
        return makeRect(left, top, measured->horizontal, measured->vertical);
    // Without a measurement the layout's width and length in dots are scaled to pixels.
    return makeRect(left, top, width / s, length / s);
}

ElementRect soeRect(
    const Surface &surface, const design::SheetDesign &design, int along, int across)
{
    const double s = surface.scale();
    if (isBlank(design.soeText) || s <= 0)
        return ElementRect {};
    // The side inscription starts an eighth of the surface height down, plus its offset.
    const double top = surface.height() / 8 + design.soeOffsetY / s;
    const double anchor = surface.width() / 2 + design.soeOffsetX / s;
    // When soeHorizontal is 0 the rectangle lies left of the anchor, `across` wide and `along`
    // tall; otherwise it starts at the anchor, `along` wide and `across` tall.
    if (design.soeHorizontal == 0)
        return makeRect(anchor - across, top, across, along);
    return makeRect(anchor, top, along, across);
}

ElementRect freeTextRect(const Surface &surface, const design::SheetDesign &design, int index)
{
    const auto i = static_cast<size_t>(index);
    return freeRect(surface, design.textFree.at(i), design.sizeFree.at(i),
        runDirection(design.freeDir.at(i)) == kVertical, design.style(TextElement::Free),
        design.freeOffsetX.at(i), design.freeOffsetY.at(i));
}

ElementRect free2Rect(const Surface &surface, const design::SheetDesign &design, int line)
{
    const auto i = static_cast<size_t>(line);
    // All eight lines share one size and one direction; only the text and the offsets differ per
    // line.
    return freeRect(surface, design.free2Str.at(i), design.free2Size,
        runDirection(design.free2Dir) == kVertical, design.style(TextElement::Free2),
        design.free2X.at(i), design.free2Y.at(i));
}

ElementRect photoElementRect(
    const Surface &surface, const design::SheetDesign &design, const PictureSizes &sizes)
{
    if (!design.photoOn())
        return ElementRect {};
    // Without the template the photo's own rectangle is used.
    if (!design.templateOn())
        return centredRect(
            surface, design.photoX, design.photoY, sizes.photoWidth, sizes.photoHeight);
    // The template's offset counts in thousandths of half the photo: photo width 800 and templateX
    // 500 move the centre 500 × 800 / 2000 = 200 dots. The product is taken in long long.
    const long long cx
        = design.photoX + static_cast<long long>(design.templateX) * sizes.photoWidth / 2000;
    const long long cy
        = design.photoY + static_cast<long long>(design.templateY) * sizes.photoHeight / 2000;
    return centredRect(surface, cx, cy, sizes.templateWidth, sizes.templateHeight);
}

ElementRect logoElementRect(
    const Surface &surface, const design::SheetDesign &design, const PictureSizes &sizes)
{
    // A logo counts as present only when its file name is not empty.
    if (design.logoFile.isEmpty())
        return ElementRect {};
    return centredRect(surface, design.logoX, design.logoY, sizes.logoWidth, sizes.logoHeight);
}

void updateElementRect(ElementRects &rects, SheetElement element, const Surface &surface,
    const ElementRectSources &sources)
{
    const design::SheetDesign &d = sources.design;
    const NamesLayout &names = sources.names;
    // The item's column area from the layout, its top where the drawing
    // starts it; the company and the title as measured where asked.
    const auto namesItem = [&](const NamesItemLayout &item, int top,
                               std::optional<TextElement> measured, const QString &text, int size) {
        std::optional<PageExtent> extent;
        // Measured only when the caller names an element and the sources ask for it; the address
        // and the names pass none and keep the layout's size.
        if (measured && sources.measureCompanyAndTitle)
            extent = measureOnSurface(surface, text, size, d.style(*measured), kVertical);
        return namesItemRect(surface, item.xRight, item.width, item.length, top, extent);
    };
    switch (element) {
    case SheetElement::Omote:
        rects.rect(element) = omoteRect(surface, d, sources.settings.omoteVerticalPos);
        break;
    case SheetElement::Address:
    case SheetElement::Company:
    case SheetElement::Title:
    case SheetElement::Names: {
        // The starts are worked out for the whole names block, though only the one item asked for
        // is stored.
        const NamesBlockStarts at = namesBlockStarts(surface, d, sources.settings, names);
        if (element == SheetElement::Address)
            rects.rect(element) = namesItem(names.address, at.address.y, {}, {}, 0);
        else if (element == SheetElement::Company)
            rects.rect(element) = namesItem(
                names.company, at.company.y, TextElement::Company, d.company, d.companySize);
        else if (element == SheetElement::Title)
            rects.rect(element)
                = namesItem(names.title, at.title.y, TextElement::Title, d.title, d.titleSize);
        else
            rects.rect(element) = namesItem(names.names, at.names.y, {}, {}, 0);
        break;
    }
    case SheetElement::Soe: {
        const SoeExtent e = measureSoe(surface, d);
        rects.rect(element) = soeRect(surface, d, e.along, e.across);
        break;
    }
    case SheetElement::FreeText0:
        rects.rect(element) = freeTextRect(surface, d, 0);
        break;
    case SheetElement::FreeText1:
        rects.rect(element) = freeTextRect(surface, d, 1);
        break;
    case SheetElement::Free2Line:
        // Every line is recomputed, whichever of them changed.
        for (int line = 0; line < ElementRects::kFree2Lines; ++line)
            rects.rect(element, line) = free2Rect(surface, d, line);
        break;
    case SheetElement::Photo:
    case SheetElement::Template:
        rects.rect(element) = photoElementRect(surface, d, sources.sizes);
        break;
    case SheetElement::Logo:
        rects.rect(element) = logoElementRect(surface, d, sources.sizes);
        break;
    }
}

void updateElementRects(
    ElementRects &rects, const Surface &surface, const ElementRectSources &sources)
{
    // Template is left out because it shares the photo's slot, which the Photo case fills.
    for (SheetElement e : {SheetElement::Omote, SheetElement::Address, SheetElement::Company,
             SheetElement::Title, SheetElement::Names, SheetElement::Soe, SheetElement::FreeText0,
             SheetElement::FreeText1, SheetElement::Free2Line, SheetElement::Photo,
             SheetElement::Logo})
        updateElementRect(rects, e, surface, sources);
}

} // namespace yk::render
