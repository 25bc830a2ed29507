#pragma once
// The photograph layer: the photo brightened and scaled to its place, cut by
// its template (with the template's artwork over it) or by its frame.
//
// Every surface gets the same pixels: the cut photo is composed in an image
// of the template's (or frame's) rectangle at the surface's own resolution and
// drawn as one picture, so a printer or PDF page, which cannot combine bits,
// shows what the preview shows.
//
// The preview repaints on every edit, so the working images of a screen
// surface (the scaled photo, the mask, the composed cut) are kept while
// their inputs stay the same. A printer page builds them afresh and keeps
// nothing.

#include "render/left_out.h"
#include "render/picture_sizes.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace yk::core {
class Messages;
}
namespace yk::design {
struct SheetDesign;
}
namespace yk::pictures {
class ImageHolder;
}
namespace yk::platform {
class Metafile;
}

namespace yk::render {

class Surface;

// The channel amount for a brightness step: (step + offset) × 20 in
// thousandths of the full range, added to every colour channel.
int photoBrightnessAmount(int brightnessStep, int brightnessOffset);

// Where the template's window into the photo stands on the surface: its
// centre is (templateX, templateY) × the photo's size / 2000 from the
// photo's centre.
QRect templateRect(
    const Surface &surface, const design::SheetDesign &design, const PictureSizes &sizes);

class PhotoLayer {
public:
    // messages receives "イメージが大きすぎて処理できません" when a working
    // image cannot be made; null keeps quiet.
    explicit PhotoLayer(core::Messages *messages = nullptr);
    ~PhotoLayer();
    PhotoLayer(const PhotoLayer &) = delete;
    PhotoLayer &operator=(const PhotoLayer &) = delete;

    // The offset added to the design's brightness step (CUSTOM/PtBright).
    void setBrightnessOffset(int offset) { brightnessOffset_ = offset; }
    int brightnessOffset() const { return brightnessOffset_; }

    // Draws the photograph `photo` (as loaded) for the design, while the photo
    // is on. A step whose working image cannot be made is reported once
    // (until it succeeds or its inputs change) and left out, and the result
    // says the photo failed every time; the rest of the sheet is drawn as
    // usual. A template or frame artwork that cannot be read cuts nothing:
    // the photo is drawn whole and the result names the artwork.
    LeftOut draw(Surface &surface, const design::SheetDesign &design, const PictureSizes &sizes,
        const pictures::ImageHolder &photo);

    // Forgets the working images kept for the screen.
    void releaseWorkingImages();
    // Keeps the working images of printer pages too: a job of many pages
    // with the same photograph composes it once (and a PDF stores it once).
    void setKeepOnPrinter(bool keep) { keepOnPrinter_ = keep; }

    // The largest working image (the scaled photo, a template or frame
    // rectangle) made at the surface's full resolution, in pixels; a larger
    // one is made at the resolution that fits and drawn enlarged, and of a
    // photo larger than that only the part that is shown is worked. It bounds
    // the memory a frame on a large sheet takes at the printer's resolution
    // (about 100 MB an image at the default).
    void setWorkingPixels(qint64 pixels) { workingPixels_ = std::max<qint64>(pixels, 1); }

private:
    struct Cache;
    // A working image of the photo and where its top left corner lies in the
    // image it is combined into.
    struct Part {
        QImage image;
        QPoint at;
    };

    Part photoPart(const pictures::ImageHolder &photo, const QRect &photoRect, const QRect &region,
        double f, int amount, bool keep);
    QImage workingPhoto(const pictures::ImageHolder &photo, QSize size, int amount, bool keep);
    QImage cutImage(const std::shared_ptr<const platform::Metafile> &art, bool isTemplate,
        QSize cutSize, const QImage &working, QPoint photoAt, bool keep);
    void reportTooLarge(const QString &what);

    core::Messages *messages_ = nullptr;
    int brightnessOffset_ = 5;
    qint64 workingPixels_ = 24'000'000;
    bool keepOnPrinter_ = false;
    std::unique_ptr<Cache> cache_;
    QString lastReported_;
};

} // namespace yk::render
