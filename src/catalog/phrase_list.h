#pragma once
// The fixed-phrase dictionary (CSTR.DIC): 200 one-line phrases (titles,
// legal forms, kanji that are hard to type), 20 to a page in the dictionary
// dialog.
//
// CSTR.DIC: Shift-JIS, CR LF; "CSTR DICTIONARY", the number of phrase lines
// as a printed number, then the phrases, one whole line each (an empty slot
// is an empty line). Written with all 200.

#include "catalog/slot_list.h"
#include "core/messages.h"

#include <QString>

namespace yk::catalog {

class PhraseList : public SlotList {
public:
    static constexpr int kPhrases = 200;
    static constexpr int kPageSize = 20;
    static inline const QString kFileName = QStringLiteral("CSTR.DIC");

    PhraseList()
        : SlotList(kPhrases, kPageSize)
    {
    }

    // Reads the file. Missing: nothing changes, no message. A wrong first
    // line (or a count that is no number) is told as a damaged file and the
    // phrases in memory stay; a count above 200 is told and 200 are read.
    // A file that ends early leaves the rest empty.
    void load(const QString &path, core::Messages &messages);
    // Writes all 200 phrases (atomically).
    bool save(const QString &path, QString *error = nullptr) const;
};

} // namespace yk::catalog
