// The tool end to end on the four test designs: 短冊 with an inscription and
// one name, 大反物判 with six names, furigana, title, company and a two-column
// address, A4 with a photo in a template and a logo (a pattern file), and a
// small sheet with only a side inscription. The built-in PDF printer (720
// dpi) prints them, with the shop's built-in settings: its slot 0 always
// takes a standard sheet, so the smaller papers lie on a larger one.

#include "platform/code_page.h"
#include "render_run.h"
#include "support/ink_difference.h"
#include "support/pdf_file.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <zlib.h>

using yk::test::pdfPageSizes;
using yk::test::readWholeFile;
using yk::test::runRender;

namespace {

const QString kDesigns = QStringLiteral(YK_TEST_DATA_DIR "/cli");
const QString kPdfPrinter = QStringLiteral("PDF出力");

// How many page objects the PDF has.
int pageCount(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page(?![s\w]))"));
    int count = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++count;
    return count;
}

// Every deflated stream of the PDF, inflated and joined.
QByteArray inflatedStreams(const QByteArray &pdf)
{
    QByteArray all;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream", at)) >= 0) {
        qsizetype start = at + 6;
        if (pdf.mid(start, 2) == "\r\n")
            start += 2;
        else if (pdf.mid(start, 1) == "\n")
            start += 1;
        else {
            at = start;
            continue;
        }
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        z_stream zs {};
        inflateInit(&zs);
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(pdf.constData() + start));
        zs.avail_in = uInt(end - start);
        char buffer[65536];
        int r = Z_OK;
        do {
            zs.next_out = reinterpret_cast<Bytef *>(buffer);
            zs.avail_out = sizeof buffer;
            r = inflate(&zs, Z_NO_FLUSH);
            all.append(buffer, qsizetype(sizeof buffer - zs.avail_out));
        } while (r == Z_OK && zs.avail_out == 0);
        inflateEnd(&zs);
        at = end + 9;
    }
    return all;
}

class RenderSheet : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        data_ = dir_->filePath("data");
        // The first run makes the data folder; the pictures of the photo
        // design go where a shop keeps them (its own, so that the factory
        // artwork may change).
        ASSERT_EQ(runRender({"--data-dir", data_, "--dump-design"}).exitCode, 0);
        for (const char *to :
            {"NPICT/photo.jpg", "Template/oval.svg", "Musubi/knot.svg", "Logo/logo.svg"}) {
            const QString target = data_ + "/" + to;
            ASSERT_TRUE(QFile::copy(kDesigns + "/" + QFileInfo(target).fileName(), target)) << to;
        }
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }

    static yk::test::RenderRun render(const QString &design, const QStringList &arguments)
    {
        return runRender(QStringList {"--data-dir", data_, kDesigns + "/" + design} + arguments);
    }

    static QString out(const QString &name) { return dir_->filePath(name); }

    static QJsonObject layout(const QString &design)
    {
        const auto r = render(design, {"--printer", kPdfPrinter, "--layout"});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out).object();
    }

    static inline QTemporaryDir *dir_ = nullptr;
    static inline QString data_;
};

QJsonObject rect(int left, int top, int width, int height)
{
    return QJsonObject {{"left", left}, {"top", top}, {"width", width}, {"height", height}};
}

} // namespace

TEST_F(RenderSheet, PdfHasThePrinterSheetWithItsTextsAsText)
{
    constexpr double mm = yk::test::kPointsPerMm;
    struct Case {
        const char *design;
        QSizeF sheetMm; // the standard sheet the printer takes the paper on
        bool pictures;
    } cases[] = {
        {"tanzaku.def", {210, 297}, false}, // 55 x 270 on A4
        {"tanmono.def", {594, 420}, false}, // 540 x 388 on A2, across
        {"photo.ptn", {297, 210}, true}, // A4 across, its own size
        {"light.def", {210, 148}, false}, // 150 x 105 on A5, across
    };
    for (const Case &c : cases) {
        const QString pdf = out(QString::fromLatin1(c.design) + ".pdf");
        const auto r = render(c.design, {"--printer", kPdfPrinter, "--out", pdf});
        ASSERT_EQ(r.exitCode, 0) << c.design << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        const QByteArray bytes = readWholeFile(pdf);
        const QList<QSizeF> pages = pdfPageSizes(bytes);
        ASSERT_EQ(pageCount(bytes), 1) << c.design;
        ASSERT_FALSE(pages.isEmpty()) << c.design;
        EXPECT_NEAR(pages[0].width(), c.sheetMm.width() * mm, 1.0) << c.design;
        EXPECT_NEAR(pages[0].height(), c.sheetMm.height() * mm, 1.0) << c.design;

        // The texts are text in their faces' embedded fonts, which map back
        // to the characters, and there is no picture unless the design has
        // one.
        const QByteArray content = inflatedStreams(bytes);
        EXPECT_TRUE(content.contains("\nBT\n")) << c.design;
        EXPECT_TRUE(bytes.contains("/FontFile2")) << c.design;
        EXPECT_TRUE(bytes.contains("/ToUnicode")) << c.design;
        EXPECT_EQ(bytes.contains("/Subtype /Image"), c.pictures) << c.design;
    }
}

