/*
 * Plays an enhanced metafile record by record into a VectorPicture of device-space path, image and
 * clip steps. readEmf checks the header, derives pixels per millimetre from its device and
 * millimetre sizes and turns the frame into device pixels; EmfReader::run then walks the records,
 * drops those libUEMF's check rejects, and play sends each to its handler. The handlers share one
 * DcState (mapping, world transform, selected pen, brush and font, clip, current position), a
 * stack of saved states and a table of created objects, and every shape goes through world times
 * page transform. Limits on records, steps, text and coordinates make oversized or damaged files
 * fail early.
 */
#include "platform/emf_reader.h"

#include "platform/code_page.h"
#include "platform/emf_bitmap.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRegion>
#include <QtEndian>

#include <uemf.h>
#include <uemf_safe.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <numbers>

namespace yk::platform {

namespace {

// Far beyond any sheet of paper (10 m), so a frame outside it is taken as
// damage rather than a picture.
constexpr double maxFrameHundredthsMm = 1'000'000.0;
// Caps a size in device pixels: a frame side in readEmf and a geometric pen width in devicePen.
constexpr double maxDevicePixels = 1'000'000.0;
// SAVEDC records past this depth are ignored, so the stack stays bounded; RESTOREDC then works on
// the states that were kept.
constexpr std::size_t maxSavedStates = 1000;
// Once the table holds this many objects new indices are refused, but an index already present can
// still be replaced.
constexpr std::size_t maxObjects = 65536;
// A single text record with more characters than this draws nothing.
constexpr quint32 maxTextChars = 16384;
// Beyond these a file is taken as made to exhaust memory or time rather
// than as a picture: no artwork needs a million steps or a book of text.
constexpr std::size_t maxSteps = 1'000'000;
// Limit on the running total of textDrawn_ over all text records; a record that would pass it
// draws nothing.
constexpr quint64 maxTextTotal = 100'000;
// Coordinates are 32-bit in the file; anything a transform blows up past
// this is no longer a drawing.
constexpr double maxCoordinate = 1e9;

// Values the format defines that libUEMF leaves out.
constexpr quint32 mwtSet = 4;
// Stock indices of the DC brush and DC pen; select takes the first as the white brush and the
// second as the default black pen.
constexpr quint32 dcBrush = 0x80000012;
constexpr quint32 dcPen = 0x80000013;

// A record's bytes with reads that never leave them.
class Record {
public:
    // Holds a pointer only; the bytes must outlive the Record, as run's buffer does.
    Record(const char *data, quint32 size)
        : data_(data)
        , size_(size)
    {
    }

    quint32 size() const { return size_; }
    bool has(quint64 offset, quint64 length) const
    {
        // The subtraction comes after offset <= size_, so offset + length can never overflow: with
        // size 16, offset 12 and length 8 the test fails because 8 > 4.
        return offset <= size_ && length <= size_ - offset;
    }
    template <typename T> bool read(quint64 offset, T &out) const
    {
        // An out-of-range read leaves out untouched, which is what lets get return its fallback.
        if (!has(offset, sizeof(T)))
            return false;
        std::memcpy(&out, data_ + offset, sizeof(T));
        return true;
    }
    // Handlers read fields without checking each one: a record too short for a field reads it as
    // the fallback, zero by default.
    template <typename T> T get(quint64 offset, T fallback = T {}) const
    {
        T value = fallback;
        read(offset, value);
        return value;
    }
    // An empty view on any out-of-range part; decodeDib and the text reader treat empty as
    // missing.
    QByteArrayView slice(quint64 offset, quint64 length) const
    {
        if (!has(offset, length))
            return {};
        return QByteArrayView(data_ + offset, qsizetype(length));
    }
    QPointF point(quint64 offset) const
    {
        return QPointF(get<qint32>(offset), get<qint32>(offset + 4));
    }
    // Reads left, top, right and bottom as two corners; normalized turns an inverted rectangle,
    // right below left, into a positive one.
    QRectF rect(quint64 offset) const
    {
        return QRectF(QPointF(get<qint32>(offset), get<qint32>(offset + 4)),
            QPointF(get<qint32>(offset + 8), get<qint32>(offset + 12)))
            .normalized();
    }

private:
    const char *data_;
    quint32 size_;
};

// A COLORREF keeps red in the lowest byte, then green, then blue, and the top byte is ignored:
// 0x00FF8000 gives red 0, green 128, blue 255.
QColor colorOf(quint32 colorRef)
{
    return QColor(int(colorRef & 0xff), int((colorRef >> 8) & 0xff), int((colorRef >> 16) & 0xff));
}

// Rejects NaN, infinity and any entry beyond maxCoordinate, so transforms built from file values
// cannot blow up the maths that uses them.
bool finite(const QTransform &t)
{
    for (qreal v : {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()})
        if (!std::isfinite(v) || std::abs(v) > maxCoordinate)
            return false;
    return true;
}

// The reader's own pen, kept in logical units; devicePen turns it into a QPen for the transform
// current at drawing time.
struct Pen {
    bool none = false;
    QColor color = Qt::black;
    double width = 0; // logical units; 0 draws one pixel of the target
    // A cosmetic pen draws one device pixel wide whatever the transform.
    bool cosmetic = true;
    Qt::PenStyle style = Qt::SolidLine;
    Qt::PenCapStyle cap = Qt::RoundCap;
    Qt::PenJoinStyle join = Qt::RoundJoin;
};

struct Brush {
    // Starts as a white solid brush, which is the brush of a fresh DcState.
    enum Kind { Null, Solid, Hatch, Pattern } kind = Solid;
    QColor color = Qt::white;
    Qt::BrushStyle hatch = Qt::SolidPattern;
    QImage pattern;
};

// height follows the LOGFONT rule: positive is a cell height, negative an em height, zero a
// default; text resolves it against the face's metrics.
struct Font {
    double height = 0;
    double escapement = 0; // tenths of a degree
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    quint8 charSet = 0;
    QString face;
};

using GdiObject = std::variant<Pen, Brush, Font>;

// Everything SAVEDC copies and RESTOREDC brings back, the clip included, so a restore can change
// what later steps are clipped to.
struct DcState {
    // MM_TEXT: one logical unit is one device pixel, y pointing down.
    quint32 mapMode = U_MM_TEXT;
    QPointF windowOrg {0, 0};
    QPointF viewportOrg {0, 0};
    QSizeF windowExt {1, 1};
    QSizeF viewportExt {1, 1};
    // Applied before the page transform, as toDevice multiplies world by page.
    QTransform world;
    Pen pen;
    Brush brush;
    Font font;
    bool winding = false;
    bool opaqueBackground = true;
    QColor backgroundColor = Qt::white;
    QColor textColor = Qt::black;
    quint32 textAlign = 0;
    bool clockwise = false;
    double miterLimit = 10;
    QPointF position; // logical
    // nullopt is no clip at all; combineClip treats it as the whole plane.
    std::optional<QPainterPath> clip; // device
};

// Black unless the index is the white or null pen; select calls this only for those three stock
// pens.
Pen stockPen(quint32 index)
{
    Pen pen;
    if (index == U_WHITE_PEN)
        pen.color = Qt::white;
    else if (index == U_NULL_PEN)
        pen.none = true;
    return pen;
}

// Any stock index not listed, the null brush included, gives a null brush.
Brush stockBrush(quint32 index)
{
    Brush brush;
    switch (index) {
    case U_WHITE_BRUSH:
        brush.color = Qt::white;
        break;
    case U_LTGRAY_BRUSH:
        brush.color = QColor(192, 192, 192);
        break;
    case U_GRAY_BRUSH:
        brush.color = QColor(128, 128, 128);
        break;
    case U_DKGRAY_BRUSH:
        brush.color = QColor(64, 64, 64);
        break;
    case U_BLACK_BRUSH:
        brush.color = Qt::black;
        break;
    default:
        brush.kind = Brush::Null;
        break;
    }
    return brush;
}

// Any hatch value not listed, the diagonal cross included, maps to the diagonal cross pattern.
Qt::BrushStyle hatchStyle(quint32 hatch)
{
    switch (hatch) {
    case U_HS_HORIZONTAL:
        return Qt::HorPattern;
    case U_HS_VERTICAL:
        return Qt::VerPattern;
    case U_HS_FDIAGONAL:
        return Qt::FDiagPattern;
    case U_HS_BDIAGONAL:
        return Qt::BDiagPattern;
    case U_HS_CROSS:
        return Qt::CrossPattern;
    default:
        return Qt::DiagCrossPattern;
    }
}

// geometric decides whether the width scales with the transform, and a width of zero or less is
// always cosmetic. Caps and joins are read from the style only for geometric pens; cosmetic ones
// keep round caps and joins. The alternate style is drawn as dots.
Pen penFromStyle(quint32 style, double width, QColor color, bool geometric)
{
    Pen pen;
    pen.color = color;
    pen.width = width;
    pen.cosmetic = !geometric || width <= 0;
    switch (style & U_PS_STYLE_MASK) {
    case U_PS_NULL:
        pen.none = true;
        break;
    case U_PS_DASH:
        pen.style = Qt::DashLine;
        break;
    case U_PS_DOT:
    case U_PS_ALTERNATE:
        pen.style = Qt::DotLine;
        break;
    case U_PS_DASHDOT:
        pen.style = Qt::DashDotLine;
        break;
    case U_PS_DASHDOTDOT:
        pen.style = Qt::DashDotDotLine;
        break;
    default:
        pen.style = Qt::SolidLine;
        break;
    }
    if (geometric) {
        const quint32 cap = style & U_PS_ENDCAP_MASK;
        pen.cap = cap == U_PS_ENDCAP_SQUARE ? Qt::SquareCap
            : cap == U_PS_ENDCAP_FLAT       ? Qt::FlatCap
                                            : Qt::RoundCap;
        const quint32 join = style & U_PS_JOIN_MASK;
        pen.join = join == U_PS_JOIN_BEVEL ? Qt::BevelJoin
            : join == U_PS_JOIN_MITER      ? Qt::MiterJoin
                                           : Qt::RoundJoin;
    }
    return pen;
}

// Angle in degrees, as QPainterPath::arcTo counts it, of the point where the
// ray from the ellipse's centre through p meets the ellipse.
double arcAngle(const QRectF &box, const QPointF &p)
{
    const QPointF c = box.center();
    const double rx = box.width() / 2, ry = box.height() / 2;
    // A degenerate box gives angle 0 instead of dividing by zero.
    if (rx <= 0 || ry <= 0)
        return 0;
    // The point is first scaled into unit-circle space and y is negated because Qt counts angles
    // counter-clockwise with y down: on a 200 by 100 box centred at the origin, (100, -50) gives
    // atan2(1, 1), 45 degrees.
    return std::atan2(-(p.y() - c.y()) / ry, (p.x() - c.x()) / rx) * 180 / std::numbers::pi;
}

// One reader plays one file: construct it with the frame, call run once, then take the content.
class EmfReader {
public:
    EmfReader(QRectF frame, QRectF bounds, double pixelsPerMmX, double pixelsPerMmY)
        : pixelsPerMmX_(pixelsPerMmX)
        , pixelsPerMmY_(pixelsPerMmY)
    {
        content_.frame = frame;
        content_.bounds = bounds;
    }

