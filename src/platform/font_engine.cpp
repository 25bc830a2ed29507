#include "platform/font_engine.h"

#include "core/app_paths.h"
#include "platform/code_page.h"
#include "platform/external_characters.h"

#include <QFile>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <array>
#include <mutex>

namespace yk::platform {
namespace {

// A run cache bigger than this is dropped whole; a sheet has about twenty
// runs, the zoom window and the dialogs a few more.
constexpr int kMaxCachedRuns = 4096;

bool isVariationSelector(char32_t ch)
{
    return (ch >= 0xFE00 && ch <= 0xFE0F) || (ch >= 0xE0100 && ch <= 0xE01EF);
}

// Line breaks and other control characters take no room and draw nothing.
bool isControl(char32_t ch)
{
    return ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
}

QString faceKey(const QString &file, int index)
{
    return file + QLatin1Char('#') + QString::number(index);
}

} // namespace

struct FontEngine::Candidate {
    QString file;
    int index = 0;
    FcCharSet *charset = nullptr; // owned by the chain's font set
    FontFace *face = nullptr; // opened on first use
    bool tried = false;
};

struct FontEngine::Chain {
    FontFace *primary = nullptr;
    std::vector<Candidate> fallbacks;
    FcFontSet *fontSet = nullptr;
    QHash<char32_t, std::pair<FontFace *, uint32_t>> picks;
    std::array<QHash<QString, TextRun>, 2> runs; // horizontal, vertical

    ~Chain()
    {
        if (fontSet)
            FcFontSetDestroy(fontSet);
    }
};

// The fontconfig configuration every thread's engine looks its typefaces up
// in. Fontconfig's guarantees for one configuration used from several
// threads have changed between its versions, so every call that reads it
// holds the lock; there is one such call per typeface and thread, never one
// per character or run.
class FontEngine::Configuration {
public:
    explicit Configuration(const QString &file)
    {
        if (!file.isEmpty() && QFile::exists(file)) {
            FcConfig *own = FcConfigCreate();
            const QByteArray path = QFile::encodeName(file);
            if (FcConfigParseAndLoad(
                    own, reinterpret_cast<const FcChar8 *>(path.constData()), FcTrue)
                && FcConfigBuildFonts(own)) {
                config = own;
                isOwn = true;
            } else {
                FcConfigDestroy(own);
            }
        }
        if (!config)
            config = FcInitLoadConfigAndFonts();
    }
    ~Configuration()
    {
        if (config)
            FcConfigDestroy(config);
    }
    Configuration(const Configuration &) = delete;
    Configuration &operator=(const Configuration &) = delete;

    // The faces that can stand for the name, best first; the caller owns the
    // set. Null when fontconfig finds nothing.
    FcFontSet *sortedFaces(const QString &name)
    {
        FcPattern *pattern = FcPatternCreate();
        if (!name.isEmpty())
            FcPatternAddString(
                pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.toUtf8().constData()));
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8 *>("ja"));
        FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
        FcResult result = FcResultNoMatch;
        FcFontSet *set = nullptr;
        {
            std::lock_guard guard(lock);
            FcConfigSubstitute(config, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            set = FcFontSort(config, pattern, FcTrue, nullptr, &result);
        }
        FcPatternDestroy(pattern);
        return set;
    }

    FcConfig *config = nullptr;
    bool isOwn = false;

private:
    std::mutex lock;
};

FontEngine::FontEngine(const QString &configFile)
    : FontEngine(std::make_shared<Configuration>(configFile))
{
}

FontEngine::FontEngine(std::shared_ptr<Configuration> configuration)
    : configuration_(std::move(configuration))
{
    FT_Init_FreeType(&library_);
    nullFace_ = std::make_unique<FontFace>(library_, QString(), 0);
}

FontEngine::~FontEngine()
{
    chains_.clear();
    externalFaces_.clear();
    faces_.clear();
    nullFace_.reset();
    if (library_)
        FT_Done_FreeType(library_);
}

std::shared_ptr<FontEngine::Configuration> FontEngine::programConfiguration()
{
    static const auto configuration = std::make_shared<Configuration>(
        core::resourceFolder() + QStringLiteral("/fonts/yuikaza-fonts.conf"));
    return configuration;
}

FontEngine &FontEngine::forThisThread()
{
    thread_local FontEngine engine(programConfiguration());
    return engine;
}

