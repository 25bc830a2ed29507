// The text layout of a full sheet, as the main window runs it after a change:
// inscription size, names-block sizes and arrangement, free-text sizes.
// Target: at most 1 ms per sheet.

#include "core/app_settings.h"
#include "core/numeric.h"
#include "design/sheet_design.h"
#include "render/front_inscription_layout.h"
#include "render/names_block_layout.h"
#include "render/side_texts_layout.h"
#include "support/full_sheet_texts.h"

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
    test::fillFullSheetTexts(d);
    d.omoteAutoSize = true;
    d.nameAutoSize = true;
    // Long enough to be broken into two columns.
    d.address = QStringLiteral(
        "東京都千代田区丸の内一丁目一番一号東京駅前ビルディング二十階二〇〇一号室受付");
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
