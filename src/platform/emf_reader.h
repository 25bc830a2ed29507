#pragma once
// Reads an enhanced metafile (EMF) into a vector picture. Only the plain
// GDI records are played; EMF+ comments are skipped, as the system's own
// metafile playback skipped them.

#include "platform/vector_picture.h"

#include <QByteArray>
#include <QRectF>

#include <optional>

namespace yk::platform {

struct EmfContent {
    // The header's frame converted to reference-device pixels: the area
    // that playback maps onto its target rectangle.
    QRectF frame;
    // The header's bounds in reference-device pixels, as stored (right and
    // bottom included by the format, so width = right - left).
    QRectF bounds;
    // The drawing, in reference-device pixels.
    VectorPicture picture;
};

// nullopt when the bytes are not a complete metafile: no EMF header, a
// record running past the end, no end-of-file record, or a frame that
// cannot be mapped (empty, or beyond any paper's size).
std::optional<EmfContent> readEmf(const QByteArray &bytes);

} // namespace yk::platform