bool FontEngine::hasOwnConfiguration() const
{
    return configuration_->isOwn;
}

FontFace *FontEngine::openFace(const QString &file, int index)
{
    const QString key = faceKey(file, index);
    auto it = faces_.constFind(key);
    if (it != faces_.constEnd())
        return it->get();
    auto face = std::make_shared<FontFace>(library_, file, index);
    FontFace *result = face->isValid() ? face.get() : nullptr;
    faces_.insert(key, result ? face : nullptr);
    return result;
}

FontEngine::Typeface FontEngine::typeface(const QString &name)
{
    auto found = chainByName_.constFind(name);
    if (found != chainByName_.constEnd())
        return *found;

    auto chain = std::make_unique<Chain>();
    chain->fontSet = configuration_->sortedFaces(name);

    if (chain->fontSet) {
        for (int i = 0; i < chain->fontSet->nfont; ++i) {
            FcPattern *font = chain->fontSet->fonts[i];
            FcChar8 *file = nullptr;
            int index = 0;
            FcBool outline = FcFalse;
            if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
                continue;
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            if (FcPatternGetBool(font, FC_OUTLINE, 0, &outline) == FcResultMatch && !outline)
                continue;
            Candidate c;
            c.file = QFile::decodeName(reinterpret_cast<const char *>(file));
            c.index = index;
            FcPatternGetCharSet(font, FC_CHARSET, 0, &c.charset);
            if (!chain->primary) {
                chain->primary = openFace(c.file, c.index);
                if (chain->primary)
                    continue;
            }
            chain->fallbacks.push_back(c);
        }
    }
    if (!chain->primary)
        chain->primary = nullFace_.get();

    chains_.push_back(std::move(chain));
    const Typeface id = static_cast<Typeface>(chains_.size() - 1);
    chainByName_.insert(name, id);
    return id;
}

FontFace &FontEngine::primaryFace(Typeface typeface)
{
    return *chains_.at(typeface)->primary;
}

std::pair<FontFace *, uint32_t> FontEngine::pick(Chain &chain, char32_t ch)
{
    auto it = chain.picks.constFind(ch);
    if (it != chain.picks.constEnd())
        return *it;
    std::pair<FontFace *, uint32_t> result {chain.primary, chain.primary->glyphFor(ch)};
    // A Private Use character the face lacks is the shop's external
    // character (an external-character face has its own glyphs there); the
    // other faces of the chain come only after it.
    if (result.second == 0 && external_ && isPrivateUse(ch))
        if (const uint32_t glyph = external_->glyphFor(ch))
            result = {external_, glyph};
    if (result.second == 0) {
        for (Candidate &c : chain.fallbacks) {
            if (c.charset && !FcCharSetHasChar(c.charset, ch))
                continue;
            if (!c.tried) {
                c.face = openFace(c.file, c.index);
                c.tried = true;
            }
            if (!c.face)
                continue;
            if (uint32_t glyph = c.face->glyphFor(ch)) {
                result = {c.face, glyph};
                break;
            }
        }
    }
    chain.picks.insert(ch, result);
    return result;
}

void FontEngine::followExternalCharacters()
{
    const uint64_t generation = externalCharacterGeneration();
    if (generation == externalGeneration_)
        return;
    externalGeneration_ = generation;
    const QString file = externalCharacterFont().file;
    external_ = nullptr;
    if (!file.isEmpty()) {
        // Opened afresh, not from the shared faces: a registration writes a
        // new font over the same file name.
        auto face = std::make_unique<FontFace>(library_, file, 0);
        if (face->isValid()) {
            external_ = face.get();
            externalFaces_.push_back(std::move(face));
        }
    }
    for (const std::unique_ptr<Chain> &chain : chains_) {
        chain->picks.clear();
        for (auto &runs : chain->runs)
            runs.clear();
    }
}

