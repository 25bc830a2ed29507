#include "pictures/jpeg_structure.h"

#include <QtGlobal>

namespace yk::pictures {

namespace {

constexpr quint8 kMarker = 0xff;
constexpr quint8 kSoi = 0xd8;
constexpr quint8 kEoi = 0xd9;
constexpr quint8 kSos = 0xda;
constexpr quint8 kTem = 0x01;

bool isRestart(quint8 m)
{
    return m >= 0xd0 && m <= 0xd7;
}

// Exif numbers in the byte order its TIFF header names.
struct TiffReader {
    QByteArrayView tiff;
    bool little = true;

    bool has(qsizetype at, qsizetype n) const { return at >= 0 && n >= 0 && at + n <= tiff.size(); }
    quint32 u16(qsizetype at) const
    {
        const auto *d = reinterpret_cast<const quint8 *>(tiff.data()) + at;
        return little ? quint32(d[0] | d[1] << 8) : quint32(d[0] << 8 | d[1]);
    }
    quint32 u32(qsizetype at) const
    {
        return little ? u16(at) | u16(at + 2) << 16 : u16(at) << 16 | u16(at + 2);
    }
};

// The Exif block's thumbnail: IFD1, the second image directory, gives its
// offset (tag 0x0201) and length (0x0202) within the TIFF data.
QByteArrayView thumbnailInTiff(QByteArrayView tiff)
{
    TiffReader r {tiff};
    if (!r.has(0, 8))
        return {};
    if (tiff.startsWith("MM"))
        r.little = false;
    else if (!tiff.startsWith("II"))
        return {};
    const quint32 ifd0 = r.u32(4);
    if (!r.has(ifd0, 2))
        return {};
    const quint32 entries0 = r.u16(ifd0);
    const qsizetype next = qsizetype(ifd0) + 2 + 12 * qsizetype(entries0);
    if (!r.has(next, 4))
        return {};
    const quint32 ifd1 = r.u32(next);
    if (ifd1 == 0 || !r.has(ifd1, 2))
        return {};
    const quint32 entries1 = r.u16(ifd1);
    quint32 offset = 0;
    quint32 length = 0;
    for (quint32 i = 0; i < entries1; ++i) {
        const qsizetype entry = qsizetype(ifd1) + 2 + 12 * qsizetype(i);
        if (!r.has(entry, 12))
            return {};
        const quint32 tag = r.u16(entry);
        const quint32 value = r.u16(entry + 2) == 3 ? r.u16(entry + 8) : r.u32(entry + 8);
        if (tag == 0x0201)
            offset = value;
        else if (tag == 0x0202)
            length = value;
    }
    if (offset == 0 || length < 4 || !r.has(offset, length))
        return {};
    const QByteArrayView thumb = tiff.sliced(offset, length);
    return looksLikeJpeg(thumb) ? thumb : QByteArrayView();
}

} // namespace

bool looksLikeJpeg(QByteArrayView data)
{
    const auto *d = reinterpret_cast<const quint8 *>(data.data());
    return data.size() >= 3 && d[0] == kMarker && d[1] == kSoi && d[2] == kMarker;
}

bool jpegIsComplete(QByteArrayView data)
{
    if (!looksLikeJpeg(data))
        return false;
    const auto *d = reinterpret_cast<const quint8 *>(data.data());
    const qsizetype n = data.size();
    qsizetype pos = 2;
    for (;;) {
        // Decoders skip stray bytes before a marker; so does this walk.
        while (pos < n && d[pos] != kMarker)
            ++pos;
        while (pos < n && d[pos] == kMarker) // fill bytes
            ++pos;
        if (pos >= n)
            return false;
        const quint8 marker = d[pos++];
        if (marker == kEoi)
            return true;
        if (marker == kTem || isRestart(marker) || marker == 0x00)
            continue;
        if (pos + 2 > n)
            return false;
        const qsizetype length = (qsizetype(d[pos]) << 8) | d[pos + 1];
        if (length < 2 || pos + length > n)
            return false;
        pos += length;
        if (marker != kSos)
            continue;
        // Entropy-coded data: FF 00 is a data byte, FF D0..D7 a restart,
        // anything else after FF the next marker.
        for (;;) {
            if (pos + 1 >= n)
                return false;
            if (d[pos] != kMarker) {
                ++pos;
                continue;
            }
            const quint8 next = d[pos + 1];
            if (next == 0x00 || isRestart(next)) {
                pos += 2;
                continue;
            }
            if (next == kMarker) {
                ++pos;
                continue;
            }
            break; // pos is at the FF of the next marker
        }
    }
}

QByteArrayView exifThumbnail(QByteArrayView head)
{
    if (!looksLikeJpeg(head))
        return {};
    const auto *d = reinterpret_cast<const quint8 *>(head.data());
    qsizetype pos = 2;
    // The application segments come first; the picture's own data after
    // them holds no Exif block.
    while (pos + 4 <= head.size() && d[pos] == kMarker) {
        const quint8 marker = d[pos + 1];
        if (marker < 0xe0 && marker != 0xfe)
            break;
        const qsizetype length = (qsizetype(d[pos + 2]) << 8) | d[pos + 3];
        if (length < 2 || pos + 2 + length > head.size())
            break;
        const QByteArrayView segment = head.sliced(pos + 4, length - 2);
        if (marker == 0xe1 && segment.startsWith(QByteArrayView("Exif\0\0", 6)))
            return thumbnailInTiff(segment.sliced(6));
        pos += 2 + length;
    }
    return {};
}

} // namespace yk::pictures
