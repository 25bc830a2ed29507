#pragma once
// The loaded design laid out and drawn as the program does it once the
// printer is set up for the design's paper: every automatic size fitted, the
// names block arranged, the pictures sized; then the sheet composed on the
// printer page (at the print origin) or on a preview surface with its
// background layer.

#include "core/app_settings.h"
#include "core/messages.h"
#include "design/sheet_design.h"
#include "pictures/image_holder.h"
#include "platform/printer_device.h"
#include "print/print_geometry.h"
#include "print/print_origin.h"
#include "render/element_rects.h"
#include "render/names_layout.h"
#include "render/page_geometry.h"
#include "render/photo_layer.h"
#include "render/picture_sizes.h"
#include "render/sheet_composition.h"

#include <QSize>

class QPainter;

namespace yk::cli {

// Everything of the printer page the drawing needs besides the design.
struct PrinterPage {
    print::PrintGeometry geometry;
    print::PrintOrigin origin;
    platform::DeviceMetrics metrics;
    QSize surfaceSize; // the paper's area on the sheet, in dots
};

class SheetRender {
public:
    SheetRender(const core::AppSettings &settings, design::SheetDesign &design,
                core::Messages &messages, int photoBrightnessOffset);

    // Loads the photo from the photo folder and runs every layout of the
    // sheet for the printer page, in the order the program runs them after
    // a design was loaded.
    void layOut(const PrinterPage &page, const QString &photoFolder);

    const render::NamesLayout &namesLayout() const { return names_; }
    const render::PictureSizes &pictureSizes() const { return sizes_; }

    // The page geometry of the layout; the print origin only when asked.
    render::PageGeometry pageGeometry(const PrinterPage &page, bool atPrintOrigin) const;

    // The sheet as the print job draws it, on a painter in printer dots from
    // the printable area's top-left corner. The result names the parts left
    // out.
    render::LeftOut drawPrinterPage(QPainter &painter, const PrinterPage &page);

    // The screen surface of the given size with its background layer.
    render::LeftOut drawPreview(QPainter &painter, QSize size, const PrinterPage &page);

    // The rectangle of every element on a surface of the paper's size with
    // s = 1, that is in printer dots from the sheet's top-left corner.
    render::ElementRects elementRects(const PrinterPage &page) const;

private:
    render::SheetLayers layers() const;

    const core::AppSettings &settings_;
    design::SheetDesign &design_;
    pictures::ImageHolder photo_;
    mutable render::PhotoLayer photoLayer_; // keeps nothing for the printer page
    render::NamesLayout names_;
    render::PictureSizes sizes_;
};

} // namespace yk::cli
