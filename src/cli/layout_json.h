#pragma once
// The layout of a sheet as JSON for --layout: the printer page geometry, the
// print origin, the sizes after fitting, the names block and the rectangle
// of every element on the printer page, all in printer dots.

#include "sheet/sheet_document.h"

#include <QJsonObject>

namespace yk::cli {

// The document's sheet as laid out; the rectangles are those on the
// printer page (one surface pixel a dot).
QJsonObject layoutJson(
    const QString &printerName, int printerSlot, const sheet::SheetDocument &document);

} // namespace yk::cli
