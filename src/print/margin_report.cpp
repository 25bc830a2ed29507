/*
 * Converts a page's dot metrics into whole-millimetre margins and size, and formats them as the
 * dialog's lines.
 */
#include "print/margin_report.h"

#include "core/numeric.h"

namespace yk::print {

MarginReport marginReport(const platform::DeviceMetrics &m)
{
    MarginReport r;
    // Without a resolution nothing can be converted, so every field stays 0.
    if (m.logPixelsX <= 0 || m.logPixelsY <= 0)
        return r;
    const auto mmX = [&m](int dots) { return core::dotsToMm(dots, m.logPixelsX); };
    const auto mmY = [&m](int dots) { return core::dotsToMm(dots, m.logPixelsY); };
    r.left = core::roundInt(mmX(m.physicalOffsetX));
    r.top = core::roundInt(mmY(m.physicalOffsetY));
    r.width = core::roundInt(mmX(m.physicalWidth));
    r.height = core::roundInt(mmY(m.physicalHeight));
    // The right margin is what the rounded width leaves after the rounded left offset and the
    // printable width: with width 210, left 4 and 201.6 mm printable, 210 - 205.6 rounds to 4.
    r.right = core::roundInt(r.width - (mmX(m.horzRes) + r.left));
    r.bottom = core::roundInt(r.height - (mmY(m.vertRes) + r.top));
    return r;
}

QStringList marginReportLines(const MarginReport &r)
{
    return {
        QStringLiteral("プリンター用紙印刷余白(左)　： %1 mm").arg(r.left),
        QStringLiteral("プリンター用紙印刷余白(上)　： %1 mm").arg(r.top),
        QStringLiteral("プリンター用紙印刷余白(右)　： %1 mm").arg(r.right),
        QStringLiteral("プリンター用紙印刷余白(下)　： %1 mm").arg(r.bottom),
        QStringLiteral("プリンター用紙サイズ(幅)　  ： %1 mm").arg(r.width),
        QStringLiteral("プリンター用紙サイズ(高さ)　： %1 mm").arg(r.height),
    };
}

} // namespace yk::print
