/*
 * Loads a font's Private Use glyphs with FreeType and keeps one process-wide font behind a mutex,
 * beside an atomic generation counter. readExternalCharacterFont fills a font from a file, pairing
 * each Private Use code point with the text its glyph name spells. useExternalCharacterFont
 * installs that font and bumps the generation. withExternalCharacters then rewrites text, swapping
 * each character, or character plus variation selector, that a glyph stands for with its Private
 * Use code.
 */
#include "platform/external_characters.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <atomic>
#include <mutex>

namespace yk::platform {

namespace {

std::mutex &fontLock()
{
    static std::mutex lock;
    return lock;
}

ExternalCharacterFont &fontInUse()
{
    static ExternalCharacterFont font;
    return font;
}

// Starts at 1 and rises by one on each useExternalCharacterFont call; it is read without taking
// the lock.
std::atomic<uint64_t> generation {1};

// "u20BB7", "uni9089", "u9089_uE0103": the text a glyph name stands for, ""
// when the name tells none (or names a Private Use character itself).
QString textOfGlyphName(const QString &name)
{
    // Drops any suffix after the first dot, so "uni9089.alt" is read as "uni9089".
    const QString base = name.section(u'.', 0, 0);
    if (base.isEmpty())
        return QString();
    QList<char32_t> codes;
    for (const QString &part : base.split(u'_')) {
        bool ok = false;
        // "uni" followed by whole groups of four hex digits, each group one code: "uni90894E00"
        // gives 0x9089 and 0x4E00.
        if (part.startsWith(QLatin1String("uni")) && part.size() >= 7
            && (part.size() - 3) % 4 == 0) {
            for (int i = 3; i < part.size(); i += 4) {
                codes << char32_t(part.mid(i, 4).toUInt(&ok, 16));
                if (!ok)
                    return QString();
            }
        } else if (part.startsWith(u'u') && part.size() >= 5 && part.size() <= 7) {
            codes << char32_t(part.mid(1).toUInt(&ok, 16));
            if (!ok)
                return QString();
        } else {
            return QString();
        }
    }
    // Zero, values beyond 0x10FFFF, surrogates and Private Use codes make the whole name tell
    // nothing.
    for (char32_t c : codes)
        if (c == 0 || c > 0x10FFFF || isPrivateUse(c) || (c >= 0xD800 && c <= 0xDFFF))
            return QString();
    return QString::fromUcs4(codes.constData(), codes.size());
}

} // namespace

ExternalFontState readExternalCharacterFont(const QString &file, ExternalCharacterFont &font)
{
    font = ExternalCharacterFont();
    if (!QFileInfo(file).isFile())
        return ExternalFontState::Missing;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return ExternalFontState::Damaged;
    FT_Face face = nullptr;
    ExternalFontState state = ExternalFontState::Damaged;
    if (FT_New_Face(library, QFile::encodeName(file).constData(), 0, &face) == 0
        && FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0) {
        font.file = file;
        font.family = QString::fromUtf8(face->family_name ? face->family_name : "");
        const bool named = FT_HAS_GLYPH_NAMES(face);
        FT_UInt glyph = 0;
        // FreeType reports glyph index 0 once the charmap is exhausted, which ends the walk.
        for (FT_ULong ch = FT_Get_First_Char(face, &glyph); glyph != 0;
             ch = FT_Get_Next_Char(face, ch, &glyph)) {
            if (!isPrivateUse(char32_t(ch)))
                continue;
            // Counted before the name check, so a font with Private Use glyphs but no usable names
            // still ends up Ready.
            ++font.characters;
            char name[64] = {};
            if (!named || FT_Get_Glyph_Name(face, glyph, name, sizeof name) != 0)
                continue;
            const QString text = textOfGlyphName(QString::fromLatin1(name));
            // When two code points spell the same text, the first one met keeps it and later ones
            // stay unmapped.
            if (text.isEmpty() || font.codeFor.contains(text))
                continue;
            font.standsFor.insert(char32_t(ch), text);
            font.codeFor.insert(text, char32_t(ch));
        }
        if (font.characters > 0)
            state = ExternalFontState::Ready;
    }
    if (face)
        FT_Done_Face(face);
    FT_Done_FreeType(library);
    // Any failure hands back an empty font rather than a partly filled one.
    if (state != ExternalFontState::Ready)
        font = ExternalCharacterFont();
    return state;
}

void useExternalCharacterFont(const ExternalCharacterFont &font)
{
    std::lock_guard guard(fontLock());
    fontInUse() = font;
    ++generation;
}

ExternalCharacterFont externalCharacterFont()
{
    std::lock_guard guard(fontLock());
    return fontInUse();
}

QString registeredExternalFontFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/fonts/yuikaza");
}

uint64_t externalCharacterGeneration()
{
    return generation.load();
}

QString withExternalCharacters(const QString &text)
{
    // The lock is held for the whole rewrite, so the map cannot be swapped midway.
    std::lock_guard guard(fontLock());
    const QHash<QString, char32_t> &codes = fontInUse().codeFor;
    if (codes.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    for (int pos = 0; pos < text.size();) {
        // A surrogate pair is one character; a high surrogate at the very end is taken alone.
        const int len = text.at(pos).isHighSurrogate() && pos + 1 < text.size() ? 2 : 1;
        // A character with its variation selector first, then alone.
        int next = pos + len;
        int selectorLen = 0;
        if (next < text.size()) {
            const char32_t s = text.at(next).isHighSurrogate() && next + 1 < text.size()
                ? QChar::surrogateToUcs4(text.at(next), text.at(next + 1))
                : text.at(next).unicode();
            // FE00–FE0F and E0100–E01EF are variation selectors; the supplementary ones take two
            // UTF-16 units.
            if ((s >= 0xFE00 && s <= 0xFE0F) || (s >= 0xE0100 && s <= 0xE01EF))
                selectorLen = s > 0xFFFF ? 2 : 1;
        }
        // With a selector, the pair is tried first; if unmapped, the base alone is tried and the
        // selector is handled on the next pass.
        auto found
            = selectorLen ? codes.constFind(text.mid(pos, len + selectorLen)) : codes.constEnd();
        if (found != codes.constEnd()) {
            out += QString::fromUcs4(&*found, 1);
            pos = next + selectorLen;
            continue;
        }
        found = codes.constFind(text.mid(pos, len));
        if (found != codes.constEnd())
            out += QString::fromUcs4(&*found, 1);
        else
            out += text.mid(pos, len);
        pos = next;
    }
    return out;
}

} // namespace yk::platform
