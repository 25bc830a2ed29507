#pragma once
// Vector pictures: the mizuhiki, logo, template and frame artwork. They come
// as enhanced metafiles (EMF) or as SVG files and are drawn into any
// rectangle of any painter, the preview and the printer page alike.

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <memory>
#include <mutex>

class QPainter;
class QSvgRenderer;

namespace yk::platform {

struct EmfContent;

class Metafile {
public:
    // The picture in the file, read once: while the file keeps its
    // modification time and size, every call returns the same picture.
    // nullptr when the file is missing, unreadable, too large or not a
    // complete EMF or SVG picture; such a file draws nothing and says
    // nothing, and is not read again until it changes.
    static std::shared_ptr<const Metafile> load(const QString &path);

    // Reads a picture from bytes, without the cache. nullptr as for load().
    static std::shared_ptr<const Metafile> fromData(const QByteArray &bytes);

    // Forgets every picture read so far.
    static void clearCache();

    ~Metafile();
    Metafile(const Metafile &) = delete;
    Metafile &operator=(const Metafile &) = delete;

    // The area that play() maps onto its target: for an EMF the header's
    // frame in reference-device pixels, for an SVG its view box.
    QRectF frame() const { return frame_; }

    // The header's bounds (reference-device pixels, right and bottom as
    // stored); for an SVG its view box.
    QRectF bounds() const { return bounds_; }

    // Width / height of the bounds; the frame's when the bounds are empty.
    // Never zero, infinite or NaN.
    double aspect() const;

    // Draws the picture with its frame stretched onto the target rectangle
    // (in the painter's coordinates). The painter's state, its clip
    // included, is the same afterwards; drawing stays inside any clip the
    // painter already has. A picture from the cache is shared by every
    // thread; threads playing the same picture take turns.
    void play(QPainter &painter, const QRectF &target) const;

private:
    Metafile();

    QRectF frame_;
    QRectF bounds_;
    std::unique_ptr<EmfContent> emf_;
    std::unique_ptr<QSvgRenderer> svg_;
    // Qt's paths and the SVG renderer fill in caches of their own while they
    // are drawn, even through const references, so one picture is played by
    // one thread at a time.
    mutable std::mutex playing_;
};

} // namespace yk::platform
