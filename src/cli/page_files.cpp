/*
 * Writes one printer page to a PDF or a PNG instead of a printer, through QSaveFile so that a
 * failed write leaves no file at the path. Each writer checks the frame, sets up a painter, and
 * runs the caller's drawing from the printable area's corner. The PNG writer records the drawing
 * once into a PageRecording, then plays it back into white bands that PngRows appends row by row.
 * writePngPicture draws straight into one image of the given size.
 */
#include "cli/page_files.h"

#include "cli/page_recording.h"
#include "cli/png_rows.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace yk::cli {

namespace {

// Always returns false, so a caller can return fail(...) directly; a null error pointer is
// allowed.
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

bool frameUsable(const PageFrame &f)
{
    return f.dpiX > 0 && f.dpiY > 0 && f.sheetWidthDots > 0 && f.sheetHeightDots > 0;
}

} // namespace

bool writePdfPage(
    const QString &path, const PageFrame &frame, const PageDrawing &draw, QString *error)
{
    if (!frameUsable(frame))
        return fail(error, QStringLiteral("用紙の大きさがありません。"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(frame.dpiX);
        writer.setCreator(QStringLiteral("ゆいかざ"));
        // The page in points, in the orientation the printer page has.
        const QSizeF points(
            frame.sheetWidthDots * 72.0 / frame.dpiX, frame.sheetHeightDots * 72.0 / frame.dpiY);
        const bool landscape = points.width() > points.height();
        const QPageSize size(landscape ? points.transposed() : points, QPageSize::Point, QString(),
            QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(size,
            landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return fail(error, QStringLiteral("PDF を作れません。"));
        }
        // One printer dot along the page is dpiX / dpiY dots of the writer.
        painter.scale(1.0, double(frame.dpiX) / frame.dpiY);
        painter.translate(frame.printableLeftDots, frame.printableTopDots);
        const bool drawn = draw(painter);
        if (!painter.end() || !drawn) {
            file.cancelWriting();
            // A drawing that returned false has already told the operator, so the error is left
            // empty then.
            return fail(error, drawn ? QStringLiteral("PDF を作れません。") : QString());
        }
    }
    if (!file.commit())
        return fail(error, file.errorString());
    return true;
}

bool writePngPage(const QString &path, const PageFrame &frame, int dpi, const PageDrawing &draw,
    QString *error, qint64 bandBytes)
{
    if (!frameUsable(frame))
        return fail(error, QStringLiteral("用紙の大きさがありません。"));
    // A dpi of 0 or below keeps the printer's resolution on each axis; a positive one is used for
    // both axes.
    const int outDpiY = dpi > 0 ? dpi : frame.dpiY;
    const int outDpiX = dpi > 0 ? dpi : frame.dpiX;
    const double fx = double(outDpiX) / frame.dpiX;
    const double fy = double(outDpiY) / frame.dpiY;
    // For example, a sheet 4960 dots wide at 600 dpi written at 300 dpi gives fx = 0.5 and a width
    // of 2480; a size never drops below 1.
    const int width = std::max(1, int(std::lround(frame.sheetWidthDots * fx)));
    const int height = std::max(1, int(std::lround(frame.sheetHeightDots * fy)));
    // Four bytes a pixel, so 24 MiB over 4 × 2480 = 9920 bytes a row gives 2536 rows a band. The
    // result is clamped to between 1 and the full height.
    const int bandRows = int(std::clamp<qint64>(bandBytes / (4 * qint64(width)), 1, height));

    // The page is composed once; each band plays it back.
    PageRecording recording(
        QSize(frame.sheetWidthDots, frame.sheetHeightDots), frame.dpiX, frame.dpiY);
    {
        // The recording painter ends at the close of this scope, before any playback. A failed
        // drawing returns before the file is opened.
        QPainter painter(&recording);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(frame.printableLeftDots, frame.printableTopDots);
        if (!draw(painter))
            return fail(error, QString());
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, file.errorString());
    PngRows png(file, width, height, outDpiX, outDpiY);
    QImage band(width, bandRows, QImage::Format_RGB32);
    if (band.isNull()) {
        file.cancelWriting();
        return fail(error, QStringLiteral("画像のメモリが足りません。"));
    }
    for (int top = 0; top < height; top += bandRows) {
        band.fill(Qt::white);
        QPainter painter(&band);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The shift is applied before the scale, so band row 0 is output row top.
        painter.translate(0, -top);
        painter.scale(fx, fy);
        recording.play(painter, painter.worldTransform());
        painter.end();
        // The last band may be shorter, so only its rows that lie on the page are appended. A
        // failed append stops the loop, and finish then reports it.
        if (!png.append(band, std::min(bandRows, height - top)))
            break;
    }
    if (!png.finish()) {
        file.cancelWriting();
        return fail(error,
            file.errorString().isEmpty() ? QStringLiteral("PNG を書けません。")
                                         : file.errorString());
    }
    if (!file.commit())
        return fail(error, file.errorString());
    return true;
}

bool writePngPicture(
    const QString &path, int width, int height, const PageDrawing &draw, QString *error)
{
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return fail(error, QStringLiteral("画像のメモリが足りません。"));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        if (!draw(painter))
            return fail(error, QString());
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, file.errorString());
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return fail(error, QStringLiteral("PNG を書けません。"));
    }
    if (!file.commit())
        return fail(error, file.errorString());
    return true;
}

} // namespace yk::cli
