#pragma once
// The print history's part of the program's start: a damaged end cut off
// before the main window opens, and the photographs older than the shop's
// retention dropped once the settings are read.

#include "core/app_paths.h"
#include "sheet/shop_data.h"

#include <QDate>

namespace yk::sheet {

// Cuts a damaged end off NOSHI.HIS; nothing is said.
void repairPrintHistory(const core::AppPaths &paths);

// Removes the photo entries older than the retention of the settings and,
// when any went, the photographs nothing refers to any more. A history that
// cannot be rewritten is told and left as it is.
void purgeOldHistoryPhotos(ShopData &data, core::Messages &messages, const QDate &today);

} // namespace yk::sheet
