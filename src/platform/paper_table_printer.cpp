/*
 * Keeps page set-up state over a fixed PaperTableConfig: a paper code, an orientation and the
 * portrait paper size in twips. Page size and device metrics are derived from these on each call.
 * Selecting a listed paper takes its size from the table, while the user-defined code keeps the
 * previous size until setUserPageSizeTwips supplies one.
 */
#include "platform/paper_table_printer.h"

#include "core/numeric.h"

namespace yk::platform {

PaperTablePrinter::PaperTablePrinter(PaperTableConfig config)
    : config_(std::move(config))
{
    // A new printer starts on its first paper, as a driver starts on its
    // default form.
    if (!config_.papers.isEmpty())
        setPaperCode(config_.papers.front().code);
}

bool PaperTablePrinter::setPaperCode(int code)
{
    if (code == paper_code::kUserDefined) {
        if (!config_.customSizes)
            return false;
        code_ = code;
        return true;
    }
    for (const PaperEntry &p : config_.papers) {
        if (p.code == code) {
            code_ = code;
            paperWidthTwips_ = tenthMmToTwips(p.widthTenthMm);
            paperLengthTwips_ = tenthMmToTwips(p.lengthTenthMm);
            return true;
        }
    }
    // An unknown code returns false and leaves both the code and the size as they were.
    return false;
}

void PaperTablePrinter::setUserPageSizeTwips(int widthTwips, int heightTwips)
{
    // Ignored unless the user-defined code is selected, so a listed paper's size is never
    // overwritten.
    if (code_ != paper_code::kUserDefined)
        return;
    // The page is given as seen; the paper is kept portrait.
    if (orientation_ == PageOrientation::Landscape) {
        paperWidthTwips_ = heightTwips;
        paperLengthTwips_ = widthTwips;
    } else {
        paperWidthTwips_ = widthTwips;
        paperLengthTwips_ = heightTwips;
    }
}

double PaperTablePrinter::pageWidthTwips() const
{
    return orientation_ == PageOrientation::Landscape ? paperLengthTwips_ : paperWidthTwips_;
}

double PaperTablePrinter::pageHeightTwips() const
{
    return orientation_ == PageOrientation::Landscape ? paperWidthTwips_ : paperLengthTwips_;
}

DeviceMetrics PaperTablePrinter::metrics() const
{
    DeviceMetrics m;
    m.logPixelsX = config_.dpiX;
    m.logPixelsY = config_.dpiY;
    // Twips are 1/1440 inch. A4's 2100 tenths of a millimetre are 11905.5 twips, which at 720 dpi
    // round to 5953 dots.
    m.physicalWidth = core::roundInt(pageWidthTwips() * config_.dpiX / 1440.0);
    m.physicalHeight = core::roundInt(pageHeightTwips() * config_.dpiY / 1440.0);
    m.physicalOffsetX = config_.marginLeft;
    m.physicalOffsetY = config_.marginTop;
    // The printable area is the page minus the margins; the margins are already in page
    // orientation and are not swapped.
    m.horzRes = m.physicalWidth - config_.marginLeft - config_.marginRight;
    m.vertRes = m.physicalHeight - config_.marginTop - config_.marginBottom;
    m.bitsPixel = config_.bitsPixel;
    m.planes = config_.planes;
    return m;
}

} // namespace yk::platform
