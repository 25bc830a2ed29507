#include "platform/emf_bitmap.h"

#include <QtEndian>

#include <cstdint>
#include <cstdlib>

namespace yk::platform {

namespace {

// Large enough for any picture drawn into a metafile, small enough that a
// made-up header cannot ask for gigabytes.
constexpr qint64 maxPixels = 64LL * 1024 * 1024;

constexpr quint32 biJpeg = 4;
constexpr quint32 biPng = 5;

} // namespace

QImage decodeDib(QByteArrayView info, QByteArrayView bits)
{
    if (info.size() < 40 || bits.isEmpty())
        return {};
    const auto *p = reinterpret_cast<const uchar *>(info.data());
    const quint32 headerSize = qFromLittleEndian<quint32>(p);
    const qint32 width = qFromLittleEndian<qint32>(p + 4);
    const qint32 height = qFromLittleEndian<qint32>(p + 8);
    const quint32 compression = qFromLittleEndian<quint32>(p + 16);
    if (headerSize < 40 || headerSize > quint32(info.size()))
        return {};
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return {};
    if (qint64(width) * std::abs(qint64(height)) > maxPixels)
        return {};

    QImage image;
    if (compression == biJpeg || compression == biPng) {
        image = QImage::fromData(bits);
    } else {
        // Qt reads BMP files; a bitmap file is the info block and the bits
        // behind a 14-byte file header.
        QByteArray file(14, '\0');
        file[0] = 'B';
        file[1] = 'M';
        const quint32 total = quint32(14 + info.size() + bits.size());
        qToLittleEndian<quint32>(total, file.data() + 2);
        qToLittleEndian<quint32>(quint32(14 + info.size()), file.data() + 10);
        file.append(info.data(), info.size());
        file.append(bits.data(), bits.size());
        image = QImage::fromData(file, "BMP");
    }
    if (image.isNull() || qint64(image.width()) * image.height() > maxPixels)
        return {};
    return image;
}

} // namespace yk::platform
