#pragma once
// Simulated printers and papers shared by the printer tests.

#include "catalog/paper_def.h"
#include "platform/simulated_printer.h"

namespace yk::test {

// An inkjet-like printer: A5, B5, A4, B4, A3 with the usual codes, 360 dpi,
// small unprintable margins, user-defined pages accepted.
inline platform::SimulatedPrinterConfig inkjet(const QString &name = QStringLiteral("Inkjet"))
{
    platform::SimulatedPrinterConfig c;
    c.name = name;
    c.papers = {{11, 1480, 2100, QStringLiteral("A5")}, {13, 1820, 2570, QStringLiteral("B5")},
        {9, 2100, 2970, QStringLiteral("A4")}, {12, 2570, 3640, QStringLiteral("B4")},
        {8, 2970, 4200, QStringLiteral("A3")}};
    c.dpiX = 360;
    c.dpiY = 360;
    c.marginLeft = 48;
    c.marginTop = 40;
    c.marginRight = 30;
    c.marginBottom = 70;
    return c;
}

inline catalog::PaperDef paper(
    int width, int height, int16_t flags = 0, const QString &printerName = QString())
{
    catalog::PaperDef p;
    p.name = QStringLiteral("紙 %1x%2").arg(width).arg(height);
    p.guideType = 1;
    p.width = static_cast<int16_t>(width);
    p.height = static_cast<int16_t>(height);
    p.flags = flags;
    p.printerName = printerName;
    return p;
}

} // namespace yk::test
