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

} // namespace yk::pictures
