#pragma once
// The printers the program can choose from, and the one the system calls
// its default.

#include "platform/printer_device.h"

#include <QStringList>

#include <memory>

namespace yk::platform {

class PrinterSystem {
public:
    virtual ~PrinterSystem() = default;
    // Every printer by name, in the order they are offered.
    virtual QStringList printerNames() const = 0;
    // The printer the system designates as default; empty when none.
    virtual QString defaultPrinterName() const = 0;
    // The named printer, ready to be set up; null when there is none of that
    // name (exact, case-sensitive) or it cannot be opened.
    virtual std::unique_ptr<PrinterDevice> open(const QString &name) const = 0;
};

} // namespace yk::platform
