// Pictures: the metafile player (EMF and SVG artwork), the thumbnail
// container with its PCX pages, the JPEG structure check and the loading
// of raster pictures (PNG, JPEG, whatever Qt reads) and their thumbnails.

#include "entries/picture_entries.h"

#include "entries/scratch.h"

#include "pictures/image_error.h"
#include "pictures/image_holder.h"
#include "pictures/jpeg_structure.h"
#include "pictures/pcx_codec.h"
#include "pictures/picture_thumbnail.h"
#include "pictures/thumbnail_file.h"
#include "platform/metafile.h"

#include <QImage>
#include <QPainter>

namespace yk::fuzz {

void playMetafile(const std::uint8_t *data, std::size_t size)
{
    const auto picture = platform::Metafile::fromData(toBytes(data, size));
    if (!picture)
        return;
    picture->aspect();
    QImage image(48, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture->play(painter, QRectF(4, 4, 40, 56));
    painter.setClipRect(QRect(10, 10, 8, 8));
    picture->play(painter, QRectF(-20, 30, 200, 0.5));
}

void readThumbnailFile(const std::uint8_t *data, std::size_t size)
{
    const QString path = scratchFile(QStringLiteral("NOSHIHIS.PCX"), data, size);
    const pictures::ThumbnailFile file(path);
    for (int page : {1, 2, 3, 600, pictures::ThumbnailFile::kPageCount})
        file.readPage(page);
}

void decodePcxPage(const std::uint8_t *data, std::size_t size)
{
    pictures::decodePcx(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
}

void checkJpegStructure(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    pictures::looksLikeJpeg(bytes);
    pictures::jpegIsComplete(bytes);
    pictures::exifThumbnail(bytes);
}

void loadPicture(const std::uint8_t *data, std::size_t size)
{
    // The loaders choose by the bytes, the thumbnails of artwork by the
    // name: an input that looks like SVG is named so.
    const QByteArray bytes = toBytes(data, size);
    const bool svg = bytes.left(512).contains("<svg");
    const QString path
        = scratchFile(svg ? QStringLiteral("fuzz.svg") : QStringLiteral("fuzz.png"), data, size);
    pictures::ImageHolder holder;
    try {
        holder.load(path);
    } catch (const pictures::ImageError &) {
    }
    pictures::pictureThumbnail(path, QSize(40, 30));
    pictures::pictureThumbnail(path, QSize(40, 30), pictures::ThumbnailFit::SheetHeight);
}

} // namespace yk::fuzz
