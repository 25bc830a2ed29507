/*
 * Operations that change several SheetDesign fields together, each keeping the rules the fields
 * share. rescaleToPrinter converts the stored dot offsets between printer resolutions and records
 * the new one. findCurrentPaper resolves a loaded paper name and maker against a catalogue. The
 * choose methods set an option group's slot and value as one step. The picture methods switch
 * layers through the kPhotoOn, kTemplateOn and kFrameOn bits of pictureFlags, so template and
 * frame never stay on together.
 */
#include "design/sheet_design.h"

#include "catalog/paper_catalogue.h"
#include "core/numeric.h"

namespace yk::design {

void SheetDesign::applyDefaultFaces(const DefaultFaces &faces)
{
    for (TextElement e : kAllTextElements)
        style(e).fontName = faces.forElement(e);
}

// Only the five vertical offsets of the inscription and the names block are reset; side
// inscription, free texts, photo and logo keep their positions.
void SheetDesign::resetOffsets()
{
    addressOffsetY = 0;
    companyOffsetY = 0;
    titleOffsetY = 0;
    namesOffsetY = 0;
    omoteOffsetY = 0;
}

bool SheetDesign::rescaleToPrinter(int dpiX, int dpiY)
{
    // A resolution that is not positive was never recorded by a printer; a
    // ratio from it would mirror or wipe the offsets.
    bool rescale = savedDpiX > 0 && savedDpiY > 0 && dpiX > 0 && dpiY > 0
        && (savedDpiX != dpiX || savedDpiY != dpiY);
    if (rescale) {
        // Example: recorded 300 x 300, new 600 x 300 gives rx 2 and ry 1, so soeOffsetX 15 becomes
        // 30 while every Y offset keeps its value.
        const double rx = static_cast<double>(dpiX) / savedDpiX;
        const double ry = static_cast<double>(dpiY) / savedDpiY;
        auto scaleX = [rx](int &v) { v = core::roundIntHeld(v * rx); };
        auto scaleY = [ry](int &v) { v = core::roundIntHeld(v * ry); };
        scaleY(omoteOffsetY);
        scaleX(soeOffsetX);
        scaleY(soeOffsetY);
        scaleY(addressOffsetY);
        scaleY(companyOffsetY);
        scaleY(titleOffsetY);
        scaleY(namesOffsetY);
        for (int i = 0; i < kFreeTexts; ++i) {
            scaleY(freeOffsetY[static_cast<size_t>(i)]);
            scaleX(freeOffsetX[static_cast<size_t>(i)]);
        }
        for (int i = 0; i < kFree2Lines; ++i) {
            scaleY(free2Y[static_cast<size_t>(i)]);
            scaleX(free2X[static_cast<size_t>(i)]);
        }
        scaleX(photoX);
        scaleY(photoY);
        scaleX(logoX);
        scaleY(logoY);
    }
    // Recorded even when nothing was scaled, so a repeated call with the same printer returns
    // false and the first printer after a load only sets the resolution.
    savedDpiX = dpiX;
    savedDpiY = dpiY;
    return rescale;
}

bool SheetDesign::findCurrentPaper(const catalog::PaperCatalogue &catalogue)
{
    std::optional<int> i = catalogue.find(currentPaper.name, currentPaper.maker);
    if (!i)
        return false;
    // The catalogue entry replaces the whole PaperDef, not only the fields read from the file.
    currentPaper = catalogue.at(*i);
    return true;
}

void SheetDesign::chooseRecentInscription(int slot, const QString &text)
{
    omoteSlot = slot;
    omoteText = text;
    hasOmote = true;
}

void SheetDesign::chooseNoInscription()
{
    // -1 is the "no button" slot value, matching the initial state.
    omoteSlot = -1;
    omoteText.clear();
    hasOmote = false;
}

void SheetDesign::chooseRecentPaper(int slot, const catalog::PaperDef &paper)
{
    paperSlot = slot;
    currentPaper = paper;
}

bool SheetDesign::applyTemplate(const QString &file)
{
    if (!photoOn())
        return false;
    templateFile = file;
    templateX = 0;
    templateY = 0;
    // The base is taken only when no template is on yet, so changing one template for another
    // keeps the base from the first; photoSize 14 gives 4.
    if (!templateOn())
        photoSizeBase = photoSize - 10;
    // Setting the template bit and clearing the frame bit in one expression keeps the two layers
    // exclusive.
    pictureFlags = (pictureFlags | kTemplateOn) & ~kFrameOn;
    frameFile.clear();
    return true;
}

bool SheetDesign::applyFrame(const QString &file)
{
    if (!photoOn())
        return false;
    frameFile = file;
    pictureFlags = (pictureFlags | kFrameOn) & ~kTemplateOn;
    templateFile.clear();
    return true;
}

void SheetDesign::removePhoto()
{
    pictureFlags &= ~(kPhotoOn | kTemplateOn | kFrameOn);
    frameFile.clear();
}

} // namespace yk::design
