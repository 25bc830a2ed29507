// Texts on a PDF page stay text: the glyphs go in as runs of the face's own
// embedded font, so a printed sheet can be searched and copied from, and
// they land exactly where the outlines the page got before would land. The
// two pages are rendered by poppler and their ink compared pixel by pixel.

#include "cli/page_recording.h"
#include "render/text_draw.h"
#include "support/gui_app.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace yk::render;

namespace {

// A4 at 720 dpi, as the built-in printer gives it.
const PageGeometry kPage {720, 720, 5953, 8419, 0, 0};

struct Run {
    const char *what;
    QString text;
    QString face;
    int escapement;
    int widthPercent;
    bool spread;
};

// Vertical forms, a brush face, half-width characters turned on their side,
// a horizontal line, stretched and narrowed widths, a spread name, and a
// face a PDF cannot take as it is (PostScript outlines), drawn as outlines.
const Run kRuns[] = {
    {"inscription", QStringLiteral("御祝　中心試験ー"), QStringLiteral("@FGP行書体CC-M"), kVertical,
        100, false},
    {"brackets", QStringLiteral("「寿」、。"), QStringLiteral("@ＭＳ Ｐ明朝"), kVertical, 100,
        false},
    {"half-width", QStringLiteral("山田AB12ｶﾅ"), QStringLiteral("@ＭＳ Ｐ明朝"), kVertical, 70,
        false},
    {"horizontal", QStringLiteral("山田 太郎 Yamada"), QStringLiteral("@ＭＳ Ｐゴシック"),
        kHorizontal, 130, false},
    {"spread", QStringLiteral("鈴木一郎"), QStringLiteral("@ミラユ太楷書P"), kVertical, 100, true},
    {"outline face", QStringLiteral("佐藤花子"), QStringLiteral("@Noto Serif CJK JP"), kVertical,
        100, false},
};

void drawRuns(QPainter &painter)
{
    Surface page(&painter, kPage.pageWidthDots, kPage.pageHeightDots, kPage, true);
    int x = 5600;
    for (const Run &r : kRuns) {
        if (r.spread)
            drawTextSpread(page, x, 300, r.text, 36, 1, r.face, r.escapement, r.widthPercent, 5000);
        else if (r.escapement == kHorizontal)
            drawTextRun(page, 300, 7600, r.text, 36, 1, r.face, r.escapement, r.widthPercent);
        else
            drawTextRun(page, x, 300, r.text, 36, 1, r.face, r.escapement, r.widthPercent);
        x -= 600;
    }
}

bool writePdf(const QString &path, const std::function<void(QPainter &)> &draw)
{
    QPdfWriter writer(path);
    writer.setResolution(720);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    draw(painter);
    return painter.end();
}

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QImage rasterise(const QString &pdf, const QString &stem)
{
    QProcess::execute(tool("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-gray"),
            QStringLiteral("-singlefile"), pdf, stem});
    // A page at 600 dpi is larger than Qt reads by default.
    QImageReader::setAllocationLimit(0);
    return QImage(stem + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

QString textOf(const QString &pdf)
{
    QProcess p;
    // In the order the page draws, not guessed from the places.
    p.start(tool("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).remove(u'\n').trimmed();
}

} // namespace

TEST(PdfText, GlyphsLandWhereTheOutlinesLandAndStayText)
{
    if (tool("pdftoppm").isEmpty() || tool("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils missing";
    yk::test::guiApp();
    QTemporaryDir dir;
    const QString asText = dir.filePath(QStringLiteral("text.pdf"));
    const QString asOutlines = dir.filePath(QStringLiteral("outlines.pdf"));
    ASSERT_TRUE(writePdf(asText, drawRuns));
    // A recording of the page, as any printer page that is no PDF gets it:
    // outlines, played back onto a PDF page.
    yk::cli::PageRecording recorded(QSize(kPage.pageWidthDots, kPage.pageHeightDots), 720, 720);
    {
        QPainter painter(&recorded);
        drawRuns(painter);
    }
    ASSERT_TRUE(writePdf(asOutlines, [&](QPainter &p) { recorded.play(p, QTransform()); }));

    const QImage a = rasterise(asText, dir.filePath(QStringLiteral("a")));
    const QImage b = rasterise(asOutlines, dir.filePath(QStringLiteral("b")));
    ASSERT_FALSE(a.isNull());
    ASSERT_EQ(a.size(), b.size());
    // Ink is a pixel darker than mid-grey. Text and paths are rasterised
    // apart (their edges differ by a part of a pixel), so every ink pixel of
    // one page must have ink within one pixel (1.2 printer dots) on the
    // other; a glyph a dot or more away from its outline leaves a seam of
    // stray pixels.
    const auto strays = [](const QImage &from, const QImage &to, qint64 &ink) {
        qint64 stray = 0;
        for (int y = 1; y + 1 < from.height(); ++y) {
            for (int x = 1; x + 1 < from.width(); ++x) {
                if (from.constScanLine(y)[x] >= 128)
                    continue;
                ++ink;
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx)
                        near = to.constScanLine(y + dy)[x + dx] < 128;
                stray += !near;
            }
        }
        return stray;
    };
    qint64 inkA = 0;
    qint64 inkB = 0;
    const qint64 strayA = strays(a, b, inkA);
    const qint64 strayB = strays(b, a, inkB);
    EXPECT_GT(inkA, 50000);
    EXPECT_LT(strayA, inkA / 2000) << strayA << " of " << inkA;
    EXPECT_LT(strayB, inkB / 2000) << strayB << " of " << inkB;
    EXPECT_NEAR(double(inkA) / inkB, 1.0, 0.03);

    const QString text = textOf(asText);
    // The vertical forms (ー、。「」) have no character of their own in the
    // font's map and drop out of the text; everything else is there.
    for (const char *words : {"御祝中心試験", "寿", "山田AB12ｶﾅ", "山田 太郎 Yamada", "鈴木一郎"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(words)))
            << words << " in " << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("佐藤"))); // drawn as outlines
    EXPECT_TRUE(textOf(asOutlines).isEmpty());
    // Text is smaller than outlines: each glyph goes in once, as a subset.
    EXPECT_LT(QFile(asText).size(), QFile(asOutlines).size());
}
