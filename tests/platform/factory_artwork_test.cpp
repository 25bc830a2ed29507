// The shipped pictures, played by the program's own playback: each one must
// read, have the shape the sheet expects, and suit the way the sheet uses it.

#include "platform/metafile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <deque>

using namespace yk::platform;

namespace {

QStringList factoryFiles(const QString &kind)
{
    QDir dir(QStringLiteral(YK_SOURCE_DIR "/resources/factory/Org") + kind);
    QStringList paths;
    for (const QString &name : dir.entryList({QStringLiteral("*.emf")}, QDir::Files))
        paths << dir.filePath(name);
    return paths;
}

QImage draw(const Metafile &picture, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.play(painter, QRectF(QPointF(0, 0), size));
    return image;
}

// The pixels of pure white reachable from `from` without crossing any other
// colour: the region a flood fill from there would paint.
std::vector<bool> whiteRegion(const QImage &image, QPoint from)
{
    const int w = image.width(), h = image.height();
    std::vector<bool> seen(std::size_t(w) * h, false);
    std::deque<QPoint> queue {from};
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h)
            continue;
        const std::size_t at = std::size_t(p.y()) * w + p.x();
        if (seen[at] || image.pixel(p) != qRgb(255, 255, 255))
            continue;
        seen[at] = true;
        queue.insert(
            queue.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    return seen;
}

} // namespace

TEST(FactoryArtwork, MizuhikiAreWiderThanAnyPaperAndDrawTheirKnotInTheMiddle)
{
    const QStringList files = factoryFiles(QStringLiteral("Musubi"));
    EXPECT_GE(files.size(), 6);
    for (const QString &path : files) {
        SCOPED_TRACE(path.toStdString());
        const auto picture = Metafile::load(path);
        ASSERT_TRUE(picture);
        EXPECT_NEAR(picture->aspect(), 2.4, 0.01);
        // The strip a tanzaku shows (a third of the height either side of the
        // centre line, at the picture's height) holds the knot.
        const QImage image = draw(*picture, {480, 200});
        int inked = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 240 - 30; x < 240 + 30; ++x)
                inked += image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(inked, 60 * 200 / 10);
    }
}

TEST(FactoryArtwork, TemplatesEncloseTheCentreAndFramesKeepTheOutsideOpen)
{
    const QStringList templates = factoryFiles(QStringLiteral("Template"));
    const QStringList frames = factoryFiles(QStringLiteral("Frame"));
    EXPECT_GE(templates.size(), 4);
    EXPECT_GE(frames.size(), 2);
    const QSize size(160, 120);
    const QPoint centre(size.width() / 2, size.height() / 2);
    for (const QString &path : templates + frames) {
        SCOPED_TRACE(path.toStdString());
        const auto picture = Metafile::load(path);
        ASSERT_TRUE(picture);
        const QImage image = draw(*picture, size);
        // The mask is made by a flood fill of white: from the centre for a
        // template, from the corner for a frame. Either way the fill must
        // stay on its own side of the outline.
        const auto inside = whiteRegion(image, centre);
        EXPECT_TRUE(inside[std::size_t(centre.y()) * size.width() + centre.x()]);
        EXPECT_FALSE(inside[0]) << "the outline is open";
    }
}

TEST(FactoryArtwork, LogoReads)
{
    const QStringList files = factoryFiles(QStringLiteral("Logo"));
    ASSERT_FALSE(files.isEmpty());
    for (const QString &path : files)
        EXPECT_TRUE(Metafile::load(path)) << path.toStdString();
}
