#pragma once
// A JPEG file as a camera writes it: an Exif block right after the start
// marker that carries a small JPEG of the photograph (IFD1's thumbnail).

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>

namespace yk::test {

inline QByteArray withExifThumbnail(
    const QByteArray &jpeg, const QImage &thumbnail, bool bigEndian = false)
{
    QByteArray small;
    QBuffer buffer(&small);
    buffer.open(QIODevice::WriteOnly);
    thumbnail.save(&buffer, "JPEG", 85);

    QByteArray tiff;
    auto u16 = [&](quint32 v) {
        char b[2];
        bigEndian ? qToBigEndian<quint16>(quint16(v), b) : qToLittleEndian<quint16>(quint16(v), b);
        tiff.append(b, 2);
    };
    auto u32 = [&](quint32 v) {
        char b[4];
        bigEndian ? qToBigEndian<quint32>(v, b) : qToLittleEndian<quint32>(v, b);
        tiff.append(b, 4);
    };
    tiff.append(bigEndian ? "MM" : "II");
    u16(42);
    u32(8); // IFD0 right after the header, with no entries
    u16(0);
    u32(14); // IFD1
    u16(3);
    const quint32 data = 14 + 2 + 3 * 12 + 4;
    u16(0x0103), u16(3), u32(1), u16(6), u16(0); // compression: JPEG
    u16(0x0201), u16(4), u32(1), u32(data); // where the thumbnail starts
    u16(0x0202), u16(4), u32(1), u32(quint32(small.size()));
    u32(0);
    tiff.append(small);

    QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1");
    char length[2];
    qToBigEndian<quint16>(quint16(app1.size() + 2), length);
    segment.append(length, 2);
    segment.append(app1);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

} // namespace yk::test
