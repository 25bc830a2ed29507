#pragma once
// The sheet being composed, for the whole program: the design, the shop's
// data it is composed from, the printer and its page for the design's paper,
// and everything the layout derives (fitted sizes, the names block, picture
// sizes, the loaded photograph, the element rectangles). The main window
// binds its widgets to it, the print job prints it and yuikaza-render draws
// it; none of them lays out or draws a text itself.
//
// Every edit is one of the change chains: write the field, lay out what it
// affects, recompute its rectangles, ask the views to repaint. The guards
// that keep the chains from running while the program fills the design
// itself live here, not in the design.

#include "design/sheet_design.h"
#include "pictures/image_holder.h"
#include "print/printer_selection.h"
#include "render/background_buffer.h"
#include "render/element_rects.h"
#include "render/names_layout.h"
#include "render/photo_layer.h"
#include "render/picture_sizes.h"
#include "render/sheet_composition.h"
#include "sheet/printer_page.h"
#include "sheet/shop_data.h"

#include <QObject>
#include <QSize>

#include <initializer_list>

class QPainter;

namespace yk::sheet {

// Which of the names block's texts an edit is about.
enum class NamesText { Name, Furigana, Address, Company, Title };

class SheetDocument : public QObject {
    Q_OBJECT
public:
    // What a change asks of the views.
    enum Change {
        Repaint = 1, // the sheet looks different
        Background = 2, // the background layer must be built again
        Fields = 4, // design fields changed that the widgets show
        Lists = 8, // the recent papers or inscriptions changed
        Page = 16, // the paper or the printer page changed (preview box)
    };
    Q_DECLARE_FLAGS(Changes, Change)

    SheetDocument(ShopData &data, const platform::PrinterSystem &printers, core::Messages &messages,
        QObject *parent = nullptr);
    ~SheetDocument() override;

    ShopData &data() { return data_; }
    const ShopData &data() const { return data_; }
    const design::SheetDesign &design() const { return design_; }
    // For commands that change several fields at once; they end with one of
    // the chains below.
    design::SheetDesign &editDesign() { return design_; }
    print::PrinterSelection &printers() { return printers_; }
    const print::PrinterSelection &printers() const { return printers_; }
    core::Messages &messages() { return messages_; }

    // ---- Guards
    // While the program fills the design itself (a load, start-up) no
    // layout routine and no rectangle runs, and nothing is drawn.
    bool layoutSuspended() const { return suspended_ > 0; }
    class Suspension {
    public:
        explicit Suspension(SheetDocument &d)
            : d_(d)
        {
            ++d_.suspended_;
        }
        ~Suspension() { --d_.suspended_; }
        Suspension(const Suspension &) = delete;
        Suspension &operator=(const Suspension &) = delete;

    private:
        SheetDocument &d_;
    };
    // When off, requests to repaint are ignored; a command turns it off while
    // it changes several fields and on again before its one repaint.
    bool redrawEnabled() const { return redrawEnabled_; }
    void setRedrawEnabled(bool on) { redrawEnabled_ = on; }
    // On while the names block is laid out (it may set the title position).
    bool namesLayoutBusy() const { return namesLayoutBusy_; }
    // On while a paper dialog is open and until its choice is applied.
    bool paperChangeBusy() const { return paperChangeBusy_; }
    void setPaperChangeBusy(bool on) { paperChangeBusy_ = on; }

    // ---- The page and what is derived
    const PrinterPage &page() const { return page_; }
    bool hasPage() const { return page_.geometry.pageHeightDots > 0; }
    render::PageGeometry pageGeometry(bool atPrintOrigin = false) const
    {
        return page_.pageGeometry(atPrintOrigin);
    }
    const render::NamesLayout &namesLayout() const { return names_; }
    const render::PictureSizes &pictureSizes() const { return sizes_; }
    const pictures::ImageHolder &photo() const { return photo_; }
    // The rectangles of the elements on the view (the preview), in its
    // pixels; the view tells its size. Without a view: the page in dots.
    const render::ElementRects &elementRects() const { return rects_; }
    void setViewSize(QSize size);
    QSize viewSize() const;
    // The rectangles on a surface of another size, computed afresh. The
    // preview measures the company and the title on itself; other surfaces
    // take their size from the layout.
    render::ElementRects elementRectsFor(QSize size, bool asPreview = true) const;

    // ---- Loading
    // Takes a design read from a file as the current one; nothing is laid
    // out (the caller goes on with the printer and layOutAll).
    void setDesign(const design::SheetDesign &design);
    // The design's printer (slot) selected, the printer set up for its paper
    // and the design's dot positions moved to the printer's resolution.
    // EndProgram when the printer refuses the paper (told already).
    core::Outcome applyDesignToPrinter();
    // Reads the page of the current printer again (after the printer or the
    // paper was set up by someone else).
    void refreshPage();
    // Everything laid out as after a design was loaded: the names block
    // twice, the inscription, the side inscription, the free texts, the
    // block again, the pictures and every rectangle; then one repaint with a
    // new background.
    void layOutAll();
    // Loads the design's photograph when its file changed since the last
    // load (or `force`), placed on the sheet or not.
    void reloadPhoto(bool force = false);

    // ---- The chains (main window's binding)
    void refitNames(); // names re-fit
    void relayoutNames(); // names re-fit, layout, names rectangles
    void redispNames(); // layout, names rectangles, repaint
    void redispFree(); // layout, repaint
    void fitOmoteSize();
    void fitSoeSize();
    void fitFreeTexts();
    void placeFree2();
    void calcPhotoSize();
    void updateLogo();
    void updateInscriptionRects();
    void updateFreeTextRects();
    void updateFree2Rects();
    void updatePhotoRects();
    void repaint();
    void rebuildBackground();
    // Selects "手動" for the names block: it keeps the sizes the operator set.
    void changeNameSizeM();

