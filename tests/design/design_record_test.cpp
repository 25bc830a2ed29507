/*
 * Tests reading and writing of the design record: a fixed run of text lines, one value or one
 * comma list per line, starting with a version number. Each test writes a design through the
 * fixture, replaces chosen lines by their 1-based number, and reads the lines back into a design.
 * It then checks fields, the read status and how many lines were consumed. Together the cases pin
 * the version 3 layout, what versions 1 and 2 carry, how out-of-range or partial values fall back,
 * and where a damaged or shortened record stops.
 */
#include "design/design_record.h"
#include "design_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstring>

using namespace yk::design;
using yk::test::DesignFixture;
using yk::test::distinctDesign;

namespace {

// Line n (1-based) of a record.
QString &line(QStringList &record, int n)
{
    // Returns a reference so a test can replace a line in place; n must run from 1 to the record's
    // size.
    return record[n - 1];
}

// The design as the reset before reading leaves it.
SheetDesign afterReset(SheetDesign d, const DefaultFaces &faces)
{
    // Only the fields listed here are reset. Every other field keeps the value the design had, and
    // that is what the tests expect for lines a record does not reach.
    for (TextElement e : kAllTextElements) {
        d.style(e).aspect = 0;
        d.style(e).colorIndex = 0;
        d.style(e).fontName = faces.forElement(e);
    }
    d.pictureFlags = 0;
    d.photoSize = 10;
    d.templateSize = 10;
    d.photoBright = 0;
    d.templateAsp = 0;
    d.photoFile.clear();
    d.musubiFile.clear();
    d.bkgdFile.clear();
    d.templateFile.clear();
    d.frameFile.clear();
    d.logoFile.clear();
    d.savedDpiX = 0;
    d.savedDpiY = 0;
    d.logoSize = 10;
    d.photoSizeBase = 0;
    return d;
}

} // namespace

TEST(DesignRecord, WritesEveryFieldOnItsLine)
{
    DesignFixture f;
    const QStringList expected = {" 3 ", "-11 ", " 12 ", "-13 ", " 14 ", " 1 ", " 77 ", " 0 ",
        " 1 ", "山田 太郎", "花子", "一郎", "二郎", "三郎", "四郎", // 10-15
        "33", "東京都千代田区１－２－３", "19", "㈱髙﨑商店", "27", "代表取締役", "16", "False",
        "5", " 1 ", " 2 ", "御歳暮\t山田", "\"最近1\"", "\"メーカー1\"", "-31 ", // 30
        "14", "\"やまだ\"", "\"はなこ\"", "\"いちろう\"", "\"じろう\"", "\"さぶろう\"",
        "\"しろう\"", "今後とも\tよろしく", " 299 ", "-5 ", "44", " 0 ", " 1 ", "-7 ", " 2 ",
        " 12 ", // 46
        "自由一", " 21 ", " 1 ", "-104 ", " 8 ", "自由二", " 22 ", " 0 ", " 17 ", "-9 ",
        "EPSON PX-105", "-4,-2,-1,0,1,2,-3,3", "3,645,322,12,55,-246,8,-3,2,2", "1,3,4,1,2,3,2,4,1",
        "P0001.jpg", "/data/Musubi/m1.emf", "/data/Bkgd/b1.jpg",
        "/data/Template/t1.emf", // 64
        "@書体0", "@書体1", "@書体7", "@書体2", "@書体3", "@書体4", "@書体5", "@書体6", "360,180",
        "/data/Logo/l1.emf", "-40,70,17", "23,4,1", // 76
        "二行0", "二行1", "二行2", "二行3", "二行4", "二行5", "100,101,102,103,104,105,106,107",
        "-200,-201,-202,-203,-204,-205,-206,-207", "@書体8", "二行6", "二行7", "/data/Frame/f1.emf",
        " 1 ", // 89
        "", "", "", "", "", "", ""};
    // A fatal check, so a layout change that alters the line count stops before the full
    // comparison.
    ASSERT_EQ(expected.size(), kDesignRecordLines);
    EXPECT_EQ(DesignFixture::recordOf(distinctDesign(f.papers)), expected);
}

