/*
 * Adapts a Qt printer to the PrinterDevice interface. The constructor picks a resolution and
 * builds the paper list, taking codes from the sizes' well-known numbers. It keeps a QPageSize per
 * entry at the same index, so a code leads back to its size. Each change of orientation or size
 * resets the margins to the printer's minimum. Metrics and page sizes are derived from the current
 * page layout in millimetres.
 */
#include "platform/system_printer.h"

#include "core/numeric.h"

#include <QPageLayout>

#include <set>

namespace yk::platform {

namespace {

// What the printer reports is in true twips, not the 56.7 a millimetre
// that page sizes are set with.
constexpr double kTwipsPerMm = core::kTwipsPerInch / core::kMmPerInch;

} // namespace

// Picks the highest supported resolution up to 720 dpi, failing that the lowest one offered, and
// failing that Qt's default when it lies within 720, else 600. Example: {300, 600, 1200} gives
// 600, and {1200, 2400} gives 1200.
int SystemPrinter::chooseResolution(const QList<int> &supported, int qtDefault)
{
    int best = 0;
    for (int r : supported)
        if (r > 0 && r <= 720 && r > best)
            best = r;
    if (best > 0)
        return best;
    for (int r : supported)
        if (r > 0 && (best == 0 || r < best))
            best = r;
    if (best > 0)
        return best;
    return qtDefault > 0 && qtDefault <= 720 ? qtDefault : 600;
}

SystemPrinter::SystemPrinter(const QPrinterInfo &info)
    : info_(info)
    , printer_(info, QPrinter::HighResolution)
{
    printer_.setResolution(chooseResolution(info.supportedResolutions(), printer_.resolution()));
    // Not full page, so the painter's origin is the top-left of the printable area.
    printer_.setFullPage(false);

    std::set<int> used;
    const QList<QPageSize> sizes = info.supportedPageSizes();
    for (int i = 0; i < sizes.size(); ++i) {
        const QPageSize &ps = sizes[i];
        const QSizeF mm = ps.size(QPageSize::Millimeter);
        int code = ps.windowsId();
        // Sizes without a well-known number, and a second entry of the same
        // number, get the printer's own code.
        if (code <= 0 || code >= paper_code::kUserDefined || used.count(code))
            code = paper_code::kUserDefined + 1 + i;
        // Every code given is recorded, so a later duplicate is caught. For example, the third
        // size (index 2) with no number gets 256 + 1 + 2 = 259.
        used.insert(code);
        // Widths and lengths are the sizes' own millimetres times ten, rounded.
        papers_.append(
            {code, core::roundInt(mm.width() * 10), core::roundInt(mm.height() * 10), ps.name()});
        pageSizes_.append(ps);
    }
    useMinimumMargins();
}

void SystemPrinter::useMinimumMargins()
{
    const QPageLayout layout = printer_.pageLayout();
    printer_.setPageMargins(layout.minimumMargins(), layout.units());
}

void SystemPrinter::setOrientation(PageOrientation o)
{
    printer_.setPageOrientation(
        o == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    useMinimumMargins();
}

PageOrientation SystemPrinter::orientation() const
{
    return printer_.pageLayout().orientation() == QPageLayout::Landscape
        ? PageOrientation::Landscape
        : PageOrientation::Portrait;
}

bool SystemPrinter::setPaperCode(int code)
{
    if (code == paper_code::kUserDefined) {
        if (!info_.supportsCustomPageSizes())
            return false;
        // Only a flag is set here; setUserPageSizeTwips applies the size itself.
        userDefined_ = true;
        return true;
    }
    for (int i = 0; i < papers_.size(); ++i) {
        if (papers_[i].code != code)
            continue;
        if (!printer_.setPageSize(pageSizes_[i]))
            return false;
        userDefined_ = false;
        paperIndex_ = i;
        useMinimumMargins();
        return true;
    }
    return false;
}

int SystemPrinter::paperCode() const
{
    if (userDefined_)
        return paper_code::kUserDefined;
    const QPageSize current = printer_.pageLayout().pageSize();
    // The remembered entry is tried first, so of two equivalent sizes the code that was set is
    // reported. Otherwise the first equivalent entry wins, else kUserDefined.
    if (paperIndex_ >= 0 && pageSizes_[paperIndex_].isEquivalentTo(current))
        return papers_[paperIndex_].code;
    for (int i = 0; i < papers_.size(); ++i)
        if (pageSizes_[i].isEquivalentTo(current))
            return papers_[i].code;
    return paper_code::kUserDefined;
}

void SystemPrinter::setUserPageSizeTwips(int widthTwips, int heightTwips)
{
    if (!userDefined_)
        return;
    const bool landscape = orientation() == PageOrientation::Landscape;
    // Width and height come as seen in the current orientation; in landscape they are swapped to
    // give the paper's portrait width and length.
    const double wMm = (landscape ? heightTwips : widthTwips) / kTwipsPerMm;
    const double lMm = (landscape ? widthTwips : heightTwips) / kTwipsPerMm;
    // A custom page by its own name, so that the spooler is asked for exactly
    // this size and not the nearest standard one.
    const QPageSize size(QSizeF(wMm, lMm), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    if (printer_.setPageSize(size))
        useMinimumMargins();
}

double SystemPrinter::pageWidthTwips() const
{
    return printer_.pageLayout().fullRect(QPageLayout::Millimeter).width() * kTwipsPerMm;
}

double SystemPrinter::pageHeightTwips() const
{
    return printer_.pageLayout().fullRect(QPageLayout::Millimeter).height() * kTwipsPerMm;
}

DeviceMetrics SystemPrinter::metrics() const
{
    const QPageLayout layout = printer_.pageLayout();
    const int dpi = printer_.resolution();
    // Converts millimetres to dots: A4's 210 mm at 600 dpi gives 210 * 600 / 25.4, rounded to
    // 4961.
    const auto dots = [dpi](double mm) { return core::roundInt(mm * dpi / 25.4); };
    const QRectF full = layout.fullRect(QPageLayout::Millimeter);
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    DeviceMetrics m;
    m.logPixelsX = m.logPixelsY = dpi;
    m.physicalWidth = dots(full.width());
    m.physicalHeight = dots(full.height());
    m.physicalOffsetX = dots(paint.left());
    m.physicalOffsetY = dots(paint.top());
    m.horzRes = dots(paint.width());
    m.vertRes = dots(paint.height());
    const bool colour = info_.supportedColorModes().contains(QPrinter::Color);
    m.bitsPixel = colour ? 24 : 1;
    m.planes = 1;
    return m;
}

QPainter *SystemPrinter::beginPage()
{
    // A second call while a page is open returns the same painter and opens nothing new.
    if (painter_.isActive())
        return &painter_;
    if (!painter_.begin(&printer_))
        return nullptr;
    return &painter_;
}

bool SystemPrinter::newPage()
{
    return painter_.isActive() && printer_.newPage();
}

bool SystemPrinter::endDocument()
{
    if (!painter_.isActive())
        return false;
    // Ending the painter finishes the job; a printer left in error state also counts as not handed
    // over.
    return painter_.end() && printer_.printerState() != QPrinter::Error;
}

QStringList SystemPrinters::printerNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString SystemPrinters::defaultPrinterName() const
{
    return QPrinterInfo::defaultPrinterName();
}

std::unique_ptr<PrinterDevice> SystemPrinters::open(const QString &name) const
{
    // The exact, case-sensitive name must be among the available printers before its info is
    // looked up.
    if (name.isEmpty() || !printerNames().contains(name))
        return nullptr;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return nullptr;
    return std::make_unique<SystemPrinter>(info);
}

} // namespace yk::platform
