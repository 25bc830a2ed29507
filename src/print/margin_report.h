#pragma once
// The printer's unprintable margins and page size in whole millimetres, as
// the printer information dialog reports them: what the operator measures
// the printed centre-test lines against.

#include "platform/printer_device.h"

#include <QStringList>

namespace yk::print {

struct MarginReport {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    bool operator==(const MarginReport &) const = default;
};

// From the page's metrics in dots: each measure converted to millimetres and
// rounded (halves to even); the right and bottom margins from the rounded
// page size and offsets.
MarginReport marginReport(const platform::DeviceMetrics &metrics);

// The six lines the dialog shows, in its order.
QStringList marginReportLines(const MarginReport &report);

} // namespace yk::print
