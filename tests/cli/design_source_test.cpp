// The tool reads its data folder and its design as the program's start does,
// and shows or writes the design exactly as read.

#include "design/last_design_file.h"
#include "design/pattern_file.h"
#include "platform/code_page.h"
#include "render_run.h"
#include "support/file_bytes.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace yk;
using yk::test::readWholeFile;
using yk::test::runRender;

namespace {

// Makes the parent folder first so nested paths such as a data folder's Template/mine.svg can be
// written; the result of mkpath is not checked, so a folder that could not be made shows up as a
// failed open. Returns true only when the open succeeded and every byte was written.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Input that is not a JSON object gives an empty object, so the lookups in the tests yield
// undefined values and the expectations fail instead of crashing.
QJsonObject json(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// A design as the operator leaves it: an inscription with two lines, names
// with furigana, a side inscription, a "フリー２" line and its own faces.
design::SheetDesign sampleDesign()
{
    design::SheetDesign d;
    // Every style gets one face first; Free2 is given a different face afterwards, so the order
    // matters for telling Free2 apart from the others in the dumps.
    for (design::TextStyle &style : d.styles)
        style.fontName = QStringLiteral("@IPAex明朝");
    d.chooseRecentInscription(1, QString());
    // Multi-line texts use CRLF, and the dumps and copies must keep it as it is.
    d.omoteText = QStringLiteral("御祝\r\n内祝");
    d.omoteOffsetY = -12;
    d.names[0] = QStringLiteral("山田 太郎");
    d.furigana[0] = QStringLiteral("やまだ たろう");
    d.company = QStringLiteral("山田商店");
    d.soeText = QStringLiteral("祝\r\n開店");
    d.free2Str[7] = QStringLiteral("最後の行");
    d.free2X[7] = 123;
    d.style(design::TextElement::Free2).fontName = QStringLiteral("@IPAexゴシック");
    d.style(design::TextElement::Names).colorIndex = 3;
    d.currentPaper.name = QStringLiteral("A４判");
    d.paperSlot = -1;
    d.savedDpiX = 360; // the dump and the copy show it unscaled
    d.savedDpiY = 360;
    d.copies = 4;
    return d;
}

} // namespace

TEST(RenderDesignSource, EmptyFolderIsMadeReadyAndNothingThereIsChanged)
{
    QTemporaryDir tmp;
    const QString data = tmp.filePath("店");
    // Files put there before the run must come through untouched: OMOTE.SDT keeps its bytes and
    // Template keeps only mine.svg.
    ASSERT_TRUE(writeAll(data + "/OMOTE.SDT", "\"mine\"\r\n"));
    ASSERT_TRUE(writeAll(data + "/Template/mine.svg", "<svg/>"));

    // With no design file named, the dump shows the design read from the data folder, which here
    // is the built-in NOSHI.DEF written into it.
    const auto r = runRender({"--data-dir", data, "--dump-design"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();

    for (const char *name : {"CSTR.DIC", "NOSHI.INI", "NOSHI.DEF", "PAPER.SDT", "paper.his",
             "omote.his", "SOEGAKI.SDT", "SOELIST.HIS", "BUNS.SDT"})
        EXPECT_TRUE(QFile::exists(data + "/" + name)) << name;
    for (const char *folder :
        {"NPICT", "Template", "Frame", "Musubi", "Bkgd", "Logo", "Backup", "Pattern"})
        EXPECT_TRUE(QFileInfo(data + "/" + folder).isDir()) << folder;
    EXPECT_EQ(readWholeFile(data + "/OMOTE.SDT"), QByteArray("\"mine\"\r\n"));
    EXPECT_EQ(QDir(data + "/Template").entryList(QDir::Files), QStringList {"mine.svg"});
    EXPECT_FALSE(QDir(data + "/Musubi").entryList(QDir::Files).isEmpty()); // seeded

    // The built-in NOSHI.DEF, its paper found in the built-in catalogue.
    const QJsonObject dump = json(r.out);
    // The built-in record is version 3, and its B５判 paper (257 wide) sits at catalogue index 2.
    EXPECT_EQ(dump["source"]["kind"].toString(), "record");
    EXPECT_EQ(dump["source"]["version"].toInt(), 3);
    EXPECT_TRUE(dump["paper"]["found"].toBool());
    EXPECT_EQ(dump["paper"]["catalogueIndex"].toInt(), 2);
    EXPECT_EQ(dump["design"]["currentPaper"]["name"].toString(), QStringLiteral("B５判"));
    EXPECT_EQ(dump["design"]["currentPaper"]["width"].toInt(), 257);
    EXPECT_EQ(
        dump["design"]["styles"]["Free2"]["fontName"].toString(), QStringLiteral("@FGP行書体CC-M"));
}

TEST(RenderDesignSource, PatternAndRecordOfOneDesignShowAndCopyAlike)
{
    QTemporaryDir tmp;
    const QString data = tmp.filePath("data");
    const QString pattern = tmp.filePath("客.ptn");
    const QString record = tmp.filePath("客.def");
    test::ScriptedMessages messages;
    // Both files are written from the same sample design, so any difference between the two dumps
    // comes from reading.
    ASSERT_TRUE(design::writePatternFile(pattern, sampleDesign(), messages));
    ASSERT_TRUE(design::saveLastDesign(record, sampleDesign()));

    const auto fromPattern = runRender({"--data-dir", data, pattern, "--dump-design"});
    const auto fromRecord = runRender({"--data-dir", data, record, "--dump-design"});
    ASSERT_EQ(fromPattern.exitCode, 0) << fromPattern.err.toStdString();
    ASSERT_EQ(fromRecord.exitCode, 0) << fromRecord.err.toStdString();
    const QJsonObject p = json(fromPattern.out);
    const QJsonObject d = json(fromRecord.out);
    EXPECT_EQ(p["source"]["kind"].toString(), "pattern");
    EXPECT_EQ(d["source"]["kind"].toString(), "record");
    // The whole design objects are compared, so any field that a pattern and a record read
    // differently fails here.
    EXPECT_EQ(p["design"], d["design"]);
    EXPECT_EQ(
        p["design"]["styles"]["Free2"]["fontName"].toString(), QStringLiteral("@IPAexゴシック"));

    const QJsonObject design = p["design"].toObject();
    EXPECT_EQ(design["omoteText"].toString(), QStringLiteral("御祝\r\n内祝"));
    EXPECT_EQ(design["omoteOffsetY"].toInt(), -12);
    EXPECT_EQ(design["furigana"][0].toString(), QStringLiteral("やまだ たろう"));
    EXPECT_EQ(design["free2Str"][7].toString(), QStringLiteral("最後の行"));
    EXPECT_EQ(design["free2X"][7].toInt(), 123);
    EXPECT_EQ(design["styles"]["Names"]["colorIndex"].toInt(), 3);
    EXPECT_EQ(design["savedDpiX"].toInt(), 360);
    EXPECT_EQ(design["copies"].toInt(), 4);
    // The sample sets only the paper's name, A４判. The width of 297 and index 3 therefore come from
    // matching that name against the catalogue.
    EXPECT_EQ(design["currentPaper"]["width"].toInt(), 297); // found in the catalogue
    EXPECT_EQ(p["paper"]["catalogueIndex"].toInt(), 3);

    // The copy of either is the record as written, unscaled and unfitted.
    const QString copy = tmp.filePath("copy.def");
    ASSERT_EQ(runRender({"--data-dir", data, pattern, "--write-design", copy}).exitCode, 0);
    // Both files are decoded from Shift_JIS and split on CRLF, so a mismatch shows which lines
    // differ.
    EXPECT_EQ(platform::fromSjis(readWholeFile(copy)).split("\r\n"),
        platform::fromSjis(readWholeFile(record)).split("\r\n"));
}

TEST(RenderDesignSource, PaperMissingFromTheCatalogueKeepsItsNames)
{
    QTemporaryDir tmp;
    design::SheetDesign d = sampleDesign();
    d.currentPaper.name = QStringLiteral("どこにもない紙");
    d.currentPaper.maker = QStringLiteral("某社");
    ASSERT_TRUE(design::saveLastDesign(tmp.filePath("x.def"), d));
    const auto r
        = runRender({"--data-dir", tmp.filePath("data"), tmp.filePath("x.def"), "--dump-design"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject dump = json(r.out);
    // When the name is not in the catalogue, found is false and the index is null rather than a
    // number, while the design keeps the name and maker it was given.
    EXPECT_FALSE(dump["paper"]["found"].toBool());
    EXPECT_TRUE(dump["paper"]["catalogueIndex"].isNull());
    EXPECT_EQ(dump["design"]["currentPaper"]["name"].toString(), QStringLiteral("どこにもない紙"));
    EXPECT_EQ(dump["design"]["currentPaper"]["maker"].toString(), QStringLiteral("某社"));
}

TEST(RenderDesignSource, FailuresAreToldInJapaneseAndLeaveNothingBehind)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(design::saveLastDesign(tmp.filePath("good.def"), sampleDesign()));
    // Splitting on LF leaves the CR on each line, so joining with LF again rebuilds the CRLF text.
    const QList<QByteArray> lines = readWholeFile(tmp.filePath("good.def")).split('\n');
    ASSERT_TRUE(writeAll(tmp.filePath("short.def"), lines.mid(0, 50).join('\n') + '\n'));
    QList<QByteArray> newer = lines;
    // The first line holds the version. Setting it to 4, above the built-in 3, should give the
    // version message.
    newer[0] = " 4 \r";
    ASSERT_TRUE(writeAll(tmp.filePath("newer.def"), newer.join('\n')));
    // A valid pattern header followed by only 10 record lines, so the pattern opens but loading it
    // fails.
    ASSERT_TRUE(writeAll(tmp.filePath("short.ptn"),
        platform::toSjis(design::patternFileHeader()) + "\r\n" + lines.mid(0, 10).join('\n')
            + '\n'));
    const QString badIniData = tmp.filePath("bad-ini");
    // NOSHI.INI exists but cannot be parsed as settings, which must fail the run rather than fall
    // back to the default.
    ASSERT_TRUE(writeAll(badIniData + "/NOSHI.INI", "not the settings\r\n"));

    const QString out = tmp.filePath("out.def");
    struct Case {
        QStringList arguments;
        int exit;
        const char *says;
    } cases[] = {
        {{tmp.filePath("none.def"), "--write-design", out}, 1, "ファイルが見つかりません。"},
        {{tmp.filePath("short.def"), "--write-design", out}, 1, "ファイル異常: デザインファイル"},
        {{tmp.filePath("short.def"), "--write-design", out}, 1, "51 行目が読めません。"},
        {{tmp.filePath("newer.def"), "--write-design", out}, 1,
            "設定ファイルのバージョンが違います。"},
        {{tmp.filePath("short.ptn"), "--write-design", out}, 1,
            "パターンの呼出に失敗しました。Err:"},
        {{"--data-dir", badIniData, tmp.filePath("good.def"), "--write-design", out}, 1,
            "ファイル異常: 設定ファイル"},
        {{tmp.filePath("good.def"), "--write-design", tmp.filePath("no/such/folder.def")}, 1,
            "に書き込めませんでした。"},
        {{tmp.filePath("good.def"), "--write-design"}, 2, "値がありません"},
    };
    for (const Case &c : cases) {
        QStringList arguments = c.arguments;
        // Each case gets the shared data folder unless it names its own, as the bad-ini case does.
        if (!arguments.contains("--data-dir"))
            arguments = QStringList {"--data-dir", tmp.filePath("data")} + arguments;
        const auto r = runRender(arguments);
        const QString line = arguments.join(' ');
        EXPECT_EQ(r.exitCode, c.exit) << line.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << line.toStdString() << "\n"
                                                               << r.err.toStdString();
        // A failed run prints nothing on standard output and never creates out.def.
        EXPECT_TRUE(r.out.isEmpty()) << line.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << line.toStdString();
    }
    // Only good.def, short.def and newer.def may remain. A fourth .def would be a temporary copy
    // left behind by a failed write, or out.def itself.
    EXPECT_EQ(QDir(tmp.path()).entryList({"*.def"}).size(), 3); // no temporary left over
    // The unwritable target must not make the run create the missing folders under it.
    EXPECT_FALSE(QFile::exists(tmp.filePath("no")));
}
