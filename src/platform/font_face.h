#pragma once
// One font file opened for measuring and drawing: FreeType for the glyph
// outlines, HarfBuzz for shaping, and the few metrics the text layout needs,
// all in the face's own design units.
//
// A face belongs to the font engine of one thread and is used by that thread
// alone (FreeType's faces are not safe to share); its serial stays unique
// across all threads.

#include <QHash>
#include <QPainterPath>
#include <QString>

#include <cstdint>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace yk::platform {

class FontFace {
public:
    // Opens face `index` of the file; isValid() tells whether that worked.
    FontFace(FT_LibraryRec_ *library, const QString &file, int index);
    ~FontFace();
    FontFace(const FontFace &) = delete;
    FontFace &operator=(const FontFace &) = delete;

    bool isValid() const { return face_ != nullptr && hbFont_ != nullptr; }
    // Unique for the life of the program, unlike the address of a face: caches
    // of drawn glyphs key on it.
    uint64_t serial() const { return serial_; }
    const QString &file() const { return file_; }
    int index() const { return index_; }
    // The face's own family name (the first one the file gives).
    QString familyName() const;
    QString styleName() const;

    // A table of the font file ('head', 'maxp', ...) as stored; empty when
    // the face has none.
    QByteArray sfntTable(const char tag[4]) const;
    // The face may be embedded in a document (its licence flags allow more
    // than bitmaps) and has TrueType outlines, which a PDF writer embeds
    // exactly as they are drawn here.
    bool isEmbeddable() const;

    int unitsPerEm() const { return unitsPerEm_; }
    // The cell above and below the baseline (the Windows ascent and descent
    // of the file): a horizontal line is ascent + descent high, and so a
    // vertical column is that wide.
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }

    // The nominal glyph of a character, 0 when the face lacks it.
    uint32_t glyphFor(char32_t ch) const;
    // The horizontal advance of a glyph.
    int advance(uint32_t glyph) const;
    // The outline of a glyph with y growing downwards and the origin on the
    // baseline; empty for a blank glyph. Cached for the life of the face; the
    // reference is valid until the next outline of another glyph is made.
    const QPainterPath &outline(uint32_t glyph);

    hb_font_t *hbFont() const { return hbFont_; }

private:
    QString file_;
    int index_ = 0;
    uint64_t serial_ = 0;
    FT_FaceRec_ *face_ = nullptr;
    hb_font_t *hbFont_ = nullptr;
    int unitsPerEm_ = 1000;
    int ascent_ = 880;
    int descent_ = 120;
    QHash<uint32_t, QPainterPath> outlines_;
};

} // namespace yk::platform
