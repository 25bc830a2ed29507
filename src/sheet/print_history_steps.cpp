#include "sheet/print_history_steps.h"

#include "design/photo_folder.h"
#include "design/print_history.h"

namespace yk::sheet {

void repairPrintHistory(const core::AppPaths &paths)
{
    design::PrintHistory(paths.dataFolder()).repair();
}

void purgeOldHistoryPhotos(ShopData &data, core::Messages &messages, const QDate &today)
{
    const QString folder = data.paths.dataFolder();
    QString error;
    const int removed =
        design::PrintHistory(folder).purgeOldPhotos(today, data.settings.photoRetention, &error);
    if (removed < 0)
        tellWriteFailed(messages, design::PrintHistory::fileName(), error);
    else if (removed > 0)
        design::cleanPhotoFolder(folder, QString());
}

} // namespace yk::sheet
