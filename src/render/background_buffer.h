#pragma once
// The background layer of a screen surface: the paper's background picture,
// the grid and the mizuhiki picture (or, without one, the guide). Building it
// is the costly part of the preview, so it is drawn once, whenever one of its
// inputs or the surface's size changes, and every paint only copies it.
//
// It is drawn at twice the surface's size and then reduced with smooth
// resampling, which smooths the thin grid lines, the guide's arcs and the
// edges of the artwork.

#include "render/guide_grid.h"
#include "render/left_out.h"
#include "render/page_geometry.h"

#include <QDateTime>
#include <QImage>
#include <QString>

namespace yk::core {
struct AppSettings;
}
namespace yk::design {
struct SheetDesign;
}

namespace yk::render {

class Surface;

struct BackgroundSettings {
    QString backgroundFile; // the design's background picture; "" for none
    QString mizuhikiFile; // the design's mizuhiki picture; "" shows the guide
    GridSettings grid;
    GuideSettings guide;
    // While the program fills the design itself, neither grid nor guide is
    // drawn.
    bool layoutSuspended = false;
};

// The background layer's inputs for the design on its paper: its pictures,
// the grid and guide of the settings and the paper's guide type, at the
// printer page's resolution. printerSurfaceHeight is the printer page's
// surface height (printable height less the excess height, in dots).
BackgroundSettings backgroundSettingsFor(const design::SheetDesign &design,
    const core::AppSettings &settings, const PageGeometry &page, int printerSurfaceHeight);

class BackgroundBuffer {
public:
    // Fills the buffer for a surface of width × height pixels. A picture that
    // cannot be read is left out (leftOut() names it); a size of 0 leaves the
    // buffer empty.
    void build(int width, int height, const BackgroundSettings &settings);

    // The pictures of the last build that could not be read.
    const LeftOut &leftOut() const { return leftOut_; }

    // The layer as built, width × height, opaque.
    const QImage &image() const { return image_; }
    bool isEmpty() const { return image_.isNull(); }
    void clear() { image_ = QImage(); }

    // Copies the layer pixel for pixel onto the surface at its origin.
    void paint(Surface &surface) const;

private:
    void drawBackgroundPicture(QPainter &painter, QSize buffer, const QString &file, double r);

    QImage image_;
    LeftOut leftOut_;
    // The background picture as last read, so that a resize of the surface
    // does not decode it again.
    QString pictureFile_;
    QDateTime pictureModified_;
    QImage picture_;
};

} // namespace yk::render
