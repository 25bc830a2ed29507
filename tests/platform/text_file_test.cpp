/*
 * Covers the Shift-JIS code page (CP932) helpers and the text file reader and writer built on
 * them. The writer gathers lines in memory as Shift-JIS bytes and commits them to disk in one
 * step. The reader takes those bytes, decides on an encoding and hands out fields, numbers or
 * whole lines in order, each call moving on from where the last stopped.
 */
#include "platform/code_page.h"
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace yk::platform;

TEST(CodePage, RoundTripsNecAndIbmExtensions)
{
    const QString text = QStringLiteral("㈱髙﨑～－ABCｱｲｳ");
    QByteArray bytes = toSjis(text);
    // The expected bytes fix the exact code chosen for every character, and decoding them must
    // give back the same string.
    EXPECT_EQ(bytes.toHex(), QByteArray("878afbfcfab18160817c414243b1b2b3"));
    EXPECT_EQ(fromSjis(bytes), text);
}

TEST(CodePage, ByteCountsAndJisForms)
{
    // sjisLength counts bytes: one for ASCII and half-width kana, two for kanji, and two for a
    // character outside the code page as well.
    EXPECT_EQ(sjisLength(QStringLiteral("A御ｱ𠮷")), 1 + 2 + 1 + 2);
    // The JIS wave dash typed on Linux lands on CP932's full-width tilde.
    EXPECT_EQ(toSjis(QStringLiteral("〜")).toHex(), QByteArray("8160"));
    // A character the code page cannot hold becomes a single question mark, and isSjisEncodable
    // reports it.
    EXPECT_EQ(toSjis(QStringLiteral("𠮷")), QByteArray("?"));
    EXPECT_FALSE(isSjisEncodable(QStringLiteral("𠮷")));
}

TEST(CodePage, DamagedBytesDecodeAsReplacement)
{
    QByteArray bad("A\x81");
    // A lead byte with nothing after it decodes to one replacement character instead of being
    // dropped.
    EXPECT_EQ(fromSjis(bad), QStringLiteral("A\uFFFD"));
}

// A raw line is written as given; a number line puts a space before non-negative values and one
// after every value; a quoted line quotes strings and leaves numbers bare. Each line ends in CRLF.
TEST(TextFile, WriterProducesTheThreeLineStyles)
{
    TextFileWriter w;
    w.rawLine(QStringLiteral("熨斗紙印刷用紙データ V3"));
    w.numberLine(25);
    w.numberLine(-2240);
    w.quotedLine({QStringLiteral("B６判"), QString(), 128LL, -3LL});
    QByteArray expected = toSjis(QStringLiteral("熨斗紙印刷用紙データ V3\r\n 25 \r\n-2240 \r\n"
                                                "\"B６判\",\"\",128,-3\r\n"));
    EXPECT_EQ(w.bytes(), expected);
}

TEST(TextFile, ReaderFollowsListInputRules)
{
    struct Case {
        const char *input;
        std::vector<QString> fields;
    };
    // Quoted fields may hold commas and line breaks; unquoted ones are trimmed but keep inner
    // spaces; CRLF, LF or the end of the data ends a line; an empty line gives one empty field;
    // text after a closing quote is skipped up to the next comma.
    const std::vector<Case> cases = {
        {"\"a,b\",  12 ,x y \r\n", {"a,b", "12", "x y"}},
        {"\"a\"\r\n\"b\"\n\"c\"", {"a", "b", "c"}},
        {"1,2\r\n3\r\n", {"1", "2", "3"}},
        {"\"two\r\nlines\",4\r\n", {"two\r\nlines", "4"}},
        {"\r\n\"x\"\r\n", {"", "x"}},
        {"\"a\" junk,\"b\"\r\n", {"a", "b"}},
    };
    for (const Case &c : cases) {
        TextFileReader r(QByteArray(c.input));
        for (const QString &f : c.fields)
            EXPECT_EQ(r.readField(), f) << c.input;
        // Once the data runs out, readField returns an empty optional.
        EXPECT_FALSE(r.readField().has_value()) << c.input;
    }
}

