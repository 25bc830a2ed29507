#pragma once
// Keeping the names block on the paper: where its items lie on the printer
// page as the drawing places them, and, with automatic sizes, lowering the
// sizes of the items that would run off the paper just enough to keep them
// on it.

#include "core/app_settings.h"
#include "design/sheet_design.h"
#include "render/names_layout.h"
#include "render/page_geometry.h"

namespace yk::render {

// One item of the block on the printer page, in dots from the page's
// top-left corner: its column area across (as laid out) and from where it is
// drawn down its length. An item with a blank text is not present.
struct NamesItemBox {
    bool present = false;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const NamesItemBox &) const = default;
};

struct NamesBlockBoxes {
    NamesItemBox address;
    NamesItemBox company;
    NamesItemBox title;
    NamesItemBox names;
};

NamesBlockBoxes namesBlockBoxes(const design::SheetDesign &design,
    const core::AppSettings &settings, const PageGeometry &page, const NamesLayout &layout);

// True when every present item lies within the page.
bool namesBlockOnPaper(const NamesBlockBoxes &boxes, const PageGeometry &page);

// After the automatic sizes were fitted: an item that ends below the paper
// (the title together with the names when it stands above them) gets the
// largest sizes, in proportion to its fitted ones, at which it ends on the
// paper; then a block that reaches beyond either side of the paper is made,
// all its sizes in proportion, just narrow enough to stand on it. The
// furigana keeps its share of the names size. Sizes go no lower than 1
// point; where no size would do (an item dragged off the paper, spacing
// wider than the paper) the sizes stay as fitted.
void keepNamesBlockOnPaper(
    design::SheetDesign &design, const core::AppSettings &settings, const PageGeometry &page);

} // namespace yk::render
