// The condolence inscriptions: which inscriptions count, blanks or not, and
// the shop's list file written when missing and read back as the shop
// edited it.

#include "core/app_paths.h"
#include "core/settings_store.h"
#include "platform/code_page.h"
#include "sheet/condolence_ink.h"
#include "support/file_bytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yk;

namespace {

TEST(CondolenceInk, WhichInscriptionsCount)
{
    // The cases are checked against the built-in list only, not against a shop's file.
    const QStringList &list = sheet::defaultCondolenceInscriptions();
    // Half-width and full-width blanks and line breaks are ignored, but the whole inscription must
    // match an entry. 寸志 and 御霊前御礼 each contain an entry and still do not count. Blank-only and
    // empty text never count.
    const struct {
        QString inscription;
        bool condolence;
    } cases[] = {
        {QStringLiteral("御霊前"), true},
        {QStringLiteral("御 霊 前"), true},
        {QStringLiteral("御　霊　前"), true}, // full-width blanks
        {QStringLiteral(" 志 "), true},
        {QStringLiteral("満中陰志"), true},
        {QStringLiteral("茶の子"), true},
        {QStringLiteral("御\r\n仏前"), true},
        {QStringLiteral("御祝"), false},
        {QStringLiteral("寸志"), false},
        {QStringLiteral("御霊前御礼"), false},
        {QStringLiteral("　"), false},
        {QString(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sheet::isCondolenceInscription(c.inscription, list), c.condolence)
            << c.inscription.toStdString();
}

TEST(CondolenceInk, TheListIsWrittenWhenMissingAndReadAsTheShopEditedIt)
{
    QTemporaryDir dir;
    const core::AppPaths paths(dir.path());
    const QString path = paths.file(sheet::condolenceListFileName());

    // The folder starts empty. The first read returns the default list and writes the file, whose
    // bytes are the default content in Shift JIS with CRLF endings and no empty lines.
    EXPECT_EQ(sheet::readCondolenceList(paths), sheet::defaultCondolenceInscriptions());
    const QByteArray written = test::readWholeFile(path);
    EXPECT_EQ(written, sheet::defaultCondolenceListContent());
    EXPECT_TRUE(written.contains(platform::toSjis(QStringLiteral("\r\n御霊前\r\n御仏前\r\n"))));
    EXPECT_FALSE(written.contains("\n\n"));

    // The shop adds one in spaced form and drops another; remarks and blank
    // lines are no entries.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Lines starting with ";" and blank lines are skipped, and blanks inside an entry are removed.
    f.write(platform::toSjis(QStringLiteral("; 当店の一覧\r\n御 布 施\r\n\r\n御霊前\r\n")));
    f.close();
    const QStringList list = sheet::readCondolenceList(paths);
    EXPECT_EQ(list, (QStringList {QStringLiteral("御布施"), QStringLiteral("御霊前")}));
    EXPECT_TRUE(sheet::isCondolenceInscription(QStringLiteral("御布施"), list));
    // The shop's file replaces the default list instead of adding to it, so 志 no longer counts.
    EXPECT_FALSE(sheet::isCondolenceInscription(QStringLiteral("志"), list));
}

TEST(CondolenceInk, TheQuestionIsOnUntilTurnedOff)
{
    core::MemorySettingsStore store;
    // With nothing stored, the question is asked. Each setter changes what is read back from the
    // same store.
    EXPECT_TRUE(sheet::asksLightInkForCondolences(store));
    sheet::setAsksLightInkForCondolences(store, false);
    EXPECT_FALSE(sheet::asksLightInkForCondolences(store));
    sheet::setAsksLightInkForCondolences(store, true);
    EXPECT_TRUE(sheet::asksLightInkForCondolences(store));
}

} // namespace
