#pragma once
// 24-bit run-length PCX images (ZSoft version 5: 8 bits per pixel, three
// planes red, green, blue, encoding 1), the form each thumbnail page is
// stored in. Any program that reads PCX reads these.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace yk::pictures {

// The whole PCX file of `image` (colours only; transparency is dropped).
// `image` must not be null.
QByteArray encodePcx(const QImage &image);

// The image (Format_RGB32) of a 24-bit run-length PCX file; a null image when
// the bytes are not one, are cut short or claim a size beyond the program's
// image limit.
QImage decodePcx(QByteArrayView data);

} // namespace yk::pictures
