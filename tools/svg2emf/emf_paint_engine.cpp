/*
 * Carries QPainter drawing into an EMF file through libUEMF. EmfPaintDevice owns an EmfPaintEngine
 * and reports its size and resolution, and QPainter drives the engine through begin, updateState,
 * drawPath, drawPolygon and end. updateState keeps the current pen, brush, transform and clip.
 * Each drawn path is mapped into device pixels and written as a GDI path, filled with a temporary
 * solid brush and then stroked with a temporary geometric pen. Records collect in memory from
 * begin on and reach the file only in end; any record that cannot be built or appended leaves ok()
 * false.
 */
#include "emf_paint_engine.h"

#include <QPainterPath>
#include <QSet>

#include <uemf.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace yk::tools {

class EmfPaintEngine : public QPaintEngine {
public:
    // AllFeatures tells QPainter that the engine takes every feature itself; shapes without an
    // override here, such as rectangles and ellipses, reach it through QPaintEngine's default
    // implementations as drawPath calls.
    EmfPaintEngine(const QString &path, QSizeF sizeMm, int pixelsPerMm)
        : QPaintEngine(AllFeatures)
        , path_(path)
        , sizeMm_(sizeMm)
        , pixelsPerMm_(pixelsPerMm)
    {
    }

    bool begin(QPaintDevice *) override;
    bool end() override;
    void updateState(const QPaintEngineState &state) override;
    void drawPath(const QPainterPath &path) override;
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override;
    // Nothing is written for a pixmap; only the warning is kept.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override
    {
        warn(QStringLiteral("bitmaps are left out"));
    }
    Type type() const override { return QPaintEngine::User; }

    // The set keeps each warning once however often it comes up, and the joined order follows the
    // set, not the order of the calls.
    QString warnings() const { return QStringList(warnings_.values()).join(QLatin1String("; ")); }
    bool ok() const { return ok_; }

private:
    void append(char *record);
    void warn(const QString &text) { warnings_.insert(text); }
    void writePath(const QPainterPath &devicePath);
    void fill(const QPainterPath &devicePath);
    void stroke(const QPainterPath &devicePath);
    void applyClip();
    U_COLORREF colorRef(const QColor &color);

    QString path_;
    QSizeF sizeMm_;
    int pixelsPerMm_;
    // libUEMF state: track_ collects the records in memory and handles_ numbers the GDI objects.
    EMFTRACK *track_ = nullptr;
    EMFHANDLES *handles_ = nullptr;
    bool ok_ = false;
    QSet<QString> warnings_;

    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    bool clipOn_ = false;
    QPainterPath clip_;
    // -1 matches neither fill mode, so the first path always writes a SETPOLYFILLMODE record.
    int fillMode_ = -1;
};

namespace {

U_POINTL devicePoint(QPointF p)
{
    return point32_set(int32_t(std::lround(p.x())), int32_t(std::lround(p.y())));
}

} // namespace

bool EmfPaintEngine::begin(QPaintDevice *)
{
    // The record buffer starts at 1 MiB and grows in steps of 256 KiB; the handle table starts at
    // 128 slots.
    ok_ = emf_start(path_.toLocal8Bit().constData(), 1 << 20, 1 << 18, &track_) == 0
        && emf_htable_create(128, 128, &handles_) == 0;
    if (!ok_)
        return false;
    // Bounds are in device pixels and the frame is in hundredths of a millimetre, so 210 mm at 100
    // pixels per millimetre gives 21000 for both.
    const int wPx = int(std::lround(sizeMm_.width() * pixelsPerMm_));
    const int hPx = int(std::lround(sizeMm_.height() * pixelsPerMm_));
    const U_RECTL bounds {0, 0, wPx, hPx};
    const U_RECTL frame {0, 0, int32_t(std::lround(sizeMm_.width() * 100)),
        int32_t(std::lround(sizeMm_.height() * 100))};
    // A reference device of one metre square at the chosen resolution keeps
    // the pixels-per-millimetre ratio exact in whole numbers.
    append(U_EMRHEADER_set(bounds, frame, nullptr, 0, nullptr,
        sizel_set(1000 * pixelsPerMm_, 1000 * pixelsPerMm_), sizel_set(1000, 1000), 0));
    // MM_TEXT makes one logical unit one device pixel, so the mapped coordinates are written
    // unchanged.
    append(U_EMRSETMAPMODE_set(U_MM_TEXT));
    append(U_EMRSETBKMODE_set(U_TRANSPARENT));
    append(U_EMRSETMITERLIMIT_set(10));
    return true;
}

