#include "sheet/print_history_steps.h"

#include "design/photo_folder_cleaning.h"
#include "design/print_history.h"

#include <QStringList>

namespace yk::sheet {

void repairPrintHistory(const core::AppPaths &paths)
{
    design::PrintHistory(paths.dataFolder()).repair();
}

void purgeOldHistoryPhotos(ShopData &data, core::Messages &messages, const QDate &today)
{
    const QString folder = data.paths.dataFolder();
    QString error;
    const int removed
        = design::PrintHistory(folder).purgeOldPhotos(today, data.settings.photoRetention, &error);
    if (removed < 0) {
        tellWriteFailed(messages, design::PrintHistory::fileName(), error);
        return;
    }
    if (removed == 0)
        return;
    // The last design is read back only after the purge: its photograph
    // counts as the current one's, or it would go with the history's.
    QStringList last;
    if (!design::collectRecordPhotos(data.paths.file(QStringLiteral("NOSHI.DEF")), 0, last))
        return;
    design::cleanPhotoFolder(folder, last.value(0));
}

} // namespace yk::sheet
