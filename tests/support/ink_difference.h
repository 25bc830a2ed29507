#pragma once
// Comparing a drawn picture with its reference by the ink alone. A share of
// all pixels would let a blank page pass against a reference that is mostly
// paper; counting against the inked pixels makes a missing or misplaced
// element fail however small it is on the page.

#include <QHash>
#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace yk::test {

struct InkDifference {
    qint64 inked = 0; // pixels inked in either picture
    qint64 differing = 0; // pixels whose channels differ by more than the threshold
    // Within `share` of the inked pixels, and there is ink to compare.
    bool within(double share) const
    {
        return inked > 0 && double(differing) <= share * double(inked);
    }
};

// Pixels are inked when they differ from the reference's paper (its most
// frequent colour) by more than `threshold` in any channel.
inline InkDifference inkDifference(const QImage &made, const QImage &reference, int threshold = 48)
{
    const QImage a = made.convertToFormat(QImage::Format_RGB32);
    const QImage b = reference.convertToFormat(QImage::Format_RGB32);
    auto apart = [threshold](QRgb p, QRgb q) {
        return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                   std::abs(qBlue(p) - qBlue(q))})
            > threshold;
    };
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            ++counts[b.pixel(x, y) & 0xffffff];
    QRgb paper = 0xffffff;
    qint64 most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            paper = it.key();
        }
    InkDifference d;
    const int w = std::min(a.width(), b.width());
    const int h = std::min(a.height(), b.height());
    for (int y = 0; y < h; ++y) {
        const QRgb *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (apart(p[x], paper) || apart(q[x], paper))
                ++d.inked;
            if (apart(p[x], q[x]))
                ++d.differing;
        }
    }
    return d;
}

} // namespace yk::test
