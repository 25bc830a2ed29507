// Every factory paper with short, typical and the longest texts, at the
// stored vertical positions 40, 50, 53 and 60, centred and top-aligned:
// with automatic sizes every element lies on the page; with manual sizes an
// element off the page is named in the warning.

#include "catalogue_designs.h"
#include "render/off_paper_elements.h"

#include <gtest/gtest.h>

using namespace yk;
using namespace yk::render;

namespace {

struct Named {
    SheetElement element;
    int line;
};

std::vector<Named> everyElement()
{
    std::vector<Named> all;
    for (SheetElement e : {SheetElement::Omote, SheetElement::Address, SheetElement::Company,
             SheetElement::Title, SheetElement::Names, SheetElement::Soe, SheetElement::FreeText0,
             SheetElement::FreeText1, SheetElement::Photo, SheetElement::Logo})
        all.push_back({e, 0});
    for (int line = 0; line < ElementRects::kFree2Lines; ++line)
        all.push_back({SheetElement::Free2Line, line});
    return all;
}

} // namespace

TEST(FactoryCatalogue, EveryElementOnThePageOrWarnedAbout)
{
    int designs = 0;
    int warned = 0;
    for (const auto &[slot, paper] : test::factoryPapers()) {
        const PageGeometry page = test::pageFor(paper);
        for (test::Texts texts : {test::Texts::Short, test::Texts::Typical, test::Texts::Longest})
            for (int position : {40, 50, 53, 60})
                for (bool centred : {true, false})
                    for (bool automatic : {true, false}) {
                        const core::AppSettings settings = test::settingsAt(position, centred);
                        design::SheetDesign d
                            = test::catalogueDesign(paper, texts, automatic, settings);
                        const NamesLayout names = test::layOutCatalogueDesign(d, settings, page);
                        const ElementRects rects = test::pageRects(d, settings, page, names);
                        const QList<ElementHit> off
                            = elementsOffPaper(rects, page.pageWidthDots, page.pageHeightDots);
                        const QString warning = offPaperWarning(off);
                        const std::string where
                            = QStringLiteral("%1 %2 at %3 %4 %5")
                                  .arg(paper.name)
                                  .arg(QString::fromLatin1(test::textsName(texts)))
                                  .arg(position)
                                  .arg(centred ? u"centred" : u"top")
                                  .arg(automatic ? u"auto" : u"manual")
                                  .toStdString();
                        ++designs;
                        if (!off.isEmpty())
                            ++warned;
                        for (const Named &n : everyElement()) {
                            const ElementRect &r = rects.rect(n.element, n.line);
                            const bool onPage = test::onPage(r, page);
                            const bool listed = off.contains(ElementHit {n.element, n.line});
                            EXPECT_EQ(listed, !onPage) << where;
                            if (onPage)
                                continue;
                            EXPECT_FALSE(automatic)
                                << where << ": " << sheetElementLabel(n.element).toStdString()
                                << " " << r.left << "," << r.top << " " << r.width << "x"
                                << r.height << " on " << page.pageWidthDots << "x"
                                << page.pageHeightDots;
                            EXPECT_TRUE(warning.contains(sheetElementLabel(n.element))) << where;
                        }
                    }
    }
    EXPECT_EQ(designs, 43 * 3 * 4 * 2 * 2);
    EXPECT_GT(warned, 0); // manual sizes do run off some papers
}
