#pragma once
// The printer page written to a file instead of a printer: the same sheet
// size, resolution and printable-area origin the printer would give the
// print job, so what is drawn lands where it would on paper.

#include <QString>
#include <QtGlobal>

#include <functional>

class QPainter;

namespace yk::cli {

// The printer's page as the print job sees it.
struct PageFrame {
    int dpiX = 0;
    int dpiY = 0;
    int sheetWidthDots = 0; // the whole sheet in the page's orientation
    int sheetHeightDots = 0;
    int printableLeftDots = 0; // where the printer's drawing origin lies on it
    int printableTopDots = 0;
};

// Draws the page in printer dots from the printable area's top-left corner.
// False when something of the sheet could not be drawn (the operator was
// told): no file is written then.
using PageDrawing = std::function<bool(QPainter &)>;

// A one-page PDF of the sheet's size; what the drawing gives as paths stays
// paths. The file appears only when complete.
bool writePdfPage(
    const QString &path, const PageFrame &frame, const PageDrawing &draw, QString *error);

// A PNG of the sheet at `dpi` (the printer's resolution when 0), on white.
// The drawing is run once into a recording that is played back in bands of
// at most bandBytes pixel bytes, so memory stays small at printer
// resolution. The file appears only when complete.
constexpr qint64 kPngBandBytes = 24 * 1024 * 1024;
bool writePngPage(const QString &path, const PageFrame &frame, int dpi, const PageDrawing &draw,
    QString *error, qint64 bandBytes = kPngBandBytes);

// A PNG of a picture drawn at its own size on white (the preview surface).
bool writePngPicture(
    const QString &path, int width, int height, const PageDrawing &draw, QString *error);

} // namespace yk::cli
