#include "pictures/jpeg_structure.h"

#include <QtGlobal>

namespace yk::pictures {

namespace {

constexpr quint8 kMarker = 0xff;
constexpr quint8 kSoi = 0xd8;
constexpr quint8 kEoi = 0xd9;
constexpr quint8 kSos = 0xda;
constexpr quint8 kTem = 0x01;

bool isRestart(quint8 m) { return m >= 0xd0 && m <= 0xd7; }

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

} // namespace yk::pictures
