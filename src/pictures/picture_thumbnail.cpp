#include "pictures/picture_thumbnail.h"

#include "pictures/desktop_thumbnails.h"
#include "pictures/image_limits.h"
#include "pictures/jpeg_structure.h"
#include "platform/file_check.h"
#include "platform/metafile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace yk::pictures {

namespace {

// Artwork files beyond this are no pictures for a sheet (the sheet's own
// reader refuses them too).
constexpr qint64 kMaxVectorBytes = platform::kMaxVectorFileBytes;

bool isVectorFile(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"emf" || suffix == u"svg" || suffix == u"svgz";
}

QImage whiteImage(QSize box)
{
    QImage image(box, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage vectorThumbnail(const QString &path, QSize box, ThumbnailFit fit)
{
    QFile file;
    if (!platform::openDataFile(file, path, kMaxVectorBytes).readable())
        return {};
    // Read afresh, not from the sheet's cache: a picture is not drawn by
    // two threads at once.
    const auto art = platform::Metafile::fromData(file.readAll());
    if (!art)
        return {};
    const double aspect = art->aspect();
    const QSize natural = aspect >= 1 ? QSize(1000, qMax(1, int(1000 / aspect)))
                                      : QSize(qMax(1, int(1000 * aspect)), 1000);
    QImage image = whiteImage(box);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    art->play(painter, fittedRect(natural, box, fit));
    return image;
}

// A JPEG cut short decodes with a grey tail and only a warning; its end
// marker is missing. The entropy-coded data never holds FF D9, so finding
// it near the end is enough for a thumbnail.
bool jpegEnds(QFile &file)
{
    const qint64 tail = qMin<qint64>(file.size(), 1024);
    if (!file.seek(file.size() - tail))
        return false;
    const bool ends = file.read(tail).contains("\xff\xd9");
    return file.seek(0) && ends;
}

// A camera's own small picture in the photograph's Exif block, when it
// shows the whole photograph (not letterboxed) and needs to be enlarged at
// most twice for `target`: reading it costs nothing next to decoding the
// photograph.
QImage cameraThumbnail(const QByteArray &head, QSize photo, QSize target)
{
    const QByteArrayView embedded = exifThumbnail(head);
    if (embedded.isEmpty())
        return {};
    QImage small;
    if (!small.loadFromData(embedded, "JPEG") || small.isNull())
        return {};
    const double aspect = double(photo.width()) / photo.height();
    const double smallAspect = double(small.width()) / small.height();
    if (std::abs(smallAspect - aspect) > 0.02 * aspect || small.width() * 2 < target.width()
        || small.height() * 2 < target.height())
        return {};
    return small;
}

QImage drawnInBox(QSize box, QRect target, const QImage &picture)
{
    QImage image = whiteImage(box);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    return image;
}

QImage rasterThumbnail(const QString &path, QSize box, ThumbnailFit fit)
{
    // The desktop's cache holds whole pictures fitted into a square.
    const int cacheSize = fit == ThumbnailFit::Whole ? desktopThumbnailSize(box) : 0;
    if (cacheSize > 0) {
        const QImage cached = cachedDesktopThumbnail(path, cacheSize);
        if (!cached.isNull())
            return drawnInBox(box, fittedRect(cached.size(), box, fit), cached);
    }
    QFile file;
    if (!platform::openDataFile(file, path, platform::kMaxPictureFileBytes).readable())
        return {};
    const bool jpeg = looksLikeJpeg(file.peek(3));
    if (jpeg && !jpegEnds(file))
        return {};
    const QByteArray head = jpeg ? file.peek(64 * 1024 + 16) : QByteArray();
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid() || !sizeWithinLimit(size.width(), size.height()))
        return {};
    const QRect target = fittedRect(size, box, fit);
    QImage picture;
    if (jpeg)
        picture = cameraThumbnail(head, size, target.size());
    if (picture.isNull()) {
        // Decoded at the cache's size (a little larger than the cell), so
        // that the same work also serves the next look at the folder.
        const QSize decoded = cacheSize > 0 && qMax(size.width(), size.height()) > cacheSize
            ? size.scaled(QSize(cacheSize, cacheSize), Qt::KeepAspectRatio).expandedTo({1, 1})
            : cacheSize > 0 ? size
                            : target.size();
        reader.setScaledSize(decoded);
        if (!reader.read(&picture) || picture.isNull())
            return {};
        if (cacheSize > 0)
            storeDesktopThumbnail(path, cacheSize, picture);
    }
    return drawnInBox(box, target, picture);
}

} // namespace

ThumbnailFit thumbnailFit(PictureKind kind)
{
    return kind == PictureKind::Mizuhiki ? ThumbnailFit::SheetHeight : ThumbnailFit::Whole;
}

QRect fittedRect(QSize pictureSize, QSize box, ThumbnailFit fit)
{
    if (pictureSize.isEmpty() || box.isEmpty())
        return {};
    QSize size;
    if (fit == ThumbnailFit::Whole) {
        size = pictureSize.scaled(box, Qt::KeepAspectRatio);
    } else {
        const qint64 width = qint64(pictureSize.width()) * box.height() / pictureSize.height();
        size = QSize(int(qBound<qint64>(box.width(), width, 64LL * box.width())), box.height());
    }
    size = size.expandedTo(QSize(1, 1));
    return QRect(
        QPoint((box.width() - size.width()) / 2, (box.height() - size.height()) / 2), size);
}

QImage pictureThumbnail(const QString &path, QSize box, ThumbnailFit fit)
{
    if (box.isEmpty())
        return {};
    return isVectorFile(path) ? vectorThumbnail(path, box, fit) : rasterThumbnail(path, box, fit);
}

} // namespace yk::pictures
