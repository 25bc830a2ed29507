/*
 * ImageHolder keeps one picture, always opaque RGB32 within the program's pixel limit, and reports
 * every failure by throwing ImageError. Loading checks the file's state, a JPEG's completeness and
 * the stated size before decoding, then hands the image to setImage. Resize and rotate also end in
 * setImage, which converts the format and checks the limit again. Every edit first calls
 * requireImage, so an empty holder fails with NoImage. Pages go through ThumbnailFile, and photos
 * are encoded as JPEG in memory before the file is replaced.
 */
#include "pictures/image_holder.h"

#include "pictures/image_limits.h"
#include "pictures/jpeg_structure.h"
#include "pictures/thumbnail_file.h"
#include "platform/file_check.h"
#include "platform/work_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPaintEngine>
#include <QTransform>

#include <algorithm>
#include <vector>

namespace yk::pictures {

namespace {

// Being noreturn lets the cases of load's switch end at fail without a break.
[[noreturn]] void fail(ImageErrorCode code, const QString &path = QString())
{
    throw ImageError::of(code, path);
}

// The holder's form of any image: opaque RGB32, transparency laid on white.
QImage toHolderFormat(const QImage &image)
{
    if (image.isNull() || image.format() == QImage::Format_RGB32)
        return image;
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    // Transparent pixels are painted over white instead of being converted, so they come out
    // white.
    QImage out(image.size(), QImage::Format_RGB32);
    // A null result (allocation failed) is returned as is; setImage turns it into TooLarge.
    if (out.isNull())
        return out;
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, image);
    return out;
}

void checkSize(int width, int height)
{
    // A side of zero or below is a wrong request, tested before the size limit.
    if (width < 1 || height < 1)
        fail(ImageErrorCode::BadArgument);
    if (!sizeWithinLimit(width, height))
        fail(ImageErrorCode::TooLarge);
}

// Lets the platform decoder allocate as much as the program's own limit
// allows (its default stops at 256 MB); both sides are in megabytes.
void allowLimitSizedImages()
{
    // Four bytes per RGB32 pixel, in megabytes, plus one to cover the truncated part.
    const int needed = int(kMaxImagePixels * 4 / (1024 * 1024)) + 1;
    // 0 means no limit; the limit is only raised, never lowered.
    if (QImageReader::allocationLimit() != 0 && QImageReader::allocationLimit() < needed)
        QImageReader::setAllocationLimit(needed);
}

} // namespace

void ImageHolder::requireImage() const
{
    if (isEmpty())
        fail(ImageErrorCode::NoImage);
}

void ImageHolder::setImage(const QImage &image)
{
    // A null image empties the holder instead of failing.
    if (image.isNull()) {
        clear();
        return;
    }
    // Checked before conversion, so no converted copy of an oversized picture is allocated.
    if (!sizeWithinLimit(image.width(), image.height()))
        fail(ImageErrorCode::TooLarge);
    QImage converted = toHolderFormat(image);
    if (converted.isNull())
        fail(ImageErrorCode::TooLarge);
    image_ = converted;
}

void ImageHolder::load(const QString &path)
{
    QFile file;
    switch (platform::openDataFile(file, path, platform::kMaxPictureFileBytes).state) {
    case platform::FileState::Readable:
        break;
    case platform::FileState::Absent:
        fail(ImageErrorCode::FileNotFound, path);
    case platform::FileState::TooLarge:
        fail(ImageErrorCode::TooLarge, path);
    case platform::FileState::NotAFile:
    case platform::FileState::Unreadable:
        fail(ImageErrorCode::FileUnreadable, path);
    }

    // The whole JPEG is checked before decoding, through a memory map when it works, else through
    // a copy; the map is released before any further reading.
    if (looksLikeJpeg(file.peek(3))) {
        const qint64 size = file.size();
        uchar *mapped = size > 0 ? file.map(0, size) : nullptr;
        const QByteArray whole = mapped ? QByteArray() : file.readAll();
        const QByteArrayView bytes
            = mapped ? QByteArrayView(reinterpret_cast<const char *>(mapped), size) : whole;
        const bool complete = jpegIsComplete(bytes);
        if (mapped)
            file.unmap(mapped);
        // readAll moved the position to the end, so the reader needs it back at 0.
        if (!complete || !file.seek(0))
            fail(ImageErrorCode::NotAnImage, path);
    }

    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    // The size comes from the header; when it is unknown the image is decoded and setImage checks
    // its size afterwards.
    const QSize size = reader.size();
    if (size.isValid() && !sizeWithinLimit(size.width(), size.height()))
        fail(ImageErrorCode::TooLarge, path);
    allowLimitSizedImages();
    QImage image;
    if (!reader.read(&image) || image.isNull())
        fail(ImageErrorCode::NotAnImage, path);
    setImage(image);
}

bool ImageHolder::loadPage(const QString &path, int page)
{
    const QImage image = ThumbnailFile(path).readPage(page);
    // A failing page empties the holder and is reported only by the false result.
    try {
        setImage(image);
    } catch (const ImageError &) {
        clear();
    }
    return !isEmpty();
}

void ImageHolder::create(int width, int height, QColor colour)
{
    checkSize(width, height);
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        fail(ImageErrorCode::TooLarge);
    image.fill(colour.rgb());
    image_ = image;
}

