// Layout of a thumbnail file (every number little-endian):
//
//   offset  size  content
//   0       8     magic "YKTHUMBS"
//   8       4     format version, 1
//   12      4     pages in the table, 1200
//   16      8     bytes held by replaced pages (a hint for compaction only)
//   24      8     reserved, 0
//   32      9600  page table: at 32 + 8 × (N − 1) the file offset of the
//                 record of page N, 0 when the page has no picture
//   9632    ...   page records, in the order they were written
//
// A page record:
//
//   0   4  "PAGE"
//   4   4  page number N
//   8   4  length L of the image
//   12  4  CRC-32 (IEEE 802.3) of the L image bytes
//   16  L  the image: a complete standard 24-bit run-length PCX file
//          (8 bits, 3 planes; pcx_codec.h), so a page can be cut out and
//          opened by any PCX reader
//
// Writing page N appends its record at the end of the file, forces it to
// disk, and only then points table entry N at it. The old record stays where
// it was until a compaction. Until the 8-byte entry changes, the file reads
// exactly as before; the entry itself is aligned so that it never straddles a
// disk sector. A crash or a full disk therefore loses at most the page being
// written, and no other page is ever rewritten in place. This costs one
// small append per print; a rewrite of the whole file through a temporary
// file would copy every thumbnail (tens of megabytes) on each print.
//
// The file would grow with every reused page number, so once the space of
// replaced records exceeds both 1 MiB and the space of the live ones, the
// next write compacts the file: the live records are copied into a new file
// that is renamed over the old one, so a crash then leaves either file whole.
//
// A reader trusts nothing: a record is used only when the table points into
// the data area, the record names the same page, its length fits in the file
// and its CRC matches. Anything else is "no picture".

#include "pictures/thumbnail_file.h"

#include "pictures/image_error.h"
#include "pictures/pcx_codec.h"
#include "platform/file_check.h"
#include "platform/text_file.h"

#include <QFile>
#include <QtEndian>

#include <array>
#include <cstring>
#include <optional>

#include <unistd.h>

