#pragma once
// A printer of the system, driven through Qt Print Support on CUPS. Papers
// come from the printer's own list (its PPD or IPP attributes); the standard
// sizes carry their well-known codes, the others codes of the printer's own
// above the user-defined code. Margins are the printer's unprintable area.

#include "platform/printer_system.h"

#include <QList>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace yk::platform {

class SystemPrinter : public PrinterDevice {
public:
    explicit SystemPrinter(const QPrinterInfo &info);

    QString name() const override { return info_.printerName(); }
    QList<PaperEntry> papers() const override { return papers_; }
    void setOrientation(PageOrientation o) override;
    PageOrientation orientation() const override;
    bool setPaperCode(int code) override;
    int paperCode() const override;
    void setUserPageSizeTwips(int widthTwips, int heightTwips) override;
    double pageWidthTwips() const override;
    double pageHeightTwips() const override;
    DeviceMetrics metrics() const override;
    void setCopies(int copies) override { printer_.setCopyCount(copies); }
    QPainter *beginPage() override;
    bool newPage() override;
    bool endDocument() override;

    // The resolution used for a printer: its own, up to 720 dpi (picture
    // layers are rasterised at the printer's resolution, and finer steps buy
    // nothing on paper).
    static int chooseResolution(const QList<int> &supported, int qtDefault);

private:
    void useMinimumMargins();

    QPrinterInfo info_;
    QPrinter printer_;
    QList<PaperEntry> papers_;
    QList<QPageSize> pageSizes_; // parallel to papers_
    bool userDefined_ = false;
    int paperIndex_ = -1; // the entry last set: papers of equal size keep their own code
    QPainter painter_;
};

// The system's printers as CUPS lists them.
class SystemPrinters : public PrinterSystem {
public:
    QStringList printerNames() const override;
    QString defaultPrinterName() const override;
    std::unique_ptr<PrinterDevice> open(const QString &name) const override;
};

} // namespace yk::platform
