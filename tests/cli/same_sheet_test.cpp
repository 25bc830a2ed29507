// The window's start and yuikaza-render lay the same data folder out alike:
// both go through the one document.

#include "cli/layout_json.h"
#include "cli/render_run.h"
#include "support/gui_app.h"
#include "support/shop_folder.h"

#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace yk;

TEST(SameSheet, TheWindowsStartAndTheRenderToolGiveOneLayout)
{
    test::guiApp();
    for (const char *file : {"tanmono.def", "tanzaku.def", "light.def"}) {
        test::ShopFolder shop;
        const QString def = shop.paths.file(QStringLiteral("NOSHI.DEF"));
        QFile::remove(def);
        ASSERT_TRUE(QFile::copy(QStringLiteral(YK_TEST_DATA_DIR "/cli/") + file, def));
        ASSERT_TRUE(shop.load()) << file;
        const QJsonObject window = cli::layoutJson(
            shop.doc->printers().printer()->name(), shop.doc->printers().currentSlot(), *shop.doc);

        // The tool on the same folder, with no print server either, so both
        // take "PDF出力".
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), shop.folder.filePath(QStringLiteral("no-cups")));
        env.insert(QStringLiteral("HOME"), shop.pdfFolder.path());
        const test::RenderRun run = test::runRender(
            {QStringLiteral("--data-dir"), shop.paths.dataFolder(), QStringLiteral("--layout")},
            QString(), 60000, env);
        ASSERT_EQ(run.exitCode, 0) << file << run.err.toStdString();
        const QJsonObject tool = QJsonDocument::fromJson(run.out).object();
        for (const char *part :
            {"printer", "printGeometry", "printOrigin", "sizes", "namesLayout", "elements"})
            EXPECT_EQ(window[part], tool[part]) << file << " " << part;
    }
}
