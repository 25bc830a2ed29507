// The arithmetic of moving elements by hand: view pixels to printer dots,
// the template's place in its photo and the photo's move buttons.

#include "sheet/element_moves.h"
#include "sheet/photo_commands.h"
#include "support/gui_app.h"
#include "support/shop_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace yk;

namespace {

class ElementMovesTest : public ::testing::Test {
protected:
    test::ShopFolder shop;

    void SetUp() override
    {
        test::guiApp();
        ASSERT_TRUE(shop.load());
        shop.doc->setViewSize(QSize(400, 300));
        // A placed photograph 3:2.
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        sheet::takePhotoImage(*shop.doc, image);
        sheet::placePhoto(*shop.doc);
    }
    sheet::SheetDocument &doc() { return *shop.doc; }
    const design::SheetDesign &design() { return shop.doc->design(); }
    int pageHeight() { return doc().page().geometry.pageHeightDots; }
};

// A drag of the template by the photo's width on the view moves it by 2000
// (its unit is 1/2000 of the photo); div truncates toward zero.
TEST_F(ElementMovesTest, TheTemplateMovesInTwoThousandthsOfItsPhoto)
{
    const double s = sheet::dotsPerViewPixel(doc(), 300);
    const int pw = core::roundInt(doc().pictureSizes().photoWidth / s);
    const int ph = core::roundInt(doc().pictureSizes().photoHeight / s);
    ASSERT_GT(pw, 10);
    EXPECT_EQ(sheet::templatePlaceFor(doc(), {0, 0}, {pw, -ph}, s), QPoint(2000, -2000));
    EXPECT_EQ(sheet::templatePlaceFor(doc(), {100, 50}, {-1, 1}, s),
        QPoint(100 + int(-2000 / pw), 50 + int(2000 / ph)));

    sheet::dropElement(doc(), {render::SheetElement::Template, 0}, {pw / 2, 0}, s,
        sheet::DropView::Preview, {0, 0});
    EXPECT_EQ(design().templateX, int(pw / 2 * 2000LL / pw));
    EXPECT_EQ(design().templateY, 0);
    // Without a view the template stays where it was.
    EXPECT_EQ(sheet::templatePlaceFor(doc(), {7, 8}, {50, 50}, 0), QPoint(7, 8));
}

// One step of a move button is one preview pixel in dots, in single
// precision, rounded halves to even; a drop of no distance changes nothing.
TEST_F(ElementMovesTest, MoveButtonsAndDropsAddWholeDots)
{
    const int x = design().photoX;
    const int y = design().photoY;
    sheet::movePhotoBy(doc(), 10, 0, 300);
    const float s = float(pageHeight()) / 300.0f;
    EXPECT_EQ(design().photoX, core::roundInt(x + double(s) * 10));
    sheet::movePhotoBy(doc(), 0, -1, 300);
    EXPECT_EQ(design().photoY, core::roundInt(y - double(s)));

    const design::SheetDesign before = design();
    sheet::dropElement(doc(), {render::SheetElement::Photo, 0}, {0, 0}, s, sheet::DropView::Zoom);
    EXPECT_EQ(design(), before);
}

} // namespace
