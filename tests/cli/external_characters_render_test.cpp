// yuikaza-render prints a name with an external character (its user-defined
// code in the design file) with the glyph of the shop's external-character
// font, in PNG and PDF alike; without a usable font it says so and prints
// the rest.

#include "cli/render_run.h"
#include "platform/code_page.h"
#include "support/file_bytes.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

using namespace yk;

namespace {

// The name of tanzaku.def (its tenth line) becomes F040 and 田.
QByteArray designWithExternalCharacter()
{
    QList<QByteArray> lines
        = test::readWholeFile(QStringLiteral(YK_TEST_DATA_DIR "/cli/tanzaku.def")).split('\n');
    lines[9] = QByteArray("\xF0\x40") + platform::toSjis(QStringLiteral("田")) + "\r";
    return lines.join('\n');
}

// The drawing operators of the PDF's page streams: path segments, and the
// glyphs of texts kept as text.
int drawingOperators(const QByteArray &pdf)
{
    int count = 0;
    for (qsizetype at = 0; (at = pdf.indexOf("stream\n", at)) >= 0;) {
        const qsizetype start = at + 7;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        QByteArray out(8 << 20, '\0');
        uLongf size = uLongf(out.size());
        if (uncompress(reinterpret_cast<Bytef *>(out.data()), &size,
                reinterpret_cast<const Bytef *>(pdf.constData() + start), uLong(end - start))
            == Z_OK) {
            out.truncate(qsizetype(size));
            count += int(out.count(" c\n") + out.count(" l\n") + out.count(" Tj\n"));
        }
        at = end;
    }
    return count;
}

} // namespace

TEST(ExternalCharactersRender, TheNameIsPrintedWithTheFontsGlyph)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("data");
    const QString design = dir.filePath("name.def");
    ASSERT_TRUE(test::writeWholeFile(design, designWithExternalCharacter()));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", dir.filePath("share")); // nothing registered
    auto render = [&](const QString &out) {
        QStringList arguments {
            "--data-dir", data, design, "--printer", QStringLiteral("PDF出力"), "--out", out};
        if (out.endsWith(".png"))
            arguments << "--dpi"
                      << "50";
        return test::runRender(arguments, QString(), 60000, env);
    };

    const auto with = render(dir.filePath("with.png"));
    ASSERT_EQ(with.exitCode, 0) << with.err.toStdString();
    EXPECT_TRUE(with.err.isEmpty()) << with.err.toStdString();
    const auto withPdf = render(dir.filePath("with.pdf"));
    ASSERT_EQ(withPdf.exitCode, 0) << withPdf.err.toStdString();

    // The data folder's font damaged: told, and printed without the glyph.
    ASSERT_TRUE(test::writeWholeFile(data + "/EUDC.TTE", QByteArray(1000, 'x')));
    const auto without = render(dir.filePath("without.png"));
    ASSERT_EQ(without.exitCode, 0) << without.err.toStdString();
    EXPECT_TRUE(without.err.contains(QStringLiteral("外字ファイル")));
    EXPECT_TRUE(without.err.contains(QStringLiteral("壊れています")));
    const auto withoutPdf = render(dir.filePath("without.pdf"));
    ASSERT_EQ(withoutPdf.exitCode, 0);

    const QImage a(dir.filePath("with.png"));
    const QImage b(dir.filePath("without.png"));
    ASSERT_FALSE(a.isNull());
    ASSERT_EQ(a.size(), b.size());
    int inkOnlyWith = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            inkOnlyWith += qGray(a.pixel(x, y)) < 128 && qGray(b.pixel(x, y)) > 200;
    EXPECT_GT(inkOnlyWith, 20) << "the glyph's ink";
    EXPECT_GT(drawingOperators(test::readWholeFile(dir.filePath("with.pdf"))),
        drawingOperators(test::readWholeFile(dir.filePath("without.pdf"))));
}