TEST_F(RenderSheet, PngMatchesTheReferencePictures)
{
    struct Case {
        const char *design;
        QStringList arguments;
        const char *reference;
    } cases[] = {
        {"tanzaku.def", {"--dpi", "50"}, "tanzaku.png"},
        {"tanmono.def", {"--dpi", "50"}, "tanmono.png"},
        {"photo.ptn", {"--dpi", "50"}, "photo.png"},
        {"light.def", {"--dpi", "50"}, "light.png"},
        {"photo.ptn", {"--preview", "594x420"}, "photo_preview.png"},
        {"tanzaku.def", {"--preview", "110x540"}, "tanzaku_preview.png"},
    };
    for (const Case &c : cases) {
        const QString png = out(QStringLiteral("now-") + c.reference);
        const auto r
            = render(c.design, QStringList {"--printer", kPdfPrinter, "--out", png} + c.arguments);
        ASSERT_EQ(r.exitCode, 0) << c.reference << r.err.toStdString();
        const QImage made(png);
        const QImage reference(kDesigns + "/ref/" + c.reference);
        ASSERT_FALSE(reference.isNull()) << c.reference;
        ASSERT_EQ(made.size(), reference.size()) << c.reference;
        // Glyph rasterising may differ by a shade between font library
        // versions; a missing or misplaced element differs in far more of
        // the inked pixels.
        const yk::test::InkDifference d = yk::test::inkDifference(made, reference);
        EXPECT_TRUE(d.within(0.03))
            << c.reference << ": " << d.differing << " of " << d.inked << " inked pixels differ";
    }
}

TEST_F(RenderSheet, PngAtPrinterResolutionIsTheWholeSheet)
{
    const QString png = out("light-720.png");
    const auto r = render("light.def", {"--printer", kPdfPrinter, "--out", png});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage made(png);
    EXPECT_EQ(made.size(), QSize(5953, 4195)); // A5 across at 720 dpi
    EXPECT_NEAR(made.dotsPerMeterX(), 720 / 0.0254, 1);
}

// Values checked by hand against the rules of the page set-up, the print
// origin and the element rectangles.
TEST_F(RenderSheet, LayoutOfTheA4PhotoSheet)
{
    const QJsonObject l = layout("photo.ptn");
    const QJsonObject g = l["printGeometry"].toObject();
    // 297 x 210 mm exactly A4 across: round(297 * 1440 / 25.4 / 2) = 8419,
    // round(210 * 1440 / 25.4 / 2) = 5953 dots at 720 dpi, nothing in excess.
    EXPECT_EQ(g["pageWidthDots"].toInt(), 8419);
    EXPECT_EQ(g["pageHeightDots"].toInt(), 5953);
    EXPECT_EQ(g["excessWidthMm"].toInt(), 0);
    EXPECT_EQ(g["excessHeightMm"].toInt(), 0);
    EXPECT_EQ(l["printOrigin"].toObject(), (QJsonObject {{"xDots", 0}, {"yDots", 0}}));
    const QJsonObject sizes = l["sizes"].toObject();
    // Step 10: a quarter of the sheet high, 5953 / 4 = 1488; 480 x 360 pixels
    // give 1984 across. The logo a sixth, 992, square.
    EXPECT_EQ(sizes["photoHeight"].toInt(), 1488);
    EXPECT_EQ(sizes["photoWidth"].toInt(), 1984);
    EXPECT_EQ(sizes["logoWidth"].toInt(), 992);
    // The inscription fitted to 70 points: a column 700 dots wide, two
    // characters 1400 long; left = 8419 div 2 - 700 div 2 = 3859; top =
    // -1400 div 2 + 47 * 5953 div 200 = 698 (omoteVerticalPos 47).
    EXPECT_EQ(sizes["omoteSize"].toInt(), 70);
    const QJsonObject e = l["elements"].toObject();
    EXPECT_EQ(e["Omote"].toObject(), rect(3859, 698, 700, 1400));
    // The template's window, 1800 square, centred 1300 right of the middle:
    // left = 4209 + 1300 - 900, top = 2976 - 900.
    EXPECT_EQ(e["Photo"].toObject(), rect(4609, 2076, 1800, 1800));
    // The logo at (-1800, 900): left = 4209 - 1800 - 496, top = 2976 + 900 - 496.
    EXPECT_EQ(e["Logo"].toObject(), rect(1913, 3380, 992, 992));
    EXPECT_EQ(l["namesLayout"]["nameCount"].toInt(), 1);
    EXPECT_EQ(e["Address"].toObject(), rect(0, 0, 0, 0));
}

