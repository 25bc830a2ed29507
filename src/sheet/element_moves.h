#pragma once
// Moving the elements of the sheet by hand: a drag on a view of the sheet
// (the main window's preview or the zoom window's picture) and the photo's
// move buttons. The displacement is measured in view pixels and kept in the
// design in printer dots, the unit the printed page uses, so an element
// dragged by N pixels moves on paper by N × the view's dots per pixel.

#include "render/element_rects.h"

#include <QPoint>

namespace yk::sheet {

class SheetDocument;

// Printer dots per pixel of a view whose sheet is `viewHeight` whole pixels
// high (0 without a page or a view).
double dotsPerViewPixel(const SheetDocument &document, int viewHeight);

// Which window a drop is made in: each lays out again what it shows.
enum class DropView { Preview, Zoom };

// The template's place in its photo for a pointer moved by `delta` view
// pixels since the press, when it stood at `start` (in 1/2000 of the
// photo's width and height): one photo width on the view is 2000.
QPoint templatePlaceFor(
    const SheetDocument &document, QPoint start, QPoint delta, double dotsPerPixel);

// Drops the element `hit` moved by `delta` view pixels: the displacement in
// dots is added to its offset fields (the inscription and the names-block
// items move only up and down), and the element is laid out and its
// rectangle recomputed as `view` does it; one repaint. For the template,
// `templateStart` is its place at the press.
void dropElement(SheetDocument &document, const render::ElementHit &hit, QPoint delta,
    double dotsPerPixel, DropView view, QPoint templateStart = {});

// Sets the template's place while it is dragged (no layout, no repaint: the
// drag shows the photo itself).
void setTemplatePlace(SheetDocument &document, QPoint place);

// One step of a photo move button: (dx, dy) preview pixels, converted with
// the preview's dots per pixel (single precision, as the buttons always
// did) and rounded to whole dots; the photo's rectangle and one repaint.
void movePhotoBy(SheetDocument &document, int dx, int dy, int previewHeight);

} // namespace yk::sheet
