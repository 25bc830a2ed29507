#pragma once
// The elements of a sheet that run off the paper, found from their
// rectangles, and the warning the operator gets about them. With manual
// sizes (and with positions dragged by hand) the program keeps what the
// operator set and says so rather than changing it.

#include "render/element_rects.h"

#include <QList>
#include <QString>

namespace yk::render {

// The elements whose rectangle reaches beyond a surface of width × height
// pixels (any of the four sides), in hit-test order, each "フリー２" line
// with its index. Absent elements (empty rectangles) are never off.
QList<ElementHit> elementsOffPaper(const ElementRects &rects, int width, int height);

// The element's name as the window calls it ("住所", "フリー２", ...).
QString sheetElementLabel(SheetElement element);

// "用紙からはみ出している項目があります。" and the elements' names, for a
// message box with offPaperWarningTitle() and the warning icon; empty when
// no element is off the paper.
QString offPaperWarning(const QList<ElementHit> &offPaper);
const QString &offPaperWarningTitle();

} // namespace yk::render
