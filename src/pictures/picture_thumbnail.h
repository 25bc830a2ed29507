#pragma once
// Small pictures of library and import files for the picture cells. Safe to
// call on any thread: nothing is shared in memory, so a page of thumbnails
// can be drawn by several workers at once while the window goes on. Raster
// pictures go through the desktop's thumbnail cache on disk.

#include <QImage>
#include <QSize>
#include <QString>

#include "pictures/picture_kind.h"

namespace yk::pictures {

enum class ThumbnailFit {
    Whole, // the whole picture with its own proportions, centred
    SheetHeight // as a sheet shows a mizuhiki: its full height, centred and
                // cut at the sides (stretched across when narrower)
};

// The fit that shows pictures of the kind as the sheet shows them.
ThumbnailFit thumbnailFit(PictureKind kind);

// The picture of the file drawn into a white image of `box` pixels. EMF
// and SVG files are played as the sheet plays them; raster files are
// decoded at about the size needed (a JPEG decodes at an eighth of its size
// or less when that suffices, which makes a camera's picture quick) and
// kept in the desktop's thumbnail cache, or taken from there when the file
// has not changed since. A null image when the file cannot be read or is
// cut short.
QImage pictureThumbnail(const QString &path, QSize box, ThumbnailFit fit = ThumbnailFit::Whole);

// Where a picture of `pictureSize` lies in `box` with the fit (it may
// reach beyond the box).
QRect fittedRect(QSize pictureSize, QSize box, ThumbnailFit fit = ThumbnailFit::Whole);

} // namespace yk::pictures