TEST(DesignRecord, WriterKeepsOneValuePerLine)
{
    DesignFixture f;
    SheetDesign d = f.freshDesign();
    d.currentPaper.name = QStringLiteral("\"特選\" 大判");
    d.furigana[0] = QStringLiteral("a,\"b\"");
    d.names[0] = QStringLiteral("山田\r\n太郎"); // pasted with a line break
    d.address = QStringLiteral("\"引用\""); // raw lines keep quotes
    // A quote inside a quoted value becomes a fullwidth quote, and a line break inside a name is
    // dropped, so the record keeps 96 lines. The address line is unquoted, so its ASCII quotes
    // pass through unchanged.
    QStringList record = DesignFixture::recordOf(d);
    ASSERT_EQ(record.size(), kDesignRecordLines);
    EXPECT_EQ(line(record, 28), QStringLiteral("\"＂特選＂ 大判\""));
    EXPECT_EQ(line(record, 32), QStringLiteral("\"a,＂b＂\""));
    EXPECT_EQ(line(record, 10), QStringLiteral("山田太郎"));

    SheetDesign back = f.freshDesign();
    ASSERT_TRUE(f.read(record, back).complete());
    // Reading does not turn the fullwidth quotes back into ASCII ones.
    EXPECT_EQ(back.furigana[0], QStringLiteral("a,＂b＂"));
    EXPECT_EQ(back.address, QStringLiteral("\"引用\""));
}

TEST(DesignRecord, VersionOneJoinsNamesAndIgnoresItsFuriganaSize)
{
    DesignFixture f;
    // The first 64 lines are a version 1 or 2 record; NEXT follows to show where reading stops.
    QStringList record = DesignFixture::recordOf(distinctDesign(f.papers)).mid(0, 64);
    line(record, 1) = " 1 ";
    const QStringList pairs = {"山田", "太郎", "鈴木", "花子", "佐藤", "次郎"};
    for (int i = 0; i < 6; ++i)
        line(record, 10 + i) = pairs[i];
    line(record, 31) = "99";
    record << "NEXT";

    SheetDesign d = f.freshDesign();
    d.furiSize = 33;
    d.names[4] = QStringLiteral("残る名");
    // A reader of its own rather than f.read, so the line after the record can be read to count
    // the lines consumed.
    yk::platform::TextFileReader in(DesignFixture::bytesOf(record));
    DesignReadResult r = readDesign(in, d, f.context());
    EXPECT_TRUE(r.complete());
    EXPECT_EQ(r.version, 1);
    EXPECT_EQ(d.names[0], QStringLiteral("山田 太郎"));
    EXPECT_EQ(d.names[1], QStringLiteral("鈴木 花子"));
    EXPECT_EQ(d.names[2], QStringLiteral("佐藤 次郎"));
    for (size_t i = 3; i < 6; ++i)
        EXPECT_EQ(d.names[i], QString());
    EXPECT_EQ(d.furiSize, 33);
    EXPECT_EQ(d.furigana[5], QStringLiteral("しろう")); // line 37 as in later versions
    EXPECT_EQ(d.templateFile, QStringLiteral("/data/Template/t1.emf"));
    EXPECT_EQ(in.readLine(), QStringLiteral("NEXT")); // 64 lines consumed
}

