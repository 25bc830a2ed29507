// render_picture: draws an EMF or SVG picture into a PNG with the program's
// own playback, to look at artwork the way the sheet will show it.
//
//   yk_render_picture [--sheet] picture.emf out.png WIDTH HEIGHT [background.jpg]
//
// The picture is stretched over the whole image; with --sheet it is placed
// as a mizuhiki on a sheet of that size instead: full height, centred at
// its own shape and cut at the sides, or stretched across when narrower.
// A background picture, when given, is drawn under it first, scaled to the
// height and centred.

#include "platform/metafile.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const bool sheet = argc > 1 && QByteArray(argv[1]) == "--sheet";
    if (sheet) {
        --argc;
        ++argv;
    }
    if (argc < 5) {
        std::fprintf(
            stderr, "usage: yk_render_picture picture out.png width height [background]\n");
        return 2;
    }
    const auto picture = yk::platform::Metafile::load(QString::fromLocal8Bit(argv[1]));
    if (!picture) {
        std::fprintf(stderr, "%s: no picture\n", argv[1]);
        return 1;
    }
    const int width = QByteArray(argv[3]).toInt(), height = QByteArray(argv[4]).toInt();
    if (width <= 0 || height <= 0 || width > 20000 || height > 20000) {
        std::fprintf(stderr, "bad size\n");
        return 2;
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (argc > 5) {
        const QImage background(QString::fromLocal8Bit(argv[5]));
        if (!background.isNull()) {
            const double w = double(height) * background.width() / background.height();
            painter.drawImage(QRectF((width - w) / 2, 0, w, height), background);
        }
    }
    QRectF target(0, 0, width, height);
    const double natural = height * picture->aspect();
    if (sheet && natural >= width)
        target = QRectF((width - natural) / 2, 0, natural, height);
    picture->play(painter, target);
    painter.end();
    std::printf("aspect %.4f\n", picture->aspect());
    return image.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
