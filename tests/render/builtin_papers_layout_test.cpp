// Every built-in paper, from the 55 mm wide 短冊 to the 大反物判, laid out
// and drawn with a few designs: every size stays within 1..300 and the texts
// whose size is fitted to the sheet stay on it.

#include "catalog/default_papers.h"
#include "layout_fixture.h"
#include "render/front_inscription_layout.h"
#include "render/names_block_layout.h"
#include "render/side_texts_layout.h"
#include "support/full_sheet_texts.h"

#include <gtest/gtest.h>

using namespace yk;
using namespace yk::render;

namespace {

struct Sample {
    const char *what;
    design::SheetDesign design;
};

std::vector<Sample> samples(const catalog::PaperDef &paper)
{
    std::vector<Sample> out;
    design::SheetDesign d = test::designOn(paper);
    d.omoteAutoSize = true;
    d.nameAutoSize = true;
    d.soeAutoSize = true;
    d.centerMode = 0;
    d.itemSpacing = 3;

    design::SheetDesign plain = d;
    plain.omoteText = QStringLiteral("御祝");
    plain.names[0] = QStringLiteral("山田 太郎");
    plain.company = QStringLiteral("ゆいかざ商店");
    plain.address = QStringLiteral("京都市中京区");
    out.push_back({"one name, company, address", plain});

    design::SheetDesign full = d;
    test::fillFullSheetTexts(full);
    full.address = QStringLiteral("東京都千代田区丸の内一丁目一番一号東京駅前ビルディング二十階");
    full.free2Str = {QStringLiteral("ありがとう"), QStringLiteral("ございました"),
        QStringLiteral("またのお越しを"), QStringLiteral("お待ちしております")};
    out.push_back({"six names, title, company, address, side and free texts", full});

    design::SheetDesign company = full;
    company.names = {};
    company.furigana = {};
    company.title.clear();
    company.centerMode = 2;
    company.omoteText = QStringLiteral("謹んで新年のお慶びを申し上げます");
    out.push_back({"company and address, long inscription", company});
    return out;
}

// The layout as the main window runs it after the texts are in.
NamesLayout layOut(
    design::SheetDesign &d, const core::AppSettings &settings, const PageGeometry &page)
{
    NamesLayout names;
    fitOmoteSize(d, settings, page);
    fitSoeSize(d, settings);
    layoutNamesBlock(d, settings, page, names);
    fitNamesBlock(d, settings, page, names);
    layoutNamesBlock(d, settings, page, names);
    fitFreeTexts(d, settings, page);
    placeSoe(d, page);
    placeFreeTexts(d, page, names);
    placeFree2(d, page, names);
    return names;
}

void expectSizesInRange(const design::SheetDesign &d, const std::string &where)
{
    const int sizes[] = {d.omoteSize, d.soeSize, d.nameSize, d.furiSize, d.addressSize,
        d.companySize, d.titleSize, d.sizeFree[0], d.sizeFree[1], d.free2Size};
    for (int s : sizes) {
        EXPECT_GE(s, 1) << where;
        EXPECT_LE(s, 300) << where;
    }
}

// Nothing above the top or below the bottom of the sheet.
void expectWithinHeight(const QRect &ink, const std::string &where)
{
    if (ink.isNull())
        return;
    EXPECT_GE(ink.top(), 0) << where;
    EXPECT_LT(ink.bottom(), 300) << where;
}

// Ink of a picture drawn by `draw`, in sheet pixels.
template <typename Draw> QRect inkOf(const PageGeometry &page, Draw draw)
{
    test::SheetPicture picture(page, 300, 120);
    draw(picture.surface());
    return picture.ink();
}

} // namespace

TEST(BuiltinPapers, LaidOutAndDrawnWithinTheSheetAndTheSizeRange)
{
    const core::AppSettings settings;
    const catalog::PaperCatalogue catalogue = catalog::defaultPaperCatalogue();
    int papers = 0;
    for (int i = 0; i < catalogue.count(); ++i) {
        const catalog::PaperDef &paper = catalogue.at(i);
        if (paper.isEmpty())
            continue;
        ++papers;
        const PageGeometry page = test::pageFor(paper);
        for (Sample &sample : samples(paper)) {
            design::SheetDesign &d = sample.design;
            const std::string where = paper.name.toStdString() + ": " + sample.what;
            const NamesLayout names = layOut(d, settings, page);
            expectSizesInRange(d, where);

            const QRect sheet(0, 0, test::SheetPicture(page, 300).sheet().width(), 300);
            const QRect omote = inkOf(page, [&](Surface &s) { drawOmote(s, d, settings); });
            EXPECT_TRUE(sheet.contains(omote)) << where;
            // An address broken into two columns gets the room in its first
            // column and the rest in the second, which may be longer: only a
            // one-column address is kept on the sheet.
            design::SheetDesign kept = d;
            if (names.addressColumns == 2)
                kept.address.clear();
            const QRect block
                = inkOf(page, [&](Surface &s) { drawNamesBlock(s, kept, settings, names); });
            EXPECT_FALSE(block.isNull()) << where;
            expectWithinHeight(block, where + ", names block");
            expectWithinHeight(inkOf(page, [&](Surface &s) { drawFreeTexts(s, d, settings); }),
                where + ", free texts");
            expectWithinHeight(
                inkOf(page, [&](Surface &s) { drawFree2(s, d, settings); }), where + ", フリー２");
            // Drawn, not changed.
            const design::SheetDesign before = d;
            inkOf(page, [&](Surface &s) {
                drawOmote(s, d, settings);
                drawSoe(s, d, settings);
                drawFreeTexts(s, d, settings);
                drawFree2(s, d, settings);
                drawNamesBlock(s, d, settings, names);
            });
            EXPECT_EQ(d, before);
        }
    }
    EXPECT_EQ(papers, 43);
}

TEST(BuiltinPapers, ExtremeSheetsKeepEverySizeInRange)
{
    // A 10 mm square and a sheet over a metre long: the formulas run to 0 and
    // far beyond 300; nothing may leave the stored range or fail.
    const core::AppSettings settings;
    for (const auto &[w, h] : {std::pair {10, 10}, std::pair {5, 40}, std::pair {900, 1400}}) {
        const catalog::PaperDef paper = test::paperOf(w, h);
        const PageGeometry page = test::pageFor(paper);
        for (Sample &sample : samples(paper)) {
            layOut(sample.design, settings, page);
            expectSizesInRange(sample.design, std::to_string(w) + "x" + std::to_string(h));
            inkOf(page, [&](Surface &s) { drawNamesBlock(s, sample.design, settings, {}); });
        }
    }
}
