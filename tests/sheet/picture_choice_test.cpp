// Library pictures and catalogue papers put on the sheet: what each choice
// writes into the design and what it asks of the views.

#include "sheet/paper_choice.h"
#include "sheet/picture_choice.h"
#include "support/gui_app.h"
#include "support/shop_folder.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace yk;
using pictures::PictureKind;
using sheet::SheetDocument;

namespace {

// Every test gets a loaded shop folder. The helpers read the document's design and build the path
// a chosen picture is expected to have.
class PictureChoiceTest : public ::testing::Test {
protected:
    test::ShopFolder shop;

    void SetUp() override
    {
        test::guiApp();
        ASSERT_TRUE(shop.load());
    }
    SheetDocument &doc() { return *shop.doc; }
    const design::SheetDesign &design() { return shop.doc->design(); }
    QString path(PictureKind kind, const QString &name)
    {
        // The expected stored value is the kind's library folder joined with the bare file name.
        return QDir(pictures::pictureFolder(shop.paths, kind)).filePath(name);
    }
    // The changes the views were asked for, or'ed together.
    static int asked(const QSignalSpy &spy)
    {
        // Each `changed` emission carries the Changes flags as its first argument. Or-ing them
        // lets a test ask whether any emission requested a flag.
        int all = 0;
        for (const QList<QVariant> &c : spy)
            all |= int(c[0].value<SheetDocument::Changes>());
        return all;
    }
};

TEST_F(PictureChoiceTest, EachKindWritesItsFileAndMizuhikiAndBackgroundRebuildTheLayer)
{
    const struct {
        PictureKind kind;
        // A pointer to the design member that each kind writes, so one loop checks all three
        // kinds.
        QString design::SheetDesign::*file;
        bool background;
    } cases[] = {
        {PictureKind::Mizuhiki, &design::SheetDesign::musubiFile, true},
        {PictureKind::Background, &design::SheetDesign::bkgdFile, true},
        {PictureKind::Logo, &design::SheetDesign::logoFile, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.kind));
        // A fresh spy for each case, so flags from the previous kind's choose and remove are not
        // counted.
        QSignalSpy changes(&doc(), &SheetDocument::changed);
        EXPECT_TRUE(sheet::choosePicture(doc(), c.kind, QStringLiteral("a.emf")));
        EXPECT_EQ(design().*c.file, path(c.kind, QStringLiteral("a.emf")));
        EXPECT_TRUE(asked(changes) & SheetDocument::Repaint);
        // Mizuhiki and Background ask for the background layer to be rebuilt; a logo asks only for
        // a repaint.
        EXPECT_EQ(bool(asked(changes) & SheetDocument::Background), c.background);

        sheet::removePicture(doc(), c.kind);
        EXPECT_TRUE((design().*c.file).isEmpty());
    }
}

TEST_F(PictureChoiceTest, ALogoStartsAtItsPlaceAndIsSized)
{
    // A place set beforehand, which choosing a logo must replace with its starting place.
    doc().editDesign().logoX = 5;
    doc().editDesign().logoY = 5;
    // The logo library's first file, whatever it is called; the test needs the library to hold at
    // least one.
    const QString logo = QDir(pictures::pictureFolder(shop.paths, PictureKind::Logo))
                             .entryList(QDir::Files)
                             .value(0);
    ASSERT_FALSE(logo.isEmpty());
    sheet::choosePicture(doc(), PictureKind::Logo, logo);
    // A quarter of the shorter side right of the centre, an eighth up.
    const catalog::PaperDef &paper = design().currentPaper;
    const print::PrintGeometry &g = doc().page().geometry;
    // Paper millimetres to printer dots: width × dots per inch / 25.4, rounded. At 600 dpi, 100 mm
    // gives 2362 dots.
    const int w = core::roundInt(paper.width * g.dotsPerInchX / 25.4);
    const int h = core::roundInt(paper.height * g.dotsPerInchY / 25.4);
    // For example, for a 100 × 148 mm paper at 600 dpi, w = 2362 and h = 3496. So logoX = min(590,
    // 874) = 590 and logoY = −437.
    EXPECT_EQ(design().logoX, std::min(w / 4, h / 4));
    EXPECT_EQ(design().logoY, -(h / 8));
    EXPECT_GT(doc().pictureSizes().logoWidth, 0);
    EXPECT_GT(doc().elementRects().rect(render::SheetElement::Logo).width, 0);

    sheet::removePicture(doc(), PictureKind::Logo);
    // Removing the logo leaves its element rectangle zero wide.
    EXPECT_EQ(doc().elementRects().rect(render::SheetElement::Logo).width, 0);
}

