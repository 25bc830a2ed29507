/*
 * Turns drags made on a view of the sheet into moves of design offsets in printer dots, then runs
 * the layout steps of the window the drop was made in. dotsPerViewPixel gives the scale from the
 * page's height in dots and the view's height. dropElement multiplies the pointer's displacement
 * by that scale, rounds it and adds it to the element's offset fields, then hands over to the
 * preview or zoom relayout, which recomputes rectangles and repaints. The template is the
 * exception: its place is kept in 1/2000 of the photo's size, so templatePlaceFor computes it and
 * setTemplatePlace writes it, both during the drag and at the drop. movePhotoBy is the button path
 * and uses its own single-precision scale.
 */
#include "sheet/element_moves.h"

#include "core/numeric.h"
#include "sheet/sheet_document.h"

namespace yk::sheet {

using render::SheetElement;

double dotsPerViewPixel(const SheetDocument &document, int viewHeight)
{
    // A 0 result makes templatePlaceFor return its start unchanged and makes every dx and dy in
    // dropElement round to zero.
    if (viewHeight <= 0 || !document.hasPage())
        return 0;
    // Example: a page 4000 dots high shown 500 pixels high gives 8 dots per pixel.
    return double(document.page().geometry.pageHeightDots) / viewHeight;
}

QPoint templatePlaceFor(
    const SheetDocument &document, QPoint start, QPoint delta, double dotsPerPixel)
{
    if (dotsPerPixel <= 0)
        return start;
    const render::PictureSizes &sizes = document.pictureSizes();
    // The photo's size on the view; a photo smaller than a pixel there
    // cannot move its template.
    const long long w = core::roundHalfEven(sizes.photoWidth / dotsPerPixel);
    const long long h = core::roundHalfEven(sizes.photoHeight / dotsPerPixel);
    // The product is formed in long long, so a large delta cannot overflow int before the
    // division. Example: a photo 1600 dots wide at 8 dots per pixel is w = 200 view pixels; a drag
    // of 50 pixels adds 50 × 2000 / 200 = 500, which is a quarter of the photo's width.
    const int x = w != 0 ? int(start.x() + core::divTrunc(delta.x() * 2000LL, w)) : start.x();
    const int y = h != 0 ? int(start.y() + core::divTrunc(delta.y() * 2000LL, h)) : start.y();
    return QPoint(x, y);
}

// dropElement also writes the template's final place here, so a drop and a drag store it the same
// way.
void setTemplatePlace(SheetDocument &document, QPoint place)
{
    design::SheetDesign &d = document.editDesign();
    d.templateX = place.x();
    d.templateY = place.y();
}

namespace {

// The chain after a drop in the main window's preview.
void relayOutInPreview(SheetDocument &doc, const render::ElementHit &hit)
{
    // The names-block items return right after redispNames, without the repaint at the end. The
    // switch has no default, so an element that is not listed gets only the repaint.
    switch (hit.element) {
    case SheetElement::Address:
    case SheetElement::Names:
    case SheetElement::Title:
    case SheetElement::Company:
        doc.redispNames();
        return;
    case SheetElement::Omote:
    case SheetElement::Soe:
        doc.updateInscriptionRects();
        break;
    case SheetElement::FreeText0:
    case SheetElement::FreeText1:
        doc.updateFreeTextRects();
        break;
    case SheetElement::Free2Line:
        doc.updateFree2Rects();
        break;
    case SheetElement::Photo:
    case SheetElement::Template:
        doc.updatePhotoRects();
        break;
    case SheetElement::Logo:
        doc.updateLogo();
        break;
    }
    doc.repaint();
}

// The chain after a drop in the zoom window, which recomputes its own
// rectangles afterwards; the preview's are recomputed when it closes.
void relayOutInZoom(SheetDocument &doc, const render::ElementHit &hit)
{
    // Free2Line, Photo, Template and Logo fall to the default: nothing is fitted, and only
    // fieldsChanged and the repaint run.
    switch (hit.element) {
    case SheetElement::Address:
    case SheetElement::Names:
    case SheetElement::Title:
    case SheetElement::Company:
        doc.redispNames();
        return;
    case SheetElement::Omote:
    case SheetElement::Soe:
        doc.fitOmoteSize();
        break;
    case SheetElement::FreeText0:
    case SheetElement::FreeText1:
        doc.fitFreeTexts();
        break;
    default:
        break;
    }
    // A fitted size is shown in its label.
    doc.fieldsChanged();
    doc.repaint();
}

} // namespace

void dropElement(SheetDocument &document, const render::ElementHit &hit, QPoint delta,
    double dotsPerPixel, DropView view, QPoint templateStart)
{
    // The displacement is rounded to whole dots once per drop. Example: 8 dots per pixel and
    // delta.x = -3 give dx = -24.
    const int dx = core::roundInt(dotsPerPixel * delta.x());
    const int dy = core::roundInt(dotsPerPixel * delta.y());
    design::SheetDesign &d = document.editDesign();
    // The clamp keeps free2X and free2Y indexed in range, even when the hit's line is out of
    // range.
    const auto line = size_t(qBound(0, hit.line, design::kFree2Lines - 1));
    switch (hit.element) {
    // The inscription and the names block stay centred on the sheet's
    // axis: only the vertical displacement counts.
    case SheetElement::Address:
        d.addressOffsetY += dy;
        break;
    case SheetElement::Names:
        d.namesOffsetY += dy;
        break;
    case SheetElement::Title:
        d.titleOffsetY += dy;
        break;
    case SheetElement::Company:
        d.companyOffsetY += dy;
        break;
    case SheetElement::Omote:
        d.omoteOffsetY += dy;
        break;
    case SheetElement::Soe:
        d.soeOffsetX += dx;
        d.soeOffsetY += dy;
        break;
    case SheetElement::FreeText0:
    case SheetElement::FreeText1: {
        const size_t i = hit.element == SheetElement::FreeText0 ? 0 : 1;
        d.freeOffsetX[i] += dx;
        d.freeOffsetY[i] += dy;
        break;
    }
    case SheetElement::Free2Line:
        d.free2X[line] += dx;
        d.free2Y[line] += dy;
        break;
    case SheetElement::Photo:
        d.photoX += dx;
        d.photoY += dy;
        break;
    case SheetElement::Template:
        // The template ignores dx and dy. It works from the view-pixel delta and from its place at
        // the press, so the place it gets replaces the old one instead of adding to it.
        setTemplatePlace(document, templatePlaceFor(document, templateStart, delta, dotsPerPixel));
        break;
    case SheetElement::Logo:
        d.logoX += dx;
        d.logoY += dy;
        break;
    }
    // The preview and the zoom window recompute different things after a drop, so the chain is
    // chosen by the window of the drop, not by the element.
    if (view == DropView::Preview)
        relayOutInPreview(document, hit);
    else
        relayOutInZoom(document, hit);
}

void movePhotoBy(SheetDocument &document, int dx, int dy, int previewHeight)
{
    // Without a page or a positive preview height, nothing moves and nothing is repainted.
    if (previewHeight <= 0 || !document.hasPage())
        return;
    // The scale is taken in float, then widened to double for the sum. Example: 4000 dots over a
    // 500-pixel preview give s = 8, so one step of dx = 1 adds 8 dots to photoX.
    const float s = float(document.page().geometry.pageHeightDots) / float(previewHeight);
    design::SheetDesign &d = document.editDesign();
    d.photoX = core::roundInt(d.photoX + double(s) * dx);
    d.photoY = core::roundInt(d.photoY + double(s) * dy);
    document.updatePhotoRects();
    document.repaint();
}

} // namespace yk::sheet
