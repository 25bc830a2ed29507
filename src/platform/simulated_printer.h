#pragma once
// A printer for tests: its papers, resolution, margins, custom-size support
// and refusals are set by the test, and it records what was set and drawn.

#include "platform/paper_table_printer.h"
#include "platform/printer_system.h"

#include <QMap>
#include <QPainter>
#include <QPicture>
#include <QSize>

#include <memory>
#include <set>

namespace yk::platform {

struct SimulatedPrinterConfig : PaperTableConfig {
    std::set<int> refusedCodes; // setPaperCode refuses these
    QMap<int, int> readBackCodes; // a code that, once set, reads back as another
    bool failEndDocument = false;
};

class SimulatedPrinter : public PaperTablePrinter {
public:
    explicit SimulatedPrinter(SimulatedPrinterConfig config);

    void setOrientation(PageOrientation o) override;
    bool setPaperCode(int code) override;
    int paperCode() const override;
    void setUserPageSizeTwips(int widthTwips, int heightTwips) override;
    void setCopies(int copies) override { copies_ = copies; }
    QPainter *beginPage() override;
    bool newPage() override;
    bool endDocument() override;

    // What was asked of it, in order.
    const QList<PageOrientation> &orientationsSet() const { return orientationsSet_; }
    const QList<int> &codesSet() const { return codesSet_; } // refused ones too
    const QList<QSize> &userSizesSet() const { return userSizesSet_; }
    int copies() const { return copies_; }
    // The pages of the documents that were ended, as recorded drawings.
    const QList<QPicture> &pages() const { return pages_; }

private:
    const SimulatedPrinterConfig simConfig_;
    QList<PageOrientation> orientationsSet_;
    QList<int> codesSet_;
    QList<QSize> userSizesSet_;
    int copies_ = 1;
    int readBack_ = -1;
    std::unique_ptr<QPicture> page_;
    QPainter painter_;
    QList<QPicture> pages_;
};

// A set of simulated printers standing for the system's.
class SimulatedPrinterSystem : public PrinterSystem {
public:
    QList<SimulatedPrinterConfig> printers;
    QString defaultName;

    QStringList printerNames() const override;
    QString defaultPrinterName() const override { return defaultName; }
    std::unique_ptr<PrinterDevice> open(const QString &name) const override;
};

} // namespace yk::platform