    // ---- Edits, each with its chain
    void setNamesText(NamesText which, int index, const QString &text);
    void setFitNames(bool on);
    // A size of the names block stepped by its arrows (sizes "手動").
    void setNamesSize(NamesText which, int points);
    // The same typed on the keypad: the block is also fitted again.
    void enterNamesSize(NamesText which, int points);
    void setNameSpacing(int spacing);
    void setItemSpacing(int mm);
    void setCenterMode(int mode);
    void setTitleBeside(bool beside);
    void chooseNamesAutoSize();

    void setFreeText(int index, const QString &text);
    void setFreeSize(int index, int points);
    void setFreeDirection(int index, int direction);
    void setFree2Text(int line, const QString &text);
    void setFree2Size(int points);
    void setFree2Direction(int direction);

    // The inscription button `slot` (0..3) with the recent entry's text.
    void chooseRecentInscription(int slot);
    void chooseNoInscription();
    // A new or chosen inscription: to the front of the recent list, button
    // 0 chosen, fitted, its rectangles, repaint.
    void applyInscription(const QString &text);
    void chooseOmoteAutoSize();
    void setOmoteSize(int points); // selects "手動"
    void chooseSoeAutoSize();
    void setSoeSize(int points); // selects "手動"

    // Paper button `slot` (0..3): the recent paper becomes the current one;
    // keepLayout is "レイアウト固定". Ignored while a paper change is busy.
    void chooseRecentPaper(int slot, bool keepLayout);
    // The current paper changed from `previous`: its pictures, printer and
    // page, and the layout kept in proportion or started afresh.
    void changePaper(const catalog::PaperDef &previous, bool keepLayout);

    void setPhotoSize(int step);
    void setTemplateSize(int step);
    void setTemplateAsp(int step);
    void setPhotoBright(int step);
    void setLogoSize(int step);
    void setCopies(int copies);
    // The printer list entry the operator picked.
    void selectPrinterEntry(int index);

    // ---- After a print
    // The current paper to the front of the recent papers, its button (0)
    // chosen; nothing is laid out, the paper is the same.
    void pushCurrentPaper();

    // ---- The shop's lists
    // Tells the views that a list of the shop's data they show changed (the
    // picture map, the paper catalogue), after a dialog edited it.
    void listsChanged() { notify(Lists); }

    // ---- The window's commands
    // A photograph from a file or the scanner, stored in NPICT as `file`:
    // the design names it and the holder takes `image` as it is. It is not
    // on the sheet until it is placed ("挿入"); one already placed shows
    // the new picture at once.
    void takePhoto(const QString &file, const pictures::ImageHolder &image);
    // Every element rectangle of the view afresh (the zoom window may have
    // moved any element).
    void updateAllRects();
    // A command edited design fields itself (editDesign) that the widgets
    // show.
    void fieldsChanged() { notify(Fields); }

    // ---- A copy of the sheet for another thread
    // Takes the page another document has, without asking a printer: a
    // document that only lays out and draws (a worker's copy of the sheet).
    void usePage(const PrinterPage &page) { page_ = page; }

    // ---- Drawing
    // The background layer's inputs for a view of the sheet.
    render::BackgroundSettings backgroundSettings() const;
    // The sheet on a screen surface of `size` pixels with the view's own
    // background layer and photo working images. Both drawings say which
    // parts they left out.
    render::LeftOut drawPreview(QPainter &painter, QSize size,
        const render::BackgroundBuffer &background, render::PhotoLayer &photoLayer) const;
    // The sheet as the print job draws it, in printer dots from the
    // printable area's top-left corner, at the print origin.
    render::LeftOut drawPrinterPage(QPainter &painter) const;
    // What a print job changes for its page alone: the settings the texts
    // take their inks from (light ink), and where a part too large to draw
    // is told (a page drawn away from the window's thread must not open
    // message boxes itself).
    struct PrinterPageOptions {
        const core::AppSettings *settings = nullptr; // null: the shop's
        core::Messages *messages = nullptr; // null: the document's
        // The photo layer of a job of many pages (it keeps its working
        // images from one page to the next); null: one for this page alone.
        render::PhotoLayer *photoLayer = nullptr;
    };
    render::LeftOut drawPrinterPage(QPainter &painter, const PrinterPageOptions &options) const;

signals:
    void changed(yk::sheet::SheetDocument::Changes what);

private:
    void notify(Changes what);
    render::SheetLayers layers() const;
    render::ElementRectSources rectSources(bool asPreview = true) const;
    void updateRects(std::initializer_list<render::SheetElement> elements);
    void layoutNames();
    void rescaleLayout(double r);
    void restartLayout();
    void placePhotoAndLogoAtStart();

    ShopData &data_;
    core::Messages &messages_;
    print::PrinterSelection printers_;
    design::SheetDesign design_;
    // The design as drawn: its pictures found in the data folder's picture
    // folders (see picture_files.h), made afresh for each drawing.
    mutable design::SheetDesign drawn_;
    PrinterPage page_;
    render::NamesLayout names_;
    render::PictureSizes sizes_;
    pictures::ImageHolder photo_;
    QString loadedPhotoFile_;
    bool photoLoaded_ = false;
    render::ElementRects rects_;
    QSize viewSize_;

    int suspended_ = 0;
    bool redrawEnabled_ = true;
    bool namesLayoutBusy_ = false;
    bool paperChangeBusy_ = false;
};

} // namespace yk::sheet

Q_DECLARE_OPERATORS_FOR_FLAGS(yk::sheet::SheetDocument::Changes)
