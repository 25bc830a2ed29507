#include "render/photo_mask.h"

#include "pictures/image_limits.h"
#include "platform/metafile.h"

#include <QPainter>

namespace yk::render {

using pictures::GreyTable;
using pictures::ImageHolder;

namespace {

// Level 0 becomes 1: the artwork then holds no pure black, so black can mark
// the filled region alone.
GreyTable noBlack()
{
    GreyTable t;
    for (int v = 0; v < 256; ++v)
        t[v] = static_cast<std::uint8_t>(v == 0 ? 1 : v);
    return t;
}

// Level 0 to `zero`, every other level to `other`.
GreyTable twoLevels(std::uint8_t zero, std::uint8_t other)
{
    GreyTable t;
    t.fill(other);
    t[0] = zero;
    return t;
}

QImage transparentImage(QSize size)
{
    if (!pictures::sizeWithinLimit(size.width(), size.height()))
        throw pictures::ImageError::of(pictures::ImageErrorCode::TooLarge);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        throw pictures::ImageError::of(pictures::ImageErrorCode::TooLarge);
    image.fill(Qt::transparent);
    return image;
}

void play(const platform::Metafile &art, QImage &image, const QRect &target)
{
    QPainter painter(&image);
    // Smoothing gives a thin outline grey pixels rather than gaps, so the
    // fill cannot leak through it.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    art.play(painter, target);
}

// The pixel of the working photo under (x, y) of the cut image, white where
// the photo does not reach.
inline QRgb photoPixel(const QImage &photo, QPoint at, int x, int y)
{
    const int px = x - at.x();
    const int py = y - at.y();
    if (px < 0 || py < 0 || px >= photo.width() || py >= photo.height())
        return 0xffffffffu;
    return reinterpret_cast<const QRgb *>(photo.constScanLine(py))[px];
}

inline bool isBlack(QRgb pixel)
{
    return (pixel & 0x00ffffffu) == 0;
}

} // namespace

ImageHolder templateMask(const platform::Metafile &art, QSize size)
{
    ImageHolder mask;
    mask.create(size.width(), size.height(), Qt::white);
    play(art, mask.image(), QRect(QPoint(0, 0), size));
    mask.remapGrey(noBlack());
    mask.floodFill(QPoint(size.width() / 2, size.height() / 2), Qt::white, Qt::black);
    mask.remapGrey(twoLevels(0, 255));
    return mask;
}

ImageHolder frameMask(const platform::Metafile &art, QSize size)
{
    ImageHolder mask;
    mask.create(size.width(), size.height(), Qt::white);
    play(art, mask.image(), QRect(1, 1, size.width() - 2, size.height() - 2));
    mask.remapGrey(noBlack());
    mask.floodFill(QPoint(0, 0), Qt::white, Qt::black);
    mask.remapGrey(twoLevels(255, 0));
    return mask;
}

QImage artLayer(const platform::Metafile &art, QSize size)
{
    QImage image = transparentImage(size);
    play(art, image, QRect(QPoint(0, 0), size));
    return image;
}

QImage cutByTemplate(const QImage &mask, const QImage &photo, QPoint photoAt, QImage art)
{
    const QImage maskRgb = mask.convertToFormat(QImage::Format_RGB32);
    art = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = qMin(maskRgb.width(), art.width());
    const int h = qMin(maskRgb.height(), art.height());
    for (int y = 0; y < h; ++y) {
        const auto *m = reinterpret_cast<const QRgb *>(maskRgb.constScanLine(y));
        auto *a = reinterpret_cast<QRgb *>(art.scanLine(y));
        for (int x = 0; x < w; ++x) {
            if (!isBlack(m[x]))
                continue;
            // The artwork as it would stand on the white the mask left, then
            // AND with the photo.
            const QRgb over = a[x];
            const int clear = 255 - qAlpha(over);
            const QRgb onWhite
                = qRgb(qRed(over) + clear, qGreen(over) + clear, qBlue(over) + clear);
            a[x] = 0xff000000u | (onWhite & photoPixel(photo, photoAt, x, y));
        }
    }
    return art;
}

QImage cutByFrame(const QImage &mask, const QImage &photo, QPoint photoAt)
{
    const QImage maskRgb = mask.convertToFormat(QImage::Format_RGB32);
    QImage cut = transparentImage(maskRgb.size());
    for (int y = 0; y < cut.height(); ++y) {
        const auto *m = reinterpret_cast<const QRgb *>(maskRgb.constScanLine(y));
        auto *c = reinterpret_cast<QRgb *>(cut.scanLine(y));
        for (int x = 0; x < cut.width(); ++x) {
            if (isBlack(m[x]))
                c[x] = 0xff000000u | photoPixel(photo, photoAt, x, y);
        }
    }
    return cut;
}

} // namespace yk::render
