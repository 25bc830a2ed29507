// Appending a printed sheet to a full print history: 900 entries with a
// photograph and 300 without, so every append reads the whole file, drops
// the oldest entry of its kind and rewrites the file through work.$$$, the
// thumbnail page included. Target: at most 50 ms per append.

#include "design/print_history.h"
#include "support/history_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace yk;

namespace {

void BM_AppendAtCapacity(benchmark::State &state)
{
    QTemporaryDir dir;
    {
        QFile f(QDir(dir.path()).filePath(design::PrintHistory::fileName()));
        if (!f.open(QIODevice::WriteOnly) || f.write(test::historyOf(900, 300)) < 0) {
            state.SkipWithError("cannot write the history");
            return;
        }
    }
    const design::PrintHistory history(dir.path());
    const design::SheetDesign photo = test::historyDesign(QStringLiteral("NEW.jpg"));
    const design::SheetDesign plain = test::historyDesign();
    QImage thumbnail(100, 60, QImage::Format_RGB32);
    thumbnail.fill(Qt::darkRed);
    bool withPhoto = false;
    for (auto _ : state) {
        const auto added = history.append(withPhoto ? photo : plain, QDate(2024, 1, 1), thumbnail);
        if (added.status != design::PrintHistory::Appended::Status::Added) {
            state.SkipWithError("the append failed");
            return;
        }
        withPhoto = !withPhoto;
    }
}
BENCHMARK(BM_AppendAtCapacity)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
