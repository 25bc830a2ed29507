// yuikaza-render --batch end to end: a list in each encoding and separator
// gives one PDF page per sheet; a refused row is told by its line and makes
// the status non-zero while the other rows still go out.

#include "platform/code_page.h"
#include "render_run.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using yk::test::readWholeFile;
using yk::test::runRender;

namespace {

int pageCount(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page(?![s\w]))"));
    int count = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++count;
    return count;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

TEST(BatchRender, EveryEncodingGivesOnePagePerRow)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("data");
    const QString comma = QStringLiteral("名前1,会社名,表書\n山田太郎,山田商事,御歳暮\n"
                                         "鈴木花子,鈴木工業,\n佐藤一郎,,御礼\n");
    QString tab = comma;
    tab.replace(u',', u'\t');
    const struct {
        const char *name;
        QByteArray bytes;
    } lists[] = {
        {"utf8.csv", comma.toUtf8()},
        {"bom.csv", "\xEF\xBB\xBF" + comma.toUtf8()},
        {"sjis.csv", yk::platform::toSjis(comma)},
        {"utf8-tab.txt", tab.toUtf8()},
        {"sjis-tab.txt", yk::platform::toSjis(tab)},
    };
    for (const auto &l : lists) {
        const QString list = dir.filePath(l.name);
        ASSERT_TRUE(writeFile(list, l.bytes));
        const QString pdf = dir.filePath(QString::fromLatin1(l.name) + ".pdf");
        const auto r = runRender({"--data-dir", data, "--batch", list, "--out", pdf});
        ASSERT_EQ(r.exitCode, 0) << l.name << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << l.name << r.err.toStdString();
        EXPECT_EQ(pageCount(readWholeFile(pdf)), 3) << l.name;
    }
}

TEST(BatchRender, ARefusedRowIsToldAndTheOthersStillGoOut)
{
    QTemporaryDir dir;
    const QString list = dir.filePath("list.csv");
    ASSERT_TRUE(writeFile(list,
        QStringLiteral("名前1,枚数,備考\n山田太郎,2,\n𠮷田花子,1,\n"
                       "佐藤一郎,1,\n")
            .toUtf8()));
    const QString pdf = dir.filePath("sheets.pdf");
    const auto r = runRender({"--data-dir", dir.filePath("data"), "--batch", list, "--out", pdf});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral(
        "3 行目を印刷しませんでした: 名前1の「𠮷」(U+20BB7) は外字を作らないと印刷できません。")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("備考"))) << r.err.toStdString();
    EXPECT_EQ(pageCount(readWholeFile(pdf)), 3); // two copies of the first row, one of the last

    // Copies come from the list: --copies and a PNG make no sense with it.
    for (const QStringList &wrong :
        {QStringList {"--out", dir.filePath("x.png")}, QStringList {"--print", "--copies", "2"}})
        EXPECT_EQ(runRender(QStringList {"--batch", list} + wrong).exitCode, 2);
}
