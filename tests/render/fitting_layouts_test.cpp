// Designs over the factory papers whose names block lay on the paper before
// the block was kept on the paper by force, with the program's own settings
// and with the built-in NOSHI.INI: their sizes and places are held here as
// they were then, one line per design, and must not move by a dot.

#include "catalogue_designs.h"
#include "settings/settings_file.h"
#include "sheet/default_data_files.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace yk;
using namespace yk::render;

namespace {

const QString kTable = QStringLiteral(YK_TEST_DATA_DIR "/render/fitting_layouts.txt");

QString itemNumbers(const NamesItemLayout &item)
{
    return QStringLiteral("%1 %2 %3").arg(item.xRight).arg(item.width).arg(item.length);
}

// The fitted sizes and the names layout, as one line of numbers.
QString layoutNumbers(const design::SheetDesign &d, const NamesLayout &l)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 | %8 %9 %10 %11 %12 | %13 | %14 | %15 | %16")
        .arg(d.omoteSize)
        .arg(d.nameSize)
        .arg(d.furiSize)
        .arg(d.addressSize)
        .arg(d.companySize)
        .arg(d.titleSize)
        .arg(d.titleBeside ? 1 : 0)
        .arg(l.addressColumns)
        .arg(l.addressSplitAt)
        .arg(l.nameCount)
        .arg(l.totalWidth)
        .arg(l.blockDrop)
        .arg(itemNumbers(l.address), itemNumbers(l.company), itemNumbers(l.title),
            itemNumbers(l.names));
}

struct Row {
    int slot = 0;
    test::Texts texts = test::Texts::Short;
    int position = 50;
    bool centred = true;
    bool automatic = true;
    bool shop = false; // with the built-in NOSHI.INI, else the program's own settings
};

std::optional<Row> rowOf(const QString &key)
{
    const QStringList f = key.split(u' ');
    if (f.size() != 5 && !(f.size() == 6 && f[5] == u"shop"))
        return std::nullopt;
    Row r;
    r.slot = f[0].toInt();
    if (f[1] == u"short")
        r.texts = test::Texts::Short;
    else if (f[1] == u"typical")
        r.texts = test::Texts::Typical;
    else if (f[1] == u"longest")
        r.texts = test::Texts::Longest;
    else
        return std::nullopt;
    r.position = f[2].toInt();
    r.centred = f[3] == u"centred";
    r.automatic = f[4] == u"auto";
    r.shop = f.size() == 6;
    return r;
}

} // namespace

TEST(FittingLayouts, StayAsTheyWere)
{
    QFile file(kTable);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << kTable.toStdString();
    QTextStream in(&file);
    const auto papers = test::factoryPapers();
    const std::optional<core::AppSettings> shop
        = core::parseSettingsFile(sheet::defaultFileContent(core::settingsFileName()));
    ASSERT_TRUE(shop);
    int rows = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype colon = line.indexOf(u':');
        ASSERT_GT(colon, 0) << line.toStdString();
        const std::optional<Row> row = rowOf(line.left(colon));
        ASSERT_TRUE(row) << line.toStdString();
        const auto paper = std::find_if(
            papers.begin(), papers.end(), [&](const auto &p) { return p.first == row->slot; });
        ASSERT_NE(paper, papers.end()) << line.toStdString();

        const core::AppSettings settings = test::settingsAt(
            row->position, row->centred, row->shop ? *shop : core::AppSettings {});
        const PageGeometry page = test::pageFor(paper->second);
        design::SheetDesign d
            = test::catalogueDesign(paper->second, row->texts, row->automatic, settings);
        const NamesLayout names = test::layOutCatalogueDesign(d, settings, page);
        EXPECT_EQ(layoutNumbers(d, names), line.mid(colon + 2)) << line.left(colon).toStdString();
        ++rows;
    }
    EXPECT_GT(rows, 2000);
}
