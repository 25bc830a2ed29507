#pragma once
// Small rules shared by the layout of the inscription, the names block and
// the side texts: blank texts, the range every fitted size ends in, the
// proportional sizes, and measuring an element's text on the printer page.

#include "core/app_settings.h"
#include "design/text_style.h"
#include "render/page_geometry.h"
#include "render/surface.h"
#include "render/text_measure.h"

#include <QColor>
#include <QList>
#include <QString>

namespace yk::render {

// A text that is empty once blanks (half- and full-width) and line breaks
// around it are removed; it is neither drawn nor measured as an item.
bool isBlank(const QString &text);

// Every size the layout computes ends in 1..300 points before it is stored:
// tiny papers and very long texts can drive a formula to 0 or below, and a
// huge one must not reach the design either.
int clampFittedSize(long long size);

// round(((100 − share) × a + share × b) / 100): a size drawn from a towards b
// by share percent.
int shareOf(int share, long long a, long long b);

// round(available / measured × size): the size at which a text that measures
// `measured` at `size` would measure `available`. A text that measures
// nothing (no length at all) puts no limit on the size.
long long sizeToFit(double available, int measured, int size);

// The face of an element's text for a run in the given direction, and the
// width percentage of its width step.
QString runFont(const design::TextStyle &style, int escapement);
int widthPercent(const design::TextStyle &style);

// Measures the element's text on the printer page, in dots.
PageExtent measureOnPrinter(const PageGeometry &page, const QString &text, double sizePt,
    const design::TextStyle &style, int escapement);

// Measures the element's text on a surface at size / s, in surface pixels.
PageExtent measureOnSurface(const Surface &surface, const QString &text, double sizePt,
    const design::TextStyle &style, int escapement);

// Draws the element's text at (x, y) on the surface in the current ink.
void drawElementRun(Surface &surface, int x, int y, const QString &text, double sizePt,
    const design::TextStyle &style, int escapement);

// The ink palette of the settings as colours, for setInk.
QList<QColor> inkColours(const core::AppSettings &settings);

// A length in millimetres as whole dots across and along the printer page.
int mmToDotsAcross(double mm, const PageGeometry &page);
int mmToDotsAlong(double mm, const PageGeometry &page);

} // namespace yk::render
