#include "cli/page_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace yk::cli;

namespace {

// A 300 x 200 dot sheet at 100 dpi whose printable area starts 10 dots in
// and 20 dots down; the drawing puts a black 30 x 40 block at (5, 6) of the
// printable area, so at (15, 26) of the sheet.
const PageFrame kFrame {100, 100, 300, 200, 10, 20};

bool block(QPainter &p)
{
    p.fillRect(QRect(5, 6, 30, 40), Qt::black);
    return true;
}

} // namespace

TEST(PageFiles, PngPageIsTheSheetAtTheAskedResolutionAcrossBands)
{
    QTemporaryDir dir;
    struct Case {
        int dpi;
        qint64 bandBytes;
        int scale; // sheet pixels per dot
    } cases[] = {
        {0, kPngBandBytes, 1}, // the printer's resolution, one band
        {0, 300 * 4 * 7, 1}, // bands of 7 rows, the last one short
        {200, 600 * 4 * 64, 2}, // twice the resolution
    };
    for (const Case &c : cases) {
        const QString path = QDir(dir.path()).filePath("page.png");
        QString error;
        ASSERT_TRUE(writePngPage(path, kFrame, c.dpi, block, &error, c.bandBytes))
            << error.toStdString();
        QImage png(path);
        ASSERT_EQ(png.size(), QSize(300 * c.scale, 200 * c.scale)) << c.dpi;
        EXPECT_NEAR(png.dotsPerMeterX(), 100 * c.scale / 0.0254, 1);
        const int s = c.scale;
        EXPECT_EQ(png.pixelColor(15 * s, 26 * s), QColor(Qt::black)) << c.bandBytes;
        EXPECT_EQ(png.pixelColor(45 * s - 1, 66 * s - 1), QColor(Qt::black)) << c.bandBytes;
        EXPECT_EQ(png.pixelColor(15 * s - 1, 26 * s), QColor(Qt::white)) << c.bandBytes;
        EXPECT_EQ(png.pixelColor(45 * s, 66 * s), QColor(Qt::white)) << c.bandBytes;
        EXPECT_EQ(png.pixelColor(299 * s, 199 * s), QColor(Qt::white)) << c.bandBytes;
    }
}

TEST(PageFiles, PdfPageHasTheSheetSizeInItsOrientation)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("page.pdf");
    QString error;
    ASSERT_TRUE(writePdfPage(path, kFrame, block, &error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString pdf = QString::fromLatin1(f.readAll());
    const QRegularExpressionMatch box
        = QRegularExpression(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])").match(pdf);
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), 216.0, 0.5); // 3 inches wide
    EXPECT_NEAR(box.captured(2).toDouble(), 144.0, 0.5);
}

TEST(PageFiles, NothingIsLeftWhenTheFileCannotBeWritten)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("no-folder/page.png");
    QString error;
    EXPECT_FALSE(writePngPage(path, kFrame, 0, block, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(
        writePdfPage(QDir(dir.path()).filePath("no-folder/page.pdf"), kFrame, block, &error));
    // A drawing that failed leaves no file either.
    const auto failed = [](QPainter &) { return false; };
    EXPECT_FALSE(writePngPage(QDir(dir.path()).filePath("a.png"), kFrame, 0, failed, &error));
    EXPECT_FALSE(writePdfPage(QDir(dir.path()).filePath("a.pdf"), kFrame, failed, &error));
    EXPECT_FALSE(writePngPicture(QDir(dir.path()).filePath("b.png"), 10, 10, failed, &error));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}