const TextRun &FontEngine::run(Typeface typeface, const QString &text, bool vertical)
{
    followExternalCharacters();
    Chain &chain = *chains_.at(typeface);
    auto &cache = chain.runs[vertical ? 1 : 0];
    auto cached = cache.constFind(text);
    if (cached != cache.constEnd())
        return *cached;
    if (cache.size() >= kMaxCachedRuns)
        cache.clear();

    TextRun run;
    QVector<uint32_t> nominal; // the nominal glyph per character, 0 = nothing to draw
    QVector<char32_t> codes;
    for (int pos = 0; pos < text.size();) {
        const int len = (text.at(pos).isHighSurrogate() && pos + 1 < text.size()
                            && text.at(pos + 1).isLowSurrogate())
            ? 2
            : 1;
        const char32_t ch = len == 2 ? QChar::surrogateToUcs4(text.at(pos), text.at(pos + 1))
                                     : text.at(pos).unicode();
        RunChar rc;
        rc.utf16Pos = pos;
        rc.utf16Len = len;
        rc.bytes = sjisByteCount(ch);
        uint32_t glyph = 0;
        if (isControl(ch)) {
            rc.face = chain.primary;
        } else if (isVariationSelector(ch) && !run.chars.isEmpty()) {
            // A variation selector picks the form of the character before it:
            // it is shaped with that character and takes no room of its own.
            rc.face = run.chars.last().face;
        } else {
            auto [face, g] = pick(chain, ch);
            rc.face = face;
            glyph = g;
            // A character no face carries is left blank, never drawn as a
            // box; it keeps the room a character of its width would take.
            rc.advance = g ? face->advance(g) : face->unitsPerEm() * rc.bytes / 2;
        }
        run.byteCount += rc.bytes;
        run.chars.append(rc);
        nominal.append(glyph);
        codes.append(ch);
        pos += len;
    }

    // Shape maximal stretches of characters that share a face and an
    // orientation; a variation selector joins the stretch of its character.
    hb_buffer_t *buffer = hb_buffer_create();
    static const hb_feature_t verticalFeatures[] = {{HB_TAG('v', 'e', 'r', 't'), 1, 0, ~0u},
        {HB_TAG('v', 'r', 't', '2'), 1, 0, ~0u}, {HB_TAG('v', 'k', 'r', 'n'), 0, 0, ~0u},
        {HB_TAG('k', 'e', 'r', 'n'), 0, 0, ~0u}, {HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u},
        {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0u}, {HB_TAG('c', 'a', 'l', 't'), 0, 0, ~0u}};
    static const hb_feature_t horizontalFeatures[]
        = {{HB_TAG('k', 'e', 'r', 'n'), 0, 0, ~0u}, {HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u},
            {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0u}, {HB_TAG('c', 'a', 'l', 't'), 0, 0, ~0u}};
    const int n = run.chars.size();
    auto drawable = [&](int i) {
        return nominal[i] != 0 || (isVariationSelector(codes[i]) && i > 0 && nominal[i - 1] != 0);
    };
    for (int start = 0; start < n;) {
        if (!drawable(start)) {
            ++start;
            continue;
        }
        const FontFace *face = run.chars[start].face;
        const bool upright = vertical && !run.chars[start].halfWidth();
        int end = start + 1;
        while (end < n && drawable(end) && run.chars[end].face == face
            && (nominal[end] == 0 || (vertical && !run.chars[end].halfWidth()) == upright))
            ++end;

        hb_buffer_clear_contents(buffer);
        hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
        for (int i = start; i < end; ++i)
            hb_buffer_add(buffer, codes[i], static_cast<unsigned>(i));
        hb_buffer_set_direction(buffer, upright ? HB_DIRECTION_TTB : HB_DIRECTION_LTR);
        hb_buffer_set_language(buffer, hb_language_from_string("ja", -1));
        hb_buffer_guess_segment_properties(buffer);
        if (upright)
            hb_shape(face->hbFont(), buffer, verticalFeatures, std::size(verticalFeatures));
        else
            hb_shape(face->hbFont(), buffer, horizontalFeatures, std::size(horizontalFeatures));

        unsigned count = 0;
        const hb_glyph_info_t *info = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t *position = hb_buffer_get_glyph_positions(buffer, &count);
        int cluster = -1;
        int along = 0;
        for (unsigned g = 0; g < count; ++g) {
            const int charIndex = static_cast<int>(info[g].cluster);
            if (charIndex != cluster) {
                cluster = charIndex;
                along = 0;
            }
            if (info[g].codepoint != 0)
                run.glyphs.append(RunGlyph {charIndex, info[g].codepoint, along,
                    position[g].x_offset, -position[g].y_offset});
            along += upright ? -position[g].y_advance : position[g].x_advance;
        }
        start = end;
    }
    hb_buffer_destroy(buffer);

    return *cache.insert(text, std::move(run));
}

} // namespace yk::platform
