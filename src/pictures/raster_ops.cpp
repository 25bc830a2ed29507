#include "pictures/raster_ops.h"

namespace yk::pictures {

namespace {

bool isXrgb32(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32
        || f == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

void combineImages(QImage &dest, QPoint at, const QImage &src, const QRect &srcRect, RasterOp op)
{
    if (dest.isNull() || src.isNull())
        return;
    const QPoint shift = at - srcRect.topLeft();
    const QRect destArea = (srcRect & src.rect()).translated(shift) & dest.rect();
    if (destArea.isEmpty())
        return;
    // A copy of just the part used: cheap, and safe when src and dest are
    // one image with overlapping areas.
    QImage part = src.copy(destArea.translated(-shift));
    if (part.format() != QImage::Format_RGB32)
        part.convertTo(QImage::Format_RGB32);
    if (!isXrgb32(dest.format()))
        dest.convertTo(QImage::Format_RGB32);
    if (part.isNull() || dest.isNull())
        return;

    for (int y = 0; y < destArea.height(); ++y) {
        const auto *s = reinterpret_cast<const QRgb *>(part.constScanLine(y));
        auto *d = reinterpret_cast<QRgb *>(dest.scanLine(destArea.top() + y)) + destArea.left();
        for (int x = 0; x < destArea.width(); ++x)
            d[x] = combinePixel(op, s[x], d[x]);
    }
}

QPainter::CompositionMode compositionModeFor(RasterOp op)
{
    switch (op) {
    case RasterOp::SrcCopy:
        // Holder pictures are opaque, so plain drawing replaces, and every
        // paint device (a printer too) supports it.
        return QPainter::CompositionMode_SourceOver;
    case RasterOp::MergePaint:
        return QPainter::RasterOp_NotSourceOrDestination;
    case RasterOp::SrcPaint:
        return QPainter::RasterOp_SourceOrDestination;
    case RasterOp::SrcAnd:
        return QPainter::RasterOp_SourceAndDestination;
    }
    return QPainter::CompositionMode_SourceOver;
}

} // namespace yk::pictures