TEST_F(PictureChoiceTest, TemplateAndFrameNeedAPlacedPhotoAndTakeEachOthersPlace)
{
    // With no photo placed, both choices are refused, and neither file nor flag is written.
    EXPECT_FALSE(sheet::choosePicture(doc(), PictureKind::Template, QStringLiteral("t.emf")));
    EXPECT_FALSE(sheet::choosePicture(doc(), PictureKind::Frame, QStringLiteral("f.emf")));
    EXPECT_TRUE(design().templateFile.isEmpty());
    EXPECT_TRUE(design().frameFile.isEmpty());
    EXPECT_EQ(design().pictureFlags, 0);

    doc().editDesign().pictureFlags = design::kPhotoOn;
    // A photo size set beforehand; taking a template here leaves photoSizeBase at 4.
    doc().editDesign().photoSize = 14;
    ASSERT_TRUE(sheet::choosePicture(doc(), PictureKind::Template, QStringLiteral("t.emf")));
    EXPECT_EQ(design().templateFile, path(PictureKind::Template, QStringLiteral("t.emf")));
    EXPECT_EQ(design().pictureFlags, design::kPhotoOn | design::kTemplateOn);
    EXPECT_EQ(design().photoSizeBase, 4);

    // A frame replaces the template: the template flag and file are cleared and the frame flag is
    // set.
    ASSERT_TRUE(sheet::choosePicture(doc(), PictureKind::Frame, QStringLiteral("f.emf")));
    EXPECT_EQ(design().pictureFlags, design::kPhotoOn | design::kFrameOn);
    EXPECT_TRUE(design().templateFile.isEmpty());

    sheet::removePicture(doc(), PictureKind::Frame);
    EXPECT_EQ(design().pictureFlags, design::kPhotoOn);
    EXPECT_TRUE(design().frameFile.isEmpty());
}

TEST_F(PictureChoiceTest, AChosenPaperLeadsTheRecentListAndBringsItsPictures)
{
    // A catalogue paper given a background picture of its own, which the choice must carry into
    // the design.
    catalog::PaperDef paper = shop.data.papers.at(24);
    paper.backgroundFile = QStringLiteral("和紙白.jpg");
    // Set busy first, so the test can see that applyChosenPaper clears it.
    doc().setPaperChangeBusy(true);
    QSignalSpy changes(&doc(), &SheetDocument::changed);
    sheet::applyChosenPaper(doc(), paper, false);

    EXPECT_EQ(design().currentPaper, paper);
    EXPECT_EQ(shop.data.recentPapers.at(0), paper);
    EXPECT_EQ(design().paperSlot, 0);
    EXPECT_FALSE(doc().paperChangeBusy());
    EXPECT_EQ(design().bkgdFile, path(PictureKind::Background, QStringLiteral("和紙白.jpg")));
    EXPECT_TRUE(asked(changes) & SheetDocument::Background);
    // The page is laid out again for the new paper, its height derived in dots as above.
    EXPECT_EQ(doc().page().geometry.pageHeightDots,
        core::roundInt(paper.height * doc().page().geometry.dotsPerInchY / 25.4));
}

} // namespace
