// A pattern read from the store becomes the current sheet as a loaded design
// does, with its paper and inscription brought to the front of the recent
// lists.

#include "sheet/pattern_book.h"
#include "sheet/pattern_loading.h"
#include "support/gui_app.h"
#include "support/shop_folder.h"

#include <gtest/gtest.h>

using namespace yk;

TEST(PatternLoading, ThePatternsPaperAndInscriptionComeToTheFrontAndTheSheetIsFitted)
{
    test::guiApp();
    test::ShopFolder shop;
    ASSERT_TRUE(shop.load());
    sheet::SheetDocument &doc = *shop.doc;
    sheet::ShopData &data = shop.data;

    // A paper of the catalogue that is not among the recent ones, and an
    // inscription of its own.
    int paperIndex = 0;
    while (paperIndex < 300
        && (data.papers.at(paperIndex).name.isEmpty()
            || data.papers.at(paperIndex).height == doc.design().currentPaper.height))
        ++paperIndex;
    ASSERT_LT(paperIndex, 300);
    const catalog::PaperDef paper = data.papers.at(paperIndex);
    design::SheetDesign pattern = doc.design();
    pattern.currentPaper = catalog::PaperDef {};
    pattern.currentPaper.name = paper.name;
    pattern.currentPaper.maker = paper.maker;
    pattern.paperSlot = 3;
    pattern.chooseRecentInscription(2, QStringLiteral("祝御結婚"));
    pattern.names[0] = QStringLiteral("山田");
    pattern.nameSize = 1;
    pattern.nameAutoSize = true;

    {
        sheet::PatternBook book(data, shop.messages);
        ASSERT_TRUE(book.registerDesign(4, QStringLiteral("山田様"), pattern, QImage()));
    }
    sheet::PatternBook book(data, shop.messages);
    design::SheetDesign loaded = sheet::freshDesign(data.settings);
    ASSERT_TRUE(book.read(4, loaded));
    sheet::applyLoadedPattern(doc, loaded);

    const design::SheetDesign &d = doc.design();
    EXPECT_EQ(d.currentPaper, paper) << "found again whole in the catalogue";
    EXPECT_EQ(d.paperSlot, 0);
    EXPECT_EQ(data.recentPapers.at(0), paper);
    EXPECT_EQ(d.omoteSlot, 0);
    EXPECT_EQ(d.omoteText, QStringLiteral("祝御結婚"));
    EXPECT_EQ(data.recentInscriptions.at(0), QStringLiteral("祝御結婚"));
    EXPECT_EQ(d.names[0], QStringLiteral("山田"));
    EXPECT_GT(d.nameSize, 1) << "the names block fitted again";
    EXPECT_EQ(doc.page().geometry.pageHeightDots,
        sheet::printerPage(doc.printers(), d.currentPaper).geometry.pageHeightDots);
    EXPECT_TRUE(shop.messages.shown.empty());
}
