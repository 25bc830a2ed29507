#include "render/guide_grid.h"

#include "core/numeric.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace yk::render {

using core::roundInt;

namespace {

constexpr double kPi = 3.14159265358979;

// Pen width and colour; lines are drawn without smoothing (the buffer is
// reduced afterwards, which smooths them) and with round ends.
void usePen(QPainter &painter, const QColor &colour, int width)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (width == 1)
        pen.setCosmetic(true);
    painter.setPen(pen);
}

void line(QPainter &painter, const QColor &colour, int x1, int y1, int x2, int y2)
{
    QPen pen = painter.pen();
    pen.setColor(colour);
    painter.setPen(pen);
    painter.drawLine(x1, y1, x2, y2);
}

// A circular arc around (x, y), running counter-clockwise as seen on the
// screen from angle `from` to angle `to` (radians, 0 pointing right, π/2 up).
void arc(QPainter &painter, const QColor &colour, int x, int y, int radius, double from, double to)
{
    double span = std::fmod(to - from, 2 * kPi);
    if (span <= 0)
        span += 2 * kPi;
    QPen pen = painter.pen();
    pen.setColor(colour);
    painter.setPen(pen);
    // Qt counts sixteenths of a degree, counter-clockwise on the screen.
    const auto sixteenths = [](double radians) { return roundInt(radians * 180 / kPi * 16); };
    painter.drawArc(
        QRect(x - radius, y - radius, 2 * radius, 2 * radius), sixteenths(from), sixteenths(span));
}

// A bow of two cords: the left half of the cord and the left loop in blue,
// the right ones in magenta, the two ends hanging down crosswise.
void drawBow(QPainter &p, int w2, int cx, int cy)
{
    const int q = (cy * 2) / 3;
    const int a = roundInt((std::sqrt(2.0) + 1) * q) / 4;
    const int b = roundInt((3 - std::sqrt(2.0)) * q) / 4;
    const int c = roundInt((2 - std::sqrt(2.0)) * q) / 4;
    const QColor &m = kGuideMagenta;
    const QColor &bl = kGuideBlue;
    line(p, bl, 5, cy, cx, cy);
    line(p, m, cx, cy, w2 - 6, cy);
    line(p, m, cx, cy, cx + q / 2, cy - q / 2);
    line(p, m, cx, cy, cx - (2 * q) / 3, cy + q / 3);
    arc(p, m, cx, cy - q, q, 3 * kPi / 2, 7 * kPi / 4);
    arc(p, m, cx + a, cy - b, c, 7 * kPi / 4, 3 * kPi / 4);
    line(p, bl, cx, cy, cx - q / 2, cy - q / 2);
    line(p, bl, cx, cy, cx + (2 * q) / 3, cy + q / 3);
    arc(p, bl, cx, cy - q, q, 5 * kPi / 4, 3 * kPi / 2);
    arc(p, bl, cx - a, cy - b, c, kPi / 4, 5 * kPi / 4);
}

// A cord with one loop above the centre, its left half blue and its right
// half in `right`.
void drawLoop(QPainter &p, int w2, int h2, int cx, int cy, const QColor &right)
{
    const int q = h2 / 4;
    line(p, kGuideBlue, 5, cy, cx, cy);
    line(p, right, cx, cy, w2 - 6, cy);
    arc(p, kGuideBlue, cx, cy - q, q, 7 * kPi / 6, 3 * kPi / 2);
    arc(p, right, cx, cy - q, q, 3 * kPi / 2, 11 * kPi / 6);
}

} // namespace

void drawGrid(QPainter &painter, QSize buffer, const GridSettings &grid)
{
    if (grid.mode != 1 && grid.mode != 2)
        return;
    if (grid.pageHeightDots <= 0 || grid.dotsPerInchY <= 0)
        return;
    const int w2 = buffer.width();
    const int h2 = buffer.height();
    const int cx = w2 / 2;
    const int cy = h2 / 2;
    const int step = grid.mode == 1 ? 20 : 50;
    const double r = grid.printerSurfaceHeight > 0
        ? double(grid.pageHeightDots) / grid.printerSurfaceHeight
        : 1.0;
    const double sheetMm = core::dotsToMm(grid.pageHeightDots, grid.dotsPerInchY);
    const auto offset = [&](int mm) { return roundInt(mm / sheetMm * h2 * r); };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    usePen(painter, grid.colour, 1);
    // Parallels go on as long as they fall inside the buffer; beyond it they
    // would only be clipped. (No sheet is a hundred metres long: the bound
    // only keeps a page of absurd measures from looping for long.)
    constexpr int farthest = 100'000;
    painter.drawLine(0, cy, w2, cy);
    for (int d = step, o = offset(d); o <= cy && d <= farthest; d += step, o = offset(d)) {
        painter.drawLine(0, cy - o, w2, cy - o);
        painter.drawLine(0, cy + o, w2, cy + o);
    }
    painter.drawLine(cx, 0, cx, h2);
    for (int d = step, o = offset(d); o <= cx && d <= farthest; d += step, o = offset(d)) {
        painter.drawLine(cx - o, 0, cx - o, h2);
        painter.drawLine(cx + o, 0, cx + o, h2);
    }
    painter.restore();
}

void drawGuide(QPainter &painter, QSize buffer, const GuideSettings &guide)
{
    const int w2 = buffer.width();
    const int h2 = buffer.height();
    const int cx = w2 / 2;
    const int cy = h2 / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrush(Qt::NoBrush);
    if (guide.imageMode == 0) {
        usePen(painter, kGuideMagenta, 1);
        painter.drawLine(0, cy, w2, cy);
        painter.drawLine(cx, 0, cx, h2);
    } else {
        usePen(painter, kGuideMagenta, 3);
        switch (guide.guideType) {
        case 1:
            drawBow(painter, w2, cx, cy);
            break;
        case 2:
            line(painter, kGuideMagenta, 5, cy, w2 - 6, cy);
            break;
        case 3:
            drawLoop(painter, w2, h2, cx, cy, kGuideLavender);
            break;
        case 4:
            drawLoop(painter, w2, h2, cx, cy, kGuideOlive);
            break;
        default:
            break;
        }
    }
    painter.restore();
}

} // namespace yk::render
