/*
 * Tests each element's rectangle against the edges of a surface and gathers the elements that
 * stick out, then turns that list into a warning text. Each element is named once in the warning,
 * in the order it was first found. The same label can stand for several elements.
 */
#include "render/off_paper_elements.h"

#include "core/messages.h"
#include "design/text_style.h"

#include <QStringList>

namespace yk::render {

namespace {

bool offSurface(const ElementRect &r, int width, int height)
{
    // Only a rectangle with both width and height 0 counts as absent. A zero-width rectangle with
    // some height is still tested.
    if (r.width == 0 && r.height == 0)
        return false;
    // An edge lying exactly on the border stays on: left 90 and width 10 on a surface 100 wide
    // gives 100, which is not more than 100.
    return r.left < 0 || r.top < 0 || r.left + r.width > width || r.top + r.height > height;
}

} // namespace

QList<ElementHit> elementsOffPaper(const ElementRects &rects, int width, int height)
{
    QList<ElementHit> off;
    // Each "フリー２" line is tested and reported with its own index; every other element is reported
    // with index 0.
    for (int line = 0; line < ElementRects::kFree2Lines; ++line)
        if (offSurface(rects.rect(SheetElement::Free2Line, line), width, height))
            off.append({SheetElement::Free2Line, line});
    for (SheetElement e : {SheetElement::Soe, SheetElement::FreeText0, SheetElement::FreeText1,
             SheetElement::Omote, SheetElement::Address, SheetElement::Names, SheetElement::Title,
             SheetElement::Company, SheetElement::Photo, SheetElement::Logo})
        if (offSurface(rects.rect(e), width, height))
            off.append({e, 0});
    return off;
}

QString sheetElementLabel(SheetElement element)
{
    using design::TextElement;
    switch (element) {
    case SheetElement::Omote:
        return design::textElementLabel(TextElement::Omote);
    case SheetElement::Address:
        return design::textElementLabel(TextElement::Address);
    case SheetElement::Company:
        return design::textElementLabel(TextElement::Company);
    case SheetElement::Title:
        return design::textElementLabel(TextElement::Title);
    case SheetElement::Names:
        return design::textElementLabel(TextElement::Names);
    case SheetElement::Soe:
        return design::textElementLabel(TextElement::Soe);
    case SheetElement::FreeText0:
    case SheetElement::FreeText1:
        // Both free texts share one label.
        return design::textElementLabel(TextElement::Free);
    case SheetElement::Free2Line:
        return design::textElementLabel(TextElement::Free2);
    case SheetElement::Photo:
        return QStringLiteral("写真");
    case SheetElement::Template:
        return QStringLiteral("テンプレート");
    case SheetElement::Logo:
        return QStringLiteral("ロゴ");
    }
    // Reached only for a value that matches none of the enumerators; the result is then an empty
    // label.
    return QString();
}

QString offPaperWarning(const QList<ElementHit> &offPaper)
{
    if (offPaper.isEmpty())
        return QString();
    QStringList names;
    for (const ElementHit &hit : offPaper) {
        const QString label = sheetElementLabel(hit.element);
        // Drops repeated labels, keeping the first one's place. Two free texts, or several "フリー２"
        // lines, off the paper are named once.
        if (!names.contains(label))
            names << label;
    }
    return QStringLiteral("用紙からはみ出している項目があります。\r\n") + names.join(u'、')
        + QStringLiteral("\r\n大きさか位置を直してください。");
}

const QString &offPaperWarningTitle()
{
    return core::applicationTitle();
}

} // namespace yk::render
