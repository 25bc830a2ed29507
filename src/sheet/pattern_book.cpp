/*
 * Holds the pattern table while the dialog is open, backed by a PatternStore in the data folder
 * and a thumbnail file. The constructor converts the legacy store when needed and loads the table.
 * registerDesign writes to the store at once, while remove and insertEmpty only edit the table in
 * memory and set changed_. That flag makes close() compact the store and clean the photo folder.
 * Every store failure is told through tellStoreFailed.
 */
#include "sheet/pattern_book.h"

#include "design/photo_folder_cleaning.h"
#include "pictures/image_error.h"

namespace yk::sheet {

namespace {

void tellStoreFailed(core::Messages &messages, const QString &error)
{
    messages.tell(QStringLiteral("パターンの登録に失敗しました。Err:") + error,
        core::applicationTitle(), core::MessageIcon::Error);
}

} // namespace

PatternBook::PatternBook(const ShopData &data, core::Messages &messages)
    : data_(data)
    , messages_(messages)
    , store_(data.paths.dataFolder())
    , thumbnails_(data.paths.file(QStringLiteral("NOSHIPAT.PCX")))
{
    QString error;
    if (!design::convertLegacyPatterns(data.paths.dataFolder(), &error))
        tellStoreFailed(messages_, error);
    // The table is loaded even when the conversion failed and was told.
    table_ = store_.load();
}

QImage PatternBook::thumbnail(int slot) const
{
    const int page = table_[slot].imageNumber;
    // A page number below 1 means the slot has no thumbnail.
    return page >= 1 ? thumbnails_.readPage(page) : QImage();
}

bool PatternBook::registerDesign(
    int slot, const QString &name, const design::SheetDesign &design, const QImage &thumbnail)
{
    // The flag is set before the empty-name check, so even a rejected or failed registration makes
    // close() compact the store.
    changed_ = true;
    if (name.isEmpty())
        return false;
    const int imageNumber = table_.imageNumberFor(slot);
    QString error;
    if (!store_.append(table_, slot, name, imageNumber, design, thumbnail, &error)) {
        tellStoreFailed(messages_, error);
        return false;
    }
    return true;
}

void PatternBook::remove(int slot)
{
    table_.remove(slot);
    changed_ = true;
}

void PatternBook::insertEmpty(int slot)
{
    table_.insertEmpty(slot);
    changed_ = true;
}

bool PatternBook::close(const QString &currentPhotoFile)
{
    if (!changed_)
        return true;
    QString error;
    if (!store_.compact(table_, &error)) {
        tellStoreFailed(messages_, error);
        return false;
    }
    changed_ = false;
    // The photo folder is cleaned only after a successful compaction, so a failed close leaves its
    // photographs in place.
    design::cleanPhotoFolder(data_.paths.dataFolder(), currentPhotoFile);
    return true;
}

bool PatternBook::read(int slot, design::SheetDesign &design)
{
    const QStringList recentInscriptions = data_.recentInscriptions.entries();
    const design::DefaultFaces faces = defaultFaces(data_.settings);
    const design::DesignReadContext context {
        data_.recentPapers.entries(), recentInscriptions, faces, data_.paths.npict(), messages_};
    const design::DesignReadResult r = store_.readRecord(table_, slot, design, context);
    if (r.status == design::DesignReadStatus::Damaged)
        messages_.tell(QStringLiteral("パターン「%1」の %2 行目が読めません。")
                           .arg(table_[slot].name)
                           .arg(r.damagedLine),
            QStringLiteral("ファイル異常"), core::MessageIcon::Error);
    return r.complete();
}

} // namespace yk::sheet