void ImageHolder::resize(int width, int height)
{
    requireImage();
    checkSize(width, height);
    // The same size returns early, so the picture is not resampled.
    if (width == this->width() && height == this->height())
        return;
    const QImage scaled
        = image_.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        fail(ImageErrorCode::TooLarge);
    setImage(scaled);
}

void ImageHolder::rotate(int hundredthsOfDegree)
{
    requireImage();
    // Only multiples of 90 degrees (9000 hundredths) are accepted.
    if (hundredthsOfDegree % 9000 != 0)
        fail(ImageErrorCode::BadArgument);
    // The double modulo maps negative turns into 0..3: -9000 gives -1, then 3, a 270-degree turn;
    // 36000 gives 0 and nothing changes.
    const int quarters = ((hundredthsOfDegree / 9000) % 4 + 4) % 4;
    if (quarters == 0)
        return;
    // A quarter-turn transform moves pixels exactly, without resampling.
    const QImage turned = image_.transformed(QTransform().rotate(90.0 * quarters));
    if (turned.isNull())
        fail(ImageErrorCode::TooLarge);
    setImage(turned);
}

void ImageHolder::adjustBrightness(int amount)
{
    requireImage();
    amount = std::clamp(amount, -255, 255);
    if (amount == 0)
        return;
    GreyTable table;
    // With amount 40, level 230 maps to 255 and level 10 to 50.
    for (int v = 0; v < 256; ++v)
        table[v] = static_cast<std::uint8_t>(std::clamp(v + amount, 0, 255));
    remapGrey(table);
}

void ImageHolder::fill(QColor colour)
{
    requireImage();
    image_.fill(colour.rgb());
}

void ImageHolder::remapGrey(const GreyTable &t)
{
    requireImage();
    // The three channels go through the same table; qRgb writes opaque pixels, which keeps the
    // holder's format.
    for (int y = 0; y < height(); ++y) {
        auto *px = reinterpret_cast<QRgb *>(image_.scanLine(y));
        for (int x = 0; x < width(); ++x)
            px[x] = qRgb(t[qRed(px[x])], t[qGreen(px[x])], t[qBlue(px[x])]);
    }
}

qint64 ImageHolder::floodFill(QPoint seed, QColor regionColour, QColor newColour)
{
    requireImage();
    const QRgb from = regionColour.rgb();
    const QRgb to = newColour.rgb();
    // Equal colours would leave filled pixels matching `from`, and the stack would never drain.
    // Colours are matched exactly, with no tolerance.
    if (!image_.rect().contains(seed) || image_.pixel(seed) != from || from == to)
        return 0;

    // Scan-line fill with an explicit stack: each entry is a pixel from
    // which a run is filled and the rows above and below are searched. Depth
    // never depends on the picture's size, unlike a recursive fill.
    const int w = width();
    const int h = height();
    auto row = [this](int y) { return reinterpret_cast<QRgb *>(image_.scanLine(y)); };
    std::vector<QPoint> stack {seed};
    qint64 painted = 0;
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        QRgb *line = row(p.y());
        // A pixel filled through an earlier seed no longer matches and is skipped.
        if (line[p.x()] != from)
            continue;
        int left = p.x();
        while (left > 0 && line[left - 1] == from)
            --left;
        int right = p.x();
        while (right + 1 < w && line[right + 1] == from)
            ++right;
        std::fill(line + left, line + right + 1, to);
        painted += right - left + 1;
        for (int ny : {p.y() - 1, p.y() + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            const QRgb *next = row(ny);
            // One seed per run of region pixels along the filled span.
            for (int x = left; x <= right; ++x) {
                // A seed goes only where a run starts, at the span's left end or after a pixel of
                // another colour.
                if (next[x] == from && (x == left || next[x - 1] != from))
                    stack.emplace_back(x, ny);
            }
        }
    }
    return painted;
}

void ImageHolder::combine(QPoint at, const ImageHolder &src, const QRect &srcRect, RasterOp op)
{
    requireImage();
    src.requireImage();
    combineImages(image_, at, src.image_, srcRect, op);
}

void ImageHolder::render(QPainter &painter, const QRect &target, RasterOp op) const
{
    if (isEmpty() || target.isEmpty())
        return;
    // Only the raster engine really combines bits; a PDF or print engine
    // claims to but draws plainly.
    if (op != RasterOp::SrcCopy
        && !(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster))
        fail(ImageErrorCode::BadArgument);
    // save and restore give the painter back its composition mode after drawing.
    painter.save();
    painter.setCompositionMode(compositionModeFor(op));
    painter.drawImage(target, image_);
    painter.restore();
}

void ImageHolder::savePhoto(const QString &path) const
{
    requireImage();
    // The file is replaced only after the whole JPEG is encoded, because the write is tested first
    // and replaceFile runs only when it succeeds.
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    QImageWriter writer(&jpeg, "jpeg");
    writer.setQuality(80);
    if (!writer.write(image_) || !platform::replaceFile(path, jpeg.data()))
        fail(ImageErrorCode::WriteFailed, path);
}

void ImageHolder::savePage(const QString &path, int page) const
{
    requireImage();
    ThumbnailFile(path).writePage(page, image_);
}

} // namespace yk::pictures
