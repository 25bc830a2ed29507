/*
 * Records painting as a list of calls and replays them onto another painter. A QPainter begun on
 * PageRecording hands its state changes and primitives to the Engine, which stores each one as a
 * variant in order. The base class's default engine functions turn rectangles, lines, ellipses and
 * text into the path and polygon calls kept here. metric reports the size and resolution given at
 * construction. play can then run any number of times, each run under a caller's base transform.
 * Recording must end before play, since play reads the same call list.
 */
#include "cli/page_recording.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <variant>
#include <vector>

namespace yk::cli {

namespace {

// What changed of the painter's state before a drawing call.
struct StateChange {
    // Only the fields whose dirty flag is set carry recorded values; the rest keep their defaults
    // and are ignored on playback.
    QPaintEngine::DirtyFlags flags;
    QPen pen;
    QBrush brush;
    QPointF brushOrigin;
    QBrush background;
    Qt::BGMode backgroundMode = Qt::TransparentMode;
    QTransform transform;
    Qt::ClipOperation clipOperation = Qt::NoClip;
    QRegion clipRegion;
    QPainterPath clipPath;
    bool clipEnabled = false;
    QPainter::RenderHints hints;
    QPainter::CompositionMode compositionMode = QPainter::CompositionMode_SourceOver;
    qreal opacity = 1.0;
};

struct PathCall {
    QPainterPath path;
};
struct PolygonCall {
    QPolygonF points;
    QPaintEngine::PolygonDrawMode mode;
};
struct ImageCall {
    QRectF target;
    QImage image;
    QRectF source;
    Qt::ImageConversionFlags flags;
};
struct PixmapCall {
    QRectF target;
    QPixmap pixmap;
    QRectF source;
};
struct TiledPixmapCall {
    QRectF target;
    QPixmap pixmap;
    QPointF offset;
};

using Call
    = std::variant<StateChange, PathCall, PolygonCall, ImageCall, PixmapCall, TiledPixmapCall>;

} // namespace

class PageRecording::Engine : public QPaintEngine {
public:
    // Declaring every feature keeps QPainter from emulating any of them before handing calls to
    // this engine.
    Engine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override
    {
        StateChange c;
        c.flags = state.state();
        if (c.flags & DirtyPen)
            c.pen = state.pen();
        if (c.flags & DirtyBrush)
            c.brush = state.brush();
        if (c.flags & DirtyBrushOrigin)
            c.brushOrigin = state.brushOrigin();
        if (c.flags & DirtyBackground)
            c.background = state.backgroundBrush();
        if (c.flags & DirtyBackgroundMode)
            c.backgroundMode = state.backgroundMode();
        if (c.flags & DirtyTransform)
            c.transform = state.transform();
        // Both the path and the region clip carry the clip operation, so it is kept whenever
        // either one changed.
        if (c.flags & (DirtyClipPath | DirtyClipRegion))
            c.clipOperation = state.clipOperation();
        if (c.flags & DirtyClipPath)
            c.clipPath = state.clipPath();
        if (c.flags & DirtyClipRegion)
            c.clipRegion = state.clipRegion();
        if (c.flags & DirtyClipEnabled)
            c.clipEnabled = state.isClipEnabled();
        if (c.flags & DirtyHints)
            c.hints = state.renderHints();
        if (c.flags & DirtyCompositionMode)
            c.compositionMode = state.compositionMode();
        if (c.flags & DirtyOpacity)
            c.opacity = state.opacity();
        calls.emplace_back(std::move(c));
    }

    void drawPath(const QPainterPath &path) override { calls.emplace_back(PathCall {path}); }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        // The points are copied because the pointer is only valid during the call.
        calls.emplace_back(PolygonCall {QPolygonF(QList<QPointF>(points, points + count)), mode});
    }

    void drawImage(const QRectF &target, const QImage &image, const QRectF &source,
        Qt::ImageConversionFlags flags) override
    {
        calls.emplace_back(ImageCall {target, image, source, flags});
    }

