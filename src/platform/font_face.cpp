/*
 * Opens one face of a font file twice: once through FreeType for names, tables, character lookup
 * and outlines, and once through HarfBuzz, scaled to design units, for advances and shaping. The
 * constructor fixes the cell metrics once. Every later query reads the opened handles and returns
 * an empty or zero result when the FreeType face did not open. Outlines are decomposed through the
 * callbacks below into a QPainterPath and cached per glyph.
 */
#include "platform/font_face.h"

#include <QFile>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <hb.h>

#include <atomic>

namespace yk::platform {
namespace {

// Carries the path being built to each decomposition callback through FreeType's untyped user
// pointer.
struct PathSink {
    QPainterPath path;
};

// FreeType hands the outline over with y growing upwards; the surfaces grow
// downwards, so every point is mirrored once here.
QPointF toPoint(const FT_Vector *v)
{
    return QPointF(double(v->x), -double(v->y));
}

// Each contour starts with a move, and closing the previous subpath first keeps contours apart; on
// a still empty path the close does nothing.
int moveTo(const FT_Vector *to, void *user)
{
    auto *sink = static_cast<PathSink *>(user);
    sink->path.closeSubpath();
    sink->path.moveTo(toPoint(to));
    return 0;
}

int lineTo(const FT_Vector *to, void *user)
{
    static_cast<PathSink *>(user)->path.lineTo(toPoint(to));
    return 0;
}

// FreeType's conic segments are quadratic Béziers, so they map directly onto quadTo.
int conicTo(const FT_Vector *control, const FT_Vector *to, void *user)
{
    static_cast<PathSink *>(user)->path.quadTo(toPoint(control), toPoint(to));
    return 0;
}

int cubicTo(const FT_Vector *c1, const FT_Vector *c2, const FT_Vector *to, void *user)
{
    static_cast<PathSink *>(user)->path.cubicTo(toPoint(c1), toPoint(c2), toPoint(to));
    return 0;
}

} // namespace

FontFace::FontFace(FT_LibraryRec_ *library, const QString &file, int index)
    : file_(file)
    , index_(index)
{
    // Faces are opened by the font engines of several threads at once.
    static std::atomic<uint64_t> nextSerial = 1;
    // Relaxed ordering is enough here, because only the uniqueness of each number matters.
    serial_ = nextSerial.fetch_add(1, std::memory_order_relaxed);
    const QByteArray path = QFile::encodeName(file);
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.constData(), index, &face) != 0)
        return;
    // A bitmap-only face is closed and left invalid, since unscaled outlines and metrics need a
    // scalable one.
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return;
    }
    face_ = face;
    // A zero em size is replaced by 1000, so the HarfBuzz scale below is never zero.
    unitsPerEm_ = face->units_per_EM > 0 ? face->units_per_EM : 1000;

    // The cell: the Windows metrics when the file has them (they are what
    // the shop's faces were measured with), otherwise the typographic ones.
    ascent_ = face->ascender;
    // FreeType gives the descender as a negative value below the baseline; the cell keeps it as a
    // positive depth.
    descent_ = -face->descender;
    // A version of 0xFFFF marks an OS/2 table FreeType could not use; such a table, or one whose
    // win ascent and descent sum to zero, leaves the typographic values.
    if (auto *os2 = static_cast<TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        ascent_ = os2->usWinAscent;
        descent_ = os2->usWinDescent;
    }
    // When neither source gives a cell, the em is split 88/12: with 1000 units that is 880 above
    // and 120 below, the same as the fields' defaults.
    if (ascent_ + descent_ <= 0) {
        ascent_ = unitsPerEm_ * 88 / 100;
        descent_ = unitsPerEm_ - ascent_;
    }

    hb_blob_t *blob = hb_blob_create_from_file(path.constData());
    hb_face_t *hbFace = hb_face_create(blob, static_cast<unsigned>(index));
    // Destroying the blob and the face here only drops this code's references; the font created
    // from them keeps what it needs.
    hb_blob_destroy(blob);
    hbFont_ = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    // With the scale equal to units per em, HarfBuzz reports advances and offsets in design units,
    // the same units as the unscaled outlines.
    hb_font_set_scale(hbFont_, unitsPerEm_, unitsPerEm_);
}

FontFace::~FontFace()
{
    if (hbFont_)
        hb_font_destroy(hbFont_);
    if (face_)
        FT_Done_Face(face_);
}

QString FontFace::familyName() const
{
    return face_ && face_->family_name ? QString::fromUtf8(face_->family_name) : QString();
}

QString FontFace::styleName() const
{
    return face_ && face_->style_name ? QString::fromUtf8(face_->style_name) : QString();
}

QByteArray FontFace::sfntTable(const char tag[4]) const
{
    if (!face_ || !FT_IS_SFNT(face_))
        return QByteArray();
    const FT_ULong t = FT_MAKE_TAG(tag[0], tag[1], tag[2], tag[3]);
    FT_ULong length = 0;
    // The first call, with no buffer, only asks for the length; the second fills a buffer of
    // exactly that size.
    if (FT_Load_Sfnt_Table(face_, t, 0, nullptr, &length) != 0 || length == 0)
        return QByteArray();
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    if (FT_Load_Sfnt_Table(face_, t, 0, reinterpret_cast<FT_Byte *>(bytes.data()), &length) != 0)
        return QByteArray();
    return bytes;
}

bool FontFace::isEmbeddable() const
{
    if (!face_ || !FT_IS_SFNT(face_))
        return false;
    const FT_UShort fsType = FT_Get_FSType_Flags(face_);
    // A restricted licence or bitmap-only embedding rules out embedding outlines; a 'glyf' table
    // then marks TrueType outlines.
    if (fsType & (FT_FSTYPE_RESTRICTED_LICENSE_EMBEDDING | FT_FSTYPE_BITMAP_EMBEDDING_ONLY))
        return false;
    FT_ULong length = 0;
    return FT_Load_Sfnt_Table(face_, FT_MAKE_TAG('g', 'l', 'y', 'f'), 0, nullptr, &length) == 0
        && length > 0;
}

uint32_t FontFace::glyphFor(char32_t ch) const
{
    return face_ ? FT_Get_Char_Index(face_, ch) : 0;
}

int FontFace::advance(uint32_t glyph) const
{
    return hbFont_ ? hb_font_get_glyph_h_advance(hbFont_, glyph) : 0;
}

const QPainterPath &FontFace::outline(uint32_t glyph)
{
    // A glyph seen before is returned from the cache, even when it produced an empty path.
    auto it = outlines_.constFind(glyph);
    if (it != outlines_.constEnd())
        return *it;
    PathSink sink;
    sink.path.setFillRule(Qt::WindingFill);
    // Loaded unscaled and unhinted, so the points are the file's design units.
    if (face_
        && FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)
            == 0
        && face_->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Outline_Funcs funcs {};
        funcs.move_to = moveTo;
        funcs.line_to = lineTo;
        funcs.conic_to = conicTo;
        funcs.cubic_to = cubicTo;
        FT_Outline_Decompose(&face_->glyph->outline, &funcs, &sink);
        // Closes the last contour, which no following moveTo closes.
        sink.path.closeSubpath();
    }
    // insert returns an iterator to the stored copy, so the reference points into the cache and
    // not at the local sink.
    return *outlines_.insert(glyph, sink.path);
}

} // namespace yk::platform