bool EmfPaintEngine::end()
{
    if (!track_)
        return false;
    append(U_EMREOF_set(0, nullptr, track_));
    // The file is written only here. The result is false if writing fails or if any earlier record
    // failed.
    const bool written = emf_finish(track_, handles_) == 0;
    emf_free(&track_);
    emf_htable_free(&handles_);
    ok_ = ok_ && written;
    return ok_;
}

void EmfPaintEngine::append(char *record)
{
    if (!record) {
        ok_ = false;
        return;
    }
    // With U_REC_FREE the record's memory passes to libUEMF, which is why applyClip builds its
    // record with malloc.
    if (emf_append(reinterpret_cast<U_ENHMETARECORD *>(record), track_, U_REC_FREE) != 0)
        ok_ = false;
}

U_COLORREF EmfPaintEngine::colorRef(const QColor &color)
{
    // GDI colours have no alpha, so the colour is kept opaque and a warning is noted.
    if (color.alpha() != 255)
        warn(QStringLiteral("transparency is left out"));
    return colorref3_set(uint8_t(color.red()), uint8_t(color.green()), uint8_t(color.blue()));
}

void EmfPaintEngine::updateState(const QPaintEngineState &state)
{
    const DirtyFlags dirty = state.state();
    if (dirty & DirtyPen)
        pen_ = state.pen();
    if (dirty & DirtyBrush)
        brush_ = state.brush();
    if (dirty & DirtyTransform)
        transform_ = state.transform();
    if (dirty & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled)) {
        // Clip paths and regions are mapped with transform_, which this same call has already
        // updated when the transform was dirty too. This keeps the clip in device pixels, like the
        // drawn paths.
        clipOn_ = state.isClipEnabled() && state.clipOperation() != Qt::NoClip;
        if (dirty & DirtyClipPath)
            clip_ = transform_.map(state.clipPath());
        else if (dirty & DirtyClipRegion) {
            clip_ = QPainterPath();
            clip_.addRegion(transform_.map(state.clipRegion()));
        }
        // Every clip change is written at once as a new clip that replaces the previous one.
        applyClip();
    }
    if (dirty & DirtyOpacity && state.opacity() < 1.0)
        warn(QStringLiteral("transparency is left out"));
}

void EmfPaintEngine::applyClip()
{
    if (!clipOn_ || clip_.isEmpty()) {
        // RGN_COPY without a region lifts the clip.
        const uint32_t fields[4] = {U_EMR_EXTSELECTCLIPRGN, 16, 0, U_RGN_COPY};
        // The fields are type, size in bytes, region data size 0 and mode, making a 16-byte record
        // built by hand.
        char *record = static_cast<char *>(std::malloc(sizeof fields));
        std::memcpy(record, fields, sizeof fields);
        append(record);
        return;
    }
    writePath(clip_);
    append(U_EMRSELECTCLIPPATH_set(U_RGN_COPY));
}