TEST(TextFile, NumbersAndRawLines)
{
    TextFileReader r(QByteArray(" 25 \r\n-2240 \r\nabc\r\n2.5\r\n\r\nlast line, kept\n"));
    EXPECT_EQ(r.readInt(), 25);
    EXPECT_EQ(r.readInt(), -2240);
    // The field abc is used up even though it yields no number, so the next call reads 2.5.
    EXPECT_FALSE(r.readInt().has_value()); // consumed, not a number
    EXPECT_EQ(r.readInt(), 2); // halves to even
    EXPECT_FALSE(r.readInt().has_value()); // an empty line is an empty field
    // readLine takes the rest of the line as it stands, comma included, and accepts a bare LF at
    // the end.
    EXPECT_EQ(r.readLine(), QStringLiteral("last line, kept"));
    EXPECT_FALSE(r.readLine().has_value());
}

TEST(TextFile, QuoteInsideAFieldSurvivesARoundTrip)
{
    TextFileWriter w;
    w.quotedLine({QStringLiteral("say \"hi\""), 1LL});
    TextFileReader r(w.bytes());
    // Inner ASCII quotes come back from the round trip as full-width quotes, so the field still
    // ends at the right quote.
    EXPECT_EQ(r.readField(), QStringLiteral("say ＂hi＂"));
    EXPECT_EQ(r.readInt(), 1);
}

TEST(TextFile, CommitReplacesTheFileWhole)
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("X.SDT"));
    TextFileWriter a;
    a.rawLine(QStringLiteral("first"));
    ASSERT_TRUE(a.commit(path));
    TextFileWriter b;
    b.rawLine(QStringLiteral("second"));
    ASSERT_TRUE(b.commit(path));
    auto r = TextFileReader::open(path);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->readLine(), QStringLiteral("second"));
    // A single file is left after two commits, so no temporary copy stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    // A folder that does not exist is not created, and the write reports failure.
    EXPECT_FALSE(writeFileAtomically(dir.filePath(QStringLiteral("no/such/dir/f")), "x"));
}

// Shift-JIS is tried first, then UTF-8; if both fail the encoding is Damaged and the 1-based
// number of the first line that will not decode is kept, zero when there is none.
TEST(TextFile, ReaderTakesShiftJisElseUtf8ElseTellsTheFirstBadLine)
{
    const QString text = QStringLiteral("熨斗紙\r\n㈱髙﨑\r\nabc\r\n");
    const struct {
        const char *what;
        QByteArray bytes;
        TextEncoding encoding;
        int badLine;
        QString firstLines; // the first two lines, joined by "|"
    } cases[] = {
        {"Shift-JIS", toSjis(text), TextEncoding::ShiftJis, 0, "熨斗紙|㈱髙﨑"},
        {"ASCII", QByteArray("a\r\nb\r\n"), TextEncoding::ShiftJis, 0, "a|b"},
        // An external character of the shop, in the user-defined area.
        {"user-defined", QByteArray("\xF0\x40\r\n"), TextEncoding::ShiftJis, 0,
            QString(QChar(0xE000)) + "|"},
        {"UTF-8", text.toUtf8(), TextEncoding::Utf8, 0, "熨斗紙|㈱髙﨑"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + text.toUtf8(), TextEncoding::Utf8, 0,
            "熨斗紙|㈱髙﨑"},
        {"neither, on line 3", toSjis(QStringLiteral("熨斗紙\r\n㈱\r\nab")) + "\x80\r\n",
            TextEncoding::Damaged, 3, "熨斗紙|㈱"},
        {"bare line ends", toSjis(QStringLiteral("熨斗紙\rx\n")) + "\xFF", TextEncoding::Damaged, 3,
            "熨斗紙|x"},
    };
    for (const auto &c : cases) {
        TextFileReader in(c.bytes);
        EXPECT_EQ(in.encoding(), c.encoding) << c.what;
        EXPECT_EQ(in.firstUndecodableLine(), c.badLine) << c.what;
        // Lines before the bad one still read normally even when the file is Damaged.
        const QString first = in.readLine().value_or(QString());
        const QString second = in.readLine().value_or(QString());
        EXPECT_EQ(first + u'|' + second, c.firstLines) << c.what;
    }
    // The message carries the full path and the line number.
    EXPECT_EQ(undecodableFileMessage(QStringLiteral("/data/NOSHI.DEF"), 3),
        QStringLiteral("ファイル [/data/NOSHI.DEF] の 3 行目に読めない文字があります。"));
}
