#pragma once
// The layout of a sheet as JSON for --layout: the printer page geometry, the
// print origin, the sizes after fitting, the names block and the rectangle
// of every element on the printer page, all in printer dots.

#include "cli/sheet_render.h"

#include <QJsonObject>

namespace yk::cli {

QJsonObject layoutJson(const QString &printerName, int printerSlot, const PrinterPage &page,
                       const design::SheetDesign &design, const SheetRender &render,
                       const render::ElementRects &rects);

} // namespace yk::cli
