#pragma once
// A picture of random colours: nothing in it compresses, and a seed gives
// the same picture again.

#include <QImage>
#include <QRandomGenerator>

namespace yk::test {

inline QImage noise(int w, int h, quint32 seed)
{
    QRandomGenerator rng(seed);
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, 0xff000000 | rng.bounded(0x1000000));
    return img;
}

} // namespace yk::test