TEST(DesignRecord, VersionTwoLeavesWhatItDoesNotCarry)
{
    DesignFixture f;
    SheetDesign source = distinctDesign(f.papers);
    source.furiSize = 41;
    QStringList record = DesignFixture::recordOf(source).mid(0, 64);
    line(record, 1) = " 2 ";
    record << "NEXT";

    // Each field changed here is one the reset leaves alone, and version 2 does not carry it; the
    // checks below show these values survive the read.
    SheetDesign before = distinctDesign(f.papers);
    before.logoX = 5;
    before.logoY = 6;
    before.free2Str[7] = QStringLiteral("前の行");
    before.free2X[3] = 333;
    before.free2Size = 99;
    before.free2Dir = 0;
    before.fitNames = 0;
    SheetDesign d = before;
    yk::platform::TextFileReader in(DesignFixture::bytesOf(record));
    EXPECT_TRUE(readDesign(in, d, f.context()).complete());
    EXPECT_EQ(in.readLine(), QStringLiteral("NEXT"));

    EXPECT_EQ(d.furiSize, 41);
    // Faces, dots per inch, the logo and frame files and logoSize are reset and not carried by
    // version 2, so they stay at the reset values. logoX and logoY are not reset and keep 5 and 6.
    for (TextElement e : kAllTextElements)
        EXPECT_EQ(d.style(e).fontName, f.faces.forElement(e)) << textElementLabel(e).toStdString();
    EXPECT_EQ(d.savedDpiX, 0);
    EXPECT_EQ(d.savedDpiY, 0);
    EXPECT_EQ(d.logoFile, QString());
    EXPECT_EQ(d.frameFile, QString());
    EXPECT_EQ(d.logoX, 5);
    EXPECT_EQ(d.logoY, 6);
    EXPECT_EQ(d.logoSize, 10); // reset before reading, not carried by version 2
    EXPECT_EQ(d.free2Str, before.free2Str);
    EXPECT_EQ(d.free2X, before.free2X);
    EXPECT_EQ(d.free2Y, before.free2Y);
    EXPECT_EQ(d.free2Size, 99);
    EXPECT_EQ(d.free2Dir, 0);
    EXPECT_EQ(d.style(TextElement::Free2).aspect, 0);
    EXPECT_EQ(d.fitNames, 0);
    EXPECT_EQ(d.style(TextElement::Free2).colorIndex, 1); // line 60 carries it
}

TEST(DesignRecord, PhotoLineByItemCount)
{
    struct Expect {
        int flags, photoX, photoY, photoSize, templateX, templateY, templateSize, bright, asp, base;
    };
    // Before: photo at 645,322, template at 55,-246 (distinctDesign).
    const std::vector<std::pair<const char *, Expect>> cases = {
        {"7,11,12", {0, 645, 322, 10, 55, -246, 10, 0, 0, 0}},
        {"7,11,12,13", {5, 11, 12, 13, 55, -246, 10, 0, 0, 0}},
        {"7,11,12,13,14,15", {5, 11, 12, 13, 55, -246, 10, 0, 0, 0}},
        {"7,11,12,13,14,15,16", {7, 11, 12, 13, 14, 15, 16, 0, 0, 0}},
        {"7,11,12,13,14,15,16,17", {7, 11, 12, 13, 14, 15, 16, 0, 0, 0}},
        {"7,11,12,13,14,15,16,-4,3", {7, 11, 12, 13, 14, 15, 16, -4, 3, 0}},
        {"7,11,12,13,14,15,16,-4,3,18", {7, 11, 12, 13, 14, 15, 16, -4, 3, 18}},
        {"7,11,12,99,14,15,99,99,99,18", {7, 11, 12, 10, 14, 15, 10, 0, 0, 18}},
        {"", {0, 645, 322, 10, 55, -246, 10, 0, 0, 0}},
    };
    for (const auto &[items, e] : cases) {
        DesignFixture f;
        QStringList record = DesignFixture::recordOf(distinctDesign(f.papers));
        line(record, 59) = QString::fromLatin1(items);
        SheetDesign d = distinctDesign(f.papers);
        ASSERT_TRUE(f.read(record, d).complete()) << items;
        const Expect got = {d.pictureFlags, d.photoX, d.photoY, d.photoSize, d.templateX,
            d.templateY, d.templateSize, d.photoBright, d.templateAsp, d.photoSizeBase};
        // memcmp over the ten ints checks every field at once; the streamed text lists them when
        // it fails.
        EXPECT_EQ(std::memcmp(&got, &e, sizeof e), 0)
            << items << ": flags " << got.flags << " photo " << got.photoX << "," << got.photoY
            << " size " << got.photoSize << " template " << got.templateX << "," << got.templateY
            << " size " << got.templateSize << " bright " << got.bright << " asp " << got.asp
            << " base " << got.base;
    }
}

