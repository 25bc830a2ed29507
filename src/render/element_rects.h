#pragma once
// Where each element of the sheet lies on a screen surface, for the mouse:
// one rectangle per element in surface pixels, kept as four 16-bit numbers
// and tested strictly inside (a point on the edge misses). An absent element
// (a blank text, no picture) has the empty rectangle 0, 0, 0, 0.
//
// The rectangles are derived from the design and the layout; the windows
// recompute an element's rectangle after each layout of it, and a press in
// between tests the old ones.

#include "core/small_routines.h"
#include "render/names_layout.h"
#include "render/picture_sizes.h"
#include "render/text_measure.h"

#include <array>
#include <optional>

namespace yk::core {
struct AppSettings;
}
namespace yk::design {
struct SheetDesign;
}

namespace yk::render {

class Surface;

enum class SheetElement {
    Omote,
    Address,
    Company,
    Title,
    Names,
    Soe,
    FreeText0,
    FreeText1,
    Free2Line, // one of the eight "フリー２" lines
    Photo,
    Template, // the photo, while the operator moves its template
    Logo,
};

using ElementRect = core::ShortRect;

// What a press found: the element and, for a "フリー２" line, its index.
struct ElementHit {
    SheetElement element = SheetElement::Omote;
    int line = 0;

    bool operator==(const ElementHit &) const = default;
};

class ElementRects {
public:
    static constexpr int kFree2Lines = 8;

    // The rectangle of an element; `line` picks the "フリー２" line.
    // Template and Photo share one rectangle.
    ElementRect &rect(SheetElement element, int line = 0);
    const ElementRect &rect(SheetElement element, int line = 0) const;

    void clear() { *this = ElementRects(); }

private:
    std::array<ElementRect, 10> single_ {};
    std::array<ElementRect, kFree2Lines> free2_ {};
};

// The element under (x, y), the rectangles tried in a fixed order so that
// small elements lying over large ones can still be taken: the "フリー２" lines
// 0..7, the side inscription, free texts 1 and 2, the front inscription, the
// address, the names, the title, the company, the photo, the logo. A hit on
// the photo is reported as Template while the operator edits the template.
std::optional<ElementHit> hitTest(const ElementRects &rects, int x, int y, bool editingTemplate);

// The rectangles of each element on a surface of W × H pixels and scale s.
// Every value is worked out in floating point and rounded once, halves to
// even, into 16 bits; texts are measured on the surface at their size / s.

// The front inscription's column: centred across, its middle at the
// inscription's vertical position (omoteVerticalPos, the stored value of the
// settings) plus its offset.
ElementRect omoteRect(
    const Surface &surface, const design::SheetDesign &design, int omoteVerticalPos);

// A names-block item (address, company, title or names) from its place in
// the names layout (xRight, width and length in printer dots) and the top
// at which it is drawn on this surface, in surface pixels. `measured`, when
// given, is the item's column width and length measured on the surface
// (pixels), taken instead of the layout's (the preview does so for the
// company and the title). An item of width 0 is absent.
ElementRect namesItemRect(const Surface &surface, int xRight, int width, int length, double top,
    std::optional<PageExtent> measured = std::nullopt);

// The side inscription, from its extents measured on the surface at its
// size / s: along the writing and across the lines.
ElementRect soeRect(
    const Surface &surface, const design::SheetDesign &design, int along, int across);

// Free text `index` (0 or 1), measured in its direction.
ElementRect freeTextRect(const Surface &surface, const design::SheetDesign &design, int index);

// "フリー２" line `line` (0..7).
ElementRect free2Rect(const Surface &surface, const design::SheetDesign &design, int line);

// The photo, or while the template is on the template's window into it.
ElementRect photoElementRect(
    const Surface &surface, const design::SheetDesign &design, const PictureSizes &sizes);

ElementRect logoElementRect(
    const Surface &surface, const design::SheetDesign &design, const PictureSizes &sizes);

// What the rectangles are worked out from: the design, the settings and the
// layout derived from them.
struct ElementRectSources {
    const design::SheetDesign &design;
    const core::AppSettings &settings;
    const NamesLayout &names;
    const PictureSizes &sizes;
    // The main window's preview measures the company and the title on itself
    // rather than taking their size from the layout; the zoom window does not.
    bool measureCompanyAndTitle = false;
};

// Recomputes the rectangle of one element (Free2Line: all eight lines;
// Template: the photo's), after that element was laid out again.
void updateElementRect(ElementRects &rects, SheetElement element, const Surface &surface,
    const ElementRectSources &sources);

// Recomputes every rectangle, after the surface changed size or the whole
// sheet was laid out again.
void updateElementRects(
    ElementRects &rects, const Surface &surface, const ElementRectSources &sources);

} // namespace yk::render
