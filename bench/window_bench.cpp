// One keystroke in a name box of the real window, offscreen: the names block
// fitted and laid out again, its rectangles, and the whole preview repainted
// at 1280 × 800 on a busy sheet (photo cut by a template, mizuhiki, six
// names with furigana, address, side inscription). Target on the reference
// machine: median under 4 ms, 99th percentile under 16 ms (the counters
// median_ms and p99_ms).

#include "core/settings_store.h"
#include "support/full_sheet_texts.h"
#include "support/shop_folder.h"
#include "ui/main_window.h"
#include "ui/preview_widget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>

#include <algorithm>
#include <vector>

using namespace yk;

namespace {

QString factory(const char *path)
{
    return QStringLiteral(YK_SOURCE_DIR "/resources/factory/") + QString::fromUtf8(path);
}

QApplication &application()
{
    static int argc = 1;
    static char name[] = "bench_window";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

void sendText(QLineEdit *box, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(box, &event);
}

void eraseLast(QLineEdit *box)
{
    QInputMethodEvent event;
    event.setCommitString(QString(), -1, 1);
    QCoreApplication::sendEvent(box, &event);
}

void BM_KeystrokeInANameBox(benchmark::State &state)
{
    application();
    test::ShopFolder shop;
    QFile::copy(QStringLiteral(YK_SOURCE_DIR "/tests/data/cli/photo.jpg"),
        QDir(shop.paths.npict()).filePath(QStringLiteral("photo.jpg")));
    if (!shop.load()) {
        state.SkipWithError("the shop's data could not be loaded");
        return;
    }
    sheet::SheetDocument &doc = *shop.doc;
    design::SheetDesign d = doc.design();
    test::fillFullSheetTexts(d);
    d.nameAutoSize = true;
    d.address = QStringLiteral("東京都千代田区丸の内一丁目一番一号");
    d.musubiFile = factory("OrgMusubi/紅白蝶結び5本.emf");
    d.photoFile = QStringLiteral("photo.jpg");
    d.pictureFlags = design::kPhotoOn;
    d.photoY = 800;
    d.applyTemplate(factory("OrgTemplate/ハート.emf"));
    doc.setDesign(d);
    doc.layOutAll();

    QTemporaryDir config;
    core::IniSettingsStore store(config.filePath(QStringLiteral("bench.ini")));
    ui::MainWindow window(&doc, &store);
    window.resize(1280, 800);
    window.show();
    QCoreApplication::processEvents();
    auto *box = window.findChild<QLineEdit *>(QStringLiteral("txtName_0"));
    box->setFocus();
    box->end(false);
    ui::PreviewWidget *preview = window.preview();

    std::vector<double> ms;
    QElapsedTimer clock;
    bool add = true;
    for (auto _ : state) {
        clock.start();
        if (add)
            sendText(box, QStringLiteral("様"));
        else
            eraseLast(box);
        preview->repaint();
        ms.push_back(clock.nsecsElapsed() / 1e6);
        add = !add;
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    }
}
BENCHMARK(BM_KeystrokeInANameBox)->Unit(benchmark::kMillisecond)->Iterations(400);

} // namespace

BENCHMARK_MAIN();
