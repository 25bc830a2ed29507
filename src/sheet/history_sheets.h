#pragma once
// The print history read as the shop's order book: a summary of every
// printed sheet of NOSHI.HIS, newest first (the date, the inscription, the
// names and the company, the paper, the thumbnail page), searched by any
// text of the sheet and by the print date, and one sheet's whole design read
// back for loading or printing again. The history file is only read here.

#include "core/messages.h"
#include "design/sheet_design.h"
#include "sheet/shop_data.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace yk::sheet {

struct HistorySheet {
    QDate printed; // invalid when the header's day is out of range
    int imageNumber = 0; // page of NOSHIHIS.PCX; 0 = none
    QString inscription; // one line; empty with "印刷しない"
    QStringList names; // the filled name lines, in order
    QString company;
    QString paper; // the paper's name
    bool photo = false;
    // Every text of the sheet, blanks left out, for the search.
    QString searchText;
    // Where the record starts in NOSHI.HIS (its version line).
    qsizetype recordOffset = 0;
};

// The sound entries among the first 1200 of the history, in file order
// (newest first); empty without a history or when it cannot be read.
std::vector<HistorySheet> readHistorySheets(const QString &dataFolder);

// What the operator looks for: every word of `text` (split at blanks) among
// the texts of the sheet, case ignored, and the print date within from..to
// (either end left out when invalid).
struct HistoryFilter {
    QString text;
    QDate from;
    QDate to;
    bool accepts(const HistorySheet &sheet) const;
};

// Reads the design of the sheet back from NOSHI.HIS into `design` (prepared
// fresh by the caller), as a pattern is read. A record that is no longer
// there or damaged is told; false.
bool readHistoryDesign(const ShopData &data, core::Messages &messages, const HistorySheet &sheet,
    design::SheetDesign &design);

} // namespace yk::sheet
