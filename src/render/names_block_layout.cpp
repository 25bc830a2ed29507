#include "render/names_block_layout.h"

#include "core/numeric.h"
#include "core/setting_ranges.h"
#include "render/names_block_paper_fit.h"
#include "render/text_draw.h"
#include "render/text_font.h"
#include "render/text_layout_support.h"

#include <algorithm>
#include <cstdlib>

namespace yk::render {

using design::TextElement;

namespace {

const QString kAddressStandIn = QStringLiteral("商売繁盛千客万来"); // sizes a blank address
const QString kCompanyStandIn = QStringLiteral("商売繁盛");
const QString kTitleStandIn = QStringLiteral("繁盛");
const QString kEmptyNameStandIn = QStringLiteral("@");
const QString kReferenceChar = QStringLiteral("漢");
const QString kColumnChar = QStringLiteral("あ"); // measures the width of a name column
constexpr double kItemAllowance = 1.03; // around company, title and name columns
constexpr double kRoomBelowCentreShare = 0.03; // of the page height, kept free at the bottom
constexpr double kNamesPaperShare = 0.6; // of the paper width for the reference column
constexpr double kNamesLengthShare = 0.9; // of the room for the longest name
constexpr int kMostTitleCharsAbove = 4; // a longer title goes beside the names
constexpr int kDropPasses = 16; // the slope fit settles in two or three; a bound all the same

bool hasPage(const PageGeometry &page)
{
    return page.pageHeightDots > 0 && page.dotsPerInchX > 0 && page.dotsPerInchY > 0;
}

PageExtent measure(const PageGeometry &page, const QString &text, int size,
    const design::SheetDesign &design, TextElement element)
{
    return measureOnPrinter(page, text, size, design.style(element), kVertical);
}

bool anyLaterName(const design::SheetDesign &design)
{
    for (int i = 1; i < design::kNameLines; ++i)
        if (!isBlank(design.names[i]))
            return true;
    return false;
}

enum class CentringTarget { WholeBlock, Company, Title, AllNames, FirstName };

CentringTarget centringTarget(const design::SheetDesign &design)
{
    if (design.centerMode == 0)
        return CentringTarget::WholeBlock;
    if (!isBlank(design.company) && design.centerMode == 2)
        return CentringTarget::Company;
    if (!design.titleBeside && !isBlank(design.title))
        return CentringTarget::Title;
    if (anyLaterName(design))
        return CentringTarget::AllNames;
    if (!isBlank(design.names[0]))
        return CentringTarget::FirstName;
    if (isBlank(design.company))
        return CentringTarget::WholeBlock;
    return CentringTarget::Company;
}

// Left edges of the items, from the block's left edge and then from the
// centre line.
struct LeftEdges {
    int address = 0;
    int company = 0;
    int title = 0;
    int names = 0;
};

int gapAfter(int width, int gap)
{
    return width != 0 ? gap : 0;
}

// Side by side from the left: names, title, company, address (title beside),
// or the title over the names in one shared column area.
LeftEdges arrange(NamesLayout &l, bool titleBeside, int gap)
{
    LeftEdges left;
    const auto nonEmpty = [](std::initializer_list<int> widths) {
        int n = 0;
        for (int w : widths)
            n += w != 0 ? 1 : 0;
        return n;
    };
    if (titleBeside) {
        left.names = 0;
        left.title = l.names.width + gapAfter(l.names.width, gap);
        left.company = left.title + l.title.width + gapAfter(l.title.width, gap);
        left.address = left.company + l.company.width + gapAfter(l.company.width, gap);
        const int items
            = nonEmpty({l.names.width, l.title.width, l.company.width, l.address.width});
        l.totalWidth = l.names.width + l.title.width + l.company.width + l.address.width
            + gap * std::max(items - 1, 0);
    } else {
        const int g = std::max(l.title.width, l.names.width);
        left.title = (g - l.title.width) / 2;
        left.names = (g - l.names.width) / 2;
        // No gap before the company when neither names nor title take room,
        // so a block of company and address alone stays centred.
        left.company = g + gapAfter(g, gap);
        left.address = left.company + l.company.width + gapAfter(l.company.width, gap);
        const int items = nonEmpty({l.address.width, l.company.width, g});
        l.totalWidth = l.address.width + l.company.width + g + gap * std::max(items - 1, 0);
    }
    return left;
}

int centringPoint(CentringTarget target, const NamesLayout &l, const LeftEdges &left)
{
    switch (target) {
    case CentringTarget::WholeBlock:
        return l.totalWidth / 2;
    case CentringTarget::Company:
        return left.company + l.company.width / 2;
    case CentringTarget::Title:
        return left.title + l.title.width / 2;
    case CentringTarget::AllNames:
        return left.names + l.names.width / 2;
    case CentringTarget::FirstName:
        return left.names + l.nameColumnWidth / 2;
    }
    return 0;
}

// The longest address column that ends on the paper where the drawing
// starts the address, with the items arranged as they stand in `l`.
int addressRoomOnPaper(const design::SheetDesign &design, const core::AppSettings &settings,
    const PageGeometry &page, NamesLayout l, int addressLeft)
{
    // The printer page at one dot per pixel: the starts are page dots.
    const Surface onPage(nullptr, page.pageWidthDots, page.pageHeightDots, page);
    l.address.xRight = addressLeft + l.address.width;
    const auto endsOnPaper = [&](int length) {
        l.address.length = length;
        return namesBlockStarts(onPage, design, settings, l).address.y + length
            <= page.pageHeightDots;
    };
    // A centred column starts higher the longer it is, but never ends
    // higher: the bottom only moves down with the length.
    int lo = 0;
    int hi = page.pageHeightDots;
    if (!endsOnPaper(lo))
        return 0;
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (endsOnPaper(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

bool breaksAPair(const QString &text, qsizetype at)
{
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate()
        && text[at].isLowSurrogate();
}

// Where to break `text` into two columns so that the longer one is as short
// as it can be, the first column taking at least `from` characters: the
// first column grows and the second shrinks as the break moves down, so the
// best break is next to where the first becomes the longer. On a tie the
// first column is the longer, as when it is filled first.
template <typename Length> int balancedSplit(const QString &text, int from, Length columnLength)
{
    const auto firstIsLonger
        = [&](int at) { return columnLength(text.left(at)) >= columnLength(text.mid(at)); };
    int lo = std::max(from, 1);
    int hi = int(text.size());
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (firstIsLonger(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    int at = lo;
    if (breaksAPair(text, at))
        ++at;
    int before = lo - 1;
    if (breaksAPair(text, before))
        --before;
    const auto longer
        = [&](int k) { return std::max(columnLength(text.left(k)), columnLength(text.mid(k))); };
    if (before >= std::max(from, 1) && longer(before) < longer(at))
        return before;
    return at;
}

} // namespace

NameParts splitName(const QString &name, bool nameAlign)
{
    if (nameAlign) {
        qsizetype at = name.indexOf(QChar(u' '));
        if (at < 0)
            at = name.indexOf(QChar(u'\u3000'));
        if (at >= 0)
            return {name.left(at), name.mid(at + 1)};
    }
    return {name, QString()};
}

int slopeDrop(int x, int w, const catalog::PaperDef &paper, const PageGeometry &page)
{
    const int dW = mmToDotsAcross(paper.slopeWidth, page);
    const int dD = mmToDotsAlong(paper.slopeDrop, page);
    if (dW <= 0)
        return 0;
    const long long o = std::llabs(static_cast<long long>(x)) + w / 2;
    if (o <= dW)
        return static_cast<int>(dD * o / dW);
    return dD;
}

namespace {

// The automatic sizes for a block lowered by `drop` dots: each item from the
// room below the middle of the page.
void fitSizes(design::SheetDesign &design, const core::AppSettings &settings,
    const PageGeometry &page, int drop)
{
    const int pageH = page.pageHeightDots;
    const int hpt = pageH * 72 / page.dotsPerInchY;
    const double u = core::roundInt(pageH / 2 - drop - pageH * kRoomBelowCentreShare);

    // 1. Address.
    {
        const QString t = isBlank(design.address) ? kAddressStandIn : design.address;
        long long v = core::roundInt(hpt / 32.0);
        const long long cap = core::roundInt(hpt / 16.0);
        const int l = measure(page, t, int(v), design, TextElement::Address).vertical;
        long long b = sizeToFit(u, l, int(v));
        if (b < v)
            b = 2 * b; // it will go into two columns
        b = std::min(b, cap);
        v = std::min(v, b);
        design.addressSize = clampFittedSize(shareOf(settings.addressSizeRatio, v, b));
    }

    // 2. Company.
    {
        const QString t = isBlank(design.company) ? kCompanyStandIn : design.company;
        long long d = core::roundInt(hpt / 40.0);
        const long long cap = core::roundInt(hpt / 8.0);
        const int l = measure(page, t, int(d), design, TextElement::Company).vertical;
        const long long e = std::min(sizeToFit(u, l, int(d)), cap);
        d = std::min(d, e);
        design.companySize = clampFittedSize(shareOf(settings.companySizeRatio, d, e));
    }

    // 3. Title, and whether it stands beside the names or above them.
    {
        const QString t = isBlank(design.title) ? kTitleStandIn : design.title;
        design.titleBeside = anyLaterName(design) || t.size() > kMostTitleCharsAbove;
        long long k = core::roundInt(hpt / 60.0);
        const int l = measure(page, t, int(k), design, TextElement::Title).vertical;
        const long long lz
            = design.titleBeside ? sizeToFit(u * 0.8, l, int(k)) : sizeToFit(u / 3, l, int(k));
        k = std::min(k, lz);
        long long j = shareOf(settings.titleSizeRatio, k, lz);
        const int divisor = 30 - settings.titleSizeRatio / 5;
        if (divisor > 0)
            j = std::min<long long>(j, core::roundInt(double(hpt) / divisor));
        design.titleSize = clampFittedSize(j);
    }

    // 4. Names, by their longest family and given parts.
    {
        const int refSize = core::roundInt(hpt / 40.0);
        int fm = 0;
        int gm = 0;
        for (const QString &line : design.names) {
            const NameParts parts
                = splitName(line.isEmpty() ? kEmptyNameStandIn : line, settings.nameAlign);
            if (!isBlank(parts.family))
                fm = std::max(
                    fm, measure(page, parts.family, refSize, design, TextElement::Names).vertical);
            if (!isBlank(parts.given))
                gm = std::max(
                    gm, measure(page, parts.given, refSize, design, TextElement::Names).vertical);
        }
        if (fm + gm >= 1) {
            double availN = u;
            if (!design.titleBeside && !isBlank(design.title))
                availN -= measure(page, design.title, design.titleSize, design, TextElement::Title)
                              .vertical;
            const int paperW = mmToDotsAcross(design.currentPaper.width, page);
            const QString reference
                = kReferenceChar.repeated(std::max(settings.namesAuto.baseChars, 1));
            const PageExtent r = measure(page, reference, refSize, design, TextElement::Names);
            long long m = sizeToFit(availN, r.vertical, refSize);
            const long long n = sizeToFit(paperW * kNamesPaperShare, r.horizontal, refSize);
            m = std::min(m, n);
            const long long p
                = shareOf(settings.namesAuto.paperProportion, settings.namesAuto.baseSize, m);
            const long long q
                = std::min(sizeToFit(availN * kNamesLengthShare, fm + gm, refSize), n);
            long long s = shareOf(settings.namesAuto.countProportion, p, q);
            s = std::max<long long>(s, refSize);
            design.nameSize = clampFittedSize(std::min(q, s));
        }
    }

    // 5. Furigana.
    design.furiSize = furiganaSizeFor(design.nameSize, settings);
}

} // namespace

int furiganaSizeFor(int nameSize, const core::AppSettings &settings)
{
    return clampFittedSize(
        core::roundHalfEven(double(nameSize) * settings.furiganaSizeRatio) / 100);
}

void fitNamesBlock(design::SheetDesign &design, const core::AppSettings &settings,
    const PageGeometry &page, [[maybe_unused]] const NamesLayout &last)
{
    if (!design.nameAutoSize || !hasPage(page))
        return;
    // On a sloped paper the room below the middle is shortened by the block's
    // drop, and the drop grows with the sizes fitted into that room. Fitted
    // with the drop of whatever was laid out before, the sizes would swing
    // between two values from one fit to the next. Starting from no drop and
    // only ever deepening it to the drop the fitted block really has, the fit
    // settles where the block drops no further than it was sized for, the
    // same for the same design every time.
    int drop = 0;
    for (int pass = 0; pass < kDropPasses; ++pass) {
        fitSizes(design, settings, page, drop);
        NamesLayout fitted;
        layoutNamesBlock(design, settings, page, fitted);
        if (fitted.blockDrop <= drop)
            break;
        drop = fitted.blockDrop;
    }
    keepNamesBlockOnPaper(design, settings, page);
}

void fitNamesBlock(
    design::SheetDesign &design, const core::AppSettings &settings, const PageGeometry &page)
{
    fitNamesBlock(design, settings, page, NamesLayout {});
}

void layoutNamesBlock(const design::SheetDesign &design, const core::AppSettings &settings,
    const PageGeometry &page, NamesLayout &layout)
{
    if (!hasPage(page))
        return;
    NamesLayout l;
    const CentringTarget target = centringTarget(design);

    // 2. Company and title.
    if (!isBlank(design.company)) {
        const PageExtent e
            = measure(page, design.company, design.companySize, design, TextElement::Company);
        l.company.width = core::roundInt(e.horizontal * kItemAllowance);
        l.company.length = e.vertical;
    }
    if (!isBlank(design.title)) {
        const PageExtent e
            = measure(page, design.title, design.titleSize, design, TextElement::Title);
        l.title.width = core::roundInt(e.horizontal * kItemAllowance);
        l.title.length = e.vertical;
    }

    // 3. One name column and one furigana column.
    l.nameColumnWidth
        = measure(page, kColumnChar, design.nameSize, design, TextElement::Names).horizontal;
    l.furiColumnWidth
        = measure(page, kColumnChar, design.furiSize, design, TextElement::Furigana).horizontal;

    // 4. Names.
    int d = 0;
    for (int i = 0; i < design::kNameLines; ++i) {
        const QString &name = design.names[i];
        if (isBlank(name))
            continue;
        ++l.nameCount;
        const NameParts parts = splitName(name, settings.nameAlign);
        l.maxFamilyLength = std::max(l.maxFamilyLength,
            measure(page, parts.family, design.nameSize, design, TextElement::Names).vertical);
        l.maxGivenLength = std::max(l.maxGivenLength,
            measure(page, parts.given, design.nameSize, design, TextElement::Names).vertical);
        const PageExtent whole = measure(page, name, design.nameSize, design, TextElement::Names);
        d = core::roundInt(whole.horizontal * kItemAllowance);
        l.names.width += d;
        if (!isBlank(design.furigana[i]))
            l.names.width += l.furiColumnWidth;
    }
    if (design.nameSpacing != 0 && l.nameCount >= 2)
        l.names.width += design.nameSpacing * (l.nameCount - 1) * d / 20;

    // 5. The names' length: the longest family part, the gap, the longest given part.
    l.names.length = l.maxFamilyLength + l.maxGivenLength;
    if (l.maxFamilyLength != 0 && l.maxGivenLength != 0)
        l.names.length
            += core::roundIntHeld(core::settingRanges::kNameGivenGap.held(settings.nameGivenGap)
                * double(l.nameColumnWidth) / 100.0);

    // 6. Address, in one column first.
    const int addressSize = design.addressSize;
    const design::TextStyle &addressStyle = design.style(TextElement::Address);
    if (!isBlank(design.address)) {
        l.addressColumns = 1;
        const PageExtent e
            = measure(page, design.address, addressSize, design, TextElement::Address);
        l.address.width = e.horizontal;
        l.address.length = e.vertical;
    }

    // 7.–10. Arrange, centre, lower; once more when the address was split.
    const int gap = mmToDotsAlong(design.itemSpacing, page);
    const int pageH = page.pageHeightDots;
    LeftEdges left;
    for (;;) {
        left = arrange(l, design.titleBeside, gap);
        const int c = centringPoint(target, l, left);
        left.address -= c;
        left.company -= c;
        left.title -= c;
        left.names -= c;
        l.blockDrop = slopeDrop(0, l.totalWidth, design.currentPaper, page);

        if (l.addressColumns != 1)
            break;
        // The address is split where it was always split: when it would
        // reach below the page as if the block started at the middle of the
        // page; and also when, standing where it is drawn, it would end below
        // the paper. Its first column gets the smaller of the two rooms, so
        // an address that ended on the paper before is split as before.
        const int offset = design.addressOffsetY;
        bool split = false;
        int room = 0;
        if (!settings.namesCentred) {
            split = l.blockDrop + offset + l.address.length >= pageH / 2;
            room = pageH / 2 - offset - l.blockDrop;
        } else {
            const int j = slopeDrop(left.address - l.address.width / 2, l.address.width,
                              design.currentPaper, page)
                + pageH / 2;
            const int w = std::max(pageH * 3 / 4 - l.address.length / 2, j);
            split = w + offset + l.blockDrop + l.address.length >= pageH;
            room = pageH - (w + offset + l.blockDrop);
        }
        const int onPaper = addressRoomOnPaper(design, settings, page, l, left.address);
        if (!split && l.address.length <= onPaper)
            break;
        room = std::min(room, onPaper);
        l.addressSplitAt = fitCount(page, design.address, addressSize,
            runFont(addressStyle, kVertical), widthPercent(addressStyle), room);
        const auto columnOf = [&](const QString &text) {
            // A column left without characters takes no room.
            return text.isEmpty() ? PageExtent {}
                                  : measure(page, text, addressSize, design, TextElement::Address);
        };
        // When the rest would not end on the paper either, no break does:
        // the characters are shared so that the longer column runs off as
        // little as it can.
        if (columnOf(design.address.mid(l.addressSplitAt)).vertical > onPaper)
            l.addressSplitAt = balancedSplit(design.address, l.addressSplitAt,
                [&](const QString &t) { return columnOf(t).vertical; });
        const QString first = design.address.left(l.addressSplitAt);
        const QString second = design.address.mid(l.addressSplitAt);
        const PageExtent e1 = columnOf(first);
        const PageExtent e2 = columnOf(second);
        l.address.width = e1.horizontal + e2.horizontal;
        l.address.length = std::max(e1.vertical, e2.vertical);
        l.addressColumns = 2;
    }

    // 11. Right edges; a blank item keeps all its values 0.
    const auto finish = [](NamesItemLayout &item, int leftEdge) {
        if (item.width != 0 || item.length != 0)
            item.xRight = leftEdge + item.width;
    };
    finish(l.address, left.address);
    finish(l.company, left.company);
    finish(l.title, left.title);
    finish(l.names, left.names);
    layout = l;
}

NamesBlockStarts namesBlockStarts(const Surface &surface, const design::SheetDesign &design,
    const core::AppSettings &settings, const NamesLayout &l)
{
    NamesBlockStarts at;
    const double s = surface.scale();
    if (s <= 0.0)
        return at;
    const int w = surface.width();
    const int h = surface.height();
    // Positions are worked out in double and held on the way back to int: the
    // settings and offsets come from files that may hold anything.
    const double vp = core::settingRanges::kVerticalPos.held(settings.namesVerticalPos);
    const bool titleAbove = !design.titleBeside;

    const auto xOf
        = [&](const NamesItemLayout &item) { return core::roundIntHeld(item.xRight / s + w / 2); };
    at.address.x = xOf(l.address);
    at.company.x = xOf(l.company);
    at.title.x = xOf(l.title);
    at.names.x = xOf(l.names);

    if (!settings.namesCentred) {
        const auto yOf = [&](int offset) {
            return core::roundIntHeld(
                (double(offset) + l.blockDrop) / s + std::trunc(vp * h / 100));
        };
        at.address.y = yOf(design.addressOffsetY);
        at.company.y = yOf(design.companyOffsetY);
        at.title.y = yOf(design.titleOffsetY);
        at.names.y = yOf(design.namesOffsetY);
        if (titleAbove)
            at.names.y = core::roundIntHeld(at.names.y + l.title.length / s);
        return at;
    }

    // Centred on the middle of the sheet below the vertical-position line,
    // never above that line lowered by the slope.
    const int yc = int(vp * h / 200) + h / 2;
    const auto yMin = [&](const NamesItemLayout &item) {
        return core::roundIntHeld(
            slopeDrop(item.xRight - item.width / 2, item.width, design.currentPaper, surface.page())
                / s
            + std::trunc(vp * h / 100));
    };
    const auto yOf = [&](int offset, int start, int lowest) {
        return core::roundIntHeld(offset / s + std::max(start, lowest));
    };
    const auto centredStart = [&](int length) { return core::roundIntHeld(yc - (length / 2) / s); };

    at.address.y = yOf(design.addressOffsetY, centredStart(l.address.length), yMin(l.address));
    at.company.y = yOf(design.companyOffsetY, centredStart(l.company.length), yMin(l.company));

    int titleShift = 0;
    {
        const int start = titleAbove || l.nameCount == 0
            ? centredStart(l.names.length + l.title.length)
            : centredStart(l.names.length);
        const int lowest = yMin(l.title);
        if (!isBlank(design.title) && lowest > start)
            titleShift = core::roundIntHeld(double(lowest) - start);
        at.title.y = yOf(design.titleOffsetY, start, lowest);
    }

    const int namesStart = titleAbove
        ? core::roundIntHeld(yc - ((l.names.length - l.title.length) / 2) / s + titleShift)
        : centredStart(l.names.length);
    at.names.y = yOf(design.namesOffsetY, namesStart, yMin(l.names));
    return at;
}

void drawNamesBlock(Surface &surface, const design::SheetDesign &design,
    const core::AppSettings &settings, const NamesLayout &l)
{
    if (!surface.canDraw())
        return;
    const double s = surface.scale();
    const NamesBlockStarts at = namesBlockStarts(surface, design, settings, l);
    const QList<QColor> palette = inkColours(settings);
    const auto ink = [&](TextElement e) { setInk(surface, palette, design.style(e).colorIndex); };
    const auto run = [&](int x, int y, const QString &text, int size, TextElement e) {
        drawElementRun(surface, x, y, text, size, design.style(e), kVertical);
    };

    // 1. Address, in one or two columns.
    if (l.addressColumns > 0 && !isBlank(design.address)) {
        ink(TextElement::Address);
        if (l.addressColumns == 2) {
            run(at.address.x, at.address.y, design.address.left(l.addressSplitAt),
                design.addressSize, TextElement::Address);
            run(at.address.x - core::roundInt(l.address.width / s) / 2, at.address.y,
                design.address.mid(l.addressSplitAt), design.addressSize, TextElement::Address);
        } else {
            run(at.address.x, at.address.y, design.address, design.addressSize,
                TextElement::Address);
        }
    }

    // 2. Company. 3. Title.
    if (!isBlank(design.company)) {
        ink(TextElement::Company);
        run(at.company.x, at.company.y, design.company, design.companySize, TextElement::Company);
    }
    if (!isBlank(design.title)) {
        ink(TextElement::Title);
        run(at.title.x, at.title.y, design.title, design.titleSize, TextElement::Title);
    }

    // 4. Names from right to left, each with its furigana at its right.
    const design::TextStyle &nameStyle = design.style(TextElement::Names);
    const design::TextStyle &furiStyle = design.style(TextElement::Furigana);
    const bool spread = design.fitNames != 0;
    const auto onSurface = [&](const QString &text) {
        return measureOnSurface(surface, text, design.nameSize, nameStyle, kVertical);
    };
    int familySpread = 0;
    int givenSpread = 0;
    if (spread) {
        for (const QString &name : design.names) {
            if (isBlank(name))
                continue;
            const NameParts parts = splitName(name, settings.nameAlign);
            familySpread = std::max(familySpread, onSurface(parts.family).vertical);
            givenSpread = std::max(givenSpread, onSurface(parts.given).vertical);
        }
    }
    const int columnAtSurface = onSurface(QStringLiteral("あ")).horizontal;
    const int givenStart = core::roundIntHeld(l.maxFamilyLength / s
        + core::settingRanges::kNameGivenGap.held(settings.nameGivenGap) * double(columnAtSurface)
            / 100.0);
    const auto namePart = [&](int x, int y, const QString &text, int spreadLength) {
        if (spread)
            drawTextSpread(surface, x, y, text, design.nameSize, s, runFont(nameStyle, kVertical),
                kVertical, widthPercent(nameStyle), spreadLength);
        else
            drawElementRun(surface, x, y, text, design.nameSize, nameStyle, kVertical);
    };

    int xc = at.names.x;
    const int y = at.names.y;
    for (int i = 0; i < design::kNameLines; ++i) {
        const QString &name = design.names[i];
        if (isBlank(name))
            continue;
        const QString &furigana = design.furigana[i];
        if (!isBlank(furigana)) {
            ink(TextElement::Furigana);
            drawElementRun(surface, xc, y, furigana, design.furiSize, furiStyle, kVertical);
            xc -= measureOnSurface(surface, furigana, design.furiSize, furiStyle, kVertical)
                      .horizontal;
        }
        ink(TextElement::Names);
        const NameParts parts = splitName(name, settings.nameAlign);
        namePart(xc, y, parts.family, familySpread);
        if (!isBlank(parts.given))
            namePart(xc, core::roundIntHeld(double(y) + givenStart), parts.given, givenSpread);
        int advance
            = std::max(onSurface(parts.family).horizontal, onSurface(parts.given).horizontal);
        if (design.nameSpacing != 0)
            advance += design.nameSpacing * advance / 20;
        xc -= advance;
    }
    resetInk(surface);
}

} // namespace yk::render
