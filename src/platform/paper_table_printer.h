#pragma once
// A printer whose papers, resolution and margins are a fixed table: the page
// set-up state and the metrics derived from it. The built-in PDF printer and
// the simulated printer build on it; they only differ in where a page goes.

#include "platform/printer_device.h"

#include <set>

namespace yk::platform {

struct PaperTableConfig {
    QString name;
    QList<PaperEntry> papers;
    int dpiX = 720;
    int dpiY = 720;
    // Unprintable margins in dots, as seen on the page in its current
    // orientation.
    int marginLeft = 0;
    int marginTop = 0;
    int marginRight = 0;
    int marginBottom = 0;
    bool customSizes = true;
    int bitsPixel = 24;
    int planes = 1;
};

class PaperTablePrinter : public PrinterDevice {
public:
    explicit PaperTablePrinter(PaperTableConfig config);

    QString name() const override { return config_.name; }
    QList<PaperEntry> papers() const override { return config_.papers; }
    void setOrientation(PageOrientation o) override { orientation_ = o; }
    PageOrientation orientation() const override { return orientation_; }
    bool setPaperCode(int code) override;
    int paperCode() const override { return code_; }
    void setUserPageSizeTwips(int widthTwips, int heightTwips) override;
    double pageWidthTwips() const override;
    double pageHeightTwips() const override;
    DeviceMetrics metrics() const override;

protected:
    PaperTableConfig config_;
    // The paper's portrait size in twips.
    double paperWidthTwips_ = 0;
    double paperLengthTwips_ = 0;

private:
    PageOrientation orientation_ = PageOrientation::Portrait;
    int code_ = 0;
};

// Tenths of a millimetre to twips and back.
inline double tenthMmToTwips(double tenths)
{
    return tenths * 1440.0 / 254.0;
}
inline double twipsToTenthMm(double twips)
{
    return twips * 254.0 / 1440.0;
}

} // namespace yk::platform
