/*
 * Combines a PrinterSystem for the machine's queues with the built-in PDF printer, which is always
 * listed last and always opened by its own name.
 */
#include "platform/host_printer_system.h"

#include "platform/pdf_printer.h"
#include "platform/system_printer.h"

namespace yk::platform {

HostPrinterSystem::HostPrinterSystem()
    : HostPrinterSystem(std::make_unique<SystemPrinters>(), PdfPrinter::defaultFolder())
{
}

HostPrinterSystem::HostPrinterSystem(std::unique_ptr<PrinterSystem> system, QString pdfFolder)
    : system_(std::move(system))
    , pdfFolder_(std::move(pdfFolder))
{
}

QStringList HostPrinterSystem::systemPrinterNames() const
{
    QStringList names = system_->printerNames();
    // A system queue of the built-in printer's name would be unreachable
    // behind it; the built-in one keeps the name.
    names.removeAll(PdfPrinter::printerName());
    return names;
}

QStringList HostPrinterSystem::printerNames() const
{
    QStringList names = systemPrinterNames();
    names.append(PdfPrinter::printerName());
    return names;
}

// Falls back in order: the system default if it is still listed after the built-in name is
// removed, then the first remaining queue, then the built-in printer. A system default that
// carries the built-in name therefore yields the first other queue.
QString HostPrinterSystem::defaultPrinterName() const
{
    const QStringList system = systemPrinterNames();
    const QString def = system_->defaultPrinterName();
    if (!def.isEmpty() && system.contains(def))
        return def;
    if (!system.isEmpty())
        return system.front();
    return PdfPrinter::printerName();
}

std::unique_ptr<PrinterDevice> HostPrinterSystem::open(const QString &name) const
{
    if (name == PdfPrinter::printerName())
        return std::make_unique<PdfPrinter>(pdfFolder_);
    return system_->open(name);
}

} // namespace yk::platform
