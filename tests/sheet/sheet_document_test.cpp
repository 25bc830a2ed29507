// The document's change chains without any window: what each edit writes,
// what it lays out again, and what the guards keep from running.

#include "support/gui_app.h"
#include "support/shop_folder.h"

#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace yk;
using sheet::SheetDocument;

namespace {

class SheetDocumentTest : public ::testing::Test {
protected:
    test::ShopFolder shop;

    void SetUp() override
    {
        test::guiApp();
        // Every test here dereferences shop.doc through doc() and design(), so the folder must
        // load before any test body runs.
        ASSERT_TRUE(shop.load());
    }
    SheetDocument &doc() { return *shop.doc; }
    // Gives read-only access for the checks; writes go through doc().editDesign() or the
    // document's setters.
    const design::SheetDesign &design() { return shop.doc->design(); }
};

TEST_F(SheetDocumentTest, KeepingTheLayoutScalesEverySizeAndOffsetWithThePaper)
{
    // Two recent papers of 100 and 150 mm height.
    catalog::PaperDef low = shop.data.recentPapers.at(0);
    // Each paper gets its own name so the last check can show which recent paper the document
    // ended on.
    low.name = QStringLiteral("百");
    low.width = 70;
    low.height = 100;
    catalog::PaperDef high = low;
    high.name = QStringLiteral("百五十");
    high.height = 150;
    shop.data.recentPapers.at(0) = low;
    shop.data.recentPapers.at(1) = high;
    // Passing false starts the layout afresh on the 100 mm paper, so the values set below are
    // measured against that height.
    doc().chooseRecentPaper(0, false);

    design::SheetDesign &d = doc().editDesign();
    d.omoteSize = 40;
    d.omoteOffsetY = 100;
    d.soeSize = 20;
    d.soeOffsetX = -30;
    d.nameSize = 30;
    d.namesOffsetY = 11;
    d.sizeFree = {10, 20};
    d.free2Y[2] = 7;
    d.photoX = 200;
    d.logoY = -64;
    // Passing true keeps the layout and scales it by the height ratio 150 / 100 = 1.5: omoteSize
    // 40 becomes 60, soeOffsetX -30 becomes -45, logoY -64 becomes -96.
    doc().chooseRecentPaper(1, true);

    EXPECT_FALSE(design().omoteAutoSize);
    EXPECT_FALSE(design().soeAutoSize);
    EXPECT_FALSE(design().nameAutoSize);
    EXPECT_EQ(design().omoteSize, 60);
    EXPECT_EQ(design().omoteOffsetY, 150);
    EXPECT_EQ(design().soeSize, 30);
    EXPECT_EQ(design().soeOffsetX, -45);
    EXPECT_EQ(design().nameSize, 45);
    EXPECT_EQ(design().namesOffsetY, 16); // 16.5, halves to even
    EXPECT_EQ(design().sizeFree[0], 15);
    EXPECT_EQ(design().sizeFree[1], 30);
    EXPECT_EQ(design().free2Y[2], 10); // 10.5
    EXPECT_EQ(design().photoX, 300);
    EXPECT_EQ(design().logoY, -96);
    EXPECT_EQ(design().currentPaper.name, QStringLiteral("百五十"));
}

TEST_F(SheetDocumentTest, ANewPaperWithoutKeepingStartsTheLayoutAfresh)
{
    design::SheetDesign &d = doc().editDesign();
    d.omoteAutoSize = false;
    d.omoteOffsetY = 123;
    d.nameAutoSize = false;
    d.namesOffsetY = 45;
    // Slot 3 without keeping resets the manual sizes and offsets set above, whatever they were.
    doc().chooseRecentPaper(3, false);
    EXPECT_TRUE(design().omoteAutoSize);
    EXPECT_TRUE(design().soeAutoSize);
    EXPECT_TRUE(design().nameAutoSize);
    EXPECT_EQ(design().omoteOffsetY, 0);
    EXPECT_EQ(design().namesOffsetY, 0);
    EXPECT_GT(design().photoY, 0); // the photo's start position, below the centre
    EXPECT_LT(design().logoY, 0);
}

TEST_F(SheetDocumentTest, SizeRulesOfTheInscriptionAndTheSideInscription)
{
    shop.data.settings.soeSizeRatio = 30;
    // With the ratio at 30, the automatic side inscription size is 50 × 30 / 100 = 15.
    doc().setOmoteSize(50);
    doc().chooseSoeAutoSize();
    EXPECT_EQ(design().soeSize, 15);
    // Neither 0 nor 301 is kept as typed; the test expects each to leave the inscription at 151
    // with auto size off.
    for (int typed : {0, 301}) {
        doc().setOmoteSize(typed);
        EXPECT_EQ(design().omoteSize, 151) << typed;
        EXPECT_FALSE(design().omoteAutoSize);
    }
}

TEST_F(SheetDocumentTest, NothingIsLaidOutOrRepaintedWhileADesignLoads)
{
    doc().chooseNamesAutoSize();
    doc().setNamesText(sheet::NamesText::Name, 0, QStringLiteral("山田"));
    // A full copy of the design and of the names layout, taken before the guarded edits, to
    // compare against afterwards.
    const design::SheetDesign before = design();
    const render::NamesLayout layout = doc().namesLayout();
    QSignalSpy changes(&doc(), &SheetDocument::changed);
    {
        // While this guard lives, the chains below change the text but lay nothing out; when it
        // ends at the closing brace nothing is laid out after the fact.
        SheetDocument::Suspension loading(doc());
        doc().setNamesText(sheet::NamesText::Name, 0, QStringLiteral("山田太郎左衛門"));
        doc().fitOmoteSize();
        doc().calcPhotoSize();
    }
    EXPECT_EQ(design().nameSize, before.nameSize);
    EXPECT_EQ(doc().namesLayout(), layout);
    // Once loaded, the next chain lays the new text out.
    doc().relayoutNames();
    EXPECT_NE(doc().namesLayout(), layout);

    // With redrawing off a chain asks for no repaint.
    changes.clear();
    doc().setRedrawEnabled(false);
    doc().setNamesText(sheet::NamesText::Name, 1, QStringLiteral("花子"));
    // Each recorded changed signal carries a Changes set as its first argument; none may include
    // Repaint while redrawing is off.
    for (const QList<QVariant> &args : changes)
        EXPECT_FALSE(args[0].value<SheetDocument::Changes>() & SheetDocument::Repaint);
    doc().setRedrawEnabled(true);
}

TEST_F(SheetDocumentTest, ThePreviewAndThePrinterPageShowTheSameSheet)
{
    doc().chooseRecentInscription(1);
    doc().setNamesText(sheet::NamesText::Name, 0, QStringLiteral("山田太郎"));
    const sheet::PrinterPage &page = doc().page();
    // The printer page, reduced, and the preview at the same size differ
    // only by the preview's grid and guide: compare where the ink is.
    const QSize size(page.surfaceSize.width() / 8, page.surfaceSize.height() / 8);
    QImage reduced(size, QImage::Format_RGB32);
    reduced.fill(Qt::white);
    {
        QPainter p(&reduced);
        p.setRenderHint(QPainter::Antialiasing);
        // Maps the printer page's surface coordinates onto the reduced image, so both images share
        // one scale.
        p.scale(double(size.width()) / page.surfaceSize.width(),
            double(size.height()) / page.surfaceSize.height());
        doc().drawPrinterPage(p);
    }
    render::BackgroundBuffer none;
    render::PhotoLayer photoLayer;
    QImage preview(size, QImage::Format_RGB32);
    preview.fill(Qt::white);
    {
        QPainter p(&preview);
        doc().drawPreview(p, size, none, photoLayer);
    }
    // Returns the first and last rows holding a pixel darker than mid grey, or -1 for both on a
    // blank image; the break moves on to the next row at the first dark pixel.
    auto inkRows = [](const QImage &img) {
        int first = -1;
        int last = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128) {
                    if (first < 0)
                        first = y;
                    last = y;
                    break;
                }
        return std::pair(first, last);
    };
    const auto a = inkRows(reduced);
    const auto b = inkRows(preview);
    // Without this, two blank images would pass the comparisons below with -1 on both sides.
    ASSERT_GE(a.first, 0);
    // Two rows of slack allow for the two drawing paths rounding differently at this size.
    EXPECT_NEAR(a.first, b.first, 2);
    EXPECT_NEAR(a.second, b.second, 2);
}

} // namespace
