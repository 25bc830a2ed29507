/*
 * Builds the --layout JSON for a document that has already been laid out for a printer page.
 * layoutJson takes the page, the design, the picture sizes and the names layout from the document,
 * and computes the element rectangles for a surface of the page's size in printer dots. Small
 * helpers then write each part as an object with one key per field. In the "page" object the
 * device metrics are renamed to sheet and printable-area terms.
 */
#include "cli/layout_json.h"

#include <QJsonArray>

namespace yk::cli {

using render::SheetElement;

namespace {

// Each field of the print geometry under its own name, with no conversion.
QJsonObject geometryJson(const print::PrintGeometry &g)
{
    return QJsonObject {
        {"paperRefused", g.paperRefused},
        {"excessWidthMm", g.excessWidthMm},
        {"excessHeightMm", g.excessHeightMm},
        {"narrowShiftMm", g.narrowShiftMm},
        {"dotsPerInchX", g.dotsPerInchX},
        {"dotsPerInchY", g.dotsPerInchY},
        {"pageWidthDots", g.pageWidthDots},
        {"pageHeightDots", g.pageHeightDots},
        {"leftOffsetDots", g.leftOffsetDots},
        {"topOffsetDots", g.topOffsetDots},
        {"rightMarginDots", g.rightMarginDots},
        {"verticalCentringDots", g.verticalCentringDots},
        {"colourDepthBits", g.colourDepthBits},
        {"colourPlanes", g.colourPlanes},
    };
}

QJsonObject itemJson(const render::NamesItemLayout &item)
{
    return QJsonObject {{"xRight", item.xRight}, {"width", item.width}, {"length", item.length}};
}

// The address, company, title and names items each give their right edge, width and length through
// itemJson.
QJsonObject namesJson(const render::NamesLayout &n)
{
    return QJsonObject {
        {"address", itemJson(n.address)},
        {"company", itemJson(n.company)},
        {"title", itemJson(n.title)},
        {"names", itemJson(n.names)},
        {"addressColumns", n.addressColumns},
        {"addressSplitAt", n.addressSplitAt},
        {"nameCount", n.nameCount},
        {"nameColumnWidth", n.nameColumnWidth},
        {"furiColumnWidth", n.furiColumnWidth},
        {"maxFamilyLength", n.maxFamilyLength},
        {"maxGivenLength", n.maxGivenLength},
        {"totalWidth", n.totalWidth},
        {"blockDrop", n.blockDrop},
    };
}

// The text sizes come from the design as stored; the picture sizes come from the separately
// computed PictureSizes.
QJsonObject sizesJson(const design::SheetDesign &d, const render::PictureSizes &p)
{
    return QJsonObject {
        {"omoteSize", d.omoteSize.value()},
        {"nameSize", d.nameSize},
        {"furiSize", d.furiSize},
        {"addressSize", d.addressSize},
        {"companySize", d.companySize},
        {"titleSize", d.titleSize},
        {"titleBeside", d.titleBeside},
        {"soeSize", d.soeSize},
        {"sizeFree", QJsonArray {d.sizeFree[0], d.sizeFree[1]}},
        {"free2Size", d.free2Size.value()},
        {"photoWidth", p.photoWidth},
        {"photoHeight", p.photoHeight},
        {"templateWidth", p.templateWidth},
        {"templateHeight", p.templateHeight},
        {"logoWidth", p.logoWidth},
        {"logoHeight", p.logoHeight},
    };
}

QJsonObject rectJson(const render::ElementRect &r)
{
    return QJsonObject {{"left", r.left}, {"top", r.top}, {"width", r.width}, {"height", r.height}};
}

QJsonObject elementsJson(const render::ElementRects &rects)
{
    // Each of the kFree2Lines lines has its own rectangle, so they go out as an array in line
    // order.
    QJsonArray free2;
    for (int i = 0; i < render::ElementRects::kFree2Lines; ++i)
        free2.append(rectJson(rects.rect(SheetElement::Free2Line, i)));
    return QJsonObject {
        {"Omote", rectJson(rects.rect(SheetElement::Omote))},
        {"Address", rectJson(rects.rect(SheetElement::Address))},
        {"Company", rectJson(rects.rect(SheetElement::Company))},
        {"Title", rectJson(rects.rect(SheetElement::Title))},
        {"Names", rectJson(rects.rect(SheetElement::Names))},
        {"Soe", rectJson(rects.rect(SheetElement::Soe))},
        {"FreeText0", rectJson(rects.rect(SheetElement::FreeText0))},
        {"FreeText1", rectJson(rects.rect(SheetElement::FreeText1))},
        {"Free2Line", free2},
        {"Photo", rectJson(rects.rect(SheetElement::Photo))},
        {"Logo", rectJson(rects.rect(SheetElement::Logo))},
    };
}

} // namespace

QJsonObject layoutJson(
    const QString &printerName, int printerSlot, const sheet::SheetDocument &document)
{
    const sheet::PrinterPage &page = document.page();
    const design::SheetDesign &design = document.design();
    // The surface is the page in printer dots, so each rectangle is in the same dots as
    // printGeometry.
    const render::ElementRects rects = document.elementRectsFor(
        QSize(page.geometry.pageWidthDots, page.geometry.pageHeightDots), false);
    const platform::DeviceMetrics &m = page.metrics;
    return QJsonObject {
        {"printer", QJsonObject {{"name", printerName}, {"slot", printerSlot}}},
        {"printGeometry", geometryJson(page.geometry)},
        {"printOrigin", QJsonObject {{"xDots", page.origin.xDots}, {"yDots", page.origin.yDots}}},
        {"page",
            QJsonObject {{"sheetWidthDots", m.physicalWidth}, {"sheetHeightDots", m.physicalHeight},
                {"printableLeftDots", m.physicalOffsetX}, {"printableTopDots", m.physicalOffsetY},
                {"printableWidthDots", m.horzRes}, {"printableHeightDots", m.vertRes},
                {"surfaceWidth", page.surfaceSize.width()},
                {"surfaceHeight", page.surfaceSize.height()}}},
        {"sizes", sizesJson(design, document.pictureSizes())},
        {"namesLayout", namesJson(document.namesLayout())},
        {"elements", elementsJson(rects)},
    };
}

} // namespace yk::cli
