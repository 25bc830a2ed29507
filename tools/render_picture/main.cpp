// render_picture: draws an EMF or SVG picture into a PNG with the program's
// own playback, to look at artwork the way the sheet will show it.
//
//   yk_render_picture picture.emf out.png WIDTH HEIGHT [background.jpg]
//
// The picture is stretched over the whole image, as on a sheet of that
// size; a background picture, when given, is drawn under it first.

#include "platform/metafile.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: yk_render_picture picture out.png width height [background]\n");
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
        painter.drawImage(QRect(0, 0, width, height), background);
    }
    picture->play(painter, QRectF(0, 0, width, height));
    painter.end();
    std::printf("aspect %.4f\n", picture->aspect());
    return image.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
