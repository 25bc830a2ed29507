#pragma once
// The texts besides the front inscription and the names block: the side
// inscription (添書, one or more lines, normally a narrow column right of the
// inscription), the two free texts, the eight "フリー２" lines, and the shop
// name printed at the paper's left edge. Sized, given start positions and
// drawn here.
//
// Positions are printer dots: the side inscription's from the point on the
// centre line an eighth of the sheet height from the top, the free texts' and
// the "フリー２" lines' from the centre of the sheet. A vertical text hangs
// from the top-right corner of its column, a horizontal one from the top-left
// corner of its line.

#include "catalog/paper_def.h"
#include "core/app_settings.h"
#include "design/sheet_design.h"
#include "render/names_layout.h"
#include "render/page_geometry.h"
#include "render/surface.h"
#include "render/text_measure.h"

#include <QString>

#include <array>

namespace yk::render {

// The escapement of a text by its stored direction: 0 is vertical, any other
// value (also -1, no direction chosen) horizontal.
int runDirection(int storedDirection);

// The side inscription's size from the inscription's, in automatic mode.
void fitSoeSize(design::SheetDesign &design, const core::AppSettings &settings);

// The automatic sizes of the two free texts and the "フリー２" lines, with
// the design's automatic names size only; never while a design is being
// loaded.
void fitFreeTexts(
    design::SheetDesign &design, const core::AppSettings &settings, const PageGeometry &page);

// A side inscription's extent: along the writing direction the longest line,
// across it all lines together.
struct SoeExtent {
    int along = 0;
    int across = 0;
};

// Measures the lines of `text` (separated by CR LF) at sizePt in the style,
// vertically or horizontally, on the page: on the printer at the size itself,
// on a surface of scale s at size / s.
SoeExtent measureSoe(const PageGeometry &page, const QString &text, double sizePt,
    const design::TextStyle &style, bool horizontal);
// The design's side inscription on a surface, in surface pixels.
SoeExtent measureSoe(const Surface &surface, const design::SheetDesign &design);

// Start positions, for a cleared sheet or a new paper: the side inscription
// right of the inscription's column; free text 1 at the left edge of the
// names, free text 2 clear to the left of it, both vertical; the "フリー２"
// lines from the address's right edge, as columns to the right or as rows
// downwards by their direction.
void placeSoe(design::SheetDesign &design, const PageGeometry &page);
void placeFreeTexts(
    design::SheetDesign &design, const PageGeometry &page, const NamesLayout &names);
void placeFree2(design::SheetDesign &design, const PageGeometry &page, const NamesLayout &names);

// Where a free text or a "フリー２" line stands on a surface: its anchor
// (top-right when vertical, top-left when horizontal) and extent in surface
// pixels.
struct TextPlacement {
    int x = 0;
    int y = 0;
    PageExtent extent;
    bool drawn = false; // false for a blank text, which is not drawn
};

// Draw the side inscription, the free texts and the "フリー２" lines; blank
// texts are skipped. Each returns what it measured on the surface, for the
// element rectangles. The ink is black afterwards.
SoeExtent drawSoe(
    Surface &surface, const design::SheetDesign &design, const core::AppSettings &settings);
std::array<TextPlacement, design::kFreeTexts> drawFreeTexts(
    Surface &surface, const design::SheetDesign &design, const core::AppSettings &settings);
std::array<TextPlacement, design::kFree2Lines> drawFree2(
    Surface &surface, const design::SheetDesign &design, const core::AppSettings &settings);

// The same placements without drawing.
std::array<TextPlacement, design::kFreeTexts> freeTextPlacements(
    const Surface &surface, const design::SheetDesign &design);
std::array<TextPlacement, design::kFree2Lines> free2Placements(
    const Surface &surface, const design::SheetDesign &design);

// What the shop name needs of the printer page besides its resolution: the
// unprintable left and top offsets and the printable height, in dots.
struct PrinterMargins {
    int leftOffsetDots = 0;
    int topOffsetDots = 0;
    int printableHeightDots = 0;
};

// Prints the shop name at the paper's left edge, in the middle or near the
// bottom, clear of the unprintable left margin. Only on the printer page and
// only for a paper that allows it (Flags bit of value 2).
void drawShopName(Surface &printerPage, const catalog::PaperDef &paper,
    const core::AppSettings &settings, const PrinterMargins &margins);

} // namespace yk::render