TEST(DesignRecord, WidthAndInkListsByItemCount)
{
    struct Case {
        const char *aspects;
        const char *inks;
        std::array<int, 9> aspect; // Omote, Soe, Names, Address, Company, Title, Furi, Free, Free2
        std::array<int, 9> ink;
    };
    const std::vector<Case> cases = {
        {"1,2,3,4,5,6,7", "1,2,3,4,1,2,3", {}, {}},
        {"1,2,3,4,5,6,-7,-1", "1,2,3,4,1,2,3,4", {1, -7, 2, 3, 4, 5, 6, -1, 0},
            {1, 3, 2, 3, 4, 1, 2, 4, 0}},
        {"8,-8,3,4,5,6,7,-1,5", "5,-1,3,4,1,2,3,4,2", {0, 7, 0, 3, 4, 5, 6, -1, 0},
            {0, 3, 0, 3, 4, 1, 2, 4, 2}},
    };
    for (const Case &c : cases) {
        DesignFixture f;
        QStringList record = DesignFixture::recordOf(distinctDesign(f.papers));
        line(record, 58) = QString::fromLatin1(c.aspects);
        line(record, 60) = QString::fromLatin1(c.inks);
        line(record, 76) = "23,0,1"; // the Free2 width step comes from line 76
        SheetDesign d = distinctDesign(f.papers);
        ASSERT_TRUE(f.read(record, d).complete());
        // styles is indexed in the order named on the Case fields, not in the record lists' order.
        for (size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(d.styles[i].aspect, c.aspect[i]) << c.aspects << " element " << i;
            EXPECT_EQ(d.styles[i].colorIndex, c.ink[i]) << c.inks << " element " << i;
        }
    }
}

TEST(DesignRecord, NewerVersionIsRejectedAfterTheReset)
{
    DesignFixture f;
    QStringList record = DesignFixture::recordOf(distinctDesign(f.papers));
    line(record, 1) = " 4 ";
    SheetDesign d = distinctDesign(f.papers);
    const SheetDesign expected = afterReset(d, f.faces);

    yk::platform::TextFileReader in(DesignFixture::bytesOf(record));
    DesignReadResult r = readDesign(in, d, f.context());
    EXPECT_EQ(r.status, DesignReadStatus::VersionRejected);
    EXPECT_EQ(r.version, 4);
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].text, QStringLiteral("設定ファイルのバージョンが違います。"));
    EXPECT_EQ(f.messages.shown[0].title, yk::core::applicationTitle());
    EXPECT_EQ(f.messages.shown[0].icon, yk::core::MessageIcon::Error);
    EXPECT_EQ(f.messages.shown[0].buttons, yk::core::MessageButtons::Ok);
    EXPECT_EQ(d, expected);
    EXPECT_EQ(in.readLine(), line(record, 2)); // one line consumed
}

