#pragma once
// What a view shows while the template is dragged inside its photo: the
// sheet without the photograph, composed once at the press, and the
// photograph alone drawn over it at every pointer move. The sheet itself is
// composed again only when the template is dropped.

#include <QImage>
#include <QSize>

namespace yk::render {
class BackgroundBuffer;
class PhotoLayer;
} // namespace yk::render

namespace yk::sheet {

class SheetDocument;

// The sheet on a view of `size` pixels, on the view's background layer,
// with every layer but the photograph.
QImage sheetWithoutPhoto(
    const SheetDocument &document, QSize size, const render::BackgroundBuffer &background);

// The photograph, cut by its template or frame as the design says now,
// drawn onto `view` (a picture of the whole sheet at the view's size).
void drawPhotoOnView(const SheetDocument &document, QImage &view, render::PhotoLayer &layer);

} // namespace yk::sheet
