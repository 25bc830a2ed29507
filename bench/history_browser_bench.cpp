// Opening "履歴" on a full print history: 1200 entries in NOSHI.HIS (900
// with a photograph, 300 without, each with its own names and date) and a
// thumbnail page for every one in NOSHIHIS.PCX. Timed from the dialog's
// making (the history read and summarised) to its first page painted
// offscreen (median_ms, target under 200 ms); then until the thumbnails of
// that page have come in from the worker (thumbnails_ms), and one search
// typed over the whole list (search_ms).

#include "design/print_history.h"
#include "pictures/thumbnail_file.h"
#include "support/history_file.h"
#include "support/shop_folder.h"
#include "ui/history_dialog.h"
#include "ui/history_model.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QTableView>

#include <algorithm>
#include <vector>

using namespace yk;

namespace {

// Created on the first call and kept for the whole run, so every benchmark iteration shares one
// application; argc and argv are static because the application keeps referring to them after
// construction.
QApplication &application()
{
    static int argc = 1;
    static char name[] = "bench_history_browser";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Thumbnail page n is filled with hue (n * 37) % 360, so page 10 gets hue 10 and page 11 gets hue
// 47; the check below compares only pixel (2,2), so this fill colour is what tells one page's
// picture from another's.
QImage thumbnail(int n)
{
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((n * 37) % 360, 60, 240));
    QPainter p(&image);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 100, 60), Qt::AlignCenter, QStringLiteral("御祝\n山田 %1").arg(n));
    return image;
}

// Builds kCapacity entries, the first kPhotoLimit of them with a photograph file; inscription and
// family name cycle every 5 entries and the company every 40, so the search below matches only
// some rows.
QByteArray fullHistory()
{
    static const char16_t *const families[] = {u"山田", u"佐藤", u"鈴木", u"高橋", u"田中"};
    static const char16_t *const inscriptions[]
        = {u"御祝", u"御歳暮", u"御中元", u"内祝", u"御霊前"};
    QByteArray bytes;
    for (int i = 0; i < design::PrintHistory::kCapacity; ++i) {
        const bool photo = i < design::PrintHistory::kPhotoLimit;
        design::SheetDesign d
            = test::historyDesign(photo ? QStringLiteral("P%1.jpg").arg(i) : QString());
        d.chooseRecentInscription(0, QString::fromUtf16(inscriptions[i % 5]));
        d.names[0] = QString::fromUtf16(families[i % 5]) + QStringLiteral(" 太郎%1").arg(i);
        d.names[1] = QString::fromUtf16(families[(i + 1) % 5]) + QStringLiteral(" 花子");
        d.company = QStringLiteral("株式会社ゆい%1").arg(i % 40);
        // The first argument falls by one every three entries (i = 0..2 give 45292, i = 3 gives
        // 45291); the second counts from 1, like the thumbnail pages written below.
        bytes += test::historyEntry(45292 - i / 3, i + 1, test::recordBytes(d));
    }
    return bytes;
}

void BM_FirstPageOfAFullHistory(benchmark::State &state)
{
    application();
    test::ShopFolder shop;
    if (!shop.load()) {
        state.SkipWithError("the shop did not start");
        return;
    }
    QFile history(shop.paths.file(design::PrintHistory::fileName()));
    if (!history.open(QIODevice::WriteOnly) || history.write(fullHistory()) < 0) {
        state.SkipWithError("cannot write the history");
        return;
    }
    // Closed before any dialog is made, so the whole history is on disk when the dialog reads it.
    history.close();
    pictures::ThumbnailFile thumbnails(shop.paths.file(design::PrintHistory::thumbnailFileName()));
    for (int page = 1; page <= design::PrintHistory::kCapacity; ++page)
        thumbnails.writePage(page, thumbnail(page));
    state.counters["history_kB"] = double(QFileInfo(history).size()) / 1024;
    state.counters["thumbnails_kB"] = double(QFileInfo(thumbnails.path()).size()) / 1024;

    std::vector<double> firstPage;
    std::vector<double> pictures;
    std::vector<double> search;
    // A fresh dialog in each iteration, so the time includes reading and summarising the history
    // as well as the first paint.
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        ui::HistoryDialog dialog(*shop.doc, nullptr);
        dialog.resize(900, 600);
        dialog.show();
        QImage shown(dialog.size(), QImage::Format_RGB32);
        dialog.render(&shown);
        firstPage.push_back(double(clock.nsecsElapsed()) / 1e6);
        benchmark::DoNotOptimize(shown);

        // The rows on screen asked for their pictures while painting.
        const ui::HistoryModel &model = *dialog.model();
        auto *table = dialog.findChild<QTableView *>(QStringLiteral("grdHistory"));
        // rowAt gives -1 when no row reaches the viewport's last line, so visible is 0 then and
        // the check still covers row 0.
        const int visible = table->rowAt(table->viewport()->height() - 1) + 1;
        // Passes only when every visible row's decoration has the fill colour of the thumbnail for
        // that row's image number; any other picture in its place differs at pixel (2,2).
        const auto arrived = [&] {
            for (int row = 0; row < std::max(visible, 1); ++row)
                if (qvariant_cast<QImage>(
                        model.index(row, ui::HistoryModel::Thumbnail).data(Qt::DecorationRole))
                        .pixelColor(2, 2)
                    != thumbnail(model.sheet(row).imageNumber).pixelColor(2, 2))
                    return false;
            return true;
        };
        // Polls the event loop in waits of up to 5 ms; after 10 s it stops waiting and that time
        // is recorded anyway.
        while (!arrived() && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        pictures.push_back(double(clock.nsecsElapsed()) / 1e6);

        // Timed on its own clock, so search_ms covers filtering the list and repainting it.
        QElapsedTimer typed;
        typed.start();
        dialog.findChild<QLineEdit *>(QStringLiteral("txtSearch"))
            ->setText(QStringLiteral("佐藤 ゆい6"));
        dialog.render(&shown);
        search.push_back(double(typed.nsecsElapsed()) / 1e6);
        // Rows left after the filter, as seen in the last iteration.
        state.counters["found"] = model.rowCount();
        dialog.hide();
    }
    // Sorts a copy and takes index size / 2; with the 10 iterations below this is the sixth
    // smallest time.
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["median_ms"] = median(firstPage);
    state.counters["max_ms"] = *std::max_element(firstPage.begin(), firstPage.end());
    state.counters["thumbnails_ms"] = median(pictures);
    state.counters["search_ms"] = median(search);
}

} // namespace

BENCHMARK(BM_FirstPageOfAFullHistory)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
