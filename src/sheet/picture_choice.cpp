/*
 * Applies or clears one library picture of the design by kind. Each command changes its fields
 * with repaints held back by a scoped guard, then repaints once. The mizuhiki and the background
 * rebuild the background layer afterwards, while the logo, the template and the frame only
 * repaint. A template or frame that the design refuses ends the command with false and no repaint.
 */
#include "sheet/picture_choice.h"

#include "core/numeric.h"
#include "sheet/sheet_document.h"

#include <QDir>

namespace yk::sheet {

using pictures::PictureKind;

namespace {

// Commands change several fields with the repaints held back, then repaint
// once.
class HeldRepaint {
public:
    // Remembers whether redraws were on, then turns them off. The destructor restores that earlier
    // state rather than true, so a hold nested inside another leaves redraws off until the outer
    // one ends.
    explicit HeldRepaint(SheetDocument &doc)
        : doc_(doc)
        , was_(doc.redrawEnabled())
    {
        doc_.setRedrawEnabled(false);
    }
    ~HeldRepaint() { doc_.setRedrawEnabled(was_); }
    // Not copyable, because a copy would restore the remembered state a second time.
    HeldRepaint(const HeldRepaint &) = delete;
    HeldRepaint &operator=(const HeldRepaint &) = delete;

private:
    SheetDocument &doc_;
    bool was_;
};

} // namespace

void placeLogoAtStart(SheetDocument &doc)
{
    const catalog::PaperDef &paper = doc.design().currentPaper;
    const print::PrintGeometry &g = doc.page().geometry;
    // Converts the paper's millimetres to printer dots. Example: a 127 x 254 mm paper at 200 dpi
    // gives w = 1000 and h = 2000, so logoX = min(250, 500) = 250 and logoY = -250.
    const int w = core::roundInt(paper.width * g.dotsPerInchX / 25.4);
    const int h = core::roundInt(paper.height * g.dotsPerInchY / 25.4);
    design::SheetDesign &d = doc.editDesign();
    d.logoX = std::min(w / 4, h / 4);
    d.logoY = -(h / 8);
}

bool choosePicture(SheetDocument &doc, PictureKind kind, const QString &fileName)
{
    const QString path = QDir(pictures::pictureFolder(doc.data().paths, kind)).filePath(fileName);
    design::SheetDesign &d = doc.editDesign();
    {
        HeldRepaint held(doc);
        switch (kind) {
        case PictureKind::Mizuhiki:
            d.musubiFile = path;
            break;
        case PictureKind::Background:
            d.bkgdFile = path;
            break;
        case PictureKind::Logo:
            // The start position and the file are both set inside the hold, so the logo update and
            // the single repaint see them together.
            placeLogoAtStart(doc);
            d.logoFile = path;
            doc.updateLogo();
            break;
        case PictureKind::Template:
            // On refusal the return happens inside the hold's scope. Its destructor still restores
            // redraws, but neither the photo size calculation nor the repaint runs.
            if (!d.applyTemplate(path))
                return false;
            doc.calcPhotoSize();
            break;
        case PictureKind::Frame:
            if (!d.applyFrame(path))
                return false;
            doc.calcPhotoSize();
            break;
        }
    }
    if (kind == PictureKind::Mizuhiki || kind == PictureKind::Background)
        doc.rebuildBackground();
    else
        doc.repaint();
    return true;
}

// Mirrors choosePicture. Template and frame also clear their bit in pictureFlags, and the photo
// rectangles are then recomputed without them.
void removePicture(SheetDocument &doc, PictureKind kind)
{
    design::SheetDesign &d = doc.editDesign();
    {
        HeldRepaint held(doc);
        switch (kind) {
        case PictureKind::Mizuhiki:
            d.musubiFile.clear();
            break;
        case PictureKind::Background:
            d.bkgdFile.clear();
            break;
        case PictureKind::Logo:
            d.logoFile.clear();
            doc.updateLogo();
            break;
        case PictureKind::Template:
            d.templateFile.clear();
            d.pictureFlags &= ~design::kTemplateOn;
            doc.updatePhotoRects();
            break;
        case PictureKind::Frame:
            d.frameFile.clear();
            d.pictureFlags &= ~design::kFrameOn;
            doc.updatePhotoRects();
            break;
        }
    }
    if (kind == PictureKind::Mizuhiki || kind == PictureKind::Background)
        doc.rebuildBackground();
    else
        doc.repaint();
}

} // namespace yk::sheet