TEST_F(RenderSheet, LayoutOfSmallPapersOnALargerSheet)
{
    // 短冊 55 x 270 on A4: excess 210 - 55 = 155 and 297 - 270 = 27 mm; the
    // paper's area round((11905.5 - 155 * 56.69) / 2) = 1559 by
    // round((16837.8 - 27 * 56.69) / 2) = 7654 dots. Slot 0 lays it at the
    // near corner: origin 0, 0.
    const QJsonObject t = layout("tanzaku.def");
    const QJsonObject tg = t["printGeometry"].toObject();
    EXPECT_EQ(tg["excessWidthMm"].toInt(), 155);
    EXPECT_EQ(tg["excessHeightMm"].toInt(), 27);
    EXPECT_EQ(tg["pageWidthDots"].toInt(), 1559);
    EXPECT_EQ(tg["pageHeightDots"].toInt(), 7654);
    EXPECT_EQ(t["printOrigin"].toObject(), (QJsonObject {{"xDots", 0}, {"yDots", 0}}));
    // Inscription at 83 points (830 dots): left = 779 - 415 = 364, top =
    // -1660 div 2 + 47 * 7654 div 200 = 968. The one name at 68 points, four
    // characters (2720) in a column of 680 plus its furigana allowance:
    // left = 779 + (360 - 700) = 439.
    const QJsonObject te = t["elements"].toObject();
    EXPECT_EQ(te["Omote"].toObject(), rect(364, 968, 830, 1660));
    EXPECT_EQ(te["Names"]["left"].toInt(), 439);
    EXPECT_EQ(te["Names"]["width"].toInt(), 700);
    EXPECT_EQ(te["Names"]["height"].toInt(), 2720);

    // 豆判５号 150 x 105 across on A5 (210 x 148): excess 60 and 43 mm; the
    // area 150 x 105 mm = 4252 x 2976 dots. Slot 0 puts it at the far side
    // along the sheet: origin y = round(43 * 720 / 25.4) = 1219.
    const QJsonObject s = layout("light.def");
    const QJsonObject sg = s["printGeometry"].toObject();
    EXPECT_EQ(sg["excessWidthMm"].toInt(), 60);
    EXPECT_EQ(sg["excessHeightMm"].toInt(), 43);
    EXPECT_EQ(sg["pageWidthDots"].toInt(), 4252);
    EXPECT_EQ(sg["pageHeightDots"].toInt(), 2976);
    EXPECT_EQ(s["printOrigin"].toObject(), (QJsonObject {{"xDots", 0}, {"yDots", 1219}}));
    // The side inscription follows the inscription's automatic 48 points at
    // half: 24 points, 240 dots. top = 2976 div 8 + 100, left = 2126 + 200 - 240.
    EXPECT_EQ(s["sizes"]["soeSize"].toInt(), 24);
    const QJsonObject se = s["elements"].toObject();
    EXPECT_EQ(se["Soe"].toObject(), rect(2086, 472, 240, 480));
    EXPECT_EQ(se["Omote"].toObject(), rect(0, 0, 0, 0));
    EXPECT_EQ(se["Names"].toObject(), rect(0, 0, 0, 0));

    // 大反物判 540 x 388 across on A2: six names, the address in two columns.
    const QJsonObject m = layout("tanmono.def");
    EXPECT_EQ(m["printGeometry"]["pageWidthDots"].toInt(), 15307);
    EXPECT_EQ(m["printOrigin"]["yDots"].toInt(), 907); // round(32 * 720 / 25.4)
    const QJsonObject names = m["namesLayout"].toObject();
    EXPECT_EQ(names["nameCount"].toInt(), 6);
    EXPECT_EQ(names["addressColumns"].toInt(), 2);
    EXPECT_GT(m["elements"]["Title"]["width"].toInt(), 0);
    EXPECT_GT(m["elements"]["Company"]["width"].toInt(), 0);
}