TEST(DesignRecord, PhotoMustLoadFromThePhotoFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir root(dir.path());
    root.mkdir("NPICT");
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(root.filePath("NPICT/P1.png")));
    ASSERT_TRUE(img.save(root.filePath("outside.png")));
    QFile bad(root.filePath("NPICT/bad.jpg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();

    // Only a file inside the photo folder that exists and opens as a picture is kept. An empty
    // name, a file that is not a picture, a name that is absent, or one that leads out through
    // ".." clears the file name and the photo bit.
    const std::vector<std::pair<QString, bool>> cases = {
        {"P1.png", true},
        {"missing.jpg", false},
        {"", false},
        {"bad.jpg", false},
        {"../outside.png", false},
        {"..", false},
    };
    for (const auto &[file, kept] : cases) {
        DesignFixture f;
        // With no loader given, the cases show the file itself must open as a picture.
        f.loadPhoto = {};
        f.photoFolder = root.filePath("NPICT");
        SheetDesign source = distinctDesign(f.papers);
        source.photoFile = file;
        SheetDesign d = f.freshDesign();
        ASSERT_TRUE(f.read(DesignFixture::recordOf(source), d).complete());
        EXPECT_EQ(d.photoOn(), kept) << file.toStdString();
        EXPECT_EQ(d.templateOn(), true) << file.toStdString(); // only PhotoOn is dropped
        EXPECT_EQ(d.photoFile, kept ? file : QString()) << file.toStdString();
    }

    DesignFixture f; // the loader that holds the photo gets the full path
    QString asked;
    f.loadPhoto = [&asked](const QString &path) {
        asked = path;
        return false;
    };
    f.photoFolder = root.filePath("NPICT");
    SheetDesign d = f.freshDesign();
    f.read(DesignFixture::recordOf(distinctDesign(f.papers)), d);
    EXPECT_EQ(asked, root.filePath("NPICT/P0001.jpg"));
    EXPECT_FALSE(d.photoOn());
}

TEST(DesignRecord, OutOfRangeValuesAreHeldToTheirRanges)
{
    struct Case {
        int line;
        const char *value;
        std::function<int(const SheetDesign &)> field;
        int expected;
    };
    auto centre = [](const SheetDesign &d) { return d.centerMode; };
    auto items = [](const SheetDesign &d) { return d.itemSpacing; };
    auto spacing = [](const SheetDesign &d) { return d.nameSpacing; };
    auto copies = [](const SheetDesign &d) { return d.copies; };
    auto names = [](const SheetDesign &d) { return d.nameSize; };
    auto furi = [](const SheetDesign &d) { return d.furiSize; };
    auto soe = [](const SheetDesign &d) { return d.soeSize; };
    auto free1 = [](const SheetDesign &d) { return d.sizeFree[1]; };
    auto omote = [](const SheetDesign &d) { return static_cast<int>(d.omoteSize); };
    auto fit = [](const SheetDesign &d) { return d.fitNames; };
    auto free2 = [](const SheetDesign &d) { return static_cast<int>(d.free2Size); };
    auto logo = [](const SheetDesign &d) { return static_cast<int>(d.logoSize); };
    auto logoX = [](const SheetDesign &d) { return d.logoX; };
    auto dpi = [](const SheetDesign &d) { return d.savedDpiX; };
    // Packs two X positions into one number. The written 102 and 103 give 102103, so a shorter
    // list shows which items it changed.
    auto free2X = [](const SheetDesign &d) { return d.free2X[2] * 1000 + d.free2X[3]; };
    // A pattern file of another shop may hold any number on any line.
    auto namesY = [](const SheetDesign &d) { return d.namesOffsetY; };
    auto omoteY = [](const SheetDesign &d) { return d.omoteOffsetY; };
    auto soeX = [](const SheetDesign &d) { return d.soeOffsetX; };
    auto soeH = [](const SheetDesign &d) { return d.soeHorizontal; };
    auto dir1 = [](const SheetDesign &d) { return d.freeDir[0]; };
    auto free1Y = [](const SheetDesign &d) { return d.freeOffsetY[0]; };
    auto flags = [](const SheetDesign &d) { return d.pictureFlags; };
    auto photoX = [](const SheetDesign &d) { return d.photoX; };
    auto templateY = [](const SheetDesign &d) { return d.templateY; };
    auto base = [](const SheetDesign &d) { return d.photoSizeBase; };
    auto dpiY = [](const SheetDesign &d) { return d.savedDpiY; };
    auto free2Dir = [](const SheetDesign &d) { return d.free2Dir; };
    auto free2Y = [](const SheetDesign &d) { return d.free2Y[0]; };
    // Supplies the direction already held, which is expected when an out-of-range direction is
    // ignored.
    const SheetDesign given = distinctDesign(DesignFixture().papers);
    const std::vector<Case> extremes = {
        {5, "-2147483648 ", namesY, kOffsetMin},
        {5, " 2147483647 ", namesY, kOffsetMax},
        {30, " 99999999 ", omoteY, kOffsetMax},
        {39, "-2147483648 ", soeX, kOffsetMin},
        {43, " 7 ", soeH, 1},
        {43, "-2147483648 ", soeH, 1},
        {49, " 2147483647 ", dir1, given.freeDir[0]},
        {51, "-2147483648 ", free1Y, kOffsetMin},
        {59, "-1,2147483647,3,4,5,-2147483648,7,8,9,-2147483648", flags, 7},
        {59, "-1,2147483647,3,4,5,-2147483648,7,8,9,-2147483648", photoX, kOffsetMax},
        {59, "-1,2147483647,3,4,5,-2147483648,7,8,9,-2147483648", templateY, kOffsetMin},
        {59, "-1,2147483647,3,4,5,-2147483648,7,8,9,-2147483648", base, 0},
        {59, "1,2,3,4,5,6,7,8,9,2147483647", base, 0},
        {59, "1,2,3,4,5,6,7,8,9,-21", base, 0},
        {59, "1,2,3,4,5,6,7,8,9,-20", base, -20},
        {73, "600,-2147483648", dpiY, 0},
        {73, "600,2147483647", dpiY, 0},
        {76, "20,0,-2147483648", free2Dir, 1},
        {83, "-2147483648", [](const SheetDesign &d) { return d.free2X[0]; }, kOffsetMin},
        {84, "2147483647", free2Y, kOffsetMax},
    };
    // Offsets beyond the range clamp to kOffsetMin or kOffsetMax. The side-text orientation and
    // Free2 direction become 1 for 7 and INT_MIN. Picture flags -1 give 7. The size base keeps -20
    // but gives 0 for -21 and INT_MAX. An out-of-range second dpi item gives 0.
    for (const Case &c : extremes) {
        DesignFixture f;
        QStringList record = DesignFixture::recordOf(distinctDesign(f.papers));
        line(record, c.line) = QString::fromLatin1(c.value);
        SheetDesign d = distinctDesign(f.papers);
        ASSERT_TRUE(f.read(record, d).complete()) << c.line << ": " << c.value;
        EXPECT_EQ(c.field(d), c.expected) << "line " << c.line << ": \"" << c.value << "\"";
    }
    const std::vector<Case> cases = {
        {45, " 5 ", centre, 2},
        {45, "-1 ", centre, 0},
        {46, " 600 ", items, 500},
        {46, "-3 ", items, 0},
        {44, " 30 ", spacing, 20},
        {44, "-30 ", spacing, -20},
        {24, "0", copies, 1},
        {24, "150", copies, 99},
        {16, "0", names, 1},
        {16, "400", names, 300},
        {31, "0", furi, 1},
        {41, "301", soe, 300},
        {53, " 0 ", free1, 1},
        {7, " 0 ", omote, 151},
        {7, " 301 ", omote, 151},
        {89, " 2 ", fit, 1},
        {89, "", fit, 0},
        {76, "0,0,0", free2, 20},
        {76, "301,0,0", free2, 300},
        {76, "5,0", free2, 23},
        {75, "1,2,99", logo, 10},
        {75, "1,2", logoX, -40},
        {75, "1,2,3,4", logoX, -40},
        {73, "600", dpi, 0},
        {83, "1,2,3", free2X, 3103},
        {83, "", free2X, 102103},
    };
    for (const Case &c : cases) {
        DesignFixture f;
        QStringList record = DesignFixture::recordOf(distinctDesign(f.papers));
        line(record, c.line) = QString::fromLatin1(c.value);
        SheetDesign d = distinctDesign(f.papers);
        ASSERT_TRUE(f.read(record, d).complete()) << c.line << ": " << c.value;
        EXPECT_EQ(c.field(d), c.expected) << "line " << c.line << ": \"" << c.value << "\"";
    }
}

TEST(DesignRecord, RecentButtonsSelectedByTheRecord)
{
    struct Case {
        const char *hasOmote, *paperSlot, *omoteSlot;
        bool expectHasOmote;
        int expectOmoteSlot, expectPaperSlot;
        int paperFrom; // recent paper whose other fields the current paper takes, -1 before
    };
    const std::vector<Case> cases = {
        {" 1 ", " 2 ", " 3 ", true, 3, 2, 2},
        {" 1 ", " 0 ", "-1 ", true, 0, 0, 0}, // an inscription without a button: button 0
        {" 0 ", "-1 ", "-1 ", false, -1, 3, -1}, // "印刷しない"; the paper stays
        {" 0 ", " 4 ", " 2 ", true, 2, 3, -1}, // a button chosen after "印刷しない" wins
    };
    for (const Case &c : cases) {
        DesignFixture f;
        QStringList record = DesignFixture::recordOf(distinctDesign(f.papers));
        line(record, 6) = c.hasOmote;
        line(record, 25) = c.paperSlot;
        line(record, 26) = c.omoteSlot;
        line(record, 27) = "表書";
        line(record, 28) = "\"読んだ紙\"";
        line(record, 29) = "\"読んだ社\"";
        SheetDesign d = f.freshDesign();
        // Preset so that a paper slot the reader does not take leaves visible values.
        d.paperSlot = 3;
        d.currentPaper.width = 999;
        ASSERT_TRUE(f.read(record, d).complete());
        EXPECT_EQ(d.hasOmote, c.expectHasOmote) << c.hasOmote << c.omoteSlot;
        EXPECT_EQ(d.omoteSlot, c.expectOmoteSlot) << c.hasOmote << c.omoteSlot;
        EXPECT_EQ(d.omoteText, QStringLiteral("表書"));
        EXPECT_EQ(d.paperSlot, c.expectPaperSlot) << c.paperSlot;
        EXPECT_EQ(d.currentPaper.name, QStringLiteral("読んだ紙"));
        EXPECT_EQ(d.currentPaper.maker, QStringLiteral("読んだ社"));
        const int width = c.paperFrom < 0 ? 999 : f.papers[size_t(c.paperFrom)].width;
        EXPECT_EQ(d.currentPaper.width, width) << c.paperSlot;
    }
}

TEST(DesignRecord, FreeTextDirectionMinusOneKeepsTheCurrentOne)
{
    DesignFixture f;
    QStringList record = DesignFixture::recordOf(distinctDesign(f.papers));
    line(record, 49) = "-1 ";
    line(record, 54) = " 1 ";
    SheetDesign d = f.freshDesign();
    d.freeDir = {1, 0};
    ASSERT_TRUE(f.read(record, d).complete());
    EXPECT_EQ(d.freeDir[0], 1);
    EXPECT_EQ(d.freeDir[1], 1);
}

TEST(DesignRecord, RecordEndingEarlyKeepsWhatWasRead)
{
    DesignFixture f;
    SheetDesign source = f.freshDesign();
    source.addressOffsetY = 70;
    source.names[2] = QStringLiteral("三人目");
    source.omoteText = QStringLiteral("寿");
    source.chooseRecentPaper(1, f.papers[1]);
    source.omoteOffsetY = -8;
    source.pictureFlags = kPhotoOn;
    QStringList record = DesignFixture::recordOf(source).mid(0, 30);

    const SheetDesign before = distinctDesign(f.papers);
    SheetDesign expected = afterReset(before, f.faces);
    expected.addressOffsetY = 70;
    expected.companyOffsetY = expected.titleOffsetY = expected.namesOffsetY = 0;
    expected.chooseRecentInscription(0, f.inscriptions[0]);
    expected.omoteText = QStringLiteral("寿");
    expected.omoteSize = source.omoteSize;
    expected.omoteAutoSize = source.omoteAutoSize;
    expected.nameAutoSize = source.nameAutoSize;
    expected.names = source.names;
    expected.nameSize = source.nameSize;
    expected.address = expected.company = expected.title = QString();
    expected.addressSize = source.addressSize;
    expected.companySize = source.companySize;
    expected.titleSize = source.titleSize;
    expected.titleBeside = source.titleBeside;
    expected.copies = source.copies;
    expected.chooseRecentPaper(1, f.papers[1]);
    expected.omoteOffsetY = -8;

    SheetDesign d = before;
    DesignReadResult r = f.read(record, d);
    EXPECT_EQ(r.status, DesignReadStatus::Damaged);
    EXPECT_EQ(r.damagedLine, 31);
    EXPECT_EQ(d, expected);
    EXPECT_FALSE(d.photoOn());
    // A short record is reported only through the status; no message is shown.
    EXPECT_TRUE(f.messages.shown.empty());
}

TEST(DesignRecord, NumberThatDoesNotParseStopsTheRecordButNotTheFile)
{
    DesignFixture f;
    SheetDesign source = distinctDesign(f.papers);
    QStringList record = DesignFixture::recordOf(source);
    line(record, 44) = "abc";
    record << "NEXT";
    SheetDesign d = f.freshDesign();
    yk::platform::TextFileReader in(DesignFixture::bytesOf(record));
    DesignReadResult r = readDesign(in, d, f.context());
    EXPECT_EQ(r.status, DesignReadStatus::Damaged);
    EXPECT_EQ(r.damagedLine, 44);
    EXPECT_EQ(d.soeHorizontal, source.soeHorizontal); // line 43, read
    EXPECT_EQ(d.nameSpacing, 0); // line 44 on: as before
    EXPECT_EQ(d.centerMode, 0);
    EXPECT_EQ(d.textFree[0], QString());
    EXPECT_EQ(d.photoFile, QString());
    EXPECT_EQ(in.readLine(), QStringLiteral("NEXT")); // the whole record consumed

    const std::vector<std::pair<QString, DesignReadStatus>> firstLines = {
        {"abc", DesignReadStatus::Damaged},
        {" 0 ", DesignReadStatus::Damaged},
        {"", DesignReadStatus::Damaged},
    };
    for (const auto &[first, status] : firstLines) {
        QStringList bad = record;
        line(bad, 1) = first;
        SheetDesign e = f.freshDesign();
        DesignReadResult br = f.read(bad, e);
        EXPECT_EQ(br.status, status) << first.toStdString();
        EXPECT_EQ(br.damagedLine, 1);
    }
    SheetDesign e = f.freshDesign();
    // No lines at all are damaged too, not complete.
    EXPECT_EQ(f.read({}, e).status, DesignReadStatus::Damaged);
}

TEST(DesignRecord, RecordWithoutItsEmptyTrailingLinesReadsWhole)
{
    // An editor that strips the blank lines at the end of a file leaves the
    // record without lines 90-96, or, for a record like the built-in one
    // whose lines 86-89 are empty too, without 86-96; the last line may lose
    // its CR LF. Version 2 records may lose their empty picture lines.
    DesignFixture f;
    SheetDesign written = distinctDesign(f.papers);
    SheetDesign builtInLike = written;
    builtInLike.free2Str[6].clear();
    builtInLike.free2Str[7].clear();
    builtInLike.frameFile.clear();
    builtInLike.fitNames = 0;
    QStringList builtInRecord = DesignFixture::recordOf(builtInLike);
    line(builtInRecord, 89).clear();
    QStringList version2 = DesignFixture::recordOf(written).mid(0, kOldDesignRecordLines);
    line(version2, 1) = " 2 ";
    for (int n = 61; n <= 64; ++n)
        line(version2, n).clear();

    const struct {
        const char *what;
        QStringList whole;
        int kept;
    } cases[] = {
        {"written by the program", DesignFixture::recordOf(written), 89},
        {"like the built-in record", builtInRecord, 85},
        {"version 2", version2, 60},
    };
    // Each record is first read whole to get the expected design. It is then cut after its last
    // non-empty line and read with and without the final CR LF. Both reads must be complete and
    // must equal the expected design.
    for (const auto &c : cases) {
        SheetDesign expected = distinctDesign(f.papers);
        ASSERT_TRUE(f.read(c.whole, expected).complete()) << c.what;
        for (bool lastLineEnd : {true, false}) {
            QByteArray bytes = DesignFixture::bytesOf(c.whole.mid(0, c.kept));
            if (!lastLineEnd)
                bytes.chop(2);
            yk::platform::TextFileReader in(bytes);
            SheetDesign d = distinctDesign(f.papers);
            const DesignReadResult r = readDesign(in, d, f.context());
            EXPECT_EQ(r.status, DesignReadStatus::Complete) << c.what << " " << r.damagedLine;
            EXPECT_EQ(d, expected) << c.what;
        }
    }

    // A line that is never empty still ends the record where it is missing.
    SheetDesign d = distinctDesign(f.papers);
    const QStringList whole = DesignFixture::recordOf(written);
    const DesignReadResult r = f.read(whole.mid(0, 82), d); // up to the sixth フリー２ line
    EXPECT_EQ(r.status, DesignReadStatus::Damaged);
    EXPECT_EQ(r.damagedLine, 83);
}
