#pragma once
// A JPEG file cut short (an interrupted copy, a full card) still decodes:
// the decoder pads the missing part with grey and only warns. This check
// walks the marker segments and the entropy-coded scans so that such a file
// is refused like any other broken picture.

#include <QByteArrayView>

namespace yk::pictures {

// True when `data` starts like a JPEG file (FF D8 FF).
bool looksLikeJpeg(QByteArrayView data);

// True when the JPEG `data` runs from its start marker to an end-of-image
// marker with every segment whole. Bytes after the end marker are allowed.
bool jpegIsComplete(QByteArrayView data);

// The small JPEG picture a camera embeds in a photograph's Exif block (its
// "thumbnail", typically 160 × 120), found in `head`, the first bytes of
// the file (the Exif block lies within the first 64 KiB). Empty when there
// is none or the block is damaged.
QByteArrayView exifThumbnail(QByteArrayView head);

} // namespace yk::pictures
