/*
 * Wraps the paper-table printer with test hooks. Each setter records its argument before passing
 * it on, setPaperCode can be refused or made to read back another code, and pages are recorded as
 * QPictures. beginPage, newPage and endDocument share one painter that moves from one fresh
 * picture to the next.
 */
#include "platform/simulated_printer.h"

namespace yk::platform {

// Bases are built before members, so the base sees config before simConfig_ takes it over by move.
SimulatedPrinter::SimulatedPrinter(SimulatedPrinterConfig config)
    : PaperTablePrinter(config)
    , simConfig_(std::move(config))
{
}

void SimulatedPrinter::setOrientation(PageOrientation o)
{
    orientationsSet_.append(o);
    PaperTablePrinter::setOrientation(o);
}

bool SimulatedPrinter::setPaperCode(int code)
{
    // The code is recorded before any refusal is checked.
    codesSet_.append(code);
    if (simConfig_.refusedCodes.count(code))
        return false;
    if (!PaperTablePrinter::setPaperCode(code))
        return false;
    // A successful code without a read-back entry resets readBack_ to -1, so paperCode falls back
    // to the base.
    readBack_ = simConfig_.readBackCodes.value(code, -1);
    return true;
}

int SimulatedPrinter::paperCode() const
{
    return readBack_ >= 0 ? readBack_ : PaperTablePrinter::paperCode();
}

void SimulatedPrinter::setUserPageSizeTwips(int widthTwips, int heightTwips)
{
    userSizesSet_.append(QSize(widthTwips, heightTwips));
    PaperTablePrinter::setUserPageSizeTwips(widthTwips, heightTwips);
}

QPainter *SimulatedPrinter::beginPage()
{
    if (painter_.isActive())
        return &painter_;
    page_ = std::make_unique<QPicture>();
    if (!painter_.begin(page_.get()))
        return nullptr;
    return &painter_;
}

bool SimulatedPrinter::newPage()
{
    if (!painter_.isActive())
        return false;
    painter_.end();
    // The finished picture is copied into pages_ before a fresh one takes its place under the same
    // painter.
    pages_.append(*page_);
    page_ = std::make_unique<QPicture>();
    return painter_.begin(page_.get());
}

bool SimulatedPrinter::endDocument()
{
    if (!painter_.isActive())
        return false;
    painter_.end();
    pages_.append(*page_);
    page_.reset();
    // The pages are kept even when the failure is simulated.
    return !simConfig_.failEndDocument;
}

QStringList SimulatedPrinterSystem::printerNames() const
{
    QStringList names;
    for (const SimulatedPrinterConfig &c : printers)
        names.append(c.name);
    return names;
}

std::unique_ptr<PrinterDevice> SimulatedPrinterSystem::open(const QString &name) const
{
    for (const SimulatedPrinterConfig &c : printers)
        if (c.name == name)
            return std::make_unique<SimulatedPrinter>(c);
    return nullptr;
}

} // namespace yk::platform