    bool run(const QByteArray &bytes, quint32 length);
    // Moves the content out and leaves content_ moved-from.
    EmfContent take() { return std::move(content_); }

private:
    void play(const Record &r, quint32 type);

    // Coordinates.
    QTransform pageTransform() const;
    // Logical to device: the world transform first, then the page transform.
    QTransform toDevice() const { return dc_.world * pageTransform(); }
    bool setExtent(QSizeF &extent, const Record &r);
    void modifyWorld(const Record &r, bool replace);

    // Objects.
    void createPen(const Record &r);
    void createExtPen(const Record &r);
    void createBrush(const Record &r);
    void createPatternBrush(const Record &r);
    void createFont(const Record &r);
    void store(quint32 index, GdiObject object);
    void select(quint32 index);

    // Drawing.
    QPen devicePen() const;
    QBrush deviceBrush() const;
    void draw(const QPainterPath &logical, bool fill, bool stroke);
    void drawDevice(QPainterPath device, bool fill, bool stroke);
    std::vector<QPointF> points(const Record &r, quint64 countOffset, quint64 pointsOffset,
        bool small, quint64 count) const;
    void poly(const Record &r, quint32 type);
    void polyPoly(const Record &r, bool small, bool polygon);
    void polyDraw(const Record &r, bool small);
    void lineTo(const QPointF &to);
    void beziersTo(const std::vector<QPointF> &pts);
    void arc(const Record &r, quint32 type);
    void angleArc(const Record &r);
    void gradientFill(const Record &r);
    void pixel(const Record &r);

    // Paths and clipping.
    void usePath(bool fill, bool stroke);
    QPainterPath regionPath(const Record &r, quint64 offset, quint32 size) const;
    void combineClip(const QPainterPath &device, quint32 mode);
    void emitClip();

    // Bitmaps and text.
    void bitmap(const Record &r, quint32 type);
    void text(const Record &r, bool wide);

    EmfContent content_;
    DcState dc_;
    std::vector<DcState> saved_;
    std::map<quint32, GdiObject> objects_;
    double pixelsPerMmX_;
    double pixelsPerMmY_;

