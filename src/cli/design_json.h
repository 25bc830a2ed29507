#pragma once
// The design as JSON for --dump-design: every field of the record under its
// name, the text style of each element under the element's name, and the
// paper as it was found again in the catalogue.

#include "catalog/paper_def.h"
#include "sheet/design_files.h"

#include <QJsonObject>

namespace yk::cli {

QJsonObject paperJson(const catalog::PaperDef &paper);
QJsonObject designJson(const design::SheetDesign &design);
// The whole dump: the source file, the design, the paper found.
QJsonObject loadedDesignJson(const sheet::LoadedDesign &loaded);

// The element's name as the dumps use it: "Omote", "Soe", ...
QString textElementName(design::TextElement element);

} // namespace yk::cli
