#pragma once
// The nine text elements of a sheet and the face, ink and width each one is
// drawn with.

#include <QString>

#include <array>

namespace yk::design {

// In the order of the rows of the font dialog; Free serves both free texts.
enum class TextElement { Omote, Soe, Names, Address, Company, Title, Furigana, Free, Free2 };

constexpr int kTextElementCount = 9;

constexpr std::array<TextElement, kTextElementCount> kAllTextElements = {TextElement::Omote,
    TextElement::Soe, TextElement::Names, TextElement::Address, TextElement::Company,
    TextElement::Title, TextElement::Furigana, TextElement::Free, TextElement::Free2};

// The element's label in the font dialog ("表書き", "添書き", ...).
QString textElementLabel(TextElement element);

struct TextStyle {
    QString fontName; // a vertical face: "@" + typeface
    int colorIndex = 0; // into the ink palette, 0..4
    int aspect = 0; // character width step, -7..7

    static constexpr int kColorIndexMin = 0;
    static constexpr int kColorIndexMax = 4;
    static constexpr int kAspectMin = -7;
    static constexpr int kAspectMax = 7;

    bool operator==(const TextStyle &) const = default;
};

// The width of the characters in percent of the normal width for a width
// step; a step outside -7..7 gives 100.
int aspectWidthPercent(int aspect);

// The four default faces of the system settings. The inscription, the side
// inscription and the free texts each have their own; the five items of the
// names block share one.
struct DefaultFaces {
    QString omote;
    QString names;
    QString soe;
    QString free;

    const QString &forElement(TextElement element) const;
};

} // namespace yk::design
