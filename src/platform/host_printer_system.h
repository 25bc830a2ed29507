#pragma once
// The printers of this machine: the system's printers followed by the
// built-in "PDF出力". With no system printer at all, "PDF出力" is the
// default, so a fresh machine can compose and print at once.

#include "platform/printer_system.h"

namespace yk::platform {

class HostPrinterSystem : public PrinterSystem {
public:
    // The system's printers (CUPS), and the built-in printer writing into
    // its default folder.
    HostPrinterSystem();
    // system: the printers offered before the built-in one; pdfFolder: where
    // the built-in printer writes its files.
    HostPrinterSystem(std::unique_ptr<PrinterSystem> system, QString pdfFolder);

    QStringList printerNames() const override;
    // The system's default; with none designated the first system printer;
    // with no system printer the built-in one.
    QString defaultPrinterName() const override;
    std::unique_ptr<PrinterDevice> open(const QString &name) const override;

private:
    QStringList systemPrinterNames() const;

    std::unique_ptr<PrinterSystem> system_;
    QString pdfFolder_;
};

} // namespace yk::platform
