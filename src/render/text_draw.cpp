#include "render/text_draw.h"

#include "core/numeric.h"
#include "platform/document_fonts.h"
#include "render/text_measure.h"

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace yk::render {
namespace {

// Glyph images of the preview, keyed by everything that changes their
// pixels: the glyph, its size and turn, where it falls within a pixel (in
// 64ths) and the ink.
struct GlyphKey {
    uint64_t face = 0;
    uint32_t glyph = 0;
    int32_t m11 = 0, m12 = 0, m21 = 0, m22 = 0; // the linear part, in 1/4096
    uint8_t fracX = 0, fracY = 0;
    QRgb ink = 0;

    bool operator==(const GlyphKey &o) const
    {
        return face == o.face && glyph == o.glyph && m11 == o.m11 && m12 == o.m12 && m21 == o.m21
            && m22 == o.m22 && fracX == o.fracX && fracY == o.fracY && ink == o.ink;
    }
};

size_t qHash(const GlyphKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.face, k.glyph, k.m11, k.m12, k.m21, k.m22, k.fracX, k.fracY, k.ink);
}

struct GlyphImage {
    QImage image;
    QPoint offset; // of the image's top-left corner from the whole-pixel origin
};

// Enough for every glyph of several sheets at a few sizes; dropped whole when
// full. Glyphs bigger than kLargestCachedGlyph pixels (the zoom window's) are
// filled from their outlines every time instead. Each thread that draws keeps
// its own cache, as it keeps its own faces: their serials are its keys, and
// no lock is taken on the way to a glyph.
constexpr qsizetype kGlyphCacheBytes = 24 * 1024 * 1024;
constexpr double kLargestCachedGlyph = 160.0 * 160.0;

struct GlyphCache {
    QHash<GlyphKey, GlyphImage> images;
    qsizetype bytes = 0;
};

GlyphCache &glyphCache()
{
    thread_local GlyphCache cache;
    return cache;
}

int32_t quantise(double v)
{
    return static_cast<int32_t>(std::lround(v * 4096.0));
}

// Splits a coordinate into its whole pixel and its 64ths.
void splitPixel(double v, int &whole, uint8_t &frac)
{
    whole = static_cast<int>(std::floor(v));
    int f = static_cast<int>(std::lround((v - whole) * 64.0));
    if (f >= 64) {
        ++whole;
        f = 0;
    }
    frac = static_cast<uint8_t>(f);
}

const GlyphImage &glyphImage(
    const PlacedGlyph &g, const QTransform &t, uint8_t fracX, uint8_t fracY, const QColor &ink)
{
    GlyphKey key;
    key.face = g.face->serial();
    key.glyph = g.glyph;
    key.m11 = quantise(t.m11());
    key.m12 = quantise(t.m12());
    key.m21 = quantise(t.m21());
    key.m22 = quantise(t.m22());
    key.fracX = fracX;
    key.fracY = fracY;
    key.ink = ink.rgba();
    GlyphCache &cache = glyphCache();
    auto it = cache.images.constFind(key);
    if (it != cache.images.constEnd())
        return *it;
    if (cache.bytes >= kGlyphCacheBytes) {
        cache.images.clear();
        cache.bytes = 0;
    }

    const QPainterPath &path = g.face->outline(g.glyph);
    const QTransform local(t.m11(), t.m12(), t.m21(), t.m22(), fracX / 64.0, fracY / 64.0);
    const QRectF bounds = local.mapRect(path.boundingRect());
    GlyphImage result;
    if (!path.isEmpty() && bounds.width() > 0 && bounds.height() > 0) {
        const QRect area(
            QPoint(int(std::floor(bounds.left())) - 1, int(std::floor(bounds.top())) - 1),
            QPoint(int(std::ceil(bounds.right())) + 1, int(std::ceil(bounds.bottom())) + 1));
        result.offset = area.topLeft();
        result.image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
        result.image.fill(Qt::transparent);
        QPainter p(&result.image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.setTransform(local * QTransform::fromTranslate(-area.left(), -area.top()));
        p.drawPath(path);
    }
    cache.bytes += result.image.sizeInBytes() + qsizetype(sizeof(GlyphKey) + sizeof(GlyphImage));
    return *cache.images.insert(key, result);
}

// A picture painted pixel for pixel can take cached glyph images; anything
// else (the printer, PDF, a scaled painter) gets the outlines.
bool paintsWholePixels(const Surface &surface)
{
    QPainter *p = surface.painter();
    if (surface.isPrinter() || !p->device())
        return false;
    const int type = p->device()->devType();
    if (type != QInternal::Image && type != QInternal::Pixmap)
        return false;
    const QTransform &d = p->deviceTransform();
    return d.type() <= QTransform::TxTranslate && d.dx() == std::floor(d.dx())
        && d.dy() == std::floor(d.dy());
}

// A PDF writer's page: texts go in as text.
bool paintsDocument(const Surface &surface)
{
    const QPaintEngine *engine = surface.painter()->paintEngine();
    return engine && engine->type() == QPaintEngine::Pdf;
}

// The glyph's turn and stretch: its transform without the scale of the em
// and without its place.
QTransform shapeOf(const PlacedGlyph &g)
{
    const double perUnit = g.face->unitsPerEm() / g.emPixels;
    const QTransform &t = g.transform;
    return QTransform(
        t.m11() * perUnit, t.m12() * perUnit, t.m21() * perUnit, t.m22() * perUnit, 0, 0);
}

bool sameShape(const QTransform &a, const QTransform &b)
{
    return qFuzzyCompare(a.m11() + 1, b.m11() + 1) && qFuzzyCompare(a.m12() + 1, b.m12() + 1)
        && qFuzzyCompare(a.m21() + 1, b.m21() + 1) && qFuzzyCompare(a.m22() + 1, b.m22() + 1);
}

// Paints the glyphs as runs of the document's fonts, each run one face with
// one turn: the painter takes the turn, and each glyph's place is its
// transform's origin seen through the turn, so the font's outline at the em
// size lands exactly where the engine's outline would. Returns the glyphs
// no document font stands for, to be painted as outlines.
QVector<PlacedGlyph> paintAsText(QPainter &p, const PlacedRun &run, const QColor &ink)
{
    QVector<PlacedGlyph> outlines;
    const QTransform base = p.worldTransform();
    p.save();
    p.setPen(ink);
    for (qsizetype i = 0; i < run.glyphs.size();) {
        const PlacedGlyph &first = run.glyphs[i];
        const QRawFont font
            = first.emPixels > 0 ? platform::documentFont(*first.face, first.emPixels) : QRawFont();
        if (!font.isValid()) {
            outlines.append(first);
            ++i;
            continue;
        }
        const QTransform shape = shapeOf(first);
        bool invertible = false;
        const QTransform back = shape.inverted(&invertible);
        if (!invertible) {
            outlines.append(first);
            ++i;
            continue;
        }
        QVector<quint32> indexes;
        QVector<QPointF> positions;
        qsizetype j = i;
        for (; j < run.glyphs.size(); ++j) {
            const PlacedGlyph &g = run.glyphs[j];
            if (g.face != first.face || g.emPixels != first.emPixels
                || !sameShape(shapeOf(g), shape))
                break;
            indexes.append(g.glyph);
            positions.append(back.map(QPointF(g.transform.dx(), g.transform.dy())));
        }
        QGlyphRun glyphs;
        glyphs.setRawFont(font);
        glyphs.setGlyphIndexes(indexes);
        glyphs.setPositions(positions);
        p.setWorldTransform(shape * base);
        p.drawGlyphRun(QPointF(0, 0), glyphs);
        i = j;
    }
    p.restore();
    return outlines;
}

} // namespace

PlacedRun layoutTextRun(const Surface &surface, int x, int y, const QString &text, double sizePt,
    double s, const QString &fontName, int escapement, int widthPercent,
    std::optional<int> spreadLength)
{
    PlacedRun out;
    if (text.isEmpty() || s <= 0.0)
        return out;
    platform::FontEngine &engine = platform::FontEngine::forThisThread();
    const PageGeometry &page = surface.page();

    // The positions come from the printer: its extents, divided by s.
    const Font printerFont
        = makeFont(fontName, sizePt, widthPercent, escapement, page.dotsPerInchY, 1.0);
    out.extents = byteExtents(printerFont, text);
    for (int &v : out.extents)
        v = core::roundInt(v / s);
    const platform::TextRun &run = engine.run(printerFont.typeface, text, printerFont.vertical());
    if (spreadLength) {
        QVector<int> byteCounts;
        byteCounts.reserve(run.chars.size());
        for (const platform::RunChar &c : run.chars)
            byteCounts.append(c.bytes);
        spreadExtents(out.extents, byteCounts, *spreadLength);
    }

    // The shapes come from the surface's own font: the em size at this scale.
    const Font font = makeFont(fontName, sizePt, widthPercent, escapement, page.dotsPerInchY, s);
    const platform::FontFace &primary = engine.primaryFace(font.typeface);
    out.cell = cellHeight(font);
    const double f = font.stretch();
    const double baseline = primary.ascent() * double(font.height) / primary.unitsPerEm();
    const int left = x + page.originXDots;
    const int top = y + page.originYDots;

    QVector<int> startOf;
    startOf.reserve(run.chars.size());
    int byte = 0;
    for (const platform::RunChar &c : run.chars) {
        const int start = byte == 0 ? 0 : out.extents.at(byte - 1);
        startOf.append(start);
        out.charStarts.append(
            font.vertical() ? QPoint(left, top + start) : QPoint(left + start, top));
        byte += c.bytes;
    }

    out.glyphs.reserve(run.glyphs.size());
    for (const platform::RunGlyph &rg : run.glyphs) {
        const platform::RunChar &c = run.chars.at(rg.charIndex);
        platform::FontFace *face = c.face;
        const double k = double(font.height) / face->unitsPerEm();
        const double along = startOf.at(rg.charIndex) + (rg.along + rg.dx) * k * f;
        PlacedGlyph g {face, rg.glyph, rg.charIndex, {}, double(font.height)};
        if (!font.vertical()) {
            g.transform = QTransform(k * f, 0, 0, k, left + along, top + baseline + rg.dy * k);
        } else if (c.halfWidth()) {
            // On its side, turned clockwise: the glyph's baseline runs down the
            // column at the face's ascent from the column's right edge.
            g.transform = QTransform(0, k * f, -k, 0, left - baseline - rg.dy * k, top + along);
        } else {
            // Upright: the shaper's offset centres it across the column and
            // hangs it from the top of the character's cell.
            const double ox = left - out.cell / 2.0 + rg.dx * k;
            const double oy = top + startOf.at(rg.charIndex) + (rg.along + rg.dy) * k * f;
            g.transform = QTransform(k, 0, 0, k * f, ox, oy);
        }
        out.glyphs.append(g);
    }
    return out;
}

void paintRun(Surface &surface, const PlacedRun &run)
{
    QPainter *p = surface.painter();
    if (!p || run.glyphs.isEmpty())
        return;
    const QColor ink = surface.ink();
    const bool wholePixels = paintsWholePixels(surface);
    QVector<PlacedGlyph> asOutlines;
    if (paintsDocument(surface))
        asOutlines = paintAsText(*p, run, ink);
    const QVector<PlacedGlyph> &glyphs = paintsDocument(surface) ? asOutlines : run.glyphs;
    bool outlineState = false;
    QTransform base;
    for (const PlacedGlyph &g : glyphs) {
        const QPainterPath &path = g.face->outline(g.glyph);
        if (path.isEmpty())
            continue;
        if (wholePixels) {
            const QRectF box = g.transform.mapRect(path.boundingRect());
            if (box.width() * box.height() <= kLargestCachedGlyph) {
                int x = 0, y = 0;
                uint8_t fx = 0, fy = 0;
                splitPixel(g.transform.dx(), x, fx);
                splitPixel(g.transform.dy(), y, fy);
                const GlyphImage &image = glyphImage(g, g.transform, fx, fy, ink);
                if (!image.image.isNull()) {
                    if (outlineState) {
                        p->restore();
                        outlineState = false;
                    }
                    p->drawImage(QPoint(x, y) + image.offset, image.image);
                }
                continue;
            }
        }
        if (!outlineState) {
            p->save();
            p->setRenderHint(QPainter::Antialiasing, true);
            p->setPen(Qt::NoPen);
            p->setBrush(ink);
            base = p->worldTransform();
            outlineState = true;
        }
        p->setWorldTransform(g.transform * base);
        p->drawPath(path);
    }
    if (outlineState)
        p->restore();
}

void drawTextRun(Surface &surface, int x, int y, const QString &text, double sizePt, double s,
    const QString &fontName, int escapement, int widthPercent)
{
    if (text.isEmpty() || !surface.canDraw())
        return;
    paintRun(
        surface, layoutTextRun(surface, x, y, text, sizePt, s, fontName, escapement, widthPercent));
}

void drawTextSpread(Surface &surface, int x, int y, const QString &text, double sizePt, double s,
    const QString &fontName, int escapement, int widthPercent, int targetLength)
{
    if (text.isEmpty() || !surface.canDraw())
        return;
    paintRun(surface,
        layoutTextRun(
            surface, x, y, text, sizePt, s, fontName, escapement, widthPercent, targetLength));
}

} // namespace yk::render
