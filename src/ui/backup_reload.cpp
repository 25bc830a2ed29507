#include "ui/backup_reload.h"

#include "sheet/sheet_document.h"
#include "sheet/shop_data.h"

namespace yk::ui {

void reloadDataFiles(sheet::SheetDocument &doc)
{
    sheet::ShopData &data = doc.data();
    // NOSHI.INI and PAPER.SDT, then paper.his and omote.his, which name
    // entries of the catalogues. A damaged file has been reported; the
    // program goes on with what could be read, as at start.
    sheet::readSettingsAndPapers(data, doc.messages(), sheet::DamagedSettings::GoOn);
    // The phrases and inscription lists too: the dialogs would otherwise
    // write the old ones over the loaded files.
    sheet::readCatalogues(data, doc.messages());
    sheet::readRecentLists(data);
    pictures::loadPictureMap(data.pictureMap, data.paths, doc.messages());
    doc.listsChanged();
    if (doc.hasPage())
        doc.layOutAll();
}

} // namespace yk::ui