void EmfPaintEngine::writePath(const QPainterPath &path)
{
    const int mode = path.fillRule() == Qt::WindingFill ? U_WINDING : U_ALTERNATE;
    // The fill mode is written only when it differs from the last one written.
    if (mode != fillMode_) {
        append(U_EMRSETPOLYFILLMODE_set(mode));
        fillMode_ = mode;
    }
    append(U_EMRBEGINPATH_set());
    const U_RECTL none {0, 0, -1, -1};
    std::vector<U_POINTL> lines, curves;
    // Consecutive line points and Bézier points are gathered and written as one POLYLINETO or
    // POLYBEZIERTO record. Switching kind or starting a figure flushes the pending run, so the
    // order is kept.
    auto flush = [&] {
        if (!lines.empty())
            append(U_EMRPOLYLINETO_set(none, uint32_t(lines.size()), lines.data()));
        if (!curves.empty())
            append(U_EMRPOLYBEZIERTO_set(none, uint32_t(curves.size()), curves.data()));
        lines.clear();
        curves.clear();
    };
    QPointF figureStart, last;
    bool open = false;
    // A figure is closed when its last point rounds to the same pixel as its start. Because
    // closeSubpath adds a line back to the start, closed Qt subpaths come out closed.
    auto closeIfBack = [&] {
        if (open && devicePoint(last).x == devicePoint(figureStart).x
            && devicePoint(last).y == devicePoint(figureStart).y) {
            flush();
            append(U_EMRCLOSEFIGURE_set());
        }
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            closeIfBack();
            flush();
            append(U_EMRMOVETOEX_set(devicePoint(e)));
            figureStart = last = e;
            open = true;
            break;
        case QPainterPath::LineToElement:
            if (!curves.empty())
                flush();
            lines.push_back(devicePoint(e));
            last = e;
            break;
        case QPainterPath::CurveToElement:
            if (!lines.empty())
                flush();
            // A CurveToElement is followed by two CurveToDataElements, so the three points are
            // taken together and the loop skips the two data elements. An incomplete curve at the
            // end of the path is dropped.
            if (i + 2 < path.elementCount()) {
                curves.push_back(devicePoint(e));
                curves.push_back(devicePoint(path.elementAt(i + 1)));
                curves.push_back(devicePoint(path.elementAt(i + 2)));
                last = path.elementAt(i + 2);
                i += 2;
            }
            break;
        default:
            break;
        }
    }
    closeIfBack();
    flush();
    append(U_EMRENDPATH_set());
}

void EmfPaintEngine::fill(const QPainterPath &devicePath)
{
    if (brush_.style() == Qt::NoBrush)
        return;
    QColor color = brush_.color();
    if (brush_.gradient()) {
        warn(QStringLiteral("gradients become their first colour"));
        const auto stops = brush_.gradient()->stops();
        // A gradient without stops is filled black.
        color = stops.isEmpty() ? Qt::black : stops.first().second;
    } else if (brush_.style() != Qt::SolidPattern) {
        warn(QStringLiteral("patterns become solid"));
    }
    // A new brush is created, selected, used and deleted for every fill, and the stock null brush
    // is selected before the delete so the brush is no longer in use.
    uint32_t brush = 0;
    append(createbrushindirect_set(&brush, handles_, logbrush_set(U_BS_SOLID, colorRef(color), 0)));
    append(selectobject_set(brush, handles_));
    append(selectobject_set(U_NULL_PEN, handles_));
    writePath(devicePath);
    append(U_EMRFILLPATH_set(U_RECTL {0, 0, -1, -1}));
    append(selectobject_set(U_NULL_BRUSH, handles_));
    append(deleteobject_set(&brush, handles_));
}

