// svg2emf: turns the SVG sources of the factory artwork into the EMF files
// the program ships. The SVG's view box is taken in tenths of a millimetre,
// so a view box of 2100 × 2970 makes an A4-sized picture.
//
//   yk_svg2emf input.svg output.emf

#include "emf_paint_engine.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: yk_svg2emf input.svg output.emf\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "%s: not a readable SVG file\n", argv[1]);
        return 1;
    }
    const QRectF box = svg.viewBoxF();
    const QSizeF sizeMm(box.width() / 10, box.height() / 10);
    // Ten device pixels to the view box's unit: a hundredth of a millimetre.
    constexpr int pixelsPerMm = 100;
    yk::tools::EmfPaintDevice device(QString::fromLocal8Bit(argv[2]), sizeMm, pixelsPerMm);
    {
        QPainter painter(&device);
        svg.render(
            &painter, QRectF(0, 0, sizeMm.width() * pixelsPerMm, sizeMm.height() * pixelsPerMm));
    }
    if (!device.ok()) {
        std::fprintf(stderr, "%s: could not be written\n", argv[2]);
        return 1;
    }
    if (!device.warnings().isEmpty())
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(device.warnings()));
    return 0;
}
