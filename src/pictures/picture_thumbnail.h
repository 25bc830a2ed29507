#pragma once
// Small pictures of library and import files for the picture cells. Safe to
// call on any thread: nothing is cached or shared, so a page of thumbnails
// can be drawn by several workers at once while the window goes on.

#include <QImage>
#include <QSize>
#include <QString>

namespace yk::pictures {

// The picture of the file drawn into a white image of `box` pixels, whole
// and with its own proportions, centred. EMF and SVG files are played as
// the sheet plays them; raster files are decoded at about the size needed
// (a JPEG decodes at an eighth of its size or less when that suffices,
// which makes a camera's picture quick). A null image when the file cannot
// be read or is cut short.
QImage pictureThumbnail(const QString &path, QSize box);

// The part of `box` that a picture of `pictureSize` fills when fitted whole
// and centred.
QRect fittedRect(QSize pictureSize, QSize box);

} // namespace yk::pictures
