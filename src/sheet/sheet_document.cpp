/*
 * Holds the current design together with the page derived from the chosen printer and paper, the
 * names-block layout, the element sizes, the loaded photo and each element's hit rectangle. It
 * tells its views what changed through the changed signal, carrying a set of Changes flags. An
 * edit sets a design field and then runs a chain: refit and lay out the names block, fit the
 * inscription and the free texts, size the photo and logo, update the affected rectangles, then
 * notify. While layoutSuspended() is true, as during setDesign, the layout steps return early;
 * layOutAll runs the full chain once loading and printer set-up are done. Drawing builds layers
 * from the design resolved against the shop's paths and composes them onto a preview or printer
 * surface.
 */
#include "sheet/sheet_document.h"

#include "core/numeric.h"
#include "render/front_inscription_layout.h"
#include "render/names_block_layout.h"
#include "render/side_texts_layout.h"
#include "render/surface.h"
#include "sheet/picture_files.h"

#include <QDir>
#include <QPainter>

namespace yk::sheet {

using render::SheetElement;

SheetDocument::SheetDocument(ShopData &data, const platform::PrinterSystem &printers,
    core::Messages &messages, QObject *parent)
    : QObject(parent)
    , data_(data)
    , messages_(messages)
    , printers_(printers, data.settings, messages)
{
}

SheetDocument::~SheetDocument() = default;

// With redrawing off only the Repaint bit is removed; for example, notify(Repaint | Fields) then
// emits Fields alone, and a bare Repaint emits nothing.
void SheetDocument::notify(Changes what)
{
    if (what & Repaint && !redrawEnabled_)
        what &= ~Changes(Repaint);
    if (what)
        emit changed(what);
}

void SheetDocument::repaint()
{
    notify(Repaint);
}

void SheetDocument::rebuildBackground()
{
    // The Background flag survives while redrawing is off; only its Repaint part is dropped.
    notify(Changes(Background) | Repaint);
}

// ---- Page, view and rectangles

QSize SheetDocument::viewSize() const
{
    // Before a view has reported a usable size, the page's own dot size stands in for it, so
    // rectangles can be computed early.
    if (viewSize_.isValid() && !viewSize_.isEmpty())
        return viewSize_;
    return QSize(page_.geometry.pageWidthDots, page_.geometry.pageHeightDots);
}

void SheetDocument::setViewSize(QSize size)
{
    if (size == viewSize_)
        return;
    viewSize_ = size;
    // While layout is suspended the rectangles are left as they are; layOutAll or updateAllRects
    // computes them later.
    if (!layoutSuspended())
        rects_ = elementRectsFor(viewSize());
}

render::ElementRectSources SheetDocument::rectSources(bool asPreview) const
{
    return {design_, data_.settings, names_, sizes_, asPreview};
}

render::ElementRects SheetDocument::elementRectsFor(QSize size, bool asPreview) const
{
    render::ElementRects rects;
    // Without a page, or for an empty size, every rectangle stays empty; the surface below has no
    // painter and serves only for measuring.
    if (!hasPage() || size.isEmpty())
        return rects;
    const render::Surface surface(nullptr, size.width(), size.height(), pageGeometry(), false);
    render::updateElementRects(rects, surface, rectSources(asPreview));
    return rects;
}

void SheetDocument::updateRects(std::initializer_list<SheetElement> elements)
{
    const QSize size = viewSize();
    // Only the listed elements are recomputed into rects_, and nothing happens while layout is
    // suspended.
    if (layoutSuspended() || !hasPage() || size.isEmpty())
        return;
    const render::Surface surface(nullptr, size.width(), size.height(), pageGeometry(), false);
    for (SheetElement e : elements)
        render::updateElementRect(rects_, e, surface, rectSources());
}

void SheetDocument::updateInscriptionRects()
{
    updateRects({SheetElement::Omote, SheetElement::Soe});
}

void SheetDocument::updateFreeTextRects()
{
    updateRects({SheetElement::FreeText0, SheetElement::FreeText1});
}

void SheetDocument::updateFree2Rects()
{
    updateRects({SheetElement::Free2Line});
}

void SheetDocument::updatePhotoRects()
{
    updateRects({SheetElement::Photo});
}

// ---- Loading

void SheetDocument::setDesign(const design::SheetDesign &design)
{
    Suspension loading(*this);
    design_ = design;
    notify(Fields);
}

// Returns EndProgram when setting the printer fails or the paper is refused; otherwise the design
// ends up at the printer's resolution.
core::Outcome SheetDocument::applyDesignToPrinter()
{
    // Switching to the design's printer must move its positions from the
    // resolution it was saved at; one saved without it is taken as it is.
    printers_.setDesignResolution(design_.savedDpiX, design_.savedDpiY);
    // Remembered so the code can tell whether setPrinter switched the selected entry.
    const int entry = printers_.list().selected();
    core::Outcome outcome = core::Outcome::Continue;
    if (!design_.designPrinter.isEmpty())
        outcome = printers_.setPrinter(design_.designPrinter, design_);
    // Another entry has set its printer up for the paper already; a second
    // set-up would only repeat a refusal to the operator.
    if (outcome == core::Outcome::Continue && printers_.list().selected() == entry)
        outcome = printers_.applyPaperToPrinter(design_.currentPaper);
    refreshPage();
    // A refusal recorded in the page geometry ends the start even when every call returned
    // Continue.
    if (outcome == core::Outcome::EndProgram || page_.geometry.paperRefused)
        return core::Outcome::EndProgram;
    // Positions are moved from the saved resolution to the printer's, and that resolution is then
    // recorded, so a later printer switch rescales from it.
    design_.rescaleToPrinter(page_.geometry.dotsPerInchX, page_.geometry.dotsPerInchY);
    printers_.setDesignResolution(page_.geometry.dotsPerInchX, page_.geometry.dotsPerInchY);
    return core::Outcome::Continue;
}

void SheetDocument::refreshPage()
{
    page_ = printerPage(printers_, design_.currentPaper);
    notify(Page);
}

void SheetDocument::reloadPhoto(bool force)
{
    // A photograph not yet placed is held all the same: "挿入" places it.
    const QString &file = design_.photoFile;
    // Rereading is skipped when the same file is already held, unless force is given; an empty
    // file name also counts as loaded, so it is not checked again on every call.
    if (!force && photoLoaded_ && file == loadedPhotoFile_)
        return;
    photoLoaded_ = true;
    loadedPhotoFile_ = file;
    photo_.clear();
    if (file.isEmpty())
        return;
    // The record reader found the photo readable; one that fails now is
    // left out like one that went missing.
    try {
        photo_.load(QDir(data_.paths.npict()).filePath(file));
    } catch (const pictures::ImageError &) {
        photo_.clear();
    }
}

// Marks the given image as loaded under that name, so the next reloadPhoto keeps it and does not
// read the file from disk.
void SheetDocument::takePhoto(const QString &file, const pictures::ImageHolder &image)
{
    design_.photoFile = file;
    photo_ = image;
    loadedPhotoFile_ = file;
    photoLoaded_ = true;
    notify(Fields);
}

void SheetDocument::updateAllRects()
{
    if (!layoutSuspended())
        rects_ = elementRectsFor(viewSize());
}

void SheetDocument::layOutAll()
{
    if (layoutSuspended())
        return;
    reloadPhoto();
    const bool redraw = redrawEnabled_;
    // Redrawing is off for the chain, so the repaint inside calcPhotoSize is dropped and one
    // notification goes out at the end.
    redrawEnabled_ = false;
    // Two passes, as restartLayout makes for a block that has just become automatic.
    relayoutNames();
    relayoutNames();
    fitOmoteSize();
    fitFreeTexts();
    layoutNames();
    calcPhotoSize();
    updateLogo();
    // All rectangles are computed together once every size and place is final.
    rects_ = elementRectsFor(viewSize());
    redrawEnabled_ = redraw;
    notify(Changes(Background) | Repaint | Fields);
}

// ---- Chains

void SheetDocument::layoutNames()
{
    if (layoutSuspended())
        return;
    // setTitleBeside reads this flag and skips its redisplay while a layout is running.
    namesLayoutBusy_ = true;
    render::layoutNamesBlock(design_, data_.settings, pageGeometry(), names_);
    namesLayoutBusy_ = false;
}

void SheetDocument::refitNames()
{
    if (layoutSuspended())
        return;
    namesLayoutBusy_ = true;
    render::fitNamesBlock(design_, data_.settings, pageGeometry(), names_);
    namesLayoutBusy_ = false;
}

// Refits and lays out the block and updates the four elements it contains, without notifying;
// redispNames is the step that notifies.
void SheetDocument::relayoutNames()
{
    refitNames();
    layoutNames();
    updateRects(
        {SheetElement::Address, SheetElement::Names, SheetElement::Title, SheetElement::Company});
}

void SheetDocument::redispNames()
{
    // Lays out without refitting, so the sizes chosen by the last fit are kept.
    layoutNames();
    updateRects(
        {SheetElement::Address, SheetElement::Names, SheetElement::Title, SheetElement::Company});
    notify(Changes(Repaint) | Fields);
}

void SheetDocument::redispFree()
{
    // Only the names block is laid out here; callers update the free-text rectangles themselves
    // first.
    layoutNames();
    notify(Changes(Repaint) | Fields);
}

void SheetDocument::fitOmoteSize()
{
    if (layoutSuspended())
        return;
    const int before = design_.omoteSize;
    render::fitOmoteSize(design_, data_.settings, pageGeometry());
    // A new inscription size is a new number in its label, which fits the
    // side inscription to it.
    if (design_.omoteSize != before)
        fitSoeSize();
    // Runs even when the size is unchanged, so the rectangles always follow the design's current
    // inscription.
    updateInscriptionRects();
}

void SheetDocument::fitSoeSize()
{
    render::fitSoeSize(design_, data_.settings);
    updateInscriptionRects();
}

void SheetDocument::fitFreeTexts()
{
    if (layoutSuspended())
        return;
    render::fitFreeTexts(design_, data_.settings, pageGeometry());
}

void SheetDocument::placeFree2()
{
    if (layoutSuspended())
        return;
    render::placeFree2(design_, pageGeometry(), names_);
}

void SheetDocument::calcPhotoSize()
{
    if (layoutSuspended())
        return;
    // The photo is reloaded first so its size is taken from the image actually held; with
    // redrawing off, the repaint at the end is dropped.
    reloadPhoto();
    render::sizePhoto(
        sizes_, design_, page_.geometry.pageHeightDots, QSize(photo_.width(), photo_.height()));
    updatePhotoRects();
    repaint();
}

void SheetDocument::updateLogo()
{
    if (layoutSuspended())
        return;
    // The logo's aspect comes from its file in the logos folder.
    render::sizeLogo(sizes_, design_, page_.geometry.pageHeightDots,
        render::pictureAspect(pictureFileIn(data_.paths.logos(), design_.logoFile)));
    updateRects({SheetElement::Logo});
}

void SheetDocument::changeNameSizeM()
{
    // A size set by hand ends automatic sizing; Fields is reported only when the flag actually
    // changes.
    if (!design_.nameAutoSize)
        return;
    design_.nameAutoSize = false;
    notify(Fields);
}

// ---- Edits

namespace {

QString &namesField(design::SheetDesign &d, NamesText which, int index)
{
    switch (which) {
    case NamesText::Name:
        // The index is clamped, so -1 picks the first line and anything past the end picks the
        // last.
        return d.names[size_t(qBound(0, index, design::kNameLines - 1))];
    case NamesText::Furigana:
        return d.furigana[size_t(qBound(0, index, design::kNameLines - 1))];
    case NamesText::Address:
        return d.address;
    case NamesText::Company:
        return d.company;
    case NamesText::Title:
        // Title, and any value outside the enum, falls through to the title.
        break;
    }
    return d.title;
}

int &namesSize(design::SheetDesign &d, NamesText which)
{
    switch (which) {
    case NamesText::Name:
        return d.nameSize;
    case NamesText::Furigana:
        return d.furiSize;
    case NamesText::Address:
        return d.addressSize;
    case NamesText::Company:
        return d.companySize;
    case NamesText::Title:
        break;
    }
    return d.titleSize;
}

int clampSize(int points)
{
    return qBound(design::kSizeMin, points, design::kSizeMax);
}

} // namespace

void SheetDocument::setNamesText(NamesText which, int index, const QString &text)
{
    // An unchanged text is ignored, so retyping the same value does not move the block.
    QString &field = namesField(design_, which, index);
    if (field == text)
        return;
    field = text;
    refitNames();
    redispNames();
}

void SheetDocument::setFitNames(bool on)
{
    design_.fitNames = on ? 1 : 0;
    refitNames();
    redispNames();
}

void SheetDocument::setNamesSize(NamesText which, int points)
{
    // Keeps the block's present fit; enterNamesSize below refits it around the new size.
    namesSize(design_, which) = clampSize(points);
    changeNameSizeM();
    redispNames();
}

void SheetDocument::enterNamesSize(NamesText which, int points)
{
    namesSize(design_, which) = clampSize(points);
    changeNameSizeM();
    refitNames();
    redispNames();
}

void SheetDocument::setNameSpacing(int spacing)
{
    design_.nameSpacing = qBound(design::kNameSpacingMin, spacing, design::kNameSpacingMax);
    refitNames();
    redispNames();
}

void SheetDocument::setItemSpacing(int mm)
{
    design_.itemSpacing = qBound(design::kItemSpacingMin, mm, design::kItemSpacingMax);
    refitNames();
    redispNames();
}

void SheetDocument::setCenterMode(int mode)
{
    design_.centerMode = qBound(design::kCenterModeMin, mode, design::kCenterModeMax);
    refitNames();
    redispNames();
}

void SheetDocument::setTitleBeside(bool beside)
{
    design_.titleBeside = beside;
    // Only the field is stored during a names layout or while layout is suspended; the next layout
    // picks it up.
    if (namesLayoutBusy_ || layoutSuspended())
        return;
    redispNames();
}

// Two passes for a block that has just become automatic; the free texts are fitted afterwards
// because they depend on the block.
void SheetDocument::chooseNamesAutoSize()
{
    design_.nameAutoSize = true;
    relayoutNames();
    relayoutNames();
    fitFreeTexts();
    updateFreeTextRects();
    updateFree2Rects();
    notify(Changes(Repaint) | Fields);
}

void SheetDocument::setFreeText(int index, const QString &text)
{
    // Indexes outside the free texts, or an unchanged text, are ignored.
    if (index < 0 || index >= design::kFreeTexts || design_.textFree[size_t(index)] == text)
        return;
    design_.textFree[size_t(index)] = text;
    fitFreeTexts();
    updateFreeTextRects();
    redispFree();
}

// Unlike setFreeText and setFreeDirection, this does not run fitFreeTexts.
void SheetDocument::setFreeSize(int index, int points)
{
    if (index < 0 || index >= design::kFreeTexts)
        return;
    design_.sizeFree[size_t(index)] = clampSize(points);
    changeNameSizeM();
    updateFreeTextRects();
    redispFree();
}

void SheetDocument::setFreeDirection(int index, int direction)
{
    if (index < 0 || index >= design::kFreeTexts)
        return;
    design_.freeDir[size_t(index)] = direction;
    fitFreeTexts();
    updateFreeTextRects();
    notify(Changes(Repaint) | Fields);
}

void SheetDocument::setFree2Text(int line, const QString &text)
{
    if (line < 0 || line >= design::kFree2Lines || design_.free2Str[size_t(line)] == text)
        return;
    design_.free2Str[size_t(line)] = text;
    fitFreeTexts();
    updateFree2Rects();
    notify(Changes(Repaint) | Fields);
}

void SheetDocument::setFree2Size(int points)
{
    design_.free2Size = clampSize(points);
    changeNameSizeM();
    fitFreeTexts();
    updateFree2Rects();
    notify(Changes(Repaint) | Fields);
}

void SheetDocument::setFree2Direction(int direction)
{
    // Any direction other than 1 is stored as 0.
    design_.free2Dir = direction == 1 ? 1 : 0;
    placeFree2();
    updateFree2Rects();
    notify(Changes(Repaint) | Fields);
}

void SheetDocument::chooseRecentInscription(int slot)
{
    // Slots outside the recent list are ignored.
    if (slot < 0 || slot >= catalog::RecentInscriptions::kCount)
        return;
    const bool redraw = redrawEnabled_;
    redrawEnabled_ = false;
    design_.chooseRecentInscription(slot, data_.recentInscriptions.at(slot));
    fitOmoteSize();
    redrawEnabled_ = redraw;
    notify(Changes(Repaint) | Fields);
}

void SheetDocument::chooseNoInscription()
{
    design_.chooseNoInscription();
    updateInscriptionRects();
    notify(Changes(Repaint) | Fields);
}

void SheetDocument::applyInscription(const QString &text)
{
    // The text is pushed onto the recent list first, and then the list's first slot is chosen.
    data_.recentInscriptions.pushCurrent(text);
    notify(Lists);
    chooseRecentInscription(0);
}

void SheetDocument::chooseOmoteAutoSize()
{
    design_.omoteAutoSize = true;
    fitOmoteSize();
    notify(Changes(Repaint) | Fields);
}

void SheetDocument::setOmoteSize(int points)
{
    design_.omoteSize = points; // out of range: the size rule's stand-in
    design_.omoteAutoSize = false;
    fitSoeSize();
    notify(Changes(Repaint) | Fields);
}

void SheetDocument::chooseSoeAutoSize()
{
    design_.soeAutoSize = true;
    fitSoeSize();
    notify(Changes(Repaint) | Fields);
}

void SheetDocument::setSoeSize(int points)
{
    design_.soeSize = clampSize(points);
    design_.soeAutoSize = false;
    updateInscriptionRects();
    notify(Changes(Repaint) | Fields);
}

void SheetDocument::setPhotoSize(int step)
{
    // Each photo, template or aspect step recomputes the picture sizes and their rectangles before
    // the fields are reported.
    design_.photoSize = step;
    calcPhotoSize();
    notify(Fields);
}

void SheetDocument::setTemplateSize(int step)
{
    design_.templateSize = step;
    calcPhotoSize();
    notify(Fields);
}

void SheetDocument::setTemplateAsp(int step)
{
    design_.templateAsp = step;
    calcPhotoSize();
    notify(Fields);
}

void SheetDocument::setPhotoBright(int step)
{
    design_.photoBright = step;
    notify(Changes(Repaint) | Fields);
}

void SheetDocument::setLogoSize(int step)
{
    design_.logoSize = step;
    updateLogo();
    // No notification while layout is suspended; the next full layout reports the change instead.
    if (!layoutSuspended())
        notify(Changes(Repaint) | Fields);
}

void SheetDocument::setCopies(int copies)
{
    design_.copies = qBound(design::kCopiesMin, copies, design::kCopiesMax);
    notify(Fields);
}

void SheetDocument::selectPrinterEntry(int index)
{
    // The page is refreshed before layOutAll so the layout uses the new printer's geometry.
    printers_.selectEntry(index, design_);
    refreshPage();
    layOutAll();
}

// ---- Paper change

void SheetDocument::chooseRecentPaper(int slot, bool keepLayout)
{
    // A paper change already in progress, or a slot outside the list, is ignored.
    if (paperChangeBusy_ || slot < 0 || slot >= catalog::RecentPapers::kCount)
        return;
    // Copied before chooseRecentPaper overwrites currentPaper, because changePaper compares the
    // new paper with the old one.
    const catalog::PaperDef previous = design_.currentPaper;
    design_.chooseRecentPaper(slot, data_.recentPapers.at(slot));
    changePaper(previous, keepLayout);
    notify(Changes(Background) | Repaint | Fields);
}

void SheetDocument::changePaper(const catalog::PaperDef &previous, bool keepLayout)
{
    if (layoutSuspended())
        return;
    const catalog::PaperDef &paper = design_.currentPaper;
    // The paper's own pictures; a paper without them takes away those the
    // previous paper brought.
    if (!paper.backgroundFile.isEmpty())
        design_.bkgdFile = QDir(data_.paths.backgrounds()).filePath(paper.backgroundFile);
    else if (!previous.backgroundFile.isEmpty())
        design_.bkgdFile.clear();
    if (!paper.mizuhikiFile.isEmpty())
        design_.musubiFile = QDir(data_.paths.musubi()).filePath(paper.mizuhikiFile);
    else if (!previous.mizuhikiFile.isEmpty())
        design_.musubiFile.clear();

    // Redrawing is off so the steps below send no repaints of their own; the single notification
    // comes at the end.
    const bool redraw = redrawEnabled_;
    redrawEnabled_ = false;
    printers_.changePaper(design_, previous);
    refreshPage();

    // The ratio is kept to four decimals: a change from 300 mm to 200 mm gives 0.6666… × 10000 =
    // 6666.67, rounded to 6667, so r = 0.6667. A previous height of 0 leaves the layout unscaled.
    if (paper.height != previous.height) {
        if (previous.height > 0) {
            const double r
                = core::roundHalfEven(double(paper.height) / previous.height * 10000) / 10000.0;
            if (keepLayout)
                rescaleLayout(r);
            else
                restartLayout();
        }
    }
    // The same height keeps every size and place; the sheet is still drawn
    // anew on the new page.
    redrawEnabled_ = redraw;
    notify(Changes(Background) | Repaint | Fields);
}

// Automatic sizes are switched off so the scaled sizes stay as they are. Every size and offset is
// multiplied by r and passed through roundInt; most sizes are then clamped to the size range,
// while omoteSize and free2Size are not.
void SheetDocument::rescaleLayout(double r)
{
    auto scaled = [r](int v) { return core::roundInt(v * r); };
    design::SheetDesign &d = design_;
    d.omoteAutoSize = false;
    d.soeAutoSize = false;
    d.nameAutoSize = false;
    d.omoteSize = scaled(d.omoteSize);
    d.omoteOffsetY = scaled(d.omoteOffsetY);
    d.soeSize = clampSize(scaled(d.soeSize));
    d.soeOffsetX = scaled(d.soeOffsetX);
    d.soeOffsetY = scaled(d.soeOffsetY);
    updateInscriptionRects();
    d.addressSize = clampSize(scaled(d.addressSize));
    d.addressOffsetY = scaled(d.addressOffsetY);
    d.companySize = clampSize(scaled(d.companySize));
    d.companyOffsetY = scaled(d.companyOffsetY);
    d.titleSize = clampSize(scaled(d.titleSize));
    d.titleOffsetY = scaled(d.titleOffsetY);
    d.nameSize = clampSize(scaled(d.nameSize));
    d.namesOffsetY = scaled(d.namesOffsetY);
    d.furiSize = clampSize(scaled(d.furiSize));
    refitNames();
    for (int i = 0; i < design::kFreeTexts; ++i) {
        d.sizeFree[size_t(i)] = clampSize(scaled(d.sizeFree[size_t(i)]));
        d.freeOffsetX[size_t(i)] = scaled(d.freeOffsetX[size_t(i)]);
        d.freeOffsetY[size_t(i)] = scaled(d.freeOffsetY[size_t(i)]);
    }
    updateFreeTextRects();
    d.free2Size = scaled(d.free2Size);
    for (int i = 0; i < design::kFree2Lines; ++i) {
        d.free2Y[size_t(i)] = scaled(d.free2Y[size_t(i)]);
        d.free2X[size_t(i)] = scaled(d.free2X[size_t(i)]);
    }
    updateFree2Rects();
    d.photoX = scaled(d.photoX);
    d.photoY = scaled(d.photoY);
    calcPhotoSize();
    d.logoX = scaled(d.logoX);
    d.logoY = scaled(d.logoY);
    updateLogo();
    redispNames();
}

void SheetDocument::restartLayout()
{
    design::SheetDesign &d = design_;
    const render::PageGeometry g = pageGeometry();
    d.soeAutoSize = true;
    d.omoteAutoSize = true;
    // Both inscription sizes are fitted before the offsets are reset and the side inscription is
    // placed, so it is placed at its final size.
    fitOmoteSize();
    fitSoeSize();
    d.resetOffsets();
    render::placeSoe(d, g);
    updateInscriptionRects();
    // Choosing "自動" lays the block out twice (the first may move the
    // title); one already automatic is laid out once.
    const bool namesWereAuto = d.nameAutoSize;
    d.nameAutoSize = true;
    relayoutNames();
    if (!namesWereAuto)
        relayoutNames();
    fitFreeTexts();
    // Free texts and the "フリー２" lines are placed from names_, so this must follow the names layout
    // above.
    render::placeFreeTexts(d, g, names_);
    render::placeFree2(d, g, names_);
    updateFreeTextRects();
    updateFree2Rects();
    placePhotoAndLogoAtStart();
    calcPhotoSize();
    updateLogo();
}

void SheetDocument::placePhotoAndLogoAtStart()
{
    // From the sheet's centre, right and down positive.
    const catalog::PaperDef &paper = design_.currentPaper;
    // The paper's millimetres are turned into dots: 100 × 150 mm at 300 dpi gives w = 1181 and h =
    // 1772, so photoX = min(295, 443) = 295, photoY = 221 and logoY = -221, which puts the photo
    // right of and below the centre and the logo right of and above it.
    const int w = core::roundInt(paper.width * page_.geometry.dotsPerInchX / 25.4);
    const int h = core::roundInt(paper.height * page_.geometry.dotsPerInchY / 25.4);
    design_.photoX = std::min(w / 4, h / 4);
    design_.photoY = h / 8;
    design_.templateX = 0;
    design_.templateY = 0;
    design_.logoX = std::min(w / 4, h / 4);
    design_.logoY = -(h / 8);
}

// ---- After a print

void SheetDocument::pushCurrentPaper()
{
    data_.recentPapers.pushCurrent(design_.currentPaper);
    // A paper without a name is not listed and chooses no button.
    if (data_.recentPapers.at(0) == design_.currentPaper)
        design_.paperSlot = 0;
    notify(Changes(Lists) | Fields);
}

// ---- Drawing

render::SheetLayers SheetDocument::layers() const
{
    render::SheetLayers layers;
    // drawn_ is rebuilt on every call, and the returned layers point at members of the document,
    // so they are valid only while it lives and until the next call to layers().
    drawn_ = drawnDesign(design_, data_.paths);
    layers.design = &drawn_;
    layers.settings = &data_.settings;
    layers.names = &names_;
    layers.sizes = sizes_;
    layers.photo = &photo_;
    return layers;
}

render::BackgroundSettings SheetDocument::backgroundSettings() const
{
    render::BackgroundSettings b = render::backgroundSettingsFor(drawnDesign(design_, data_.paths),
        data_.settings, pageGeometry(), page_.surfaceSize.height());
    // Lets the background builder know a design is still loading.
    b.layoutSuspended = layoutSuspended();
    return b;
}

render::LeftOut SheetDocument::drawPreview(QPainter &painter, QSize size,
    const render::BackgroundBuffer &background, render::PhotoLayer &photoLayer) const
{
    render::Surface surface(&painter, size.width(), size.height(), pageGeometry(), false);
    // While layout is suspended the surface is marked as loading.
    surface.setDesignLoading(layoutSuspended());
    render::SheetLayers sheet = layers();
    sheet.background = &background;
    photoLayer.setBrightnessOffset(data_.photoBrightnessOffset);
    sheet.photoLayer = &photoLayer;
    return render::composeSheet(surface, sheet);
}

render::LeftOut SheetDocument::drawPrinterPage(QPainter &painter) const
{
    return drawPrinterPage(painter, PrinterPageOptions {});
}

render::LeftOut SheetDocument::drawPrinterPage(
    QPainter &painter, const PrinterPageOptions &options) const
{
    render::Surface surface(
        &painter, page_.surfaceSize.width(), page_.surfaceSize.height(), pageGeometry(true), true);
    render::SheetLayers sheet = layers();
    if (options.settings)
        sheet.settings = options.settings;
    // A photo layer passed in the options is used in place of this local one, which lasts only for
    // the call; a missing messages option falls back to the document's own.
    render::PhotoLayer ownLayer(options.messages ? options.messages : &messages_);
    render::PhotoLayer &photoLayer = options.photoLayer ? *options.photoLayer : ownLayer;
    photoLayer.setBrightnessOffset(data_.photoBrightnessOffset);
    sheet.photoLayer = &photoLayer;
    // Only the printer page gets the printer's offsets and right margin; the preview draws without
    // them.
    sheet.printerMargins
        = {page_.geometry.leftOffsetDots, page_.geometry.topOffsetDots, page_.metrics.vertRes};
    sheet.rightMarginDots = page_.geometry.rightMarginDots;
    return render::composeSheet(surface, sheet);
}

} // namespace yk::sheet
