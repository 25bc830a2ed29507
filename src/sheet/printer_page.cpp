/*
 * Gathers what the drawing needs from the selected printer for a paper: geometry, print origin,
 * device metrics and surface size. It then turns these into the render page geometry.
 */
#include "sheet/printer_page.h"

#include "print/printer_selection.h"
#include "render/surface.h"

namespace yk::sheet {

render::PageGeometry PrinterPage::pageGeometry(bool atPrintOrigin) const
{
    render::PageGeometry g;
    g.dotsPerInchX = geometry.dotsPerInchX;
    g.dotsPerInchY = geometry.dotsPerInchY;
    g.pageWidthDots = geometry.pageWidthDots;
    g.pageHeightDots = geometry.pageHeightDots;
    // Without atPrintOrigin, the origin fields keep the PageGeometry defaults.
    if (atPrintOrigin) {
        g.originXDots = origin.xDots;
        g.originYDots = origin.yDots;
    }
    return g;
}

PrinterPage printerPage(const print::PrinterSelection &selection, const catalog::PaperDef &paper)
{
    PrinterPage page;
    const platform::PrinterDevice *device = selection.printer();
    // With no printer, the default-constructed page is returned.
    if (!device)
        return page;
    page.geometry = selection.geometry();
    page.origin = selection.printOrigin(paper);
    page.metrics = device->metrics();
    // Derived from the page width in twips, the vertical resolution, the excess millimetres and
    // the twips per dot on each axis.
    page.surfaceSize = render::printerSurfaceSize(device->pageWidthTwips(), page.metrics.vertRes,
        page.geometry.excessWidthMm, page.geometry.excessHeightMm, device->twipsPerDotX(),
        device->twipsPerDotY());
    return page;
}

} // namespace yk::sheet
