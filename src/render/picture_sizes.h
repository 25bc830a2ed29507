#pragma once
// The sizes of the picture layers in printer dots, derived from the design's
// size steps. Each step up or down scales a picture by 1.1; step 10 is the
// reference size: a photo a quarter of the sheet high, a logo a sixth.

#include <QSize>
#include <QString>

namespace yk::design {
struct SheetDesign;
}

namespace yk::render {

struct PictureSizes {
    int photoWidth = 0; // pW, pH: the photograph
    int photoHeight = 0;
    int templateWidth = 0; // tW, tH: the template's window into it
    int templateHeight = 0;
    int logoWidth = 0; // lW, lH
    int logoHeight = 0;

    bool operator==(const PictureSizes &) const = default;
};

// Recomputes the photo size from its step and the loaded photograph's size in
// pixels (an empty size gives a photo of no width), and, while the template
// is on, the template size. A template follows the photo: it keeps its size
// relative to the photo as it was when the template was applied
// (photoSizeBase), and its aspect step narrows (+) or widens (−) it by 1.1 a
// step.
void sizePhoto(
    PictureSizes &sizes, const design::SheetDesign &design, int pageHeightDots, QSize photoPixels);

// Recomputes the logo size from its step and the logo's width / height.
// Nothing changes while the design has no logo.
void sizeLogo(
    PictureSizes &sizes, const design::SheetDesign &design, int pageHeightDots, double logoAspect);

// Width / height of a vector picture as it is drawn at its natural size; 1.0
// for an empty name or a file that cannot be read.
double pictureAspect(const QString &file);

} // namespace yk::render
