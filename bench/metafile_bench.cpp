// Playing the factory mizuhiki, the costliest picture of a sheet: reading it
// once (what a changed file costs) and drawing it into the background buffer
// of a 600-pixel-high preview (what each rebuild of the buffer costs).

#include "platform/metafile.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

const char *const knot = YK_SOURCE_DIR "/resources/factory/OrgMusubi/紅白蝶結び5本.emf";

QByteArray knotBytes()
{
    QFile file(QString::fromUtf8(knot));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void readMizuhiki(benchmark::State &state)
{
    const QByteArray bytes = knotBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(yk::platform::Metafile::fromData(bytes));
}
BENCHMARK(readMizuhiki)->Unit(benchmark::kMillisecond);

void playMizuhiki(benchmark::State &state)
{
    const auto picture = yk::platform::Metafile::fromData(knotBytes());
    // The buffer is built at twice the preview's size and then reduced.
    QImage buffer(2 * 849, 2 * 600, QImage::Format_RGB32);
    const double width = buffer.height() * picture->aspect();
    for (auto _ : state) {
        buffer.fill(Qt::white);
        QPainter painter(&buffer);
        painter.setRenderHint(QPainter::Antialiasing);
        picture->play(painter, QRectF((buffer.width() - width) / 2, 0, width, buffer.height()));
    }
}
BENCHMARK(playMizuhiki)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
