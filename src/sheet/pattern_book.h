#pragma once
// The patterns while the pattern dialog is open: the table read from
// PATTERN.DAT (after the one-time conversion of the legacy store), the
// thumbnails in NOSHIPAT.PCX, and the mark that deletions or insertions
// changed the table. Registering writes at once; deleting and inserting only
// change the table until close() compacts the store.

#include "core/messages.h"
#include "design/pattern_store.h"
#include "pictures/thumbnail_file.h"
#include "sheet/shop_data.h"

#include <QImage>

namespace yk::sheet {

class PatternBook {
public:
    // The slots the dialog shows; the rest hold patterns pushed down by
    // insertions until deletions bring them back.
    static constexpr int kVisibleSlots = 30;

    // Converts the legacy store when needed and reads the table.
    PatternBook(const ShopData &data, core::Messages &messages);

    const design::PatternTable &table() const { return table_; }
    const design::PatternSlot &slot(int i) const { return table_[i]; }
    bool changed() const { return changed_; }
    void markChanged() { changed_ = true; }

    // The slot's thumbnail; a null image when it has none or it cannot be read.
    QImage thumbnail(int slot) const;

    // Stores the design under `name` in `slot` (new or over the old entry),
    // with the thumbnail as its page of NOSHIPAT.PCX. An empty name stores
    // nothing. A failed write is told to the operator; false.
    bool registerDesign(
        int slot, const QString &name, const design::SheetDesign &design, const QImage &thumbnail);
    void remove(int slot);
    void insertEmpty(int slot);

    // Compacts the store when the table changed, then cleans the photo folder
    // of photographs nothing names any more. A failure is told; the old store
    // stays as it was.
    bool close(const QString &currentPhotoFile);

    // Reads the slot's design into `design` (prepared fresh by the caller).
    // A damaged record is told; false.
    bool read(int slot, design::SheetDesign &design);

private:
    const ShopData &data_;
    core::Messages &messages_;
    design::PatternStore store_;
    pictures::ThumbnailFile thumbnails_;
    design::PatternTable table_;
    bool changed_ = false;
};

} // namespace yk::sheet
