/*
 * Checks the per-thread font engine. It must load its own font configuration and map the face
 * names found in the data, in full-width or Latin spelling, to installed families, with one family
 * as the last resort. For a character the chosen face lacks it must take another face, and for
 * characters no face carries it must keep room but draw nothing. In vertical runs it must pick
 * vertical glyph forms. Each test gets the engine from FontEngine::forThisThread, builds a
 * Typeface by name and inspects the TextRun: its chars with face, advance, UTF-16 length and byte
 * count, and its glyphs with the index of the char each draws.
 */
#include "platform/font_engine.h"

#include <gtest/gtest.h>

using namespace yk::platform;

namespace {

QString familyOf(const QString &name)
{
    FontEngine &engine = FontEngine::forThisThread();
    // Resolves the name to a typeface and reports the family of its primary face, the face tried
    // first for each character.
    return engine.primaryFace(engine.typeface(name)).familyName();
}

} // namespace

TEST(FontEngine, LoadsTheProgramsOwnConfiguration)
{
    EXPECT_TRUE(FontEngine::forThisThread().hasOwnConfiguration());
}

// Full-width Japanese names and their Latin spellings must resolve to the same family. A name the
// system lacks, and the empty name, both fall to the last-resort family.
TEST(FontEngine, MapsTheFacesTheDataNamesToInstalledFaces)
{
    const struct {
        const char *name;
        const char *family;
    } cases[] = {
        {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"MS PMincho", "IPAPMincho"},
        {"ＭＳ 明朝", "IPAMincho"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"MS PGothic", "IPAPGothic"},
        {"ＭＳ ゴシック", "IPAGothic"},
        {"FGP行書体CC-M", "KouzanBrushFontGyousyo"},
        {"ミラユ太楷書P", "KouzanBrushFont"},
        {"ミラユ外字太楷書", "IPAmjMincho"},
        {"ミラユ外字楷書", "IPAmjMincho"},
        {"ミラユ外字行書", "IPAmjMincho"},
        // An installed face by its own (Japanese) name.
        {"IPAゴシック", "IPAGothic"},
        // The last resort: a face the system lacks, and no face at all.
        {"存在しない書体", "IPAmjMincho"},
        {"", "IPAmjMincho"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(familyOf(QString::fromUtf8(c.name)), QLatin1String(c.family)) << c.name;
}

TEST(FontEngine, TakesACharacterTheFaceLacksFromTheFallback)
{
    FontEngine &engine = FontEngine::forThisThread();
    const FontEngine::Typeface mincho = engine.typeface(QStringLiteral("ＭＳ Ｐ明朝"));
    // The second character lies outside the Basic Multilingual Plane, so it takes two UTF-16
    // units. The primary face lacks it, so it comes from the fallback face.
    const TextRun &run = engine.run(mincho, QStringLiteral("吉𠮷"), true);
    ASSERT_EQ(run.chars.size(), 2);
    EXPECT_EQ(run.chars[0].face->familyName(), QLatin1String("IPAPMincho"));
    EXPECT_EQ(run.chars[1].face->familyName(), QLatin1String("IPAmjMincho"));
    EXPECT_EQ(run.chars[1].utf16Len, 2);
    EXPECT_EQ(run.chars[1].bytes, 2); // outside the code page
    EXPECT_GT(run.chars[1].advance, 0);
    ASSERT_EQ(run.glyphs.size(), 2);
    EXPECT_EQ(run.glyphs[1].charIndex, 1);
    // A non-empty outline shows that the fallback face really holds the glyph it was picked for.
    EXPECT_FALSE(run.chars[1].face->outline(run.glyphs[1].glyph).isEmpty());
}

TEST(FontEngine, LeavesBlankWhatNoFaceCarriesButKeepsItsRoom)
{
    FontEngine &engine = FontEngine::forThisThread();
    const FontEngine::Typeface mincho = engine.typeface(QStringLiteral("ＭＳ Ｐ明朝"));
    // A noncharacter no face maps, and a line break.
    const TextRun &run = engine.run(mincho, QStringLiteral("山\uFDD0\r\n田"), true);
    ASSERT_EQ(run.chars.size(), 5);
    const int em = run.chars[1].face->unitsPerEm();
    EXPECT_EQ(run.chars[1].advance, em); // counts as double-byte: a full em
    EXPECT_EQ(run.chars[2].advance, 0);
    EXPECT_EQ(run.chars[3].advance, 0);
    ASSERT_EQ(run.glyphs.size(), 2); // only 山 and 田 are drawn
    EXPECT_EQ(run.glyphs[0].charIndex, 0);
    EXPECT_EQ(run.glyphs[1].charIndex, 4);
}

TEST(FontEngine, VerticalRunsUseTheVerticalForms)
{
    FontEngine &engine = FontEngine::forThisThread();
    const FontEngine::Typeface mincho = engine.typeface(QStringLiteral("ＭＳ Ｐ明朝"));
    // The first seven characters are punctuation, a long-vowel mark and brackets, which have
    // separate vertical forms. 漢 and A keep the same glyph in both directions.
    const QString text = QStringLiteral("、。ー「」（）漢A");
    const TextRun &across = engine.run(mincho, text, false);
    const TextRun &down = engine.run(mincho, text, true);
    ASSERT_EQ(across.glyphs.size(), 9);
    ASSERT_EQ(down.glyphs.size(), 9);
    for (int i = 0; i < 7; ++i)
        EXPECT_NE(down.glyphs[i].glyph, across.glyphs[i].glyph) << "character " << i;
    EXPECT_EQ(down.glyphs[7].glyph, across.glyphs[7].glyph); // 漢 has one form
    EXPECT_EQ(down.glyphs[8].glyph, across.glyphs[8].glyph); // A lies on its side instead
}
