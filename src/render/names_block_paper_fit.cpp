#include "render/names_block_paper_fit.h"

#include "render/names_block_layout.h"
#include "render/surface.h"
#include "render/text_layout_support.h"

#include <algorithm>
#include <vector>

namespace yk::render {

namespace {

using SizeField = int design::SheetDesign::*;
using ItemField = NamesItemBox NamesBlockBoxes::*;

constexpr int kRounds = 3; // one normally does; the slope can move an item a little

NamesBlockBoxes boxesAsLaidOut(
    const design::SheetDesign &design, const core::AppSettings &settings, const PageGeometry &page)
{
    NamesLayout l;
    layoutNamesBlock(design, settings, page, l);
    return namesBlockBoxes(design, settings, page, l);
}

bool endsOnPaper(const NamesItemBox &box, const PageGeometry &page)
{
    return !box.present || box.bottom <= page.pageHeightDots;
}

bool withinSides(const NamesItemBox &box, const PageGeometry &page)
{
    return !box.present || (box.left >= 0 && box.right <= page.pageWidthDots);
}

// Sizes that shrink together, and the items that must then end on the
// paper.
struct Group {
    std::vector<SizeField> sizes;
    std::vector<ItemField> items;
};

std::vector<Group> bottomGroups(const design::SheetDesign &design)
{
    using D = design::SheetDesign;
    using B = NamesBlockBoxes;
    std::vector<Group> groups {
        {{&D::addressSize}, {&B::address}}, {{&D::companySize}, {&B::company}}};
    // A title above the names starts them: the two end together.
    if (!design.titleBeside && !isBlank(design.title)) {
        groups.push_back({{&D::titleSize, &D::nameSize}, {&B::title, &B::names}});
    } else {
        groups.push_back({{&D::titleSize}, {&B::title}});
        groups.push_back({{&D::nameSize}, {&B::names}});
    }
    return groups;
}

// Lowers the sizes to the largest step at which `fits` holds: at step k of
// the largest size K, each size is its fitted value × k / K (at least 1), so
// the sizes keep their proportions. When not even the smallest step fits
// (the spacing between the items alone is too wide, an item was dragged
// below the paper), shrinking cannot help: the fitted sizes stay.
template <typename Fits>
void shrinkUntil(design::SheetDesign &design, const core::AppSettings &settings,
    const std::vector<SizeField> &fields, Fits fits)
{
    std::vector<int> fitted;
    for (SizeField f : fields)
        fitted.push_back(design.*f);
    const int largest = *std::max_element(fitted.begin(), fitted.end());
    const bool withNames
        = std::find(fields.begin(), fields.end(), &design::SheetDesign::nameSize) != fields.end();
    const auto setStep = [&](int step) {
        for (size_t i = 0; i < fields.size(); ++i)
            design.*fields[i]
                = std::max(1, static_cast<int>(static_cast<long long>(fitted[i]) * step / largest));
        if (withNames)
            design.furiSize = furiganaSizeFor(design.nameSize, settings);
    };
    if (largest <= 1) // nothing left to lower
        return;
    int lo = 1;
    int hi = largest - 1; // the fitted sizes themselves did not fit
    setStep(lo);
    if (!fits()) {
        for (size_t i = 0; i < fields.size(); ++i)
            design.*fields[i] = fitted[i];
        if (withNames)
            design.furiSize = furiganaSizeFor(design.nameSize, settings);
        return;
    }
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        setStep(mid);
        if (fits())
            lo = mid;
        else
            hi = mid - 1;
    }
    setStep(lo);
}

} // namespace

NamesBlockBoxes namesBlockBoxes(const design::SheetDesign &design,
    const core::AppSettings &settings, const PageGeometry &page, const NamesLayout &layout)
{
    // The printer page at one dot per pixel: the starts are page dots.
    const Surface onPage(nullptr, page.pageWidthDots, page.pageHeightDots, page);
    const NamesBlockStarts at = namesBlockStarts(onPage, design, settings, layout);
    const auto box = [&](const NamesItemLayout &item, const NamesItemStart &start) {
        NamesItemBox b;
        if (item.width == 0)
            return b;
        b.present = true;
        b.left = page.pageWidthDots / 2 + item.xRight - item.width;
        b.right = b.left + item.width;
        b.top = start.y;
        b.bottom = start.y + item.length;
        return b;
    };
    return {box(layout.address, at.address), box(layout.company, at.company),
        box(layout.title, at.title), box(layout.names, at.names)};
}

bool namesBlockOnPaper(const NamesBlockBoxes &boxes, const PageGeometry &page)
{
    for (const NamesItemBox *b : {&boxes.address, &boxes.company, &boxes.title, &boxes.names})
        if (b->present && (b->top < 0 || !endsOnPaper(*b, page) || !withinSides(*b, page)))
            return false;
    return true;
}

void keepNamesBlockOnPaper(
    design::SheetDesign &design, const core::AppSettings &settings, const PageGeometry &page)
{
    if (page.pageHeightDots <= 0 || page.pageWidthDots <= 0)
        return;
    for (int round = 0; round < kRounds; ++round) {
        bool changed = false;
        for (const Group &g : bottomGroups(design)) {
            const auto groupEnds = [&] {
                const NamesBlockBoxes b = boxesAsLaidOut(design, settings, page);
                return std::all_of(g.items.begin(), g.items.end(),
                    [&](ItemField item) { return endsOnPaper(b.*item, page); });
            };
            if (groupEnds())
                continue;
            shrinkUntil(design, settings, g.sizes, groupEnds);
            changed = true;
        }

        const auto blockWithinSides = [&] {
            const NamesBlockBoxes b = boxesAsLaidOut(design, settings, page);
            return withinSides(b.address, page) && withinSides(b.company, page)
                && withinSides(b.title, page) && withinSides(b.names, page);
        };
        if (!blockWithinSides()) {
            using D = design::SheetDesign;
            shrinkUntil(design, settings,
                {&D::nameSize, &D::titleSize, &D::companySize, &D::addressSize}, blockWithinSides);
            changed = true;
        }
        if (!changed)
            return;
    }
}

} // namespace yk::render
