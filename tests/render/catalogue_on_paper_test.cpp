// Every factory paper with short, typical and the longest texts, at the
// stored vertical positions 40, 50, 53 and 60, centred and top-aligned, with
// the program's own settings and with the built-in NOSHI.INI: with automatic
// sizes every element lies on the page; with manual sizes an element off the
// page is named in the warning.

#include "catalogue_designs.h"
#include "render/off_paper_elements.h"
#include "settings/settings_file.h"
#include "sheet/default_data_files.h"

#include <gtest/gtest.h>

using namespace yk;
using namespace yk::render;

namespace {

std::vector<ElementHit> everyElement()
{
    std::vector<ElementHit> all;
    for (SheetElement e : {SheetElement::Omote, SheetElement::Address, SheetElement::Company,
             SheetElement::Title, SheetElement::Names, SheetElement::Soe, SheetElement::FreeText0,
             SheetElement::FreeText1, SheetElement::Photo, SheetElement::Logo})
        all.push_back({e, 0});
    for (int line = 0; line < ElementRects::kFree2Lines; ++line)
        all.push_back({SheetElement::Free2Line, line});
    return all;
}

struct Case {
    const core::AppSettings *base;
    const catalog::PaperDef *paper;
    test::Texts texts;
    int position;
    bool centred;
    bool automatic;

    std::string where(const design::SheetDesign &d) const
    {
        return QStringLiteral("%1 %2 at %3 %4 %5, centre %6, spacing %7")
            .arg(paper->name, QString::fromLatin1(test::textsName(texts)))
            .arg(position)
            .arg(centred ? u"centred" : u"top", automatic ? u"auto" : u"manual")
            .arg(d.centerMode)
            .arg(d.itemSpacing)
            .toStdString();
    }
};

} // namespace

TEST(FactoryCatalogue, EveryElementOnThePageOrWarnedAbout)
{
    // The program's own defaults (items 10 mm apart, centred on the whole
    // block) and those of a new shop (no spacing, centred on the names,
    // other size shares).
    const std::optional<core::AppSettings> builtIn
        = core::parseSettingsFile(sheet::defaultFileContent(core::settingsFileName()));
    ASSERT_TRUE(builtIn);
    const core::AppSettings ownDefaults;
    const auto papers = test::factoryPapers();
    std::vector<Case> cases;
    for (const core::AppSettings *base : {&ownDefaults, &*builtIn})
        for (const auto &slotPaper : papers)
            for (test::Texts texts :
                {test::Texts::Short, test::Texts::Typical, test::Texts::Longest})
                for (int position : {40, 50, 53, 60})
                    for (bool centred : {true, false})
                        for (bool automatic : {true, false})
                            cases.push_back(
                                {base, &slotPaper.second, texts, position, centred, automatic});
    ASSERT_EQ(cases.size(), 2u * 43 * 3 * 4 * 2 * 2);

    int warned = 0;
    for (const Case &c : cases) {
        const core::AppSettings settings = test::settingsAt(c.position, c.centred, *c.base);
        const PageGeometry page = test::pageFor(*c.paper);
        design::SheetDesign d = test::catalogueDesign(*c.paper, c.texts, c.automatic, settings);
        const NamesLayout names = test::layOutCatalogueDesign(d, settings, page);
        const ElementRects rects = test::pageRects(d, settings, page, names);
        const QList<ElementHit> off
            = elementsOffPaper(rects, page.pageWidthDots, page.pageHeightDots);
        const QString warning = offPaperWarning(off);
        if (!off.isEmpty())
            ++warned;
        for (const ElementHit &e : everyElement()) {
            const ElementRect &r = rects.rect(e.element, e.line);
            const bool onPage = test::onPage(r, page);
            EXPECT_EQ(off.contains(e), !onPage) << c.where(d);
            if (onPage)
                continue;
            EXPECT_FALSE(c.automatic)
                << c.where(d) << ": " << sheetElementLabel(e.element).toStdString() << " at "
                << r.left << "," << r.top << " " << r.width << "x" << r.height << " on "
                << page.pageWidthDots << "x" << page.pageHeightDots;
            EXPECT_TRUE(warning.contains(sheetElementLabel(e.element))) << c.where(d);
        }
    }
    EXPECT_GT(warned, 0); // manual sizes do run off some papers
}
