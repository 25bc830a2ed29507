#pragma once
// Where the calibration sheet's cross lies on a printed PDF page: the page
// drawn by poppler at 0.1 mm a pixel, the cross found as the darkest column
// and row (the two rulers' baselines run across the whole paper).

#include <QImage>
#include <QPointF>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <vector>

namespace yk::test {

// The first page of the PDF at `dpi`, in grey; a null image when poppler's
// pdftoppm is missing or fails.
inline QImage pdfPageImage(const QString &pdf, int dpi)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QTemporaryDir dir;
    if (tool.isEmpty() || !dir.isValid())
        return QImage();
    QProcess::execute(tool,
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-f"),
            QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
            QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    return QImage(dir.filePath(QStringLiteral("page.pgm")));
}

// The centre (in pixels, fractional) of the band of lines with the most ink:
// every line with at least 80 % of the darkest one's ink, weighted.
inline std::optional<double> darkestBand(const std::vector<int> &ink)
{
    const int most = ink.empty() ? 0 : *std::max_element(ink.begin(), ink.end());
    if (most == 0)
        return std::nullopt;
    double sum = 0, weight = 0;
    for (size_t i = 0; i < ink.size(); ++i)
        if (ink[i] >= most * 8 / 10) {
            sum += (double(i) + 0.5) * ink[i];
            weight += ink[i];
        }
    return sum / weight;
}

// The cross in millimetres from the page's top-left corner.
inline std::optional<QPointF> calibrationCrossMm(const QString &pdf)
{
    constexpr int kDpi = 254; // 0.1 mm a pixel
    const QImage page = pdfPageImage(pdf, kDpi);
    if (page.isNull())
        return std::nullopt;
    std::vector<int> columns(size_t(page.width())), rows(size_t(page.height()));
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                ++columns[size_t(x)];
                ++rows[size_t(y)];
            }
    const std::optional<double> x = darkestBand(columns);
    const std::optional<double> y = darkestBand(rows);
    if (!x || !y)
        return std::nullopt;
    return QPointF(*x * 25.4 / kDpi, *y * 25.4 / kDpi);
}

} // namespace yk::test
