#pragma once
// The calibration sheet: a cross where the program puts the paper's centre
// and millimetre rulers through it along both axes, signed from the cross
// (right and down are +). Printed on the paper, it lets the operator read
// how far the paper's real centre lies from where the program prints it.

#include "render/page_geometry.h"

#include <QPointF>
#include <QString>

class QPainter;

namespace yk::render {

// The cross in device dots: the centre of the paper's area at the origin,
// where the composition centres the sheet's texts.
QPointF calibrationCross(const PageGeometry &page);

// Draws the sheet on `painter` (device dots, as the printer page gives them),
// within the paper's area at the page's origin. `caption` is printed in the
// upper left quarter (the paper and its offset, say).
void drawCalibrationSheet(QPainter &painter, const PageGeometry &page, const QString &caption);

} // namespace yk::render