namespace yk::pictures {

namespace {

constexpr char kMagic[8] = {'Y', 'K', 'T', 'H', 'U', 'M', 'B', 'S'};
constexpr quint32 kVersion = 1;
constexpr qint64 kDeadBytesAt = 16;
constexpr qint64 kTableAt = 32;
constexpr qint64 kDataAt = kTableAt + 8 * ThumbnailFile::kPageCount;
constexpr char kRecordMagic[4] = {'P', 'A', 'G', 'E'};
constexpr qint64 kRecordHeaderSize = 16;
constexpr qint64 kCompactFloor = 1 << 20;

qint64 entryAt(int page)
{
    return kTableAt + 8 * qint64(page - 1);
}

quint32 crc32(QByteArrayView data)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t {};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xffffffffu;
    for (char ch : data)
        crc = table[(crc ^ static_cast<quint8>(ch)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

QByteArray emptyContainer()
{
    QByteArray out(kDataAt, '\0');
    std::memcpy(out.data(), kMagic, sizeof kMagic);
    qToLittleEndian<quint32>(kVersion, out.data() + 8);
    qToLittleEndian<quint32>(ThumbnailFile::kPageCount, out.data() + 12);
    return out;
}

QByteArray makeRecord(int page, const QByteArray &pcx)
{
    QByteArray rec(kRecordHeaderSize, '\0');
    std::memcpy(rec.data(), kRecordMagic, sizeof kRecordMagic);
    qToLittleEndian<quint32>(static_cast<quint32>(page), rec.data() + 4);
    qToLittleEndian<quint32>(static_cast<quint32>(pcx.size()), rec.data() + 8);
    qToLittleEndian<quint32>(crc32(pcx), rec.data() + 12);
    return rec + pcx;
}

enum class HeaderState { Valid, Foreign, ReadError };

HeaderState checkHeader(QFile &f)
{
    if (f.size() < kDataAt)
        return HeaderState::Foreign;
    char hd[16];
    if (!f.seek(0) || f.read(hd, sizeof hd) != qint64(sizeof hd))
        return HeaderState::ReadError;
    if (std::memcmp(hd, kMagic, sizeof kMagic) != 0
        || qFromLittleEndian<quint32>(hd + 8) != kVersion
        || qFromLittleEndian<quint32>(hd + 12) != quint32(ThumbnailFile::kPageCount))
        return HeaderState::Foreign;
    return HeaderState::Valid;
}

std::optional<quint64> readU64(QFile &f, qint64 at)
{
    char b[8];
    if (!f.seek(at) || f.read(b, 8) != 8)
        return std::nullopt;
    return qFromLittleEndian<quint64>(b);
}

bool writeU64(QFile &f, qint64 at, quint64 v)
{
    char b[8];
    qToLittleEndian<quint64>(v, b);
    return f.seek(at) && f.write(b, 8) == 8;
}

// The length of the image of the record at `offset` when the record's
// header is that of `page` and fits in the file.
std::optional<qint64> recordLength(QFile &f, quint64 offset, int page)
{
    const qint64 size = f.size();
    if (offset < quint64(kDataAt) || offset > quint64(size - kRecordHeaderSize))
        return std::nullopt;
    char hd[kRecordHeaderSize];
    if (!f.seek(qint64(offset)) || f.read(hd, sizeof hd) != kRecordHeaderSize)
        return std::nullopt;
    const qint64 length = qFromLittleEndian<quint32>(hd + 8);
    if (std::memcmp(hd, kRecordMagic, sizeof kRecordMagic) != 0
        || qFromLittleEndian<quint32>(hd + 4) != quint32(page)
        || length > size - qint64(offset) - kRecordHeaderSize)
        return std::nullopt;
    return length;
}

// The image bytes of the record of `page` at `offset`, when whole.
std::optional<QByteArray> readRecord(QFile &f, quint64 offset, int page)
{
    const auto length = recordLength(f, offset, page);
    if (!length)
        return std::nullopt;
    char crcBytes[4];
    if (!f.seek(qint64(offset) + 12) || f.read(crcBytes, 4) != 4)
        return std::nullopt;
    QByteArray pcx = f.read(*length);
    if (pcx.size() != *length || crc32(pcx) != qFromLittleEndian<quint32>(crcBytes))
        return std::nullopt;
    return pcx;
}

bool syncToDisk(QFile &f)
{
    return f.flush() && ::fdatasync(f.handle()) == 0;
}

[[noreturn]] void failWrite(const QString &path)
{
    throw ImageError::of(ImageErrorCode::WriteFailed, path);
}

void createEmpty(const QString &path)
{
    if (!platform::writeFileAtomically(path, emptyContainer()))
        failWrite(path);
}

// Opens the file for a page change, creating it when missing and replacing
// it when it is not a thumbnail file (nothing in it could be read as a page).
void openForUpdate(QFile &f)
{
    if (!f.exists())
        createEmpty(f.fileName());
    if (!f.open(QIODevice::ReadWrite))
        failWrite(f.fileName());
    switch (checkHeader(f)) {
    case HeaderState::Valid:
        return;
    case HeaderState::ReadError:
        failWrite(f.fileName());
    case HeaderState::Foreign:
        f.close();
        createEmpty(f.fileName());
        if (!f.open(QIODevice::ReadWrite) || checkHeader(f) != HeaderState::Valid)
            failWrite(f.fileName());
        return;
    }
}

void checkPage(int page)
{
    if (page < 1 || page > ThumbnailFile::kPageCount)
        throw ImageError::of(ImageErrorCode::BadArgument);
}

// Points the table entry of `page` at `offset` (0: no picture) and adds the
// record it pointed at before to the replaced space.
void setEntry(QFile &f, int page, quint64 offset)
{
    const auto old = readU64(f, entryAt(page));
    if (!old)
        failWrite(f.fileName());
    if (!writeU64(f, entryAt(page), offset) || !syncToDisk(f))
        failWrite(f.fileName());
    if (const auto oldLength = recordLength(f, *old, page)) {
        // Only a hint: when this is lost the compaction merely comes later.
        const quint64 dead = readU64(f, kDeadBytesAt).value_or(0);
        writeU64(f, kDeadBytesAt, dead + quint64(kRecordHeaderSize + *oldLength));
        f.flush();
    }
}

} // namespace

QImage ThumbnailFile::readPage(int page) const
{
    if (page < 1 || page > kPageCount)
        return {};
    QFile f;
    if (!platform::openDataFile(f, path_, platform::kMaxThumbnailFileBytes).readable()
        || checkHeader(f) != HeaderState::Valid)
        return {};
    const auto offset = readU64(f, entryAt(page));
    if (!offset || *offset == 0)
        return {};
    const auto pcx = readRecord(f, *offset, page);
    return pcx ? decodePcx(*pcx) : QImage();
}

void ThumbnailFile::writePage(int page, const QImage &image)
{
    checkPage(page);
    if (image.isNull())
        throw ImageError::of(ImageErrorCode::NoImage);
    const QByteArray record = makeRecord(page, encodePcx(image));

    QFile f(path_);
    openForUpdate(f);
    const qint64 end = f.size();
    if (!f.seek(end) || f.write(record) != record.size() || !syncToDisk(f)) {
        f.resize(end);
        failWrite(path_);
    }
    setEntry(f, page, quint64(end));

    const qint64 dead = qint64(readU64(f, kDeadBytesAt).value_or(0));
    const qint64 live = f.size() - kDataAt - dead;
    f.close();
    if (dead > kCompactFloor && dead > live) {
        try {
            compact();
        } catch (const ImageError &) {
            // The page is written; the file stays valid, only larger.
        }
    }
}

void ThumbnailFile::clearPage(int page)
{
    checkPage(page);
    QFile f(path_);
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadWrite))
        failWrite(path_);
    switch (checkHeader(f)) {
    case HeaderState::Valid:
        setEntry(f, page, 0);
        return;
    case HeaderState::ReadError:
        failWrite(path_);
    case HeaderState::Foreign:
        return;
    }
}

void ThumbnailFile::compact()
{
    QFile f(path_);
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly))
        failWrite(path_);
    switch (checkHeader(f)) {
    case HeaderState::Valid:
        break;
    case HeaderState::ReadError:
        failWrite(path_);
    case HeaderState::Foreign:
        return;
    }

    QByteArray out = emptyContainer();
    for (int page = 1; page <= kPageCount; ++page) {
        const auto offset = readU64(f, entryAt(page));
        if (!offset)
            failWrite(path_);
        if (*offset == 0)
            continue;
        if (const auto pcx = readRecord(f, *offset, page)) {
            qToLittleEndian<quint64>(quint64(out.size()), out.data() + entryAt(page));
            out += makeRecord(page, *pcx);
        }
    }
    f.close();
    if (!platform::writeFileAtomically(path_, out))
        failWrite(path_);
}

} // namespace yk::pictures
