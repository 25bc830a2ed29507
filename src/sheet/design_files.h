#pragma once
// Reading a design into the shape the main window gives it: the design made
// fresh from the settings, the record (or pattern) read over it, its paper
// found again in the catalogue.

#include "design/sheet_design.h"
#include "sheet/shop_data.h"

#include <optional>

namespace yk::sheet {

enum class DesignFileKind { Record, Pattern };

struct LoadedDesign {
    design::SheetDesign design;
    DesignFileKind kind = DesignFileKind::Record;
    QString path;
    int version = 0; // of the record read
    std::optional<int> catalogueIndex; // where the paper was found again
    // The photo the file names that the photo folder lacks or cannot read:
    // the design is read without it.
    QString missingPhoto;
};

// Reads the design file at path (a pattern file when its first line says
// so, otherwise a design record). A file that cannot be read, is damaged or
// of a version this program does not know gives nothing; the operator has
// been told.
std::optional<LoadedDesign> loadDesignFile(
    const ShopData &data, const QString &path, core::Messages &messages);

// The last design from NOSHI.DEF at start-up: a missing file leaves the
// fresh design; a damaged one is used as far as it was read. A design that
// chose no recent paper and whose paper the catalogue no longer has takes
// the first recent paper, so the sheet never has no size.
design::SheetDesign readLastDesign(const ShopData &data, core::Messages &messages);

} // namespace yk::sheet
