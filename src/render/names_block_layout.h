#pragma once
// The names block below the knot: up to six names, each with its furigana
// column at its right, and to their right the title, the company and the
// address, every item a vertical column (the address possibly two). Sized
// here (automatically when the design asks for it), arranged side by side,
// centred on one of its parts, lowered where the paper's knot slopes down,
// and drawn on any surface.

#include "catalog/paper_def.h"
#include "core/app_settings.h"
#include "design/sheet_design.h"
#include "render/names_layout.h"
#include "render/page_geometry.h"
#include "render/surface.h"

#include <QString>

namespace yk::render {

struct NameParts {
    QString family;
    QString given; // empty when the name is not split
};

// With nameAlign on, a name is split at its first half-width blank, or, when
// it has none, at its first full-width blank; otherwise it stays whole.
NameParts splitName(const QString &name, bool nameAlign);

// How far an item of width w at x (from the centre line) is lowered on this
// paper, in dots: the knot's cord falls linearly from the centre line over
// the paper's slope width and is flat beyond it.
int slopeDrop(int x, int w, const catalog::PaperDef &paper, const PageGeometry &page);

// The automatic sizes of the address, company, title, names and furigana, and
// whether the title stands beside or above the names. Only with the design's
// automatic names size; never while a design is being loaded. On a sloped
// paper the room is shortened by the drop of the block as fitted, so the same
// design always gets the same sizes. An item that would still run off the
// paper, below it or beside it, is made just small enough to stay on it.
void fitNamesBlock(
    design::SheetDesign &design, const core::AppSettings &settings, const PageGeometry &page);
// The same; `last`, the layout before the change, is no longer needed and
// not read.
void fitNamesBlock(design::SheetDesign &design, const core::AppSettings &settings,
    const PageGeometry &page, const NamesLayout &last);

// The furigana size that goes with a names size.
int furiganaSizeFor(int nameSize, const core::AppSettings &settings);

// Arranges the block and fills `layout`, splitting the address into two
// columns when it would run off the page; when even two columns cannot end
// on the paper, their lengths are balanced. Leaves `layout` as it was while
// a design is being loaded or without a printer page.
void layoutNamesBlock(const design::SheetDesign &design, const core::AppSettings &settings,
    const PageGeometry &page, NamesLayout &layout);

// Where each item starts on a surface: the top-right corner of its first
// column, in surface pixels, offsets and drops included. The drawing and the
// element rectangles use the same starts.
struct NamesItemStart {
    int x = 0;
    int y = 0;
};
struct NamesBlockStarts {
    NamesItemStart address;
    NamesItemStart company;
    NamesItemStart title;
    NamesItemStart names;
};
NamesBlockStarts namesBlockStarts(const Surface &surface, const design::SheetDesign &design,
    const core::AppSettings &settings, const NamesLayout &layout);

// Draws the address, the company, the title, then the names with their
// furigana from right to left, each in its own ink. Leaves the ink black.
void drawNamesBlock(Surface &surface, const design::SheetDesign &design,
    const core::AppSettings &settings, const NamesLayout &layout);

} // namespace yk::render
