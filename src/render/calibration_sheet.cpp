/*
 * Draws the calibration sheet in device dots: calibrationCross picks the centre of the paper's
 * area, and drawCalibrationSheet draws two baselines and a ring through it, a tick at each
 * millimetre along both axes (longer every 5 and 10), signed labels every 10 mm and the caption in
 * the upper left quarter. All drawing is clipped to the paper's area and wrapped in save and
 * restore, so the caller's painter comes back as it was. Millimetres become dots through the
 * page's mmAcross and mmAlong.
 */
#include "render/calibration_sheet.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace yk::render {

namespace {

// Tick half-lengths (mm) for every millimetre, every 5 and every 10.
constexpr double kTickMm = 1.0;
constexpr double kTickFiveMm = 2.0;
constexpr double kTickTenMm = 3.5;
constexpr double kLineMm = 0.15;
constexpr double kTickLineMm = 0.1;
constexpr double kRingMm = 2.0;
constexpr double kLabelMm = 2.5;

// Tests 10 before 5 because every multiple of 10 is also one of 5: 20 gives 3.5 mm, 15 gives 2 mm,
// 7 gives 1 mm. Negative millimetres give the same lengths, since their remainder is also 0.
double tickHalf(int mm)
{
    if (mm % 10 == 0)
        return kTickTenMm;
    return mm % 5 == 0 ? kTickFiveMm : kTickMm;
}

// Only positive values get an explicit plus; QString::number already writes the minus of a
// negative one, so 10 gives "+10" and -10 gives "-10".
QString signedLabel(int mm)
{
    return mm > 0 ? QStringLiteral("+%1").arg(mm) : QString::number(mm);
}

QFont labelFont(const PageGeometry &page, double heightMm)
{
    QFont font(QStringList {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAexGothic"),
        QStringLiteral("IPAGothic"), QStringLiteral("sans-serif")});
    // Held to at least 1 pixel, so a tiny label height or a low resolution never sets a pixel size
    // of 0.
    font.setPixelSize(std::max(1, int(page.mmAlong(heightMm))));
    return font;
}

} // namespace

QPointF calibrationCross(const PageGeometry &page)
{
    // As the centre test draws its lines: half the page, in whole dots.
    return QPointF(
        page.originXDots + page.pageWidthDots / 2, page.originYDots + page.pageHeightDots / 2);
}

void drawCalibrationSheet(QPainter &p, const PageGeometry &page, const QString &caption)
{
    // Without a resolution the dots per millimetre below would be 0 and the reach divisions would
    // divide by it; a page without size draws nothing.
    if (page.dotsPerInchX <= 0 || page.dotsPerInchY <= 0 || page.pageWidthDots <= 0
        || page.pageHeightDots <= 0)
        return;
    const QPointF c = calibrationCross(page);
    const QRectF area(page.originXDots, page.originYDots, page.pageWidthDots, page.pageHeightDots);
    const double dotsPerMmX = page.mmAcross(1.0);
    const double dotsPerMmY = page.mmAlong(1.0);

    p.save();
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);

    // The two baselines through the cross, across the whole paper.
    p.setPen(QPen(Qt::black, page.mmAcross(kLineMm), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(area.left(), c.y()), QPointF(area.right(), c.y()));
    p.drawLine(QPointF(c.x(), area.top()), QPointF(c.x(), area.bottom()));
    p.drawEllipse(c, page.mmAcross(kRingMm), page.mmAlong(kRingMm));

    // Ticks every millimetre as far as the paper reaches.
    p.setPen(QPen(Qt::black, page.mmAcross(kTickLineMm), Qt::SolidLine, Qt::FlatCap));
    // Whole millimetres from the cross to each edge, floored so that no tick falls outside the
    // area: 104.7 mm to the left edge gives ticks down to -104.
    const int reachX = int(std::floor((c.x() - area.left()) / dotsPerMmX));
    const int reachRight = int(std::floor((area.right() - c.x()) / dotsPerMmX));
    for (int mm = -reachX; mm <= reachRight; ++mm) {
        // The perpendicular baseline already passes through millimetre 0.
        if (mm == 0)
            continue;
        const double x = c.x() + mm * dotsPerMmX;
        // A tick on the horizontal ruler runs vertically, so its half-length uses the vertical
        // dots per millimetre.
        const double h = tickHalf(mm) * dotsPerMmY;
        p.drawLine(QPointF(x, c.y() - h), QPointF(x, c.y() + h));
    }
    const int reachUp = int(std::floor((c.y() - area.top()) / dotsPerMmY));
    const int reachDown = int(std::floor((area.bottom() - c.y()) / dotsPerMmY));
    for (int mm = -reachUp; mm <= reachDown; ++mm) {
        if (mm == 0)
            continue;
        const double y = c.y() + mm * dotsPerMmY;
        const double w = tickHalf(mm) * dotsPerMmX;
        p.drawLine(QPointF(c.x() - w, y), QPointF(c.x() + w, y));
    }

    // Every 10 mm numbered with its sign: above the horizontal ruler, to the
    // right of the vertical one.
    p.setFont(labelFont(page, kLabelMm));
    p.setPen(Qt::black);
    // Labels stand half a millimetre beyond the longest tick, each in a 12 mm square box.
    const double gap = (kTickTenMm + 0.5) * dotsPerMmY;
    const double box = 12 * dotsPerMmX;
    for (int mm = -reachX; mm <= reachRight; ++mm) {
        if (mm == 0 || mm % 10 != 0)
            continue;
        const double x = c.x() + mm * dotsPerMmX;
        // The box ends `gap` above the baseline and the text is aligned bottom-centre, so each
        // label sits centred over its tick.
        p.drawText(QRectF(x - box / 2, c.y() - gap - box, box, box),
            Qt::AlignHCenter | Qt::AlignBottom, signedLabel(mm));
    }
    for (int mm = -reachUp; mm <= reachDown; ++mm) {
        if (mm == 0 || mm % 10 != 0)
            continue;
        const double y = c.y() + mm * dotsPerMmY;
        p.drawText(QRectF(c.x() + (kTickTenMm + 0.5) * dotsPerMmX, y - box / 2, box, box),
            Qt::AlignLeft | Qt::AlignVCenter, signedLabel(mm));
    }

    // The caption and how to read the sheet, in the upper left quarter.
    const double margin = 4 * dotsPerMmX;
    // The quarter runs from a 4 mm margin to 4 mm short of the cross; std::max keeps its width and
    // height at 0 rather than negative when the cross lies within 8 mm of the edge.
    const QRectF quarter(area.left() + margin, area.top() + margin,
        std::max(0.0, c.x() - area.left() - 2 * margin),
        std::max(0.0, c.y() - area.top() - 2 * margin));
    p.setFont(labelFont(page, 3.0));
    p.drawText(quarter, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        caption
            + QStringLiteral("\n用紙を縦と横に二つ折りにして、折り目が目盛のどこを通るかを"
                             "読んでください（右と下が＋）。"));
    // Undoes the clip, the antialiasing hint, the pens and the fonts set above.
    p.restore();
}

} // namespace yk::render
