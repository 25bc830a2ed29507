#include "pictures/pcx_codec.h"

#include "pictures/image_limits.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

namespace yk::pictures {

namespace {

// The 128-byte header. Offsets as ZSoft defines them.
constexpr int kHeaderSize = 128;
constexpr quint8 kManufacturer = 0x0a;
constexpr quint8 kVersion = 5;
constexpr quint8 kRunLength = 1;
constexpr int kPlanes = 3;
constexpr int kMaxRun = 63; // a count byte is 0xc0 | count
constexpr quint8 kCountMark = 0xc0; // bytes at or above it must be written as a run

void putU16(char *p, int v)
{
    qToLittleEndian<quint16>(static_cast<quint16>(v), p);
}
int getU16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

// Planes are padded to an even length, as readers expect.
int bytesPerLineFor(int width)
{
    return width + (width & 1);
}

void encodeLine(const quint8 *line, int length, QByteArray &out)
{
    int i = 0;
    while (i < length) {
        const quint8 value = line[i];
        int run = 1;
        while (i + run < length && run < kMaxRun && line[i + run] == value)
            ++run;
        if (run > 1 || value >= kCountMark)
            out.append(static_cast<char>(kCountMark | run));
        out.append(static_cast<char>(value));
        i += run;
    }
}

} // namespace

QByteArray encodePcx(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width();
    const int h = rgb.height();
    const int bpl = bytesPerLineFor(w);

    QByteArray out(kHeaderSize, '\0');
    char *hd = out.data();
    hd[0] = static_cast<char>(kManufacturer);
    hd[1] = static_cast<char>(kVersion);
    hd[2] = static_cast<char>(kRunLength);
    hd[3] = 8; // bits per pixel in each plane
    putU16(hd + 4, 0);
    putU16(hd + 6, 0);
    putU16(hd + 8, w - 1);
    putU16(hd + 10, h - 1);
    putU16(hd + 12, 96);
    putU16(hd + 14, 96);
    hd[65] = kPlanes;
    putU16(hd + 66, bpl);
    putU16(hd + 68, 1); // colour

    out.reserve(kHeaderSize + h * kPlanes * bpl + h * kPlanes * 4);
    std::vector<quint8> line(bpl, 0);
    for (int y = 0; y < h; ++y) {
        const auto *px = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int plane = 0; plane < kPlanes; ++plane) {
            for (int x = 0; x < w; ++x)
                line[x] = static_cast<quint8>(plane == 0 ? qRed(px[x])
                        : plane == 1                     ? qGreen(px[x])
                                                         : qBlue(px[x]));
            // Each plane line is a run of its own, so that readers which stop
            // runs at line or plane ends read it too.
            encodeLine(line.data(), bpl, out);
        }
    }
    return out;
}

QImage decodePcx(QByteArrayView data)
{
    if (data.size() < kHeaderSize)
        return {};
    const char *hd = data.data();
    if (static_cast<quint8>(hd[0]) != kManufacturer || hd[2] != kRunLength || hd[3] != 8
        || hd[65] != kPlanes)
        return {};
    const int xMin = getU16(hd + 4), yMin = getU16(hd + 6);
    const int xMax = getU16(hd + 8), yMax = getU16(hd + 10);
    const int w = xMax - xMin + 1;
    const int h = yMax - yMin + 1;
    const int bpl = getU16(hd + 66);
    if (w <= 0 || h <= 0 || bpl < w || !sizeWithinLimit(bpl, h))
        return {};
    const qint64 planeBytes = qint64(h) * kPlanes * bpl;
    const auto *in = reinterpret_cast<const quint8 *>(data.data()) + kHeaderSize;
    const qint64 inSize = data.size() - kHeaderSize;
    // Even a file of nothing but full runs (two bytes for 63) cannot hold
    // more: refuse a lying header before allocating for it.
    if (inSize * kMaxRun / 2 < planeBytes)
        return {};

    std::vector<quint8> planes(static_cast<size_t>(planeBytes));
    qint64 filled = 0;
    qint64 pos = 0;
    while (filled < planeBytes) {
        if (pos >= inSize)
            return {};
        quint8 b = in[pos++];
        qint64 run = 1;
        if (b >= kCountMark) {
            run = b & 0x3f;
            if (pos >= inSize)
                return {};
            b = in[pos++];
        }
        run = std::min(run, planeBytes - filled);
        std::fill_n(planes.begin() + filled, run, b);
        filled += run;
    }

    QImage image(w, h, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < h; ++y) {
        const quint8 *r = planes.data() + qint64(y) * kPlanes * bpl;
        const quint8 *g = r + bpl;
        const quint8 *b = g + bpl;
        auto *px = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            px[x] = qRgb(r[x], g[x], b[x]);
    }
    return image;
}

} // namespace yk::pictures
