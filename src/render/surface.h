#pragma once
// A drawing target: the preview picture, the zoom picture or the printer
// page. Every element is laid out in printer dots; a surface of H pixels
// shows the page at the scale s = pageHeightDots / H printer dots per pixel.

#include "render/page_geometry.h"

#include <QColor>
#include <QList>
#include <QSize>

class QPainter;

namespace yk::render {

class Surface {
public:
    // painter may be null: such a surface only measures. width and height are
    // the surface's size in its own device pixels (for the printer page, the
    // paper's area on the sheet, in printer dots).
    Surface(
        QPainter *painter, int width, int height, const PageGeometry &page, bool isPrinter = false);

    QPainter *painter() const { return painter_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const PageGeometry &page() const { return page_; }
    bool isPrinter() const { return isPrinter_; }

    // s: printer dots per surface pixel, kept in single precision as the
    // layout's figures were tuned with. 0 for a surface without height.
    float scale() const;

    // The colour text is drawn in.
    const QColor &ink() const { return ink_; }
    void setInk(const QColor &ink) { ink_ = ink; }

    // While a design is being loaded its fields are half-way between two
    // sheets; nothing is drawn until it is complete.
    bool designLoading() const { return designLoading_; }
    void setDesignLoading(bool loading) { designLoading_ = loading; }

    // True when drawing makes sense: a painter, a page with a height, a
    // surface with a height and no design being loaded.
    bool canDraw() const;

private:
    QPainter *painter_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    PageGeometry page_;
    bool isPrinter_ = false;
    QColor ink_ = QColor(0, 0, 0);
    bool designLoading_ = false;
};

// The size of the printer page as a surface: the area of the paper on a
// possibly larger sheet. W = round((page width in twips − excess width) /
// twips per dot across), from the full page width; H = round(printable height
// in dots − excess height / twips per dot along), from the printable height.
// The excess measures are in millimetres.
QSize printerSurfaceSize(double pageWidthTwips, double printableHeightDots, double excessWidthMm,
    double excessHeightMm, double twipsPerDotX, double twipsPerDotY);

// Sets the surface's ink to the palette colour at colorIndex (an element's
// ColorIndex); an index outside the palette gives black.
void setInk(Surface &surface, const QList<QColor> &palette, int colorIndex);

// Black, the ink every element returns to.
void resetInk(Surface &surface);

} // namespace yk::render