TEST_F(RenderSheet, ManualSizesOffThePaperAreDrawnAsSetWithAWarning)
{
    // The 短冊 design with manual sizes and a long address at 40 points.
    QStringList lines = yk::platform::fromSjis(readWholeFile(kDesigns + "/tanzaku.def"))
                            .split(QStringLiteral("\r\n"));
    lines[8] = QStringLiteral(" 0 ");
    lines[16] = QStringLiteral("東京都千代田区丸の内一丁目一番一号");
    lines[17] = QStringLiteral("40");
    const QString design = out("manual.def");
    {
        QFile f(design);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(yk::platform::toSjis(lines.join(QStringLiteral("\r\n"))));
    }
    const QString pdf = out("manual.pdf");
    const auto r = runRender({"--data-dir", data_, design, "--printer", kPdfPrinter, "--out", pdf});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(r.err.contains(QStringLiteral("用紙からはみ出している項目があります。")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("住所"))) << r.err.toStdString();
}

TEST_F(RenderSheet, PrinterAndPaperFailuresAreToldAndWriteNothing)
{
    const QString pdf = out("never.pdf");
    struct Case {
        QString design;
        QStringList arguments;
        const char *says;
    } cases[] = {
        {"tanzaku.def", {"--printer", "どこにもないプリンタ", "--out", pdf},
            "プリンタ [どこにもないプリンタ] がみつかりません。"},
        {"tanzaku.def", {"--printer", kPdfPrinter, "--out", dir_->filePath("no/such/x.pdf")},
            "を作れませんでした。"},
    };
    for (const Case &c : cases) {
        const auto r = render(c.design, c.arguments);
        EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(dir_->filePath("no")));
}

// A part of the sheet that cannot be drawn (a photo whose template would be
// far too large to work at the printer's resolution, as only a damaged file
// asks for) is told, and the sheet does not go out: no file, a failure status.
TEST_F(RenderSheet, APartThatCannotBeDrawnIsToldAndWritesNothing)
{
    QByteArray bytes = readWholeFile(kDesigns + "/photo.ptn");
    // The photo's figures: flags, place, size, the template's place and size,
    // brightness, the template's aspect and the photo's size under it.
    const QByteArray photo = "\n3,1300,0,10,0,0,12,0,0,0\r";
    ASSERT_TRUE(bytes.contains(photo));
    bytes.replace(photo, "\n3,1300,0,10,0,0,30,0,0,-20\r");
    const QString design = out("huge-template.ptn");
    ASSERT_TRUE(yk::test::writeWholeFile(design, bytes));

    const QStringList outputs[]
        = {{"--out", out("huge.pdf")}, {"--out", out("huge.png"), "--dpi", "50"}};
    for (const QStringList &output : outputs) {
        const auto r = runRender(
            QStringList {"--data-dir", data_, design, "--printer", kPdfPrinter} + output);
        EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("イメージが大きすぎて処理できません")))
            << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(output[1])) << output[1].toStdString();
    }
}

// scripts/test starts a private print server with a cups-pdf queue named in
// YK_TEST_CUPS_QUEUE; its PDF files arrive in YK_TEST_CUPS_PDF_DIR.
TEST_F(RenderSheet, PrintsToTheQueueWithTheCopiesAskedFor)
{
    const QString queue = qEnvironmentVariable("YK_TEST_CUPS_QUEUE");
    const QString pdfDir = qEnvironmentVariable("YK_TEST_CUPS_PDF_DIR");
    if (queue.isEmpty() || qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        GTEST_SKIP() << "no private print server (run through scripts/test)";
    const QDir arrivals(pdfDir);
    const QStringList before = arrivals.entryList({"*.pdf"}, QDir::Files);

    const auto r = render("tanzaku.def", {"--printer", queue, "--print", "--copies", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    // The spooler converts the job in the background; wait for it, bounded.
    // Other tests print to the same queue: this job is the one on A4.
    QByteArray bytes;
    const QDeadlineTimer deadline(60 * 1000);
    while (bytes.isEmpty() && !deadline.hasExpired()) {
        for (const QString &f : arrivals.entryList({"*.pdf"}, QDir::Files)) {
            if (before.contains(f))
                continue;
            const QByteArray arrived = readWholeFile(arrivals.filePath(f));
            const QList<QSizeF> sizes = pdfPageSizes(arrived);
            if (arrived.trimmed().endsWith("%%EOF") && !sizes.isEmpty()
                && std::abs(sizes[0].width() - 595.3) < 1.5)
                bytes = arrived;
        }
        QThread::msleep(200);
    }
    ASSERT_FALSE(bytes.isEmpty()) << "no PDF arrived in " << pdfDir.toStdString();
    EXPECT_EQ(pageCount(bytes), 3); // one page per copy
    for (const QSizeF &page : pdfPageSizes(bytes)) {
        EXPECT_NEAR(page.width(), 595.3, 1.5); // A4, the standard sheet of the 短冊
        EXPECT_NEAR(page.height(), 841.9, 1.5);
    }
}
