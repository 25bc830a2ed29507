#pragma once
// Where the picture layers stand on a surface, in surface pixels. Positions
// and sizes of the design are printer dots measured from the centre of the
// sheet; a surface of scale s shows them divided by s, centred on its own
// middle, plus the print origin.

#include <QRect>

namespace yk::render {

class Surface;

// A picture centred at (centreX, centreY) dots from the sheet's centre, width
// × height dots: left = round((cx − w div 2) / s + W div 2), top likewise,
// width = round(w / s), height = round(h / s); the print origin added.
QRect pictureRect(const Surface &surface, int centreX, int centreY, int width, int height);

// The mizuhiki on a sheet of sheetWidth × sheetHeight: always the full
// height; a picture that would be narrower than the sheet at that height is
// stretched across it, a wider one keeps its aspect (width / height) and is
// centred, to be cut at the sheet's edges.
QRect mizuhikiRect(double aspect, int sheetWidth, int sheetHeight);

// The frame artwork on a surface: the surface's full height, centred, at the
// frame's aspect; the print origin added.
QRect frameRect(const Surface &surface, double aspect);

// The background picture on a sheet: scaled to the full height, its width
// stretched by r (page height / printable height of the printer page),
// centred. Wider than the sheet, it is cut by the caller's clip.
QRect backgroundPictureRect(QSize picturePixels, double r, int sheetWidth, int sheetHeight);

} // namespace yk::render
