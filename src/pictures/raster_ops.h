#pragma once
// The four bit-block combinations the picture layers use to cut a photograph
// by a template or a frame. Each works bit by bit on the colour channels of
// the source pixel S and the destination pixel D:
//   SrcCopy     D = S
//   MergePaint  D = (NOT S) OR D
//   SrcPaint    D = S OR D
//   SrcAnd      D = S AND D
// So a black (0) mask pixel under MergePaint turns D white and a white one
// leaves D alone; under SrcAnd white leaves D alone and black clears it.

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

namespace yk::pictures {

enum class RasterOp { SrcCopy, MergePaint, SrcPaint, SrcAnd };

// One pixel: the colour bits of `src` combined into `dst`. The result is
// opaque: these combinations belong to surfaces without transparency.
constexpr QRgb combinePixel(RasterOp op, QRgb src, QRgb dst)
{
    QRgb rgb = 0;
    switch (op) {
    case RasterOp::SrcCopy:
        rgb = src;
        break;
    case RasterOp::MergePaint:
        rgb = ~src | dst;
        break;
    case RasterOp::SrcPaint:
        rgb = src | dst;
        break;
    case RasterOp::SrcAnd:
        rgb = src & dst;
        break;
    }
    return 0xff000000u | (rgb & 0x00ffffffu);
}

// Combines the part `srcRect` of `src` into `dest` with its top left corner
// at `at` (pixels), clipped to both images. `dest` is turned into a 32-bit
// RGB image first when it is in another format. `src` may be `dest` itself.
void combineImages(QImage &dest, QPoint at, const QImage &src, const QRect &srcRect, RasterOp op);

// The painter mode that does `op` on a raster paint device.
QPainter::CompositionMode compositionModeFor(RasterOp op);

} // namespace yk::pictures
