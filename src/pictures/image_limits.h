#pragma once
// How large a raster image the program agrees to hold. A photograph or a
// scanned page stays far below it; a larger (or lying) file header is refused
// before anything is allocated, instead of exhausting memory.

#include <QtGlobal>

namespace yk::pictures {

constexpr qint64 kMaxImagePixels = 200'000'000;

inline bool sizeWithinLimit(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= kMaxImagePixels && height <= kMaxImagePixels
        && width * height <= kMaxImagePixels;
}

} // namespace yk::pictures
