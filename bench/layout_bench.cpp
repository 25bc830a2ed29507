// The text layout of a full sheet, as the main window runs it after a change:
// inscription size, names-block sizes and arrangement, free-text sizes.
// Target: at most 1 ms per sheet.

#include "core/app_settings.h"
#include "core/numeric.h"
#include "design/sheet_design.h"
#include "render/front_inscription_layout.h"
#include "render/names_block_layout.h"
#include "render/side_texts_layout.h"

#include <benchmark/benchmark.h>

using namespace yk;

namespace {

// B4 upright on a 720 dpi printer page.
render::PageGeometry page()
{
    return {720, 720, core::roundInt(257 * 720 / 25.4), core::roundInt(364 * 720 / 25.4), 0, 0};
}

design::SheetDesign fullSheet()
{
    design::SheetDesign d;
    d.currentPaper.name = QStringLiteral("B４判");
    d.currentPaper.width = 257;
    d.currentPaper.height = 364;
    for (design::TextStyle &s : d.styles)
        s.fontName = QStringLiteral("@ＭＳ Ｐ明朝");
    d.omoteText = QStringLiteral("御結婚御祝");
    d.omoteAutoSize = true;
    d.nameAutoSize = true;
    const char16_t *names[] = {u"山田 太郎", u"山田 花子", u"鈴木 一郎",
                               u"佐藤 次郎", u"高橋 三郎", u"田中 四郎"};
    const char16_t *readings[] = {u"やまだたろう", u"やまだはなこ",     u"すずきいちろう",
                                  u"さとうじろう", u"たかはしさぶろう", u"たなかしろう"};
    for (int i = 0; i < 6; ++i) {
        d.names[i] = QString::fromUtf16(names[i]);
        d.furigana[i] = QString::fromUtf16(readings[i]);
    }
    d.title = QStringLiteral("代表取締役");
    d.company = QStringLiteral("株式会社ゆいかざ");
    // Long enough to be broken into two columns.
    d.address = QStringLiteral(
        "東京都千代田区丸の内一丁目一番一号東京駅前ビルディング二十階二〇〇一号室受付");
    d.soeText = QStringLiteral("謹んで\r\nお祝い申し上げます");
    d.textFree = {QStringLiteral("商売繁盛"), QStringLiteral("千客万来")};
    d.free2Str = {QStringLiteral("ありがとう"), QStringLiteral("ございました"),
                  QStringLiteral("またのお越しを"), QStringLiteral("お待ちしております")};
    return d;
}

void BM_FullSheetFitAndLayout(benchmark::State &state)
{
    const core::AppSettings settings;
    const render::PageGeometry p = page();
    design::SheetDesign d = fullSheet();
    render::NamesLayout names;
    render::layoutNamesBlock(d, settings, p, names);
    for (auto _ : state) {
        render::fitOmoteSize(d, settings, p);
        render::fitNamesBlock(d, settings, p, names);
        render::layoutNamesBlock(d, settings, p, names);
        render::fitFreeTexts(d, settings, p);
        benchmark::DoNotOptimize(names);
    }
    if (names.addressColumns != 2)
        state.SkipWithError("the address should take two columns");
}
BENCHMARK(BM_FullSheetFitAndLayout)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
