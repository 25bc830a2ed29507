#pragma once
// The papers a new shop starts with: the built-in PAPER.SDT and paper.his.

#include "catalog/paper_catalogue.h"
#include "catalog/recent_papers.h"

#include <QByteArray>

namespace yk::catalog {

// The built-in catalogue (count 45, slots 9 and 29 empty).
PaperCatalogue defaultPaperCatalogue();
// The built-in recent papers: B５判, A４判, B４判, A３判 without maker.
RecentPapers defaultRecentPapers();

// The bytes of the built-in files: PAPER.SDT as the catalogue writes it,
// paper.his in the older layout without header (48 lines).
QByteArray defaultPaperSdt();
QByteArray defaultPaperHis();

} // namespace yk::catalog
