// The user-defined area of the code page and the shop's external-character
// font: the factory font, its table, the text typed with its characters and
// the faces that draw them.

#include "core/app_paths.h"
#include "platform/code_page.h"
#include "platform/external_characters.h"
#include "platform/font_engine.h"
#include "support/file_bytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yk;
using namespace yk::platform;

namespace {

QString factoryFile(const char *name)
{
    // Factory files are looked up in factory/ under the program's resource folder.
    return core::resourceFolder() + QStringLiteral("/factory/") + QLatin1String(name);
}

// The table of the factory set: code -> the text it stands for.
QList<std::pair<unsigned, QString>> factoryTable()
{
    // Every line that is neither empty nor starting with # is split on tabs. The first field is
    // the code in hex. The third field holds space-separated code points; mid(2) drops two leading
    // characters from each before the rest is read as hex. The points joined together are the text
    // the code stands for.
    QList<std::pair<unsigned, QString>> rows;
    QFile f(factoryFile("EUDC.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QByteArray &raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        QList<char32_t> points;
        for (const QString &p : fields[2].split(u' '))
            points << char32_t(p.mid(2).toUInt(nullptr, 16));
        rows.append(
            {fields[0].toUInt(nullptr, 16), QString::fromUcs4(points.constData(), points.size())});
    }
    return rows;
}

// Restores "no external characters" after a test that set some.
struct FontInUse {
    // Resetting to an empty font here, even when an ASSERT ends the test early, keeps later tests
    // from seeing replacements.
    ~FontInUse() { useExternalCharacterFont({}); }
};

} // namespace

TEST(UserDefinedArea, MapsOntoThePrivateUseAreaAsTheCodePageDoes)
{
    int characters = 0;
    // Walks every two-byte code from F040 to F9FC. A code whose trail byte is below 0x40, is 0x7F
    // or is above 0xFC must map to nothing. Every other code must map to one private use
    // character, convert to it and back through the code page, and give back its own code.
    for (unsigned code = 0xF040; code <= 0xF9FC; ++code) {
        const char32_t ch = userDefinedChar(code);
        QByteArray bytes;
        bytes.append(char(code >> 8)).append(char(code & 0xFF));
        if (ch == 0) {
            const unsigned trail = code & 0xFF;
            EXPECT_TRUE(trail < 0x40 || trail == 0x7F || trail > 0xFC) << std::hex << code;
            continue;
        }
        ++characters;
        const QString text = QString::fromUcs4(&ch, 1);
        ASSERT_EQ(fromSjis(bytes), text) << std::hex << code;
        ASSERT_EQ(toSjis(text), bytes) << std::hex << code;
        ASSERT_EQ(userDefinedCode(ch), code);
    }
    // Only codes with valid trail bytes were counted, and that count must equal kUserDefinedCodes.
    EXPECT_EQ(characters, kUserDefinedCodes);
    // Each lead byte carries 63 + 125 = 188 trail bytes. So 0xF07E gives 0xE03E and 0xF080 gives
    // 0xE03F, with no gap where 0x7F is skipped. 0xF740 starts after 7 × 188 = 0x524 codes, which
    // gives 0xE524. 0xF9FC is the 10 × 188th code, 0xE757. Codes outside the area map to 0.
    const struct {
        unsigned code;
        char32_t ch;
    } marks[] = {{0xF040, 0xE000}, {0xF07E, 0xE03E}, {0xF080, 0xE03F}, {0xF740, 0xE524},
        {0xF9FC, 0xE757}, {0xF07F, 0}, {0xF0FD, 0}, {0xEFFC, 0}, {0xFA40, 0}};
    for (const auto &m : marks)
        EXPECT_EQ(userDefinedChar(m.code), m.ch) << std::hex << m.code;
    // 0xE758 is one past the last mapped private use point, so it has no code. An ordinary kanji
    // has none either.
    EXPECT_EQ(userDefinedCode(0xE758), 0u);
    EXPECT_EQ(userDefinedCode(u'吉'), 0u);
}

TEST(ExternalCharacterFont, TheFactoryFontCarriesItsTableAndTellsWhatEachGlyphIs)
{
    ExternalCharacterFont font;
    ASSERT_EQ(readExternalCharacterFont(factoryFile("EUDC.TTE"), font), ExternalFontState::Ready);
    const auto table = factoryTable();
    ASSERT_GE(table.size(), 24);
    // The font's character count and its reverse map must both have exactly one entry per table
    // row.
    EXPECT_EQ(font.characters, table.size());
    EXPECT_EQ(font.codeFor.size(), table.size());
    // Each code in the table must fall in the user-defined area, and the font must report the
    // row's text for it. That text must not be encodable in the code page, which is why it needs
    // an external character.
    for (const auto &[code, text] : table) {
        const char32_t ch = userDefinedChar(code);
        ASSERT_NE(ch, 0u) << std::hex << code;
        EXPECT_EQ(font.standsFor.value(ch), text) << std::hex << code;
        EXPECT_FALSE(isSjisEncodable(text)) << std::hex << code;
    }
    EXPECT_EQ(table.first().first, 0xF040u);
    EXPECT_EQ(table.first().second, QString::fromUcs4(U"𠮷"));
}

TEST(ExternalCharacterFont, MissingOrDamagedFilesAreTold)
{
    QTemporaryDir dir;
    ExternalCharacterFont font;
    EXPECT_EQ(
        readExternalCharacterFont(dir.filePath("EUDC.TTE"), font), ExternalFontState::Missing);
    // A missing file is Missing, while a file of 4096 bytes of 'x' is Damaged.
    ASSERT_TRUE(test::writeWholeFile(dir.filePath("EUDC.TTE"), QByteArray(4096, 'x')));
    EXPECT_EQ(
        readExternalCharacterFont(dir.filePath("EUDC.TTE"), font), ExternalFontState::Damaged);
    // A sound font without a single Private Use character is no external
    // character font either.
    EXPECT_EQ(readExternalCharacterFont(
                  QStringLiteral("/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf"), font),
        ExternalFontState::Damaged);
    // The same font object went through three failed reads and still has no file recorded.
    EXPECT_TRUE(font.file.isEmpty());
}

TEST(ExternalCharacterFont, TypedCharactersBecomeTheirCodesAndAreDrawnWithItsGlyphs)
{
    // Declared first so its destructor clears the font in use whatever way the test ends.
    FontInUse restore;
    const QString pua = QString(QChar(0xE000));
    ExternalCharacterFont font;
    ASSERT_EQ(readExternalCharacterFont(factoryFile("EUDC.TTE"), font), ExternalFontState::Ready);

    // Without a font in use nothing is replaced, and the Private Use
    // character is drawn by no face.
    useExternalCharacterFont({});
    FontEngine &engine = FontEngine::forThisThread();
    const FontEngine::Typeface mincho = engine.typeface(QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(withExternalCharacters(QString::fromUcs4(U"𠮷田")), QString::fromUcs4(U"𠮷田"));
    // With no external font in use, the private use character E000 gets no glyph from the face.
    EXPECT_TRUE(engine.run(mincho, pua, true).glyphs.isEmpty());

    useExternalCharacterFont(font);
    // A kanji followed by the variation selector U+E0110. The trailing zero ends the array for
    // fromUcs4, which is called without a length.
    const char32_t variant[] = {0x9089, 0xE0110, 0};
    const struct {
        QString typed;
        QString stored;
    } cases[] = {
        {QString::fromUcs4(U"𠮷田"), pua + QStringLiteral("田")},
        {QStringLiteral("渡") + QString::fromUcs4(variant),
            QStringLiteral("渡") + QString(QChar(0xE000 + 12))},
        {QStringLiteral("渡邉"), QStringLiteral("渡邉")}, // the plain form is the code page's own
        {QStringLiteral("山田"), QStringLiteral("山田")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(withExternalCharacters(c.typed), c.stored) << c.typed.toStdString();
    // The thirteenth code must stand for the whole sequence, selector included, so that stored
    // text can be turned back into what was typed.
    EXPECT_EQ(font.standsFor.value(0xE000 + 12), QString::fromUcs4(variant));

    // Every face draws the code with the font's glyph; a character the face
    // has stays its own.
    for (const char *face : {"ＭＳ 明朝", "FGP行書体CC-M", "ミラユ外字太楷書"}) {
        // In each face the private use character must be drawn from the factory font file, while 田
        // comes from a face of its own. The private use character counts as two bytes.
        const TextRun &run = engine.run(engine.typeface(QString::fromUtf8(face)), pua + "田", true);
        ASSERT_EQ(run.chars.size(), 2) << face;
        EXPECT_EQ(run.chars[0].face->file(), factoryFile("EUDC.TTE")) << face;
        EXPECT_NE(run.chars[1].face->file(), factoryFile("EUDC.TTE")) << face;
        EXPECT_EQ(run.chars[0].bytes, 2);
        EXPECT_FALSE(run.glyphs.isEmpty());
    }
}
