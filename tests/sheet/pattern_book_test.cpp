// The patterns as the pattern list keeps them: thumbnails that travel with
// their slots, and a store compacted only after a change.

#include "sheet/pattern_book.h"
#include "support/file_bytes.h"
#include "support/gui_app.h"
#include "support/shop_folder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace yk;

namespace {

QImage plain(QColor colour)
{
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(PatternBook, AnOverwrittenPatternKeepsItsThumbnailPageWithTheNewPicture)
{
    test::guiApp();
    test::ShopFolder shop;
    ASSERT_TRUE(shop.load());
    const design::SheetDesign &d = shop.doc->design();
    {
        sheet::PatternBook book(shop.data, shop.messages);
        ASSERT_TRUE(book.registerDesign(0, QStringLiteral("赤"), d, plain(Qt::red)));
        ASSERT_TRUE(book.registerDesign(1, QStringLiteral("青"), d, plain(Qt::blue)));
        book.insertEmpty(0); // 赤 to slot 1, 青 to slot 2
        ASSERT_TRUE(book.registerDesign(0, QStringLiteral("緑"), d, plain(Qt::green)));
        EXPECT_EQ(book.slot(0).imageNumber, 3) << "a page no slot uses";
        ASSERT_TRUE(book.registerDesign(1, QStringLiteral("黄"), d, plain(Qt::yellow)));
        EXPECT_EQ(book.slot(1).imageNumber, 1) << "the overwritten pattern's own page";
        EXPECT_FALSE(book.registerDesign(2, QString(), d, plain(Qt::black)));
        ASSERT_TRUE(book.close(QString()));
    }
    sheet::PatternBook book(shop.data, shop.messages);
    const QStringList names {book.slot(0).name, book.slot(1).name, book.slot(2).name};
    EXPECT_EQ(names, (QStringList {"緑", "黄", "青"}));
    const QColor colours[] = {Qt::green, Qt::yellow, Qt::blue};
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(book.thumbnail(slot).pixelColor(50, 30), colours[slot]) << slot;
    EXPECT_TRUE(shop.messages.shown.empty());

    // Closing without a change leaves the file as it is.
    const QByteArray before = test::readWholeFile(shop.paths.file("PATTERN.DAT"));
    ASSERT_TRUE(book.close(QString()));
    EXPECT_EQ(test::readWholeFile(shop.paths.file("PATTERN.DAT")), before);
}
