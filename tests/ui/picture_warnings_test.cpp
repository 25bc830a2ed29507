// A picture of the design that the data folder lacks is named on the
// window's status line; the layer stays empty.
#include "core/settings_store.h"
#include "support/gui_application.h"
#include "support/shop_folder.h"
#include "ui/main_window.h"

#include <QCoreApplication>
#include <QStatusBar>

#include <gtest/gtest.h>

using namespace yk;

TEST(PictureWarnings, AMissingPictureIsNamedOnTheStatusLine)
{
    test::guiApplication();
    test::ShopFolder shop;
    ASSERT_TRUE(shop.load());
    QTemporaryDir config;
    core::IniSettingsStore store(config.filePath("yk.ini"));
    ui::MainWindow window(shop.doc.get(), &store);
    window.show();
    QCoreApplication::processEvents();

    shop.doc->editDesign().logoFile = QStringLiteral("C:\\NOSHI\\LOGO\\gone.svg");
    window.showDesign();
    EXPECT_TRUE(window.statusBar()->currentMessage().contains(
        QStringLiteral("ロゴの画像「gone.svg」が見つかりません。")))
        << window.statusBar()->currentMessage().toStdString();

    shop.doc->editDesign().logoFile.clear();
    window.showDesign();
    EXPECT_FALSE(window.statusBar()->currentMessage().contains(QStringLiteral("gone.svg")));
}
