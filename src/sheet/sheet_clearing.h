#pragma once
// The two clearing commands of the window: "文字消去", which empties every
// text and brings them back when pressed again on an empty sheet, and
// "全消去", which starts the sheet afresh on the same paper.

#include "design/sheet_design.h"

#include <QStringList>

#include <optional>

namespace yk::core {
class SettingsStore;
}

namespace yk::sheet {

class SheetDocument;

// Every text of the design a text box shows, in the window's order (names,
// furigana, address, company, title, free texts, "フリー２" lines), and the
// side inscription last.
QStringList designTexts(const design::SheetDesign &design);
void setDesignTexts(design::SheetDesign &design, const QStringList &texts);

// "文字消去" on the whole sheet, with its one-step undo.
class TextClearing {
public:
    enum class Result { Cleared, Restored, Nothing };

    // Texts on the sheet: they are kept for the undo and emptied; the
    // inscription, the side inscription and the names block go back to
    // their automatic sizes and every text to its start place. An empty
    // sheet: the texts kept by the last clearing come back.
    Result clearOrRestore(SheetDocument &document);
    // The undo alone: the kept texts come back, only on an empty sheet.
    Result restore(SheetDocument &document);

    bool undoAvailable() const { return kept_.has_value(); }

private:
    void clear(SheetDocument &document);

    std::optional<QStringList> kept_;
};

// "全消去": no pictures, no texts, no inscription, the faces and inks of the
// shop's settings, automatic sizes, the names block's options as the
// settings give them and every element at its start place. With
// `resetPrinter` the first printer of the list is chosen as well. The
// texts kept by "文字消去" stay kept.
void clearAll(SheetDocument &document, bool resetPrinter);

} // namespace yk::sheet
