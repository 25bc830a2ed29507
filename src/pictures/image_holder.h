#pragma once
// An image holder: at most one raster picture, always 24-bit colour
// (QImage::Format_RGB32, every pixel opaque), with the operations the picture
// layers, the print history, the patterns and the picture import need.
//
// Holders are values. Copying one (or setImage) shares the pixels until
// either side changes them, so the photograph can be handed to a working
// holder, brightened and resized there, and the original stays as loaded.
//
// Failures throw ImageError; a holder keeps its picture when an operation on
// it fails. Sizes and positions are in pixels.

#include "pictures/image_error.h"
#include "pictures/raster_ops.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <array>
#include <cstdint>

namespace yk::pictures {

// A grey-level remap: entry v is the new value of a channel that was v.
using GreyTable = std::array<std::uint8_t, 256>;

class ImageHolder {
public:
    ImageHolder() = default;

    bool isEmpty() const { return image_.isNull(); }
    void clear() { image_ = QImage(); }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    // The picture, for an image widget or for reading pixels.
    const QImage &image() const { return image_; }
    // The picture to draw into with a QPainter. Drawing must keep it opaque
    // (a painter's default SourceOver with opaque colours does).
    QImage &image() { return image_; }

    // Takes `image` as the picture (shared, not copied); transparent parts
    // are laid on white. A null image empties the holder.
    // Throws TooLarge beyond the image limit.
    void setImage(const QImage &image);

    // Loads a picture file in any format the platform reads (JPEG, PNG, BMP,
    // GIF, ...), its first frame when it holds several. Throws FileNotFound,
    // FileUnreadable, NotAnImage (also for a JPEG cut short) or TooLarge.
    void load(const QString &path);

    // Loads page `page` of a thumbnail file. A missing or unreadable page
    // empties the holder and gives false; nothing is thrown.
    bool loadPage(const QString &path, int page);

    // A new picture of the given size filled with `colour`.
    // Throws BadArgument for a size below 1, TooLarge beyond the limit.
    void create(int width, int height, QColor colour = Qt::white);

    // Resamples the picture to the given size, smoothly (area averaging when
    // shrinking). Throws NoImage, BadArgument, TooLarge.
    void resize(int width, int height);

    // Turns the picture by `hundredthsOfDegree`, a multiple of 9000;
    // positive turns clockwise. Width and height swap for a quarter turn.
    // Throws NoImage, BadArgument.
    void rotate(int hundredthsOfDegree);

    // Adds `amount` (clamped to −255..255) to every colour channel, each
    // result clamped to 0..255. Throws NoImage.
    void adjustBrightness(int amount);

    // Throws NoImage.
    void fill(QColor colour);

    // Replaces every channel value v by table[v]. Throws NoImage.
    void remapGrey(const GreyTable &table);

    // Paints with `newColour` the region of pixels of exactly `regionColour`
    // that contains `seed`, neighbours taken across edges only (not across
    // corners), so a one-pixel line of any other colour, even a diagonal one,
    // bounds it. Returns the number of pixels painted: 0 when `seed` lies
    // outside the picture or is not of `regionColour`. Throws NoImage.
    qint64 floodFill(QPoint seed, QColor regionColour, QColor newColour);

    // Combines the part `srcRect` of `src` into this picture at `at`, clipped
    // to both pictures. `src` may be this holder. Throws NoImage.
    void combine(QPoint at, const ImageHolder &src, const QRect &srcRect, RasterOp op);
    void combine(QPoint at, const ImageHolder &src, RasterOp op)
    {
        combine(at, src, src.image().rect(), op);
    }

    // Draws the picture into `target` on any painter, scaled to fit it.
    // Other operations than SrcCopy need a painter on the raster engine (an
    // image, a pixmap, a widget on screen); on a printer or PDF page they
    // throw BadArgument: combine into an image there and draw that.
    // An empty holder draws nothing.
    void render(QPainter &painter, const QRect &target, RasterOp op = RasterOp::SrcCopy) const;

    // Writes the picture as a JPEG file, quality 80, through a temporary
    // file so a failed write leaves no half file. Throws NoImage,
    // WriteFailed.
    void savePhoto(const QString &path) const;

    // Writes the picture as page `page` (1..1200) of a thumbnail file.
    // Throws NoImage, BadArgument, WriteFailed.
    void savePage(const QString &path, int page) const;

private:
    void requireImage() const;

    QImage image_;
};

} // namespace yk::pictures
