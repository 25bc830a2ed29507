// Text work of one preview repaint: every run is measured on the surface and
// drawn at the printer's positions. A sheet has about twenty runs, so one run
// must stay around 20 µs for the text of a repaint to take well under 1 ms.

#include "render/text_draw.h"
#include "render/text_measure.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

using namespace yk::render;

namespace {

// An A4-high sheet at 720 dpi shown 600 pixels high: s = 12.
const PageGeometry kPage {720, 720, 5953, 8419, 0, 0};
const QString kName = QStringLiteral("山田 太郎左衛門次"); // ten characters with the blank
const QString kFace = QStringLiteral("@ＭＳ Ｐ明朝");

void measureAndDraw(benchmark::State &state, const QString &text, int escapement)
{
    QImage image(424, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Surface surface(&painter, image.width(), image.height(), kPage);
    const double s = surface.scale();
    const double size = 36.0;
    for (auto _ : state) {
        const TextSize m = measureText(surface, text, size / s, kFace, escapement, 100);
        benchmark::DoNotOptimize(m);
        drawTextRun(surface, 300, 40, text, size, s, kFace, escapement, 110);
    }
}

void BM_VerticalName(benchmark::State &state)
{
    measureAndDraw(state, kName, kVertical);
}
BENCHMARK(BM_VerticalName)->Unit(benchmark::kMicrosecond);

void BM_MixedVerticalLine(benchmark::State &state)
{
    measureAndDraw(state, QStringLiteral("御祝ABCｶﾅ、。（株）"), kVertical);
}
BENCHMARK(BM_MixedVerticalLine)->Unit(benchmark::kMicrosecond);

void BM_HorizontalLine(benchmark::State &state)
{
    measureAndDraw(state, QStringLiteral("商売繁盛 Noshi 2024"), kHorizontal);
}
BENCHMARK(BM_HorizontalLine)->Unit(benchmark::kMicrosecond);

// Measuring alone, as the layout does on the printer for every automatic size.
void BM_PrinterMeasure(benchmark::State &state)
{
    for (auto _ : state) {
        const PageExtent e = measureRun(kPage, kName, 36.0, kFace, kVertical, 100);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_PrinterMeasure)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