void EmfPaintEngine::stroke(const QPainterPath &devicePath)
{
    if (pen_.style() == Qt::NoPen || pen_.brush().style() == Qt::NoBrush)
        return;
    if (pen_.style() != Qt::SolidLine)
        warn(QStringLiteral("dashes become solid lines"));
    // Pen widths are in user units, so they are scaled by the transform: a uniform scale of 10 has
    // determinant 100, and a pen 0.5 wide becomes 5 pixels. A cosmetic pen gets width 0.
    const double scale = std::sqrt(std::abs(transform_.determinant()));
    const double width = pen_.isCosmetic() ? 0 : pen_.widthF() * scale;
    uint32_t style = U_PS_SOLID | U_PS_GEOMETRIC;
    switch (pen_.capStyle()) {
    case Qt::FlatCap:
        style |= U_PS_ENDCAP_FLAT;
        break;
    case Qt::SquareCap:
        style |= U_PS_ENDCAP_SQUARE;
        break;
    default:
        style |= U_PS_ENDCAP_ROUND;
        break;
    }
    switch (pen_.joinStyle()) {
    case Qt::BevelJoin:
        style |= U_PS_JOIN_BEVEL;
        break;
    case Qt::RoundJoin:
        style |= U_PS_JOIN_ROUND;
        break;
    // MiterJoin, SvgMiterJoin and any other join become miter joins, limited by the miter limit
    // set in begin.
    default:
        style |= U_PS_JOIN_MITER;
        break;
    }
    // Widths are rounded to whole pixels with a minimum of 1: 0 and 0.4 become 1, and 2.5 becomes
    // 3.
    PU_EXTLOGPEN logPen = extlogpen_set(style, uint32_t(std::max(1L, std::lround(width))),
        U_BS_SOLID, colorRef(pen_.color()), 0, 0, nullptr);
    uint32_t pen = 0;
    append(extcreatepen_set(&pen, handles_, nullptr, 0, nullptr, logPen));
    std::free(logPen);
    append(selectobject_set(pen, handles_));
    writePath(devicePath);
    append(U_EMRSTROKEPATH_set(U_RECTL {0, 0, -1, -1}));
    append(selectobject_set(U_NULL_PEN, handles_));
    append(deleteobject_set(&pen, handles_));
}

void EmfPaintEngine::drawPath(const QPainterPath &path)
{
    // The path is mapped into device pixels once and shared by fill and stroke; the stroke comes
    // second, so the outline lies over the fill.
    const QPainterPath device = transform_.map(path);
    fill(device);
    stroke(device);
}

void EmfPaintEngine::drawPolygon(const QPointF *points, int count, PolygonDrawMode mode)
{
    if (count < 2)
        return;
    QPainterPath path(points[0]);
    for (int i = 1; i < count; ++i)
        path.lineTo(points[i]);
    if (mode != PolylineMode)
        path.closeSubpath();
    // Odd-even is used for OddEvenMode and ConvexMode as well as for polylines.
    path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    // A polyline is only stroked: the brush is cleared for this one call and put back afterwards.
    const QBrush keep = brush_;
    if (mode == PolylineMode)
        brush_ = Qt::NoBrush;
    drawPath(path);
    brush_ = keep;
}

EmfPaintDevice::EmfPaintDevice(const QString &path, QSizeF sizeMm, int pixelsPerMm)
    : engine_(std::make_unique<EmfPaintEngine>(path, sizeMm, pixelsPerMm))
    , sizeMm_(sizeMm)
    , pixelsPerMm_(pixelsPerMm)
{
}

EmfPaintDevice::~EmfPaintDevice() = default;

QPaintEngine *EmfPaintDevice::paintEngine() const
{
    return engine_.get();
}
QString EmfPaintDevice::warnings() const
{
    return engine_->warnings();
}
bool EmfPaintDevice::ok() const
{
    return engine_->ok();
}

// Metrics come from the size in millimetres and the resolution: at 100 pixels per millimetre the
// DPI is 2540, and a 210 mm width is 21000 pixels.
int EmfPaintDevice::metric(PaintDeviceMetric metric) const
{
    const double dpi = pixelsPerMm_ * 25.4;
    switch (metric) {
    case PdmWidth:
        return int(std::lround(sizeMm_.width() * pixelsPerMm_));
    case PdmHeight:
        return int(std::lround(sizeMm_.height() * pixelsPerMm_));
    case PdmWidthMM:
        return int(std::lround(sizeMm_.width()));
    case PdmHeightMM:
        return int(std::lround(sizeMm_.height()));
    case PdmNumColors:
        return 1 << 24;
    case PdmDepth:
        return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return int(std::lround(dpi));
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return 0;
    }
}

} // namespace yk::tools
