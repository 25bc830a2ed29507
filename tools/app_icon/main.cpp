// Draws the program's icon: a sheet of noshi paper with the red and white
// mizuhiki cord across it and the folded noshi ornament in its upper right
// corner. Written as PNG files of the usual sizes and as one SVG, into the
// folder given, laid out as share/icons/hicolor wants them:
//
//   yk_app_icon <folder> <icon name>
//     -> <folder>/<n>x<n>/apps/<icon name>.png  (16 … 256)
//     -> <folder>/scalable/apps/<icon name>.svg

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <cstdio>

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};
// Drawn on a 256-unit square.
constexpr double kUnit = 256;

void drawIcon(QPainter &p, bool small)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The paper: warm white with a soft edge, a little upright.
    const QRectF paper(40, 12, 176, 232);
    p.setPen(QPen(QColor(150, 130, 110), small ? 8 : 4));
    p.setBrush(QColor(252, 248, 238));
    p.drawRoundedRect(paper, 10, 10);

    // The cord: red on the left half, white (with a grey rim) on the right,
    // across the paper below its middle, tied in a knot with two loops.
    const double y = 150;
    const double cord = small ? 22 : 14;
    const QColor red(196, 28, 40);
    const QColor white(255, 255, 255);
    const QColor rim(120, 120, 120);
    auto band = [&](double x0, double x1, const QColor &c) {
        p.setPen(QPen(rim, cord + 4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x0, y), QPointF(x1, y));
        p.setPen(QPen(c, cord, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x0, y), QPointF(x1, y));
    };
    band(paper.left() + 2, 128, red);
    band(128, paper.right() - 2, white);
    auto loop = [&](double dir, const QColor &c) {
        QPainterPath path;
        path.moveTo(128, y);
        path.cubicTo(128 + dir * 20, y - 70, 128 + dir * 80, y - 50, 128 + dir * 12, y - 4);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(rim, cord + 4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        p.setPen(QPen(c, cord, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
    };
    loop(-1, red);
    loop(1, white);
    // The knot.
    p.setPen(QPen(rim, 3));
    p.setBrush(red);
    p.drawEllipse(QPointF(128, y), cord * 0.9, cord * 0.9);

    // The noshi ornament: a narrow folded red and white hexagon.
    if (!small) {
        QPainterPath noshi;
        noshi.moveTo(182, 26);
        noshi.lineTo(198, 40);
        noshi.lineTo(192, 86);
        noshi.lineTo(178, 96);
        noshi.lineTo(166, 82);
        noshi.lineTo(170, 36);
        noshi.closeSubpath();
        p.setPen(QPen(rim, 3));
        p.setBrush(white);
        p.drawPath(noshi);
        QPainterPath core;
        core.moveTo(183, 40);
        core.lineTo(186, 44);
        core.lineTo(182, 82);
        core.lineTo(178, 78);
        core.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 190, 40));
        p.drawPath(core);
    }
}

bool writePng(const QString &folder, const QString &name, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(size / kUnit, size / kUnit);
    drawIcon(p, size <= 32);
    p.end();
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    return QDir().mkpath(dir) && image.save(dir + u'/' + name + QStringLiteral(".png"));
}

bool writeSvg(const QString &folder, const QString &name)
{
    const QString dir = folder + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(dir))
        return false;
    QSvgGenerator svg;
    svg.setFileName(dir + u'/' + name + QStringLiteral(".svg"));
    svg.setSize(QSize(int(kUnit), int(kUnit)));
    svg.setViewBox(QRectF(0, 0, kUnit, kUnit));
    svg.setTitle(QStringLiteral("ゆいかざ"));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    drawIcon(p, false);
    return p.end();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: yk_app_icon <folder> <icon name>\n");
        return 2;
    }
    bool ok = writeSvg(args[1], args[2]);
    for (int size : kSizes)
        ok = writePng(args[1], args[2], size) && ok;
    return ok ? 0 : 1;
}
