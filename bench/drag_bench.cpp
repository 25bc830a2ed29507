// One step of a drag on the preview of the real window, offscreen: a
// pointer move over the lifted names block, its picture moved over the
// still sheet, and the widget repainted, on a busy sheet at 1280 × 800
// (photo, mizuhiki, six names with furigana, address, side inscription).
// The sheet is not composed again while the button is held. Target on the
// reference machine: median under 2 ms (the counter median_ms).

#include "core/settings_store.h"
#include "support/full_sheet_texts.h"
#include "support/shop_folder.h"
#include "ui/main_window.h"
#include "ui/preview_drag.h"
#include "ui/preview_widget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>

#include <algorithm>
#include <vector>

using namespace yk;

namespace {

QApplication &application()
{
    static int argc = 1;
    static char name[] = "bench_drag";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

void sendMouse(QWidget *w, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held
        = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)),
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
    QCoreApplication::sendEvent(w, &event);
}

void BM_DragStepOnThePreview(benchmark::State &state)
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
    d.musubiFile = QStringLiteral(YK_SOURCE_DIR "/resources/factory/OrgMusubi/紅白蝶結び5本.emf");
    d.photoFile = QStringLiteral("photo.jpg");
    d.pictureFlags = design::kPhotoOn;
    d.photoY = 800;
    doc.setDesign(d);
    doc.layOutAll();

    QTemporaryDir config;
    core::IniSettingsStore store(config.filePath(QStringLiteral("bench.ini")));
    ui::MainWindow window(&doc, &store);
    window.resize(1280, 800);
    window.show();
    QCoreApplication::processEvents();
    ui::PreviewWidget *preview = window.preview();
    auto *overlay = preview->findChild<ui::DragOverlay *>(QStringLiteral("dragOverlay"));

    // Press on the names, as the operator takes them.
    const render::ElementRect &r = doc.elementRects().rect(render::SheetElement::Names);
    const QPoint at
        = preview->sheetRect().topLeft() + QPoint(r.left + r.width / 2, r.top + r.height / 2);
    sendMouse(preview, QEvent::MouseButtonPress, at);
    QCoreApplication::processEvents();
    if (!overlay || !overlay->isVisible()) {
        state.SkipWithError("the press took no element");
        return;
    }

    std::vector<double> ms;
    QElapsedTimer clock;
    int step = 0;
    for (auto _ : state) {
        clock.start();
        // Up and down over 40 pixels and back.
        const int dy = (step % 80) < 40 ? step % 40 : 40 - step % 40;
        sendMouse(preview, QEvent::MouseMove, at + QPoint(0, dy + 1));
        overlay->repaint(overlay->pictureRect().adjusted(-1, -42, 1, 42));
        ms.push_back(clock.nsecsElapsed() / 1e6);
        ++step;
    }
    sendMouse(preview, QEvent::MouseButtonRelease, at);
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    }
}
BENCHMARK(BM_DragStepOnThePreview)->Unit(benchmark::kMillisecond)->Iterations(400);

} // namespace

BENCHMARK_MAIN();
