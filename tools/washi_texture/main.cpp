// washi_texture: paints a plain washi-like paper texture (soft clouding,
// scattered fibres, fine grain) and saves it as JPEG. The same arguments
// always give the same picture.
//
//   yk_washi_texture out.jpg WIDTH HEIGHT R G B SEED

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Smooth noise: random values on a coarse grid, blended between grid points.
class CloudNoise {
public:
    // The grid holds two more values than cells in each direction, so ix + 1 and iy + 1 stay
    // inside it for every u and v in 0..1.
    CloudNoise(int cellsX, int cellsY, QRandomGenerator &random)
        : w_(cellsX + 2)
        , h_(cellsY + 2)
        , values_(std::size_t(w_) * h_)
    {
        // Each grid value is drawn from the shared generator and lies in -1..1.
        for (double &v : values_)
            v = random.generateDouble() * 2 - 1;
    }
    // u, v in 0..1 over the picture.
    double at(double u, double v) const
    {
        const double x = u * (w_ - 2), y = v * (h_ - 2);
        const int ix = int(x), iy = int(y);
        // smooth eases the blend so the noise has no creases at grid lines: 0.25 becomes 0.15625,
        // and 0.5 stays 0.5.
        const double fx = smooth(x - ix), fy = smooth(y - iy);
        auto value = [&](int cx, int cy) { return values_[std::size_t(cy) * w_ + cx]; };
        const double top = value(ix, iy) * (1 - fx) + value(ix + 1, iy) * fx;
        const double bottom = value(ix, iy + 1) * (1 - fx) + value(ix + 1, iy + 1) * fx;
        return top * (1 - fy) + bottom * fy;
    }

private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    int w_, h_;
    std::vector<double> values_;
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 8) {
        std::fprintf(stderr, "usage: yk_washi_texture out.jpg width height r g b seed\n");
        return 2;
    }
    const int width = atoi(argv[2]), height = atoi(argv[3]);
    const QColor base(atoi(argv[4]), atoi(argv[5]), atoi(argv[6]));
    // Everything random comes from this one seeded generator in a fixed order, which is what makes
    // equal arguments give equal pictures.
    QRandomGenerator random(quint32(strtoul(argv[7], nullptr, 10)));
    if (width <= 0 || height <= 0 || width > 8000 || height > 8000)
        return 2;

    QImage image(width, height, QImage::Format_RGB32);
    // The three scales of clouding are constructed in this order, so each draws its grid values
    // from the generator in turn.
    const CloudNoise broad(6, 3, random), middle(24, 12, random), fine(96, 48, random);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width, v = double(y) / height;
            // Noise weights of 4, 3 and 1.5, plus per-pixel grain of up to ±1.5, keep the shade
            // within ±10. The shade is added alike to each channel, so the hue stays that of the
            // base colour until clamping.
            const double shade = broad.at(u, v) * 4 + middle.at(u, v) * 3 + fine.at(u, v) * 1.5
                + (random.generateDouble() - 0.5) * 3;
            auto channel = [&](int c) { return std::clamp(int(std::lround(c + shade)), 0, 255); };
            line[x] = qRgb(channel(base.red()), channel(base.green()), channel(base.blue()));
        }
    }

    // Fibres: short wandering strands, a little lighter or darker than the paper.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // There is one fibre per 900 pixels, so 1800 × 900 gives 1800 fibres.
    const int fibres = width * height / 900;
    for (int i = 0; i < fibres; ++i) {
        QPointF p(random.bounded(double(width)), random.bounded(double(height)));
        double angle = random.bounded(2 * M_PI);
        const double length = 8 + random.bounded(40.0);
        QPainterPath strand(p);
        // Each strand walks in steps of 4 pixels, turning by up to 0.3 radians a step, for 8 to 48
        // pixels.
        for (double walked = 0; walked < length; walked += 4) {
            angle += (random.generateDouble() - 0.5) * 0.6;
            p += QPointF(std::cos(angle) * 4, std::sin(angle) * 4);
            strand.lineTo(p);
        }
        // Two in three fibres are lighter than the paper, and each is drawn with an alpha from 60
        // to 129.
        const bool light = random.bounded(3) != 0;
        QColor colour = light ? base.lighter(104) : base.darker(106);
        colour.setAlpha(60 + int(random.bounded(70)));
        painter.setPen(QPen(colour, 0.6 + random.bounded(1.0), Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(strand);
    }
    painter.end();
    // Saves at JPEG quality 82; the exit code is 1 when saving fails.
    return image.save(QString::fromLocal8Bit(argv[1]), "JPEG", 82) ? 0 : 1;
}
