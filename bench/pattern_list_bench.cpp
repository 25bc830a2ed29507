// Opening the pattern list on a full store: 300 patterns in PATTERN.DAT,
// each with its thumbnail page in NOSHIPAT.PCX. Timed from the dialog's
// making (the store read, the first page's ten thumbnails read) to its first
// page painted offscreen. Target on the reference machine: under 150 ms (the
// counter median_ms).

#include "design/pattern_store.h"
#include "pictures/thumbnail_file.h"
#include "support/shop_folder.h"
#include "ui/pattern_dialog.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <vector>

using namespace yk;

namespace {

QApplication &application()
{
    static int argc = 1;
    static char name[] = "bench_pattern_list";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// A thumbnail as busy as a photographed sheet: noise the run-length coding
// cannot shorten, under a knot and two lines of text.
QImage thumbnail(int n)
{
    QImage image(100, 60, QImage::Format_RGB32);
    QRandomGenerator random(static_cast<quint32>(n));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xff000000u | (random.generate() & 0xffffffu));
    QPainter p(&image);
    p.setPen(Qt::red);
    p.drawEllipse(40, 5, 20, 12);
    p.drawText(QRect(0, 20, 100, 40), Qt::AlignCenter, QStringLiteral("御祝\n山田 %1").arg(n));
    return image;
}

void BM_FirstPageOfAFullStore(benchmark::State &state)
{
    application();
    test::ShopFolder shop;
    if (!shop.load()) {
        state.SkipWithError("the shop did not start");
        return;
    }
    design::PatternStore store(shop.paths.dataFolder());
    design::PatternTable table;
    pictures::ThumbnailFile thumbnails(shop.paths.file(QStringLiteral("NOSHIPAT.PCX")));
    for (int slot = 0; slot < design::kPatternSlots; ++slot) {
        design::SheetDesign d = shop.doc->design();
        d.names[0] = QStringLiteral("山田 %1").arg(slot);
        store.append(table, slot, QStringLiteral("山田商店様 %1 御中元").arg(slot), slot + 1, d);
        thumbnails.writePage(slot + 1, thumbnail(slot));
    }
    state.counters["store_kB"] = double(QFileInfo(store.path()).size()) / 1024;
    state.counters["thumbnails_kB"] = double(QFileInfo(thumbnails.path()).size()) / 1024;

    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        ui::PatternDialog dialog(*shop.doc, QImage(), nullptr);
        dialog.show();
        QImage shown(dialog.size(), QImage::Format_RGB32);
        dialog.render(&shown);
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        benchmark::DoNotOptimize(shown);
        dialog.hide();
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
}

} // namespace

BENCHMARK(BM_FirstPageOfAFullStore)->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
