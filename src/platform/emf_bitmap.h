#pragma once
// Device-independent bitmaps as metafile records carry them.

#include <QByteArrayView>
#include <QImage>

namespace yk::platform {

// Decodes a bitmap from its info block and its pixel bits, both slices of
// one record. An empty image when the sizes disagree, the bitmap is larger
// than a picture should hold, or the format is unknown.
QImage decodeDib(QByteArrayView info, QByteArrayView bits);

} // namespace yk::platform
