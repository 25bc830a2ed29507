#pragma once
// Small looks into a PDF file for the printer tests.

#include "support/file_bytes.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QSizeF>

namespace yk::test {

// The page sizes (MediaBox) of a PDF in points, in file order.
inline QList<QSizeF> pdfPageSizes(const QByteArray &pdf)
{
    static const QRegularExpression box(
        QStringLiteral(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])"));
    QList<QSizeF> sizes;
    auto it = box.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        const auto m = it.next();
        sizes.append(QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(),
            m.captured(4).toDouble() - m.captured(2).toDouble()));
    }
    return sizes;
}

constexpr double kPointsPerMm = 72.0 / 25.4;

} // namespace yk::test
