// A page of the picture import dialog: 20 thumbnails of 12-megapixel
// photographs (4000 × 3000 JPEG files, made here), from asking for the page
// until every thumbnail is drawn. Target on the reference machine: under
// 300 ms (the counter page_ms, the median of the runs).
//
// Two kinds of file: as a camera or a phone writes them, with their own
// small picture in the Exif block (first argument 1), and as a program that
// strips it writes them (first argument 0), where every photograph is
// decoded at an eighth of its size. The second argument: 0 when the folder
// is new to the desktop (its thumbnail cache emptied before each page), 1
// when it was looked at before, here or in the file manager (the desktop's
// thumbnail cache holds the pictures).

#include "core/settings_store.h"
#include "support/exif_jpeg.h"
#include "support/shop_folder.h"
#include "ui/picture_import_dialog.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

using namespace yk;

namespace {

constexpr int kPhotos = 20;

// The desktop's thumbnail cache of the runs: a folder of their own.
QTemporaryDir &cacheFolder()
{
    static QTemporaryDir folder;
    return folder;
}

QApplication &application()
{
    qputenv("XDG_CACHE_HOME", cacheFolder().path().toUtf8());
    static int argc = 1;
    static char name[] = "bench_picture_import";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// A photograph as a camera takes it: soft colour areas and a little sensor
// grain, so that the file is as large as a real one (about 4 MB).
QImage photograph(quint32 seed)
{
    QRandomGenerator rng(seed);
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 4000, 3000);
    sky.setColorAt(0, QColor::fromHsv(rng.bounded(360), 120, 220));
    sky.setColorAt(1, QColor::fromHsv(rng.bounded(360), 160, 90));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 300; ++i) {
        p.setBrush(QColor::fromHsv(rng.bounded(360), rng.bounded(40, 200), rng.bounded(60, 250)));
        p.drawEllipse(QPoint(rng.bounded(4000), rng.bounded(3000)), rng.bounded(20, 400),
            rng.bounded(20, 400));
    }
    p.end();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(rng.bounded(17)) - 8;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255),
                qBound(0, qBlue(c) + n, 255));
        }
    }
    return image;
}

void BM_ImportPageOfCameraPhotos(benchmark::State &state)
{
    application();
    test::ShopFolder shop;
    QTemporaryDir photos;
    qint64 bytes = 0;
    for (int i = 0; i < kPhotos; ++i) {
        const QString path
            = photos.filePath(QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QChar(u'0')));
        const QImage picture = photograph(quint32(i + 1));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", 92);
        if (state.range(0) == 1)
            jpeg = test::withExifThumbnail(
                jpeg, picture.scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        QFile file(path);
        if (jpeg.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size()) {
            state.SkipWithError("the photographs could not be written");
            return;
        }
        bytes += jpeg.size();
    }
    if (!shop.load()) {
        state.SkipWithError("the shop's data could not be loaded");
        return;
    }
    core::MemorySettingsStore store;
    ui::ShopContext context {shop.data, store, shop.messages};
    ui::PictureImportDialog dialog(pictures::PictureKind::Background, context);
    dialog.show();
    QCoreApplication::processEvents();

    const bool cached = state.range(1) == 1;
    const auto emptyCache = [] { QDir(cacheFolder().filePath("thumbnails")).removeRecursively(); };
    emptyCache();
    if (cached) {
        QSignalSpy drawn(&dialog, &ui::PictureImportDialog::pageDrawn);
        dialog.setFolder(photos.path());
        if (!drawn.wait(30000)) {
            state.SkipWithError("the page was not drawn");
            return;
        }
    }
    std::vector<double> ms;
    QElapsedTimer clock;
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            emptyCache();
            state.ResumeTiming();
        }
        QSignalSpy drawn(&dialog, &ui::PictureImportDialog::pageDrawn);
        clock.start();
        dialog.setFolder(photos.path()); // lists afresh: nothing drawn yet
        if (!drawn.wait(30000)) {
            state.SkipWithError("the page was not drawn");
            return;
        }
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty())
        state.counters["page_ms"] = ms[ms.size() / 2];
    state.counters["file_mb"] = double(bytes) / kPhotos / 1e6;
}
BENCHMARK(BM_ImportPageOfCameraPhotos)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(9);

} // namespace

BENCHMARK_MAIN();