    void drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &source) override
    {
        calls.emplace_back(PixmapCall {target, pixmap, source});
    }

    void drawTiledPixmap(
        const QRectF &target, const QPixmap &pixmap, const QPointF &offset) override
    {
        calls.emplace_back(TiledPixmapCall {target, pixmap, offset});
    }

    // The recording in call order; play reads it and nothing removes from it.
    std::vector<Call> calls;
};

PageRecording::PageRecording(QSize size, int dpiX, int dpiY)
    : size_(size)
    , dpiX_(dpiX)
    , dpiY_(dpiY)
    , engine_(std::make_unique<Engine>())
{
}

PageRecording::~PageRecording() = default;

QPaintEngine *PageRecording::paintEngine() const
{
    return engine_.get();
}

int PageRecording::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        // For example, 4960 dots at 600 dpi give 4960 × 25.4 / 600 = 209.97, which is truncated to
        // 209 mm.
        return int(size_.width() * 25.4 / dpiX_);
    case PdmHeightMM:
        return int(size_.height() * 25.4 / dpiY_);
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return dpiX_;
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return dpiY_;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    // Any metric not listed falls back to QPaintDevice.
    return QPaintDevice::metric(metric);
}

// save and restore around the replay leave the caller's painter state as it was.
void PageRecording::play(QPainter &painter, const QTransform &base) const
{
    painter.save();
    // Calls drawn before any transform was recorded go under the base transform alone.
    painter.setTransform(base);
    for (const Call &call : engine_->calls) {
        if (const auto *c = std::get_if<StateChange>(&call)) {
            const QPaintEngine::DirtyFlags f = c->flags;
            // The transform first: a clip set with it is taken in its terms.
            if (f & QPaintEngine::DirtyTransform)
                painter.setTransform(c->transform * base);
            if (f & QPaintEngine::DirtyPen)
                painter.setPen(c->pen);
            if (f & QPaintEngine::DirtyBrush)
                painter.setBrush(c->brush);
            if (f & QPaintEngine::DirtyBrushOrigin)
                painter.setBrushOrigin(c->brushOrigin);
            if (f & QPaintEngine::DirtyBackground)
                painter.setBackground(c->background);
            if (f & QPaintEngine::DirtyBackgroundMode)
                painter.setBackgroundMode(c->backgroundMode);
            if (f & QPaintEngine::DirtyClipPath)
                painter.setClipPath(c->clipPath, c->clipOperation);
            if (f & QPaintEngine::DirtyClipRegion)
                painter.setClipRegion(c->clipRegion, c->clipOperation);
            if (f & QPaintEngine::DirtyClipEnabled)
                painter.setClipping(c->clipEnabled);
            if (f & QPaintEngine::DirtyHints) {
                // setRenderHints only adds hints, so all of them are cleared first, leaving
                // exactly the recorded set.
                painter.setRenderHints(QPainter::RenderHints(~0), false);
                painter.setRenderHints(c->hints, true);
            }
            if (f & QPaintEngine::DirtyCompositionMode)
                painter.setCompositionMode(c->compositionMode);
            if (f & QPaintEngine::DirtyOpacity)
                painter.setOpacity(c->opacity);
        } else if (const auto *c = std::get_if<PathCall>(&call)) {
            painter.drawPath(c->path);
        } else if (const auto *c = std::get_if<PolygonCall>(&call)) {
            switch (c->mode) {
            case QPaintEngine::PolylineMode:
                painter.drawPolyline(c->points);
                break;
            case QPaintEngine::OddEvenMode:
                painter.drawPolygon(c->points, Qt::OddEvenFill);
                break;
            case QPaintEngine::WindingMode:
                painter.drawPolygon(c->points, Qt::WindingFill);
                break;
            case QPaintEngine::ConvexMode:
                painter.drawConvexPolygon(c->points);
                break;
            }
        } else if (const auto *c = std::get_if<ImageCall>(&call)) {
            painter.drawImage(c->target, c->image, c->source, c->flags);
        } else if (const auto *c = std::get_if<PixmapCall>(&call)) {
            painter.drawPixmap(c->target, c->pixmap, c->source);
        } else if (const auto *c = std::get_if<TiledPixmapCall>(&call)) {
            painter.drawTiledPixmap(c->target, c->pixmap, c->offset);
        }
    }
    painter.restore();
}

} // namespace yk::cli
