/*
 * Writes a PNG as a stream: the constructor puts out the signature, IHDR and pHYs at once, append
 * turns each band's rows into unfiltered RGB rows fed through one deflate stream, and finish
 * flushes that stream and adds IEND. State's ok flag latches the first failure, after which no
 * chunk is written and every call returns false. Calls must go constructor, append until height
 * rows are in, then finish.
 */
#include "cli/png_rows.h"

#include <QByteArray>
#include <QtEndian>

#include <cmath>
#include <zlib.h>

namespace yk::cli {

namespace {

// Size of the deflate output buffer, so each IDAT holds at most 65536 bytes of compressed data.
constexpr qsizetype kChunkOut = 1 << 16;

void putBig32(QByteArray &b, quint32 v)
{
    char raw[4];
    qToBigEndian(v, raw);
    b.append(raw, 4);
}

} // namespace

struct PngRows::State {
    QIODevice &device;
    int width = 0;
    int height = 0;
    int rowsWritten = 0;
    bool ok = true;
    bool finished = false;
    z_stream zs {};
    QByteArray row; // one filter byte + RGB triples
    QByteArray out;

    explicit State(QIODevice &d)
        : device(d)
    {
    }

    // Frames data as a PNG chunk of length, type, data and a CRC over type and data only, hence
    // the four length bytes skipped; once ok is false nothing reaches the device.
    void chunk(const char type[4], const QByteArray &data)
    {
        QByteArray c;
        putBig32(c, static_cast<quint32>(data.size()));
        c.append(type, 4);
        c.append(data);
        uLong crc = crc32(
            0, reinterpret_cast<const Bytef *>(c.constData() + 4), static_cast<uInt>(c.size() - 4));
        putBig32(c, static_cast<quint32>(crc));
        if (ok && device.write(c) != c.size())
            ok = false;
    }

    // Feeds `input` to deflate; every filled output buffer becomes an IDAT.
    void deflateInto(const QByteArray &input, int flush)
    {
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
        zs.avail_in = static_cast<uInt>(input.size());
        for (;;) {
            zs.next_out = reinterpret_cast<Bytef *>(out.data());
            zs.avail_out = static_cast<uInt>(out.size());
            const int r = deflate(&zs, flush);
            if (r == Z_STREAM_ERROR) {
                ok = false;
                return;
            }
            const qsizetype produced = out.size() - zs.avail_out;
            if (produced > 0)
                chunk("IDAT", out.left(produced));
            // With Z_NO_FLUSH a buffer left partly empty means deflate took all the input;
            // Z_FINISH must loop until deflate reports the stream's end, however many full buffers
            // that takes.
            if (flush == Z_FINISH ? r == Z_STREAM_END : zs.avail_out != 0)
                return;
        }
    }
};

PngRows::PngRows(QIODevice &device, int width, int height, int dpiX, int dpiY)
    : state_(std::make_unique<State>(device))
{
    State &s = *state_;
    s.width = width;
    s.height = height;
    // Example: a width of 8268 gives 1 + 24804 = 24805 bytes per row.
    s.row.resize(1 + 3 * static_cast<qsizetype>(width));
    s.row[0] = 0; // no filter
    s.out.resize(kChunkOut);
    // A failed start leaves ok false before the signature, so nothing is written and append and
    // finish refuse.
    if (width <= 0 || height <= 0 || deflateInit(&s.zs, Z_BEST_SPEED) != Z_OK) {
        s.ok = false;
        return;
    }
    static const char signature[] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    if (device.write(signature, 8) != 8)
        s.ok = false;
    QByteArray ihdr;
    putBig32(ihdr, static_cast<quint32>(width));
    putBig32(ihdr, static_cast<quint32>(height));
    ihdr.append(char(8)); // bits per sample
    ihdr.append(char(2)); // RGB
    ihdr.append(char(0)); // deflate
    ihdr.append(char(0)); // adaptive filtering, per-row filter byte
    ihdr.append(char(0)); // not interlaced
    s.chunk("IHDR", ihdr);
    QByteArray phys;
    // pHYs counts dots per metre: 720 dpi / 0.0254 = 28346.46, rounded to 28346.
    putBig32(phys, static_cast<quint32>(std::lround(dpiX / 0.0254)));
    putBig32(phys, static_cast<quint32>(std::lround(dpiY / 0.0254)));
    phys.append(char(1)); // metres
    s.chunk("pHYs", phys);
}

PngRows::~PngRows()
{
    if (state_)
        deflateEnd(&state_->zs);
}

bool PngRows::append(const QImage &band, int rows)
{
    State &s = *state_;
    // Any mismatch or an earlier failure latches ok to false; a band that would pass the declared
    // height is refused whole, not cut.
    if (!s.ok || band.width() != s.width || band.depth() != 32 || rows > band.height()
        || s.rowsWritten + rows > s.height) {
        s.ok = false;
        return false;
    }
    for (int y = 0; y < rows; ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(band.constScanLine(y));
        char *dst = s.row.data() + 1;
        for (int x = 0; x < s.width; ++x) {
            const QRgb p = src[x];
            *dst++ = static_cast<char>(qRed(p));
            *dst++ = static_cast<char>(qGreen(p));
            *dst++ = static_cast<char>(qBlue(p));
        }
        // Each row is deflated as soon as it is converted, so the RGB copy is never more than one
        // row.
        s.deflateInto(s.row, Z_NO_FLUSH);
    }
    s.rowsWritten += rows;
    return s.ok;
}

bool PngRows::finish()
{
    State &s = *state_;
    // A second call repeats the first result instead of finishing the stream again.
    if (s.finished)
        return s.ok;
    s.finished = true;
    if (s.ok && s.rowsWritten == s.height) {
        s.deflateInto(QByteArray(), Z_FINISH);
        s.chunk("IEND", QByteArray());
    } else {
        s.ok = false;
    }
    return s.ok;
}

} // namespace yk::cli
