/*
 * Maps each text element to its dialog label and default face, and converts a width step to a
 * percent through a fixed table.
 */
#include "design/text_style.h"

namespace yk::design {

QString textElementLabel(TextElement element)
{
    switch (element) {
    case TextElement::Omote:
        return QStringLiteral("表書き");
    case TextElement::Soe:
        return QStringLiteral("添書き");
    case TextElement::Names:
        return QStringLiteral("名前");
    case TextElement::Address:
        return QStringLiteral("住所");
    case TextElement::Company:
        return QStringLiteral("会社名");
    case TextElement::Title:
        return QStringLiteral("役職");
    case TextElement::Furigana:
        return QStringLiteral("ふりがな");
    case TextElement::Free:
        return QStringLiteral("フリー入力");
    case TextElement::Free2:
        return QStringLiteral("フリー２");
    }
    // Reached only by a value outside the nine enumerators.
    return QString();
}

int aspectWidthPercent(int aspect)
{
    // One entry per step from kAspectMin to kAspectMax, so the step plus 7 indexes it.
    static constexpr std::array<int, 15> kPercent
        = {48, 53, 59, 66, 73, 81, 90, 100, 110, 121, 133, 146, 161, 177, 195};
    if (aspect < TextStyle::kAspectMin || aspect > TextStyle::kAspectMax)
        return 100;
    // Example: step 3 gives index 10 and 133 percent; step 0 gives index 7 and 100.
    return kPercent[static_cast<size_t>(aspect - TextStyle::kAspectMin)];
}

const QString &DefaultFaces::forElement(TextElement element) const
{
    switch (element) {
    case TextElement::Omote:
        return omote;
    case TextElement::Soe:
        return soe;
    case TextElement::Free:
    // Free serves both free texts, and Free2 shares its face.
    case TextElement::Free2:
        return free;
    case TextElement::Names:
    case TextElement::Address:
    case TextElement::Company:
    case TextElement::Title:
    case TextElement::Furigana:
        break;
    }
    // The five names-block items all get the names face.
    return names;
}

} // namespace yk::design
