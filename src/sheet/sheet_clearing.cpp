/*
 * Implements the two clearing commands of the sheet. designTexts flattens every text of a design
 * into one list in a fixed order, and setDesignTexts writes such a list back in that same order,
 * so the list that TextClearing::clear keeps can later be put back by restore. clear, restore and
 * clearAll make their edits inside a StillPreview guard, which turns redrawing off and, when it
 * leaves scope, restores the earlier setting, reports the changed fields and repaints once. After
 * the texts change, automatic sizes are chosen again and the element rectangles are updated, so
 * hit areas match the new layout.
 */
#include "sheet/sheet_clearing.h"

#include "render/side_texts_layout.h"
#include "sheet/sheet_document.h"

namespace yk::sheet {

namespace {

// A command changes several fields with the preview still and repaints
// once at its end.
class StillPreview {
public:
    // Records the current redraw setting before turning it off, so a guard created while redrawing
    // is already off leaves it off at its end.
    explicit StillPreview(SheetDocument &d)
        : d_(d)
        , was_(d.redrawEnabled())
    {
        d_.setRedrawEnabled(false);
    }
    // Redrawing is restored before repaint() is called, because the document drops a Repaint
    // request while redrawing is off; a guard nested in a still section therefore produces no
    // repaint of its own.
    ~StillPreview()
    {
        d_.setRedrawEnabled(was_);
        d_.fieldsChanged();
        d_.repaint();
    }
    // Copying is disabled so each guard restores the setting and repaints exactly once.
    StillPreview(const StillPreview &) = delete;
    StillPreview &operator=(const StillPreview &) = delete;

private:
    SheetDocument &d_;
    bool was_;
};

// Returns true for an empty list as well.
bool allBlank(const QStringList &texts)
{
    for (const QString &t : texts)
        if (!t.isEmpty())
            return false;
    return true;
}

// Both placements read the names block's current layout, so they follow wherever the block was
// last laid out.
void placeFreeAndFree2(SheetDocument &doc)
{
    design::SheetDesign &d = doc.editDesign();
    render::placeFreeTexts(d, doc.pageGeometry(), doc.namesLayout());
    render::placeFree2(d, doc.pageGeometry(), doc.namesLayout());
}

} // namespace

// The order must stay in step with setDesignTexts, since the kept list is written back by position
// alone.
QStringList designTexts(const design::SheetDesign &d)
{
    QStringList texts;
    for (const QString &t : d.names)
        texts << t;
    for (const QString &t : d.furigana)
        texts << t;
    texts << d.address << d.company << d.title;
    for (const QString &t : d.textFree)
        texts << t;
    for (const QString &t : d.free2Str)
        texts << t;
    texts << d.soeText;
    return texts;
}

void setDesignTexts(design::SheetDesign &d, const QStringList &texts)
{
    int i = 0;
    // Entries past the end of the list come back empty, so an empty list blanks every text;
    // entries beyond the design's fields are ignored.
    auto next = [&]() { return i < texts.size() ? texts[i++] : QString(); };
    for (QString &t : d.names)
        t = next();
    for (QString &t : d.furigana)
        t = next();
    d.address = next();
    d.company = next();
    d.title = next();
    for (QString &t : d.textFree)
        t = next();
    for (QString &t : d.free2Str)
        t = next();
    d.soeText = next();
}

TextClearing::Result TextClearing::clearOrRestore(SheetDocument &document)
{
    // A sheet with no text at all is taken as a request for the undo; restore then returns Nothing
    // when no texts were kept.
    if (allBlank(designTexts(document.design()))) {
        return restore(document);
    }
    clear(document);
    return Result::Cleared;
}

void TextClearing::clear(SheetDocument &doc)
{
    StillPreview still(doc);
    design::SheetDesign &d = doc.editDesign();
    // Replaces any earlier kept list, so only the most recent clearing can be undone.
    kept_ = designTexts(d);
    setDesignTexts(d, QStringList());
    doc.chooseNamesAutoSize();
    doc.chooseOmoteAutoSize();
    doc.chooseSoeAutoSize();
    // Offsets are reset before the side inscription and the free texts are placed, so that each
    // goes to its start place.
    d.resetOffsets();
    render::placeSoe(d, doc.pageGeometry());
    placeFreeAndFree2(doc);
    doc.updateInscriptionRects();
    doc.updateFreeTextRects();
    doc.updateFree2Rects();
    doc.updatePhotoRects();
}

TextClearing::Result TextClearing::restore(SheetDocument &doc)
{
    // Checked again because restore can also be called on its own; any text typed since the
    // clearing blocks the undo, so that text is never overwritten. kept_ is not reset here, so the
    // same texts can come back again later on another blank sheet.
    if (!kept_ || !allBlank(designTexts(doc.design())))
        return Result::Nothing;
    StillPreview still(doc);
    setDesignTexts(doc.editDesign(), *kept_);
    // relayoutNames refits and lays out the block and updates its rectangles; redispNames lays it
    // out once more and reports fields, and its repaint is dropped until the guard ends.
    doc.relayoutNames();
    doc.redispNames();
    placeFreeAndFree2(doc);
    doc.updateInscriptionRects();
    doc.updateFreeTextRects();
    doc.updateFree2Rects();
    doc.updatePhotoRects();
    return Result::Restored;
}

// kept_ belongs to TextClearing and is not touched here, so an undo stays available after a full
// clearing.
void clearAll(SheetDocument &doc, bool resetPrinter)
{
    {
        StillPreview still(doc);
        design::SheetDesign &d = doc.editDesign();
        d.pictureFlags = 0;
        d.photoFile.clear();
        d.musubiFile.clear();
        d.bkgdFile.clear();
        d.templateFile.clear();
        d.logoFile.clear();
        d.frameFile.clear();
        // With photoFile now empty, reloadPhoto clears the held image and returns without reading
        // any file.
        doc.reloadPhoto(); // the photo image is released

        const core::AppSettings &settings = doc.data().settings;
        d.nameSpacing = 0;
        d.centerMode = settings.defaultCenterMode;
        d.itemSpacing = settings.defaultItemSpacing;
        for (design::TextStyle &style : d.styles) {
            style.fontName = settings.basicFont;
            style.colorIndex = settings.basicColorIndex;
            style.aspect = 0;
        }
        setDesignTexts(d, QStringList());
        d.chooseNoInscription();
        placeFreeAndFree2(doc);

        doc.chooseSoeAutoSize();
        doc.chooseOmoteAutoSize();
        d.resetOffsets();
        render::placeSoe(d, doc.pageGeometry());
        doc.updateInscriptionRects();
        doc.chooseNamesAutoSize();
        // Placed a second time because the names block has just been re-sized automatically, and
        // the free texts follow it.
        placeFreeAndFree2(doc);
        doc.updateFreeTextRects();
        doc.updateFree2Rects();
        doc.calcPhotoSize();
        doc.updateLogo();
    }
    // Runs after the guard's scope has closed, so redrawing is back on and the Background change
    // is sent after the guard's single repaint.
    doc.rebuildBackground();
    // Selecting an entry refreshes the page and lays out the whole sheet again for that printer.
    if (resetPrinter)
        doc.selectPrinterEntry(0);
}

} // namespace yk::sheet
