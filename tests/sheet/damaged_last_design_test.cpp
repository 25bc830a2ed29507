#include "support/shop_folder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

// A NOSHI.DEF that is there but cannot be read (a link to nowhere) is told at
// the start, and the window's exit does not replace it or write through it.
TEST(DamagedLastDesign, IsToldAndNotReplacedAtExit)
{
    yk::test::ShopFolder shop;
    const QString path = shop.paths.file("NOSHI.DEF");
    const QString target = shop.paths.file("elsewhere/NOSHI.DEF");
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_EQ(
        ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);

    ASSERT_TRUE(shop.load());
    ASSERT_EQ(shop.messages.shown.size(), 1u);
    EXPECT_TRUE(shop.messages.shown[0].text.contains("NOSHI.DEF"))
        << shop.messages.shown[0].text.toStdString();

    yk::core::runExitSteps(shop.steps.writeOnUnload);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(target));
}