    // The path being built between BEGINPATH and ENDPATH, in device units.
    bool inPath_ = false;
    // Whether path_ has an open figure; lineTo and beziersTo start one with a moveTo to the
    // current position when it has not.
    bool figureOpen_ = false;
    QPainterPath path_;
    // Set by the EOF record; run stops there and succeeds only when it was seen.
    bool done_ = false;
    // Characters drawn so far over all text records, checked against maxTextTotal.
    quint64 textDrawn_ = 0;
};

// ---------------------------------------------------------------- coordinates

QTransform EmfReader::pageTransform() const
{
    // Metric and English modes scale logical units by the device's pixels per millimetre and flip
    // y to point up: at 4 px/mm MM_LOMETRIC, a tenth of a millimetre, gives sx 0.4 and sy -0.4.
    // MM_TEXT and unknown modes keep scale 1.
    double sx = 1, sy = 1;
    switch (dc_.mapMode) {
    case U_MM_LOMETRIC:
        sx = pixelsPerMmX_ / 10;
        sy = -pixelsPerMmY_ / 10;
        break;
    case U_MM_HIMETRIC:
        sx = pixelsPerMmX_ / 100;
        sy = -pixelsPerMmY_ / 100;
        break;
    case U_MM_LOENGLISH:
        sx = pixelsPerMmX_ * 0.254;
        sy = -pixelsPerMmY_ * 0.254;
        break;
    case U_MM_HIENGLISH:
        sx = pixelsPerMmX_ * 0.0254;
        sy = -pixelsPerMmY_ * 0.0254;
        break;
    case U_MM_TWIPS:
        sx = pixelsPerMmX_ * 25.4 / 1440;
        sy = -pixelsPerMmY_ * 25.4 / 1440;
        break;
    case U_MM_ISOTROPIC:
    case U_MM_ANISOTROPIC:
        // Extents are never zero, since setExtent and the scaling records refuse a zero result, so
        // these divisions are defined.
        sx = dc_.viewportExt.width() / dc_.windowExt.width();
        sy = dc_.viewportExt.height() / dc_.windowExt.height();
        if (dc_.mapMode == U_MM_ISOTROPIC) {
            // Isotropic takes the smaller magnitude for both axes and keeps each axis's sign: sx 2
            // and sy -3 become 2 and -2.
            const double s = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(s, sx);
            sy = std::copysign(s, sy);
        }
        break;
    default:
        break;
    }
    // The translation sends windowOrg to viewportOrg: device = viewportOrg + (logical - windowOrg)
    // * scale.
    return QTransform(sx, 0, 0, sy, dc_.viewportOrg.x() - dc_.windowOrg.x() * sx,
        dc_.viewportOrg.y() - dc_.windowOrg.y() * sy);
}

bool EmfReader::setExtent(QSizeF &extent, const Record &r)
{
    const qint32 cx = r.get<qint32>(8), cy = r.get<qint32>(12);
    // A zero extent would make the page scale infinite, so the record is ignored and the old
    // extent stays.
    if (cx == 0 || cy == 0)
        return false;
    extent = QSizeF(cx, cy);
    return true;
}

void EmfReader::modifyWorld(const Record &r, bool replace)
{
    U_XFORM x {};
    // The XFORM follows the 8-byte record header; for MODIFYWORLDTRANSFORM the mode follows it at
    // offset 32.
    if (!r.read(8, x))
        return;
    const QTransform t(x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy);
    if (!finite(t))
        return;
    QTransform world = dc_.world;
    // SETWORLDTRANSFORM is played as the set mode.
    const quint32 mode = replace ? quint32(mwtSet) : r.get<quint32>(32);
    switch (mode) {
    case U_MWT_IDENTITY:
        world = QTransform();
        break;
    case U_MWT_LEFTMULTIPLY:
        // LEFTMULTIPLY puts the new transform first, so it acts on logical coordinates before the
        // existing world transform; RIGHTMULTIPLY applies it after.
        world = t * world;
        break;
    case U_MWT_RIGHTMULTIPLY:
        world = world * t;
        break;
    case mwtSet:
        world = t;
        break;
    default:
        return;
    }
    // A result that overflows or cannot be inverted is dropped and the world transform stays as it
    // was.
    if (finite(world) && world.isInvertible())
        dc_.world = world;
}

// ---------------------------------------------------------------- objects

void EmfReader::store(quint32 index, GdiObject object)
{
    // Index 0 and stock indices cannot be defined, so records naming them change nothing.
    if (index == 0 || (index & U_STOCK_OBJECT))
        return;
    if (objects_.size() >= maxObjects && !objects_.count(index))
        return;
    objects_[index] = std::move(object);
}

void EmfReader::select(quint32 index)
{
    // Stock objects are chosen by their value and never looked up in objects_.
    if (index & U_STOCK_OBJECT) {
        const quint32 stock = index;
        // Every other stock value up to U_NULL_BRUSH, and the DC brush, counts as a brush; any
        // remaining stock value that is not the DC pen resets the font to its defaults.
        if (stock == U_WHITE_PEN || stock == U_BLACK_PEN || stock == U_NULL_PEN)
            dc_.pen = stockPen(stock);
        else if (stock <= U_NULL_BRUSH || stock == dcBrush)
            dc_.brush = stockBrush(stock == dcBrush ? U_WHITE_BRUSH : stock);
        else if (stock == dcPen)
            dc_.pen = Pen {};
        else
            dc_.font = Font {};
        return;
    }
    // An index never created, or already deleted, leaves the selection unchanged.
    const auto it = objects_.find(index);
    if (it == objects_.end())
        return;
    if (const auto *pen = std::get_if<Pen>(&it->second))
        dc_.pen = *pen;
    else if (const auto *brush = std::get_if<Brush>(&it->second))
        dc_.brush = *brush;
    else if (const auto *font = std::get_if<Font>(&it->second))
        dc_.font = *font;
}

void EmfReader::createPen(const Record &r)
{
    // ihPen at 8, then the LOGPEN: style at 12, the width's x at 16, colour at 24.
    if (!r.has(8, 20))
        return;
    const quint32 style = r.get<quint32>(12);
    // Only the width's x counts; a width of 0 or 1 gives a cosmetic pen of one device pixel, and 2
    // or more scales with the transform.
    const double width = r.get<qint32>(16);
    // A pen made this way is geometric unless it is thin.
    store(r.get<quint32>(8),
        penFromStyle(style, std::abs(width), colorOf(r.get<quint32>(24)), width > 1));
}

void EmfReader::createExtPen(const Record &r)
{
    // After elp come the pen's style, width, brush style and colour at +0, +4, +8 and +12.
    constexpr quint64 elp = offsetof(U_EMREXTCREATEPEN, elp);
    if (!r.has(elp, 24))
        return;
    const quint32 style = r.get<quint32>(elp);
    const bool geometric = (style & U_PS_TYPE_MASK) == U_PS_GEOMETRIC;
    Pen pen = penFromStyle(
        style, r.get<quint32>(elp + 4), colorOf(r.get<quint32>(elp + 12)), geometric);
    // A hollow brush style means the pen draws nothing.
    if (r.get<quint32>(elp + 8) == U_BS_NULL)
        pen.none = true;
    store(r.get<quint32>(8), pen);
}

void EmfReader::createBrush(const Record &r)
{
    // ihBrush at 8, then the LOGBRUSH: style at 12, colour at 16, hatch at 20.
    if (!r.has(8, 16))
        return;
    Brush brush;
    const quint32 style = r.get<quint32>(12);
    brush.color = colorOf(r.get<quint32>(16));
    // Any style other than null or hatched is kept as a solid brush of the record's colour.
    if (style == U_BS_NULL) {
        brush.kind = Brush::Null;
    } else if (style == U_BS_HATCHED) {
        brush.kind = Brush::Hatch;
        brush.hatch = hatchStyle(r.get<quint32>(20));
    }
    store(r.get<quint32>(8), brush);
}

void EmfReader::createPatternBrush(const Record &r)
{
    // Offsets count from the record's start; slice returns empty on any out-of-range part, which
    // decodeDib rejects.
    const quint32 offBmi = r.get<quint32>(16), cbBmi = r.get<quint32>(20);
    const quint32 offBits = r.get<quint32>(24), cbBits = r.get<quint32>(28);
    Brush brush;
    brush.pattern = decodeDib(r.slice(offBmi, cbBmi), r.slice(offBits, cbBits));
    // An undecodable pattern becomes a solid grey brush, so the index is still defined and can be
    // selected.
    if (brush.pattern.isNull())
        brush.color = Qt::gray;
    else
        brush.kind = Brush::Pattern;
    store(r.get<quint32>(8), brush);
}

void EmfReader::createFont(const Record &r)
{
    // Only the LOGFONT at the start of elfw is read.
    constexpr quint64 lf = offsetof(U_EMREXTCREATEFONTINDIRECTW, elfw);
    U_LOGFONT logFont {};
    if (!r.read(lf, logFont))
        return;
    Font font;
    font.height = logFont.lfHeight;
    font.escapement = logFont.lfEscapement;
    // Zero or negative weight means the default 400; others are clamped to 100 to 900, so 1000
    // becomes 900.
    font.weight = logFont.lfWeight <= 0 ? 400 : std::clamp(int(logFont.lfWeight), 100, 900);
    font.italic = logFont.lfItalic;
    font.underline = logFont.lfUnderline;
    font.strikeOut = logFont.lfStrikeOut;
    font.charSet = logFont.lfCharSet;
    int length = 0;
    // The face name need not be terminated, so its length stops at U_LF_FACESIZE.
    while (length < U_LF_FACESIZE && logFont.lfFaceName[length] != 0)
        ++length;
    font.face = QString::fromUtf16(reinterpret_cast<const char16_t *>(logFont.lfFaceName), length);
    // Vertical faces are named with a leading "@"; the glyphs are the same.
    if (font.face.startsWith(QLatin1Char('@')))
        font.face.remove(0, 1);
    store(r.get<quint32>(8), font);
}

// ---------------------------------------------------------------- drawing

QPen EmfReader::devicePen() const
{
    const Pen &p = dc_.pen;
    if (p.none)
        return Qt::NoPen;
    QPen pen(p.color);
    pen.setStyle(p.style);
    pen.setCapStyle(p.cap);
    pen.setJoinStyle(p.join);
    pen.setMiterLimit(dc_.miterLimit);
    // A cosmetic pen is drawn at width 0, which the painter shows as one device pixel.
    if (p.cosmetic) {
        pen.setWidthF(0);
        pen.setCosmetic(true);
    } else {
        // The logical width is scaled by the square root of the determinant, the mean scale of
        // areas: width 10 under 2 times x and 0.5 times y gives 10 times sqrt(1), 10 pixels.
        const QTransform t = toDevice();
        const double scale = std::sqrt(std::abs(t.determinant()));
        // Capped so a huge scale cannot make a pen wider than maxDevicePixels.
        pen.setWidthF(std::min(p.width * scale, maxDevicePixels));
    }
    return pen;
}

QBrush EmfReader::deviceBrush() const
{
    const Brush &b = dc_.brush;
    switch (b.kind) {
    case Brush::Null:
        return Qt::NoBrush;
    case Brush::Solid:
        return QBrush(b.color);
    case Brush::Hatch:
        return QBrush(b.color, b.hatch);
    case Brush::Pattern:
        return QBrush(b.pattern);
    }
    return Qt::NoBrush;
}

void EmfReader::draw(const QPainterPath &logical, bool fill, bool stroke)
{
    // Uses the mapping current when the shape is drawn; later mapping records do not move it.
    drawDevice(toDevice().map(logical), fill, stroke);
}

void EmfReader::drawDevice(QPainterPath device, bool fill, bool stroke)
{
    // Between BEGINPATH and ENDPATH shapes only add to path_ and nothing is drawn; the shape ends
    // the open figure, so the next line starts a new one.
    if (inPath_) {
        path_.addPath(device);
        figureOpen_ = false;
        return;
    }
    // The fill rule is the one SETPOLYFILLMODE set last.
    device.setFillRule(dc_.winding ? Qt::WindingFill : Qt::OddEvenFill);
    const QBrush brush = fill ? deviceBrush() : QBrush(Qt::NoBrush);
    const QPen pen = stroke ? devicePen() : QPen(Qt::NoPen);
    // With nothing to paint, such as a null pen on a line, no step is added.
    if (brush.style() == Qt::NoBrush && pen.style() == Qt::NoPen)
        return;
    // A hatch over an opaque background fills the gaps first.
    if (fill && dc_.brush.kind == Brush::Hatch && dc_.opaqueBackground)
        content_.picture.add(
            VectorPicture::PathStep {device, Qt::NoPen, QBrush(dc_.backgroundColor)});
    // Null and cosmetic pens go in as one step, since the painter draws a cosmetic pen at one
    // pixel whatever it is scaled by.
    if (pen.style() == Qt::NoPen || pen.isCosmetic()) {
        content_.picture.add(VectorPicture::PathStep {std::move(device), pen, brush});
        return;
    }
    // A pen that scales with the picture is outlined once here, so that
    // every repaint only fills: stroking cords with round joins is the
    // costliest part of playing a mizuhiki.
    if (brush.style() != Qt::NoBrush)
        content_.picture.add(VectorPicture::PathStep {device, Qt::NoPen, brush});
    QPainterPathStroker stroker(pen);
    QPainterPath outline = stroker.createStroke(device);
    // The outline is filled with winding so overlapping parts of the stroke do not cancel each
    // other out.
    outline.setFillRule(Qt::WindingFill);
    // The pen's brush carries its colour.
    content_.picture.add(VectorPicture::PathStep {std::move(outline), Qt::NoPen, pen.brush()});
}

std::vector<QPointF> EmfReader::points(
    const Record &r, quint64 countOffset, quint64 pointsOffset, bool small, quint64 count) const
{
    // countOffset 0 means the caller passes the count itself.
    if (countOffset != 0)
        count = r.get<quint32>(countOffset);
    const quint64 each = small ? 4 : 8;
    // count is checked against size / each before it is multiplied, so count * each cannot
    // overflow; a 100-byte record holds at most 12 full-size points, which must also fit after
    // pointsOffset.
    if (count > r.size() / each || !r.has(pointsOffset, count * each))
        return {};
    std::vector<QPointF> pts;
    pts.reserve(count);
    for (quint64 i = 0; i < count; ++i) {
        const quint64 at = pointsOffset + i * each;
        // The 16-bit forms store x and y in 2 bytes each.
        if (small)
            pts.emplace_back(r.get<qint16>(at), r.get<qint16>(at + 2));
        else
            pts.emplace_back(r.get<qint32>(at), r.get<qint32>(at + 4));
    }
    return pts;
}

void EmfReader::lineTo(const QPointF &to)
{
    const QTransform t = toDevice();
    // The first line of a figure starts from the current position, mapped with the transform in
    // force now.
    if (inPath_) {
        if (!figureOpen_) {
            path_.moveTo(t.map(dc_.position));
            figureOpen_ = true;
        }
        path_.lineTo(t.map(to));
    } else {
        // Outside a path each segment becomes its own stroked step.
        QPainterPath line(dc_.position);
        line.lineTo(to);
        draw(line, false, true);
    }
    // The current position is kept in logical units.
    dc_.position = to;
}

void EmfReader::beziersTo(const std::vector<QPointF> &pts)
{
    QPainterPath logical(dc_.position);
    // Points come in threes, two controls and an end; a trailing group of one or two is dropped.
    for (std::size_t i = 0; i + 2 < pts.size(); i += 3)
        logical.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
    // The new position is the last complete end point: with 7 points it is index 7 - 1 - 1 = 5.
    if (pts.size() >= 3)
        dc_.position = pts[pts.size() - pts.size() % 3 - 1];
    if (inPath_) {
        QPainterPath device = toDevice().map(logical);
        if (!figureOpen_) {
            // With no open figure a moveTo to the curve's start opens one, and connectPath then
            // joins the curves to the figure without a gap.
            path_.moveTo(device.elementAt(0));
            figureOpen_ = true;
        }
        path_.connectPath(device);
    } else {
        draw(logical, false, true);
    }
}

void EmfReader::poly(const Record &r, quint32 type)
{
    // play sends only the ten poly types here; those at or above POLYBEZIER16 are 16-bit and map
    // onto their 32-bit kind by one fixed difference.
    const bool small = type >= U_EMR_POLYBEZIER16;
    const quint32 base = small ? type - (U_EMR_POLYBEZIER16 - U_EMR_POLYBEZIER) : type;
    // The point count is at 24 and the points at 28, after the bounds.
    const std::vector<QPointF> pts = points(r, 24, 28, small, 0);
    if (pts.empty())
        return;
    switch (base) {
    // The -TO forms start from the current position and move it, and inside a path they extend the
    // open figure.
    case U_EMR_POLYLINETO:
    case U_EMR_POLYBEZIERTO:
        if (base == U_EMR_POLYLINETO) {
            for (const QPointF &p : pts)
                lineTo(p);
        } else {
            beziersTo(pts);
        }
        return;
    default:
        break;
    }
    QPainterPath logical(pts[0]);
    // POLYBEZIER starts at its first point and takes the rest in threes, so 4 points give one
    // curve; the other forms join every point with lines.
    if (base == U_EMR_POLYBEZIER) {
        for (std::size_t i = 1; i + 2 < pts.size(); i += 3)
            logical.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
    } else {
        for (std::size_t i = 1; i < pts.size(); ++i)
            logical.lineTo(pts[i]);
    }
    if (base == U_EMR_POLYGON)
        logical.closeSubpath();
    // Only polygons are filled; polylines and beziers are only stroked.
    draw(logical, base == U_EMR_POLYGON, true);
}

void EmfReader::polyPoly(const Record &r, bool small, bool polygon)
{
    const quint32 polys = r.get<quint32>(24), total = r.get<quint32>(28);
    // The per-figure counts, 4 bytes each, start at 32 and the points follow them; the bound on
    // polys keeps polys * 4 inside the record.
    if (polys == 0 || polys > r.size() / 4 || !r.has(32, quint64(polys) * 4))
        return;
    const std::vector<QPointF> pts = points(r, 0, 32 + quint64(polys) * 4, small, total);
    if (pts.empty())
        return;
    QPainterPath logical;
    std::size_t next = 0;
    for (quint32 i = 0; i < polys; ++i) {
        const quint32 n = r.get<quint32>(32 + quint64(i) * 4);
        // A count larger than the points left stops the loop, and the figures already built are
        // still drawn.
        if (n > pts.size() - next)
            break;
        if (n > 0) {
            logical.moveTo(pts[next]);
            for (quint32 k = 1; k < n; ++k)
                logical.lineTo(pts[next + k]);
            if (polygon)
                logical.closeSubpath();
        }
        next += n;
    }
    draw(logical, polygon, true);
}

void EmfReader::polyDraw(const Record &r, bool small)
{
    const quint32 count = r.get<quint32>(24);
    const std::vector<QPointF> pts = points(r, 0, 28, small, count);
    // One type byte per point follows the points.
    const QByteArrayView types = r.slice(28 + quint64(count) * (small ? 4 : 8), count);
    if (pts.empty() || quint64(types.size()) != count)
        return;
    // The figure starts at the current position, which a leading line point joins from.
    QPainterPath logical(dc_.position);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const quint8 kind = quint8(types[qsizetype(i)]);
        switch (kind & ~U_PT_CLOSEFIGURE) {
        case U_PT_MOVETO:
            logical.moveTo(pts[i]);
            break;
        case U_PT_LINETO:
            logical.lineTo(pts[i]);
            break;
        case U_PT_BEZIERTO:
            // A bezier takes this point and the next two; with fewer than three left the point is
            // skipped.
            if (i + 2 < pts.size()) {
                logical.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
                i += 2;
            }
            break;
        default:
            break;
        }
        if (kind & U_PT_CLOSEFIGURE)
            logical.closeSubpath();
    }
    // pts is not empty here, as checked above.
    dc_.position = pts.back();
    draw(logical, false, true);
}

void EmfReader::arc(const Record &r, quint32 type)
{
    // The bounding box at 8, the start radial point at 24, the end radial point at 32.
    const QRectF box = r.rect(8);
    const QPointF start = r.point(24), end = r.point(32);
    QPainterPath logical;
    if (type == U_EMR_ELLIPSE) {
        logical.addEllipse(box);
        draw(logical, true, true);
        return;
    }
    const double a0 = arcAngle(box, start), a1 = arcAngle(box, end);
    // The sweep is brought into (0, 360] before the direction is applied, so equal start and end
    // angles give a full turn: 30 to 30 degrees sweeps 360, and clockwise makes it -360.
    double sweep = dc_.clockwise ? a0 - a1 : a1 - a0;
    sweep = std::fmod(sweep + 720, 360);
    if (sweep <= 1e-9)
        sweep = 360;
    if (dc_.clockwise)
        sweep = -sweep;
    QPainterPath unit;
    // A throwaway path finds where the arc starts, so the line of ARCTO and PIE can reach it.
    unit.arcMoveTo(box, a0);
    const QPointF arcStart = unit.currentPosition();
    switch (type) {
    case U_EMR_ARC:
        logical.arcMoveTo(box, a0);
        break;
    case U_EMR_ARCTO:
        // ARCTO draws a line from the current position to the arc's start and leaves the position
        // at the arc's end.
        logical.moveTo(dc_.position);
        logical.lineTo(arcStart);
        break;
    case U_EMR_PIE:
        // A pie runs from the centre out to the arc and closes back to the centre, while a chord
        // closes straight across its ends.
        logical.moveTo(box.center());
        logical.lineTo(arcStart);
        break;
    default:
        logical.arcMoveTo(box, a0);
        break; // CHORD
    }
    logical.arcTo(box, a0, sweep);
    if (type == U_EMR_ARCTO)
        dc_.position = logical.currentPosition();
    const bool closed = type == U_EMR_CHORD || type == U_EMR_PIE;
    if (closed)
        logical.closeSubpath();
    draw(logical, closed, true);
}

void EmfReader::angleArc(const Record &r)
{
    const QPointF centre = r.point(8);
    // The radius is unsigned in the record; the angles are floats in degrees.
    const double radius = r.get<quint32>(16);
    const float start = r.get<float>(20), sweep = r.get<float>(24);
    if (!std::isfinite(start) || !std::isfinite(sweep) || radius > maxCoordinate)
        return;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath logical(dc_.position);
    // arcTo joins the current position to the arc's start with a line; the sweep is clamped to one
    // full turn either way.
    logical.arcTo(box, start, std::clamp(double(sweep), -360.0, 360.0));
    dc_.position = logical.currentPosition();
    draw(logical, false, true);
}

void EmfReader::gradientFill(const Record &r)
{
    // The vertex count is at 24, the object count at 28, the mode at 32, and 16-byte TRIVERTEX
    // entries start at 36.
    const quint32 nVert = r.get<quint32>(24), nObj = r.get<quint32>(28);
    const quint32 mode = r.get<quint32>(32);
    const quint64 vertAt = 36, vertSize = 16;
    if (nVert > r.size() / vertSize || !r.has(vertAt, quint64(nVert) * vertSize))
        return;
    // False for an index past the vertices, so a bad index skips only its own object.
    auto vertex = [&](quint32 i, QPointF &p, QColor &c) {
        if (i >= nVert)
            return false;
        const quint64 at = vertAt + quint64(i) * vertSize;
        p = QPointF(r.get<qint32>(at), r.get<qint32>(at + 4));
        // TRIVERTEX colours have 16 bits per channel.
        c = QColor::fromRgba64(
            r.get<quint16>(at + 8), r.get<quint16>(at + 10), r.get<quint16>(at + 12));
        return true;
    };
    const quint64 objAt = vertAt + quint64(nVert) * vertSize;
    // A triangle names three 4-byte vertex indices, a rectangle two.
    const quint64 objSize = mode == U_GRADIENT_FILL_TRIANGLE ? 12 : 8;
    if (nObj > r.size() / objSize || !r.has(objAt, quint64(nObj) * objSize))
        return;
    const QTransform t = toDevice();
    for (quint32 k = 0; k < nObj; ++k) {
        const quint64 at = objAt + quint64(k) * objSize;
        QPointF p0, p1, p2;
        QColor c0, c1, c2;
        if (!vertex(r.get<quint32>(at), p0, c0) || !vertex(r.get<quint32>(at + 4), p1, c1))
            continue;
        QPainterPath logical;
        QBrush brush;
        if (mode == U_GRADIENT_FILL_TRIANGLE) {
            if (!vertex(r.get<quint32>(at + 8), p2, c2))
                continue;
            logical.moveTo(p0);
            logical.lineTo(p1);
            logical.lineTo(p2);
            logical.closeSubpath();
            // A triangle is filled with the average of its three colours: pure red, green and blue
            // give (85, 85, 85).
            brush = QColor((c0.red() + c1.red() + c2.red()) / 3,
                (c0.green() + c1.green() + c2.green()) / 3,
                (c0.blue() + c1.blue() + c2.blue()) / 3);
        } else {
            const QRectF box = QRectF(p0, p1).normalized();
            logical.addRect(box);
            const bool horizontal = mode == U_GRADIENT_FILL_RECT_H;
            // The gradient's ends are mapped to device units like the path: horizontal runs from
            // p0 to p1's x at p0's y, vertical from p0 to p1's y at p0's x.
            QLinearGradient gradient(
                t.map(p0), t.map(horizontal ? QPointF(p1.x(), p0.y()) : QPointF(p0.x(), p1.y())));
            gradient.setColorAt(0, c0);
            gradient.setColorAt(1, c1);
            brush = gradient;
        }
        // Inside a path a gradient adds nothing, neither a step nor a shape in path_.
        if (!inPath_)
            content_.picture.add(VectorPicture::PathStep {t.map(logical), Qt::NoPen, brush});
    }
}

void EmfReader::pixel(const Record &r)
{
    const QPointF p = r.point(8);
    QPainterPath logical;
    // A pixel is a one-by-one logical square in the record's colour.
    logical.addRect(QRectF(p, QSizeF(1, 1)));
    if (!inPath_)
        content_.picture.add(VectorPicture::PathStep {
            toDevice().map(logical), Qt::NoPen, QBrush(colorOf(r.get<quint32>(16)))});
}

// ---------------------------------------------------------------- paths, clips

void EmfReader::usePath(bool fill, bool stroke)
{
    // The path is ended here too, so a fill or stroke without ENDPATH still draws.
    inPath_ = false;
    figureOpen_ = false;
    QPainterPath device = std::move(path_);
    path_ = QPainterPath();
    drawDevice(std::move(device), fill, stroke);
}

QPainterPath EmfReader::regionPath(const Record &r, quint64 offset, quint32 size) const
{
    QPainterPath path;
    // The region starts with a 32-byte header whose rectangle count is at +8; the rectangles
    // follow at 16 bytes each.
    if (size < 32 || !r.has(offset, size))
        return path;
    const quint32 count = r.get<quint32>(offset + 8);
    // The count must fit in the bytes after the header: size 64 allows (64 - 32) / 16 = 2
    // rectangles.
    if (count > (size - 32) / 16)
        return path;
    QRegion region;
    for (quint32 i = 0; i < count; ++i) {
        const quint64 at = offset + 32 + quint64(i) * 16;
        const qint32 l = r.get<qint32>(at), t = r.get<qint32>(at + 4);
        const qint32 rr = r.get<qint32>(at + 8), b = r.get<qint32>(at + 12);
        // Empty or inverted rectangles and those beyond maxCoordinate are left out; right and
        // bottom are exclusive, hence the -1 for QRect's inclusive corners.
        if (rr > l && b > t && std::abs(double(l)) < maxCoordinate
            && std::abs(double(rr)) < maxCoordinate && std::abs(double(t)) < maxCoordinate
            && std::abs(double(b)) < maxCoordinate)
            region += QRect(QPoint(l, t), QPoint(rr - 1, b - 1));
    }
    // Region rectangles are taken as device coordinates, without the transform.
    path.addRegion(region);
    return path;
}

void EmfReader::combineClip(const QPainterPath &device, quint32 mode)
{
    // Where the picture has no clip yet, it may draw everywhere.
    QPainterPath everything;
    everything.addRect(
        QRectF(-maxCoordinate, -maxCoordinate, 2 * maxCoordinate, 2 * maxCoordinate));
    // current is the clip or, when there is none, a huge rectangle that stands for no clip.
    const QPainterPath current = dc_.clip.value_or(everything);
    switch (mode) {
    case U_RGN_AND:
        // AND with no clip yet makes the shape itself the clip.
        dc_.clip = dc_.clip ? current.intersected(device) : device;
        break;
    case U_RGN_OR:
        // OR with no clip leaves no clip, since everything is already visible.
        if (dc_.clip)
            dc_.clip = current.united(device);
        break;
    case U_RGN_XOR:
        // XOR is the union less the overlap.
        dc_.clip = current.united(device).subtracted(current.intersected(device));
        break;
    case U_RGN_DIFF:
        dc_.clip = current.subtracted(device);
        break;
    case U_RGN_COPY:
        dc_.clip = device;
        break;
    default:
        return;
    }
    emitClip();
}

void EmfReader::emitClip()
{
    // Every clip change becomes its own step, and a nullopt clip lifts it.
    content_.picture.add(VectorPicture::ClipStep {dc_.clip});
}

// ---------------------------------------------------------------- bitmaps, text

void EmfReader::bitmap(const Record &r, quint32 type)
{
    // Positions and sizes are logical; where a record has no separate source size, the source size
    // is the destination size.
    QPointF dest, destSize, src, srcSize;
    quint32 offBmi = 0, cbBmi = 0, offBits = 0, cbBits = 0, rop = U_SRCCOPY;
    qreal opacity = 1.0;
    switch (type) {
    case U_EMR_STRETCHDIBITS:
        dest = r.point(offsetof(U_EMRSTRETCHDIBITS, Dest));
        destSize = r.point(offsetof(U_EMRSTRETCHDIBITS, cDest));
        src = r.point(offsetof(U_EMRSTRETCHDIBITS, Src));
        srcSize = r.point(offsetof(U_EMRSTRETCHDIBITS, cSrc));
        offBmi = r.get<quint32>(offsetof(U_EMRSTRETCHDIBITS, offBmiSrc));
        cbBmi = r.get<quint32>(offsetof(U_EMRSTRETCHDIBITS, cbBmiSrc));
        offBits = r.get<quint32>(offsetof(U_EMRSTRETCHDIBITS, offBitsSrc));
        cbBits = r.get<quint32>(offsetof(U_EMRSTRETCHDIBITS, cbBitsSrc));
        rop = r.get<quint32>(offsetof(U_EMRSTRETCHDIBITS, dwRop));
        break;
    case U_EMR_SETDIBITSTODEVICE:
        dest = r.point(offsetof(U_EMRSETDIBITSTODEVICE, Dest));
        src = r.point(offsetof(U_EMRSETDIBITSTODEVICE, Src));
        srcSize = destSize = r.point(offsetof(U_EMRSETDIBITSTODEVICE, cSrc));
        offBmi = r.get<quint32>(offsetof(U_EMRSETDIBITSTODEVICE, offBmiSrc));
        cbBmi = r.get<quint32>(offsetof(U_EMRSETDIBITSTODEVICE, cbBmiSrc));
        offBits = r.get<quint32>(offsetof(U_EMRSETDIBITSTODEVICE, offBitsSrc));
        cbBits = r.get<quint32>(offsetof(U_EMRSETDIBITSTODEVICE, cbBitsSrc));
        break;
    default: // BITBLT, STRETCHBLT and ALPHABLEND share their first fields
        dest = r.point(offsetof(U_EMRBITBLT, Dest));
        destSize = r.point(offsetof(U_EMRBITBLT, cDest));
        src = r.point(offsetof(U_EMRBITBLT, Src));
        offBmi = r.get<quint32>(offsetof(U_EMRBITBLT, offBmiSrc));
        cbBmi = r.get<quint32>(offsetof(U_EMRBITBLT, cbBmiSrc));
        offBits = r.get<quint32>(offsetof(U_EMRBITBLT, offBitsSrc));
        cbBits = r.get<quint32>(offsetof(U_EMRBITBLT, cbBitsSrc));
        if (type == U_EMR_ALPHABLEND) {
            // The third byte of the blend function is its constant source alpha, 0 to 255.
            opacity = r.get<quint8>(offsetof(U_EMRALPHABLEND, Blend) + 2) / 255.0;
            srcSize = r.point(offsetof(U_EMRALPHABLEND, cSrc));
        } else {
            rop = r.get<quint32>(offsetof(U_EMRBITBLT, dwRop));
            srcSize
                = type == U_EMR_STRETCHBLT ? r.point(offsetof(U_EMRSTRETCHBLT, cSrc)) : destSize;
        }
        break;
    }
    const QRectF target(dest, QSizeF(destSize.x(), destSize.y()));
    // No bitmap info means a pure raster operation: PATCOPY fills with the current brush,
    // BLACKNESS and WHITENESS with black or white, and any other operation adds nothing.
    if (cbBmi == 0) {
        // No source: the operation paints the destination alone.
        QPainterPath logical;
        logical.addRect(target.normalized());
        const QTransform t = toDevice();
        if (rop == U_PATCOPY) {
            draw(logical, true, false);
        } else if (rop == U_BLACKNESS || rop == U_WHITENESS) {
            content_.picture.add(VectorPicture::PathStep {
                t.map(logical), Qt::NoPen, QBrush(rop == U_BLACKNESS ? Qt::black : Qt::white)});
        }
        return;
    }
    QImage image = decodeDib(r.slice(offBmi, cbBmi), r.slice(offBits, cbBits));
    // Inside a path a bitmap adds nothing.
    if (image.isNull() || target.isEmpty() || inPath_)
        return;
    // The source rectangle counts rows from the top of the picture as shown.
    const QRect part = QRectF(src, QSizeF(srcSize.x(), srcSize.y())).toRect() & image.rect();
    if (part.isEmpty())
        return;
    // Only the overlap of the source rectangle with the image is kept; a source wholly outside it
    // draws nothing.
    if (part != image.rect())
        image = image.copy(part);
    // place maps image pixels onto the target: a part 100 pixels wide drawn into a 50-unit target
    // is scaled by 0.5.
    QTransform place = QTransform::fromTranslate(target.x(), target.y());
    place.scale(target.width() / image.width(), target.height() / image.height());
    const QTransform toDev = place * toDevice();
    if (!finite(toDev))
        return;
    VectorPicture::ImageStep step {std::move(image), toDev};
    step.opacity = opacity;
    // SRCAND and SRCPAINT are drawn as darken and lighten; any other operation draws the image
    // over what is there.
    if (rop == U_SRCAND)
        step.mode = QPainter::CompositionMode_Darken;
    else if (rop == U_SRCPAINT)
        step.mode = QPainter::CompositionMode_Lighten;
    content_.picture.add(std::move(step));
}

void EmfReader::text(const Record &r, bool wide)
{
    // The EMRTEXT holds the reference point, character count, string offset and options; the
    // optional rectangle and the advance offset follow it.
    constexpr quint64 textAt = offsetof(U_EMREXTTEXTOUTW, emrtext);
    U_EMRTEXT et {};
    // Empty text, text past the limits and text inside a path draw nothing.
    if (!r.read(textAt, et) || et.nChars == 0 || et.nChars > maxTextChars || inPath_
        || textDrawn_ + et.nChars > maxTextTotal)
        return;
    // Counted before decoding, so the characters of a record that then fails still count towards
    // maxTextTotal.
    textDrawn_ += et.nChars;
    const quint64 afterText = textAt + sizeof(U_EMRTEXT);
    const bool hasRect = !(et.fOptions & U_ETO_NO_RECT);
    const QRectF clipRect = hasRect ? r.rect(afterText) : QRectF();
    // The rectangle is optional; when it is there the advance offset sits 16 bytes further on.
    const quint32 offDx = r.get<quint32>(afterText + (hasRect ? 16 : 0));

    QString string;
    if (wide) {
        const QByteArrayView raw = r.slice(et.offString, quint64(et.nChars) * 2);
        if (raw.isEmpty())
            return;
        // Copied into its own storage, since offString can be any offset and the units are not
        // read in place.
        std::u16string units(et.nChars, u'\0');
        std::memcpy(units.data(), raw.data(), raw.size());
        string = QString::fromStdU16String(units);
    } else {
        const QByteArrayView raw = r.slice(et.offString, et.nChars);
        if (raw.isEmpty())
            return;
        // Narrow text is Shift-JIS when the font's charset says so and Latin-1 otherwise.
        string = dc_.font.charSet == U_SHIFTJIS_CHARSET ? fromSjis(raw.toByteArray())
                                                        : QString::fromLatin1(raw);
    }

    const QTransform t = toDevice();
    // The lengths of the transform's row vectors give the horizontal and vertical scale, also
    // under rotation.
    const double scaleX = std::hypot(t.m11(), t.m12());
    const double scaleY = std::hypot(t.m21(), t.m22());
    // Glyphs are shaped at a fixed 256-pixel font and then scaled, so small and fractional sizes
    // keep their shape.
    constexpr double referenceSize = 256;
    QFont font(dc_.font.face);
    font.setPixelSize(int(referenceSize));
    font.setWeight(QFont::Weight(dc_.font.weight));
    font.setItalic(dc_.font.italic);
    font.setUnderline(dc_.font.underline);
    font.setStrikeOut(dc_.font.strikeOut);
    const QFontMetricsF metrics(font);
    // With a cell height of 20 and ascent plus descent of 320 at the reference size, the em
    // becomes 20 times 256 / 320 = 16.
    double height = dc_.font.height;
    if (height > 0) // a cell height: the em is what is left without the leading
        height = height * referenceSize / std::max(1.0, metrics.ascent() + metrics.descent());
    else if (height < 0)
        height = -height;
    else
        height = 16;
    // Reference font to device pixels: an em of 16 at scale 2 gives 16 times 2 / 256 = 0.125.
    const double glyphScaleY = height * scaleY / referenceSize;
    const double glyphScaleX = height * scaleX / referenceSize;

    // Advances: the record's own spacing in logical units, else the face's.
    const bool hasDx = offDx != 0 && r.has(offDx, quint64(et.nChars) * 4);
    // With ETO_PDY each entry holds an x and a y advance, 8 bytes, and only the x is used.
    const quint32 dxStep = (et.fOptions & U_ETO_PDY) ? 8 : 4;
    QPainterPath glyphs;
    double x = 0;
    const auto units = string.size();
    for (qsizetype i = 0; i < units; ++i) {
        QString ch = string.mid(i, 1);
        // A surrogate pair is shaped as one character and takes one advance; i then skips its
        // second unit.
        if (string.at(i).isHighSurrogate() && i + 1 < units)
            ch = string.mid(i, 2);
        QPainterPath g;
        g.addText(0, 0, font, ch);
        glyphs.addPath(QTransform(glyphScaleX, 0, 0, glyphScaleY, x, 0).map(g));
        double advance = metrics.horizontalAdvance(ch) * glyphScaleX;
        // The record's advance is in logical units, so it is scaled by the horizontal scale alone.
        if (hasDx && r.has(offDx + quint64(i) * dxStep, 4))
            advance = r.get<qint32>(offDx + quint64(i) * dxStep) * scaleX;
        x += advance;
        if (ch.size() == 2)
            ++i;
    }
    const double width = x;
    double dx = 0, dy = 0;
    const quint32 align = dc_.textAlign;
    // TA_CENTER shares its bit with TA_RIGHT, so it is tested whole first.
    if ((align & U_TA_CENTER) == U_TA_CENTER)
        dx = -width / 2;
    else if (align & U_TA_RIGHT)
        dx = -width;
    // TA_BASELINE shares its bit with TA_BOTTOM, so it is tested whole first; top alignment moves
    // the glyphs down by the ascent, as they are shaped on their baseline.
    if ((align & U_TA_BASELINE) == U_TA_BASELINE)
        dy = 0;
    else if (align & U_TA_BOTTOM)
        dy = -metrics.descent() * glyphScaleY;
    else
        dy = metrics.ascent() * glyphScaleY;

    const bool updateCp = align & U_TA_UPDATECP;
    // With TA_UPDATECP the text starts at the current position and not at the record's reference
    // point.
    const QPointF reference
        = t.map(updateCp ? dc_.position : QPointF(et.ptlReference.x, et.ptlReference.y));
    QTransform place;
    place.translate(reference.x(), reference.y());
    // Escapement is in tenths of a degree counter-clockwise, while Qt rotates clockwise with y
    // down, hence the minus.
    place.rotate(-dc_.font.escapement / 10.0);
    place.translate(dx, dy);
    QPainterPath device = place.map(glyphs);
    // The position moves along x by the width taken back to logical units: 200 device pixels at
    // scale 2 is 100 units.
    if (updateCp && scaleX > 0)
        dc_.position += QPointF(width / scaleX, 0);

    // ETO_OPAQUE fills the rectangle with the background colour beneath the text.
    if (hasRect && (et.fOptions & U_ETO_OPAQUE)) {
        QPainterPath box;
        box.addRect(clipRect);
        content_.picture.add(
            VectorPicture::PathStep {t.map(box), Qt::NoPen, QBrush(dc_.backgroundColor)});
    }
    if (hasRect && (et.fOptions & U_ETO_CLIPPED)) {
        QPainterPath box;
        box.addRect(clipRect);
        // ETO_CLIPPED cuts the glyphs to the rectangle.
        device = device.intersected(t.map(box));
    }
    // Glyph outlines are filled in the text colour, never stroked.
    device.setFillRule(Qt::WindingFill);
    content_.picture.add(VectorPicture::PathStep {device, Qt::NoPen, QBrush(dc_.textColor)});
}

// ---------------------------------------------------------------- records

// The one table of the records played: those that draw or change what later
// records draw. The rest (palettes, colour spaces, escapes, EMF+ comments)
// leave the picture as it is.
void EmfReader::play(const Record &r, quint32 type)
{
    switch (type) {
    case U_EMR_EOF:
        done_ = true;
        break;

    case U_EMR_SETMAPMODE:
        dc_.mapMode = r.get<quint32>(8);
        break;
    case U_EMR_SETWINDOWEXTEX:
        setExtent(dc_.windowExt, r);
        break;
    case U_EMR_SETVIEWPORTEXTEX:
        setExtent(dc_.viewportExt, r);
        break;
    case U_EMR_SETWINDOWORGEX:
        dc_.windowOrg = r.point(8);
        break;
    case U_EMR_SETVIEWPORTORGEX:
        dc_.viewportOrg = r.point(8);
        break;
    case U_EMR_SCALEVIEWPORTEXTEX:
    case U_EMR_SCALEWINDOWEXTEX: {
        const double xn = r.get<qint32>(8), xd = r.get<qint32>(12);
        const double yn = r.get<qint32>(16), yd = r.get<qint32>(20);
        QSizeF &ext = type == U_EMR_SCALEVIEWPORTEXTEX ? dc_.viewportExt : dc_.windowExt;
        // Each axis is multiplied by its numerator over its denominator: an extent of 100 scaled
        // by 3/2 becomes 150. A zero denominator, a zero result or one past maxCoordinate leaves
        // the extent as it was.
        const QSizeF scaled(ext.width() * xn / xd, ext.height() * yn / yd);
        if (xd != 0 && yd != 0 && scaled.width() != 0 && scaled.height() != 0
            && std::abs(scaled.width()) < maxCoordinate
            && std::abs(scaled.height()) < maxCoordinate)
            ext = scaled;
        break;
    }
    case U_EMR_SETWORLDTRANSFORM:
        modifyWorld(r, true);
        break;
    case U_EMR_MODIFYWORLDTRANSFORM:
        modifyWorld(r, false);
        break;
    case U_EMR_SAVEDC:
        // Past maxSavedStates further saves are ignored.
        if (saved_.size() < maxSavedStates)
            saved_.push_back(dc_);
        break;
    case U_EMR_RESTOREDC: {
        const qint32 n = r.get<qint32>(8);
        std::size_t keep = saved_.size();
        // A negative n counts back from the newest save and a positive one names a save from the
        // oldest; any other value is ignored. With 3 saves, -1 restores saved_[2] and 1 restores
        // saved_[0], and the restored state and every later one leave the stack.
        if (n < 0 && std::size_t(-qint64(n)) <= saved_.size())
            keep = saved_.size() + n;
        else if (n > 0 && std::size_t(n) <= saved_.size())
            keep = std::size_t(n) - 1;
        else
            break;
        // The picture gets a clip step only when the restore changes the clip.
        const bool clipChanged = dc_.clip.has_value() != saved_[keep].clip.has_value()
            || (dc_.clip && *dc_.clip != *saved_[keep].clip);
        dc_ = saved_[keep];
        saved_.resize(keep);
        if (clipChanged)
            emitClip();
        break;
    }

    case U_EMR_CREATEPEN:
        createPen(r);
        break;
    case U_EMR_EXTCREATEPEN:
        createExtPen(r);
        break;
    case U_EMR_CREATEBRUSHINDIRECT:
        createBrush(r);
        break;
    case U_EMR_CREATEDIBPATTERNBRUSHPT:
    case U_EMR_CREATEMONOBRUSH:
        createPatternBrush(r);
        break;
    case U_EMR_EXTCREATEFONTINDIRECTW:
        createFont(r);
        break;
    case U_EMR_SELECTOBJECT:
        select(r.get<quint32>(8));
        break;
    case U_EMR_DELETEOBJECT:
        // Deleting frees only the index; a copy already selected into dc_ stays in use.
        objects_.erase(r.get<quint32>(8));
        break;

    case U_EMR_SETPOLYFILLMODE:
        dc_.winding = r.get<quint32>(8) == U_WINDING;
        break;
    case U_EMR_SETBKMODE:
        // Any mode other than opaque counts as transparent.
        dc_.opaqueBackground = r.get<quint32>(8) == U_OPAQUE;
        break;
    case U_EMR_SETBKCOLOR:
        dc_.backgroundColor = colorOf(r.get<quint32>(8));
        break;
    case U_EMR_SETTEXTCOLOR:
        dc_.textColor = colorOf(r.get<quint32>(8));
        break;
    case U_EMR_SETTEXTALIGN:
        dc_.textAlign = r.get<quint32>(8);
        break;
    case U_EMR_SETARCDIRECTION:
        dc_.clockwise = r.get<quint32>(8) == U_AD_CLOCKWISE;
        break;
    case U_EMR_SETMITERLIMIT: {
        const quint32 limit = r.get<quint32>(8);
        // Only limits from 1 to 1000 are taken; others keep the old limit.
        if (limit >= 1 && limit <= 1000)
            dc_.miterLimit = limit;
        break;
    }

    case U_EMR_MOVETOEX:
        dc_.position = r.point(8);
        // Inside a path the move starts a new figure at the mapped position.
        if (inPath_) {
            path_.moveTo(toDevice().map(dc_.position));
            figureOpen_ = true;
        }
        break;
    case U_EMR_LINETO:
        lineTo(r.point(8));
        break;
    case U_EMR_POLYBEZIER:
    case U_EMR_POLYGON:
    case U_EMR_POLYLINE:
    case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYLINETO:
    case U_EMR_POLYBEZIER16:
    case U_EMR_POLYGON16:
    case U_EMR_POLYLINE16:
    case U_EMR_POLYBEZIERTO16:
    case U_EMR_POLYLINETO16:
        poly(r, type);
        break;
    case U_EMR_POLYPOLYLINE:
        polyPoly(r, false, false);
        break;
    case U_EMR_POLYPOLYGON:
        polyPoly(r, false, true);
        break;
    case U_EMR_POLYPOLYLINE16:
        polyPoly(r, true, false);
        break;
    case U_EMR_POLYPOLYGON16:
        polyPoly(r, true, true);
        break;
    case U_EMR_POLYDRAW:
        polyDraw(r, false);
        break;
    case U_EMR_POLYDRAW16:
        polyDraw(r, true);
        break;
    case U_EMR_RECTANGLE: {
        QPainterPath logical;
        logical.addRect(r.rect(8));
        draw(logical, true, true);
        break;
    }
    case U_EMR_ROUNDRECT: {
        QPainterPath logical;
        // The corner ellipse's width and height are at 24 and 28; halving them gives the radii.
        logical.addRoundedRect(
            r.rect(8), std::abs(r.get<qint32>(24)) / 2.0, std::abs(r.get<qint32>(28)) / 2.0);
        draw(logical, true, true);
        break;
    }
    case U_EMR_ELLIPSE:
    case U_EMR_ARC:
    case U_EMR_ARCTO:
    case U_EMR_CHORD:
    case U_EMR_PIE:
        arc(r, type);
        break;
    case U_EMR_ANGLEARC:
        angleArc(r);
        break;
    case U_EMR_SETPIXELV:
        pixel(r);
        break;
    case U_EMR_GRADIENTFILL:
        gradientFill(r);
        break;

    case U_EMR_BEGINPATH:
        // Beginning a path discards any path not yet used.
        inPath_ = true;
        figureOpen_ = false;
        path_ = QPainterPath();
        break;
    case U_EMR_ENDPATH:
        // ENDPATH keeps path_ for the FILLPATH, STROKEPATH, WIDENPATH or SELECTCLIPPATH that
        // follows.
        inPath_ = false;
        break;
    case U_EMR_ABORTPATH:
        inPath_ = false;
        path_ = QPainterPath();
        break;
    case U_EMR_CLOSEFIGURE:
        // The next line after this starts a new figure from the current position.
        path_.closeSubpath();
        figureOpen_ = false;
        break;
    case U_EMR_FILLPATH:
        usePath(true, false);
        break;
    case U_EMR_STROKEPATH:
        usePath(false, true);
        break;
    case U_EMR_STROKEANDFILLPATH:
        usePath(true, true);
        break;
    case U_EMR_WIDENPATH: {
        // Widening replaces the path with the outline of the current pen, at least one pixel wide,
        // so that a later fill paints the stroke.
        QPainterPathStroker stroker(devicePen());
        stroker.setWidth(std::max(1.0, devicePen().widthF()));
        path_ = stroker.createStroke(path_);
        break;
    }
    case U_EMR_SELECTCLIPPATH: {
        // The path becomes a device-space clip with the current fill rule, combined by the mode at
        // offset 8.
        QPainterPath clip = std::move(path_);
        path_ = QPainterPath();
        inPath_ = false;
        clip.setFillRule(dc_.winding ? Qt::WindingFill : Qt::OddEvenFill);
        combineClip(clip, r.get<quint32>(8));
        break;
    }

    case U_EMR_EXTSELECTCLIPRGN: {
        const quint32 size = r.get<quint32>(8), mode = r.get<quint32>(12);
        // A COPY with no region data removes the clip.
        if (mode == U_RGN_COPY && size < 32) {
            dc_.clip.reset();
            emitClip();
        } else {
            combineClip(regionPath(r, 16, size), mode);
        }
        break;
    }
    case U_EMR_INTERSECTCLIPRECT:
    case U_EMR_EXCLUDECLIPRECT: {
        QPainterPath logical;
        logical.addRect(r.rect(8));
        // The rectangle is logical and is mapped to device first; intersect combines by AND and
        // exclude by DIFF.
        combineClip(toDevice().map(logical),
            type == U_EMR_INTERSECTCLIPRECT ? quint32(U_RGN_AND) : quint32(U_RGN_DIFF));
        break;
    }
    case U_EMR_OFFSETCLIPRGN:
        if (dc_.clip) {
            const QTransform t = toDevice();
            // The offset is a logical vector, so it is mapped as the difference of two mapped
            // points, which leaves out the translation.
            const QPointF shift = t.map(r.point(8)) - t.map(QPointF(0, 0));
            dc_.clip->translate(shift);
            emitClip();
        }
        break;
    case U_EMR_FILLRGN:
    case U_EMR_PAINTRGN: {
        const quint32 size = r.get<quint32>(24);
        // FILLRGN has a brush index at 28 and its region at 32; PAINTRGN paints with the current
        // brush and has its region at 28.
        const quint64 at = type == U_EMR_FILLRGN ? 32 : 28;
        // The brush is selected only for this fill, and the earlier one comes back afterwards.
        const Brush keep = dc_.brush;
        if (type == U_EMR_FILLRGN)
            select(r.get<quint32>(28));
        if (!inPath_)
            content_.picture.add(
                VectorPicture::PathStep {regionPath(r, at, size), Qt::NoPen, deviceBrush()});
        dc_.brush = keep;
        break;
    }

    case U_EMR_BITBLT:
    case U_EMR_STRETCHBLT:
    case U_EMR_STRETCHDIBITS:
    case U_EMR_SETDIBITSTODEVICE:
    case U_EMR_ALPHABLEND:
        bitmap(r, type);
        break;

    case U_EMR_EXTTEXTOUTW:
        text(r, true);
        break;
    case U_EMR_EXTTEXTOUTA:
        text(r, false);
        break;

    default:
        break;
    }
}

bool EmfReader::run(const QByteArray &bytes, quint32 length)
{
    // offset + 8 <= length keeps the type and size reads inside; length is the header's byte
    // count, already checked against the buffer.
    quint32 offset = 0;
    while (offset + 8 <= length && !done_) {
        const char *at = bytes.constData() + offset;
        const quint32 type = qFromLittleEndian<quint32>(at);
        const quint32 size = qFromLittleEndian<quint32>(at + 4);
        // Each record must be at least its 8-byte header, a multiple of 4 and no longer than what
        // is left, otherwise the whole file is rejected.
        if (size < 8 || size % 4 != 0 || size > length - offset)
            return false;
        // The library's own check of the record's inner sizes; a record it
        // rejects (or does not know) is left out rather than guessed at.
        const Record record(at, size);
        // The first record is the header, already read by readEmf, so it is not played.
        if (offset != 0 && U_emf_record_safe(at) != 0)
            play(record, type);
        // Past maxSteps the whole file fails.
        if (content_.picture.size() > maxSteps)
            return false;
        offset += size;
    }
    // A file without an EOF record fails even when every record played.
    return done_;
}

} // namespace

