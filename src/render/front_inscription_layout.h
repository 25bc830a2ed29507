#pragma once
// The front inscription (表書): one vertical column above the knot, centred
// across the sheet. Its size is fitted here, by hand or from the paper and
// the text, and it is placed and drawn on any surface.

#include "core/app_settings.h"
#include "design/sheet_design.h"
#include "render/page_geometry.h"
#include "render/surface.h"
#include "render/text_measure.h"

#include <QString>

#include <optional>

namespace yk::render {

// The inscription that makes the sheet a centre test: the print job shows the
// printer's margins first and the inscription is drawn over two centre lines.
inline const QString kCentreTestInscription = QStringLiteral("中心試験ー");
inline bool isCentreTest(const QString &omoteText)
{
    return omoteText == kCentreTestInscription;
}

// The automatic size of an inscription: the rule's base size drawn towards
// the size that suits the paper and then towards the size that suits the
// text, never below a 24th of the page height and never so large that the
// text or the rule's reference column leaves its share of the page. The text
// is measured in the inscription's face (style) on the printer page; the
// result is in points and not yet held to the range of a stored size.
int autoSize(const QString &text, const core::AutoSizeRule &rule, const design::TextStyle &style,
    int paperWidthMm, const PageGeometry &page);

// Recomputes the inscription size: the automatic size in automatic mode, or
// a manual size lowered until the inscription takes at most 65 % of half the
// page height. Does nothing while a design is being loaded or without a
// printer page.
void fitOmoteSize(
    design::SheetDesign &design, const core::AppSettings &settings, const PageGeometry &page);

// Where the inscription stands on a surface: the top-right corner of its
// column (drag offset included) and its extent, in surface pixels.
struct OmotePlacement {
    int x = 0;
    int y = 0;
    PageExtent extent;
};

// The placement the drawing uses; none when nothing is drawn (no inscription,
// a blank one, a surface without height).
std::optional<OmotePlacement> omotePlacement(
    const Surface &surface, const design::SheetDesign &design, const core::AppSettings &settings);

// Draws the inscription in its ink, after the two black centre lines when it
// is the centre test. Leaves the ink black.
void drawOmote(
    Surface &surface, const design::SheetDesign &design, const core::AppSettings &settings);

// The two black lines through the middle of the page (the print origin
// included): down the centre line and across half the page height.
void drawCentreTestLines(Surface &surface);

} // namespace yk::render
