/*
 * Checks parseRenderArguments on command lines split at spaces. An accepted line yields exactly
 * one action and its filled fields. A refused line leaves options empty and carries an error
 * containing a known phrase. Help overrides any error.
 */
#include "cli/render_options.h"

#include <gtest/gtest.h>

using namespace yk::cli;

namespace {

// Skipping empty parts turns "" into an empty list, which the first refused case depends on.
QStringList split(const char *line)
{
    return QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

TEST(RenderOptions, UsableCommandLines)
{
    // A dpi or copies of 0 in a row means the option was absent; the loop compares through
    // value_or(0).
    struct Case {
        const char *line;
        RenderAction action;
        QString design, outFile, printer, dataDir;
        OutFormat format;
        int dpi; // 0: none
        int copies; // 0: none
        QSize preview;
    } cases[] = {
        {"--out a.pdf", RenderAction::Out, "", "a.pdf", "", "", OutFormat::Pdf, 0, 0, {}},
        {"d.ptn --out A.PNG --dpi 720 --printer PDF出力 --data-dir /x", RenderAction::Out, "d.ptn",
            "A.PNG", "PDF出力", "/x", OutFormat::Png, 720, 0, {}},
        {"--out=b.png --dpi=96 NOSHI.DEF", RenderAction::Out, "NOSHI.DEF", "b.png", "", "",
            OutFormat::Png, 96, 0, {}},
        {"--preview 800x480 --out p.png", RenderAction::Preview, "", "p.png", "", "",
            OutFormat::Png, 0, 0, QSize(800, 480)},
        {"--print --copies 3 x.def", RenderAction::Print, "x.def", "", "", "", OutFormat::Pdf, 0, 3,
            {}},
        {"--print", RenderAction::Print, "", "", "", "", OutFormat::Pdf, 0, 0, {}},
        {"--dump-design", RenderAction::DumpDesign, "", "", "", "", OutFormat::Pdf, 0, 0, {}},
        {"--layout --printer 通常使うプリンタ", RenderAction::Layout, "", "", "通常使うプリンタ",
            "", OutFormat::Pdf, 0, 0, {}},
        {"a.ptn --write-design out.def", RenderAction::WriteDesign, "a.ptn", "out.def", "", "",
            OutFormat::Pdf, 0, 0, {}},
    };
    // The accepted rows show that the extension is read case-insensitively (A.PNG gives Png), that
    // --out=value works like --out value, that a bare argument anywhere becomes the design, and
    // that --write-design takes its path into outFile.
    for (const Case &c : cases) {
        const ParsedArguments p = parseRenderArguments(split(c.line));
        ASSERT_TRUE(p.options.has_value()) << c.line << ": " << p.error.toStdString();
        const RenderOptions &o = *p.options;
        EXPECT_EQ(o.action, c.action) << c.line;
        EXPECT_EQ(o.design, c.design) << c.line;
        EXPECT_EQ(o.outFile, c.outFile) << c.line;
        EXPECT_EQ(o.printer, c.printer) << c.line;
        EXPECT_EQ(o.dataDir, c.dataDir) << c.line;
        // Format is compared only for Out and Preview; other actions leave it unchecked, so the
        // Pdf in those rows is filler.
        if (c.action == RenderAction::Out || c.action == RenderAction::Preview)
            EXPECT_EQ(o.format, c.format) << c.line;
        EXPECT_EQ(o.dpi.value_or(0), c.dpi) << c.line;
        EXPECT_EQ(o.copies.value_or(0), c.copies) << c.line;
        EXPECT_EQ(o.previewSize, c.preview) << c.line;
    }
}

// The refused rows cover more than one action or design, a missing or empty value, --dpi outside
// PNG output or not a positive integer, --preview without a PNG file or with a size that is
// malformed, zero or 2001 wide, --copies outside 1 to 99 or without --print, a repeated option, an
// unknown option including a lone "-", and a value given to a flag.
TEST(RenderOptions, RefusedCommandLinesSayWhy)
{
    struct Case {
        const char *line;
        const char *says;
    } cases[] = {
        {"", "出力の指定がありません"},
        {"a.def", "出力の指定がありません"},
        {"--out a.pdf --print", "一つだけ"},
        {"--dump-design --layout", "一つだけ"},
        {"a.def b.def --layout", "一つだけ指定"},
        {"--out a.jpg", ".pdf か .png"},
        {"--out", "値がありません"},
        {"--out a.pdf --dpi 300", "PNG 出力"},
        {"--out a.png --dpi 0", "--dpi は"},
        {"--out a.png --dpi 72.5", "--dpi は"},
        {"--out a.png --dpi -5", "--dpi は"},
        {"--preview 800x480 --out a.pdf", "--out FILE.png"},
        {"--preview 800x480 --print", "--out FILE.png"},
        {"--preview 800 --out a.png", "幅x高さ"},
        {"--preview 0x480 --out a.png", "幅x高さ"},
        {"--preview 2001x480 --out a.png", "幅x高さ"},
        {"--preview 800x480 --out a.png --dpi 96", "PNG 出力"},
        {"--print --copies 0", "--copies は 1 から 99"},
        {"--print --copies 100", "--copies は 1 から 99"},
        {"--layout --copies 2", "--print と一緒"},
        {"--layout --layout", "二度"},
        {"--layout --verbose", "不明なオプション"},
        {"--layout -", "不明なオプション"},
        {"--print=yes", "値をとりません"},
        {"--layout --data-dir=", "値がありません"},
    };
    for (const Case &c : cases) {
        const ParsedArguments p = parseRenderArguments(split(c.line));
        EXPECT_FALSE(p.options.has_value()) << c.line;
        // A refusal never sets helpAsked, so callers can tell an error from a help request.
        EXPECT_FALSE(p.helpAsked) << c.line;
        EXPECT_TRUE(p.error.contains(QString::fromUtf8(c.says)))
            << c.line << ": " << p.error.toStdString();
    }
}

// --help still sets helpAsked after an unusable .jpg output, and -h works as the short form.
TEST(RenderOptions, HelpWinsOverEverythingElse)
{
    EXPECT_TRUE(parseRenderArguments(split("--out a.jpg --help")).helpAsked);
    EXPECT_TRUE(parseRenderArguments(split("-h")).helpAsked);
}
