#pragma once
// The marks the screen shows under the sheet and paper never receives: a
// grid every 2 cm or 5 cm from the sheet's centre, and where the design has
// no mizuhiki picture a guide to where the cord runs: a cross through the
// centre, or a sketch of the knot of the paper's guide type.
//
// Both draw on the background buffer at its working size (twice the
// surface's), in its pixels, y growing downwards.

#include <QColor>
#include <QSize>

class QPainter;

namespace yk::render {

struct GridSettings {
    int mode = 0; // 0 no grid, 1 every 2 cm, 2 every 5 cm
    QColor colour = QColor(200, 200, 0);
    int pageHeightDots = 0;
    int dotsPerInchY = 0;
    // The printable height of the printer page less the excess height, in
    // dots: the printer surface's height. The grid's millimetres are scaled
    // by pageHeightDots / printerSurfaceHeight (by 1 while it is unknown).
    int printerSurfaceHeight = 0;
};

struct GuideSettings {
    int imageMode = 1; // 0 the centre cross only, otherwise the knot of guideType
    int guideType = 0; // the paper's: 1 bow, 2 straight cord, 3 and 4 one loop; others none
};

// The colours of the guide sketches.
inline const QColor kGuideMagenta {255, 0, 255};
inline const QColor kGuideBlue {0, 128, 255};
inline const QColor kGuideLavender {128, 128, 255};
inline const QColor kGuideOlive {200, 200, 0};

// Lines 1 pixel wide in the grid colour: the two centre lines, then parallels
// at every step on both sides, as far as the buffer reaches.
void drawGrid(QPainter &painter, QSize buffer, const GridSettings &grid);

// The guide: with image mode 0 a magenta cross of 1-pixel lines; otherwise
// the sketch of the guide type in 3-pixel lines and arcs.
void drawGuide(QPainter &painter, QSize buffer, const GuideSettings &guide);

} // namespace yk::render