std::optional<EmfContent> readEmf(const QByteArray &bytes)
{
    // The buffer must reach cbPixelFormat before any header field is read.
    if (bytes.size() < qsizetype(offsetof(U_EMRHEADER, cbPixelFormat)))
        return std::nullopt;
    // Record's size is 32-bit, so the view is capped at 1 GiB; the header fields lie well within
    // it.
    const Record head(bytes.constData(), quint32(std::min<qsizetype>(bytes.size(), 1 << 30)));
    if (head.get<quint32>(0) != U_EMR_HEADER
        || head.get<quint32>(offsetof(U_EMRHEADER, dSignature)) != U_ENHMETA_SIGNATURE)
        return std::nullopt;
    const quint32 headerSize = head.get<quint32>(4);
    const quint32 total = head.get<quint32>(offsetof(U_EMRHEADER, nBytes));
    // The header's byte count must cover at least the header and no more than the buffer; bytes
    // past it are ignored.
    if (headerSize < offsetof(U_EMRHEADER, cbPixelFormat) || total < headerSize
        || total > quint64(bytes.size()))
        return std::nullopt;

    const QRectF bounds = QRectF(head.point(offsetof(U_EMRHEADER, rclBounds)),
        head.point(offsetof(U_EMRHEADER, rclBounds) + 8));
    const QRectF frameMm = QRectF(head.point(offsetof(U_EMRHEADER, rclFrame)),
        head.point(offsetof(U_EMRHEADER, rclFrame) + 8));
    const double devX = head.get<qint32>(offsetof(U_EMRHEADER, szlDevice));
    const double devY = head.get<qint32>(offsetof(U_EMRHEADER, szlDevice) + 4);
    const double mmX = head.get<qint32>(offsetof(U_EMRHEADER, szlMillimeters));
    const double mmY = head.get<qint32>(offsetof(U_EMRHEADER, szlMillimeters) + 4);
    // Pixels per millimetre are the device's pixel size over its millimetre size: 1920 pixels over
    // 508 mm gives about 3.78. Ratios outside 0.01 to 10000 are refused.
    if (devX <= 0 || devY <= 0 || mmX <= 0 || mmY <= 0 || devX / mmX > 10000 || devY / mmY > 10000
        || devX / mmX < 0.01 || devY / mmY < 0.01)
        return std::nullopt;
    for (const QRectF &r : {frameMm, bounds}) {
        if (std::abs(r.left()) > maxFrameHundredthsMm || std::abs(r.right()) > maxFrameHundredthsMm
            || std::abs(r.top()) > maxFrameHundredthsMm
            || std::abs(r.bottom()) > maxFrameHundredthsMm)
            return std::nullopt;
    }
    const double pxX = devX / mmX, pxY = devY / mmY;
    // The frame is in hundredths of a millimetre: 21000 wide at 3.78 px/mm becomes 21000 times
    // 3.78 / 100, about 794 pixels.
    const QRectF frame(frameMm.left() * pxX / 100, frameMm.top() * pxY / 100,
        frameMm.width() * pxX / 100, frameMm.height() * pxY / 100);
    // Written with ! so that NaN sizes fail as well.
    if (!(frame.width() > 0) || !(frame.height() > 0) || frame.width() > maxDevicePixels
        || frame.height() > maxDevicePixels)
        return std::nullopt;

    EmfReader reader(frame, bounds, pxX, pxY);
    // A failing run discards everything drawn so far.
    if (!reader.run(bytes, total))
        return std::nullopt;
    return reader.take();
}

} // namespace yk::platform
