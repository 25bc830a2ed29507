#pragma once
// Drawing runs of text on a surface at the character positions the printer
// uses. A vertical run hangs from the top-right corner of its column:
// full-width characters stand upright, centred across the column, in their
// vertical forms; half-width ones (what Shift-JIS keeps in one byte) lie on
// their side, turned 90° clockwise. A horizontal run starts at its top-left
// corner. The print origin of the page is added to every position.
//
// A PDF page (the built-in printer's, a system printer's, yuikaza-render's)
// gets the glyphs as text in the face's own font, embedded, so the document
// can be searched and copied from; other printer pages, and faces a PDF may
// not embed, get the glyph outlines as vector paths; a preview picture gets
// cached anti-aliased glyph images. All at the same positions.

#include "render/surface.h"
#include "render/text_font.h"

#include <QPoint>
#include <QString>
#include <QTransform>
#include <QVector>

#include <optional>

namespace yk::render {

struct PlacedGlyph {
    platform::FontFace *face = nullptr;
    uint32_t glyph = 0;
    int charIndex = 0;
    // From the face's design units (y down, origin on the baseline) to
    // surface pixels.
    QTransform transform;
    // The em of the run in surface pixels: the transform is this many
    // pixels per em, times the width's stretch and the glyph's turn.
    double emPixels = 0;
};

// A run laid out on a surface, before it is painted.
struct PlacedRun {
    // Cumulative extents per Shift-JIS byte in surface pixels, spread if asked.
    QVector<int> extents;
    // Where each character starts: in a vertical run the top of its cell at
    // the column's right edge, in a horizontal run the left of its cell at
    // the line's top. The print origin is included.
    QVector<QPoint> charStarts;
    QVector<PlacedGlyph> glyphs;
    int cell = 0; // the column width (vertical) or the line height (horizontal)
};

// Lays the run out at (x, y) on the surface with scale s, spread over
// spreadLength surface pixels when given. Nothing is painted.
PlacedRun layoutTextRun(const Surface &surface, int x, int y, const QString &text, double sizePt,
    double s, const QString &fontName, int escapement, int widthPercent,
    std::optional<int> spreadLength = std::nullopt);

// Draws the text in the surface's ink at (x, y): the printer's advances
// divided by s, cumulative extents rounded, so rounding never adds up along
// the column. Nothing is drawn for an empty text or when the surface cannot
// draw (no page height, no surface height, a design being loaded).
void drawTextRun(Surface &surface, int x, int y, const QString &text, double sizePt, double s,
    const QString &fontName, int escapement, int widthPercent);

// The same, with the characters spread evenly so that the run is targetLength
// surface pixels long (the first character stays in place; one full-width
// character is never spread).
void drawTextSpread(Surface &surface, int x, int y, const QString &text, double sizePt, double s,
    const QString &fontName, int escapement, int widthPercent, int targetLength);

// Paints a laid-out run in the surface's ink.
void paintRun(Surface &surface, const PlacedRun &run);

} // namespace yk::render
