#pragma once
// The program's font engine: faces found through fontconfig (with the
// program's own alias file standing in for the faces the shop's designs
// name), glyphs and metrics from FreeType, vertical forms from HarfBuzz.
//
// A run of text is turned once into a TextRun: per character the face that
// carries it (a per-character fallback, so a name never prints as a box), its
// Shift-JIS byte count and design advance, and the shaped glyphs. Runs are
// cached; measuring and drawing the same name again costs a hash lookup.
//
// FreeType faces and the caches are not safe to share between threads, so
// every thread that measures or draws (the window's painting, a worker
// drawing thumbnails or a batch of sheets) has an engine of its own, with
// its own faces, runs and glyph outlines; only the fontconfig configuration,
// read once, is shared. Typefaces, runs and faces belong to the engine that
// made them and are never handed to another thread.

#include "platform/font_face.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

struct _FcFontSet;

namespace yk::platform {

// One character of a run (a surrogate pair or a character with its variation
// selector stays one character).
struct RunChar {
    int utf16Pos = 0; // where it starts in the text, in QChar units
    int utf16Len = 0; // how many QChar units it takes
    int bytes = 2; // its length in Shift-JIS; outside the code page 2
    FontFace *face = nullptr; // the face that measures and draws it
    int advance = 0; // horizontal advance in the face's design units
    bool halfWidth() const { return bytes == 1; }
};

// One glyph to draw, belonging to a character of the run.
struct RunGlyph {
    int charIndex = 0;
    uint32_t glyph = 0;
    // Where the glyph's origin lies, in design units of the character's face.
    // along: from the character's start in the writing direction (non-zero
    // only when a character is drawn with several glyphs). dx, dy: the
    // shaper's offset, x to the right and y downwards, in the glyph's own
    // orientation; for an upright glyph of a vertical run it is measured from
    // the top of the character's cell on the column's centre line, which
    // centres the glyph across the column and hangs it from the face's
    // vertical origin.
    int along = 0;
    int dx = 0;
    int dy = 0;
};

struct TextRun {
    QVector<RunChar> chars;
    QVector<RunGlyph> glyphs;
    int byteCount = 0;
};

class FontEngine {
public:
    // Loads the program's font configuration from configFile into a private
    // fontconfig configuration. When the file cannot be read the system's
    // configuration is used instead, so the program still finds faces.
    explicit FontEngine(const QString &configFile);
    ~FontEngine();
    FontEngine(const FontEngine &) = delete;
    FontEngine &operator=(const FontEngine &) = delete;

    // The engine of the calling thread, made on its first use there, with the
    // alias file of the program's resources (read once for all threads).
    static FontEngine &forThisThread();

    // False when the alias file could not be loaded.
    bool hasOwnConfiguration() const;

    // A typeface by name (without the vertical "@"), with its fallbacks. A
    // name the system lacks is substituted; the handle is never invalid.
    using Typeface = int;
    Typeface typeface(const QString &name);

    // The face that stands for the typeface: the cell and the em box of a
    // run come from it.
    FontFace &primaryFace(Typeface typeface);

    // The text split into characters, each with its face, and shaped for the
    // direction: vertical runs use the vertical forms (、。ー「」 and the like)
    // for full-width characters; half-width ones keep their horizontal
    // glyphs (the caller turns them on their side). The reference is valid
    // until the next call of run().
    const TextRun &run(Typeface typeface, const QString &text, bool vertical);

private:
    class Configuration;
    struct Candidate;
    struct Chain;

    explicit FontEngine(std::shared_ptr<Configuration> configuration);
    // The configuration with the program's alias file, read on first use.
    static std::shared_ptr<Configuration> programConfiguration();

    FontFace *openFace(const QString &file, int index);
    // Takes up the program's external-character font when it changed since
    // the last run (external_characters.h); the picks and runs made with the
    // old one are dropped.
    void followExternalCharacters();
    // The face of the chain that carries the character, and its glyph.
    std::pair<FontFace *, uint32_t> pick(Chain &chain, char32_t ch);
    void shape(TextRun &run, bool vertical) const;

    std::shared_ptr<Configuration> configuration_;
    struct FT_LibraryRec_ *library_ = nullptr;
    QHash<QString, std::shared_ptr<FontFace>> faces_;
    std::unique_ptr<FontFace> nullFace_;
    std::vector<std::unique_ptr<Chain>> chains_;
    QHash<QString, Typeface> chainByName_;
    uint64_t externalGeneration_ = 0;
    FontFace *external_ = nullptr;
    // Every external-character face this engine opened: one replaced by a
    // new registration may still be referenced by a run being drawn.
    std::vector<std::unique_ptr<FontFace>> externalFaces_;
};

} // namespace yk::platform
