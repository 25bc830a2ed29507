#pragma once
// Where the items of the names block stand, in printer dots measured on the
// printer page. Derived from the design by the names block layout after every
// change; read by the drawing, the element rectangles and the start positions
// of the free texts.

namespace yk::render {

// One item: address, company, title or all names together. An item whose
// text is blank has all its values 0.
struct NamesItemLayout {
    int xRight = 0; // right edge of its columns, from the sheet's centre line, + to the right
    int width = 0; // across all its columns (names: every name and furigana column)
    int length = 0; // down the page (names: the longest name as laid out)

    bool operator==(const NamesItemLayout &) const = default;
};

struct NamesLayout {
    NamesItemLayout address;
    NamesItemLayout company;
    NamesItemLayout title;
    NamesItemLayout names;

    int addressColumns = 0; // 0 no address, 1 one column, 2 broken into two
    int addressSplitAt = 0; // characters (QChar units) of the first of two columns
    int nameCount = 0; // non-blank name lines
    int nameColumnWidth = 0; // one name column at the names size ("あ")
    int furiColumnWidth = 0; // one furigana column at the furigana size ("あ")
    int maxFamilyLength = 0;
    int maxGivenLength = 0;
    int totalWidth = 0; // the whole block
    int blockDrop = 0; // how far the whole block is lowered for the paper's slope

    bool operator==(const NamesLayout &) const = default;
};

} // namespace yk::render
