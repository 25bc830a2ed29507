// The front-inscription catalogue: its two files and the slot edits of its
// dialogs.

#include "catalog/default_inscriptions.h"
#include "catalog/inscription_lists.h"
#include "catalog/phrase_list.h"
#include "support/file_bytes.h"
#include "support/file_lines.h"
#include "support/scripted_messages.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yk;
using catalog::InscriptionKind;
using catalog::InscriptionLists;
using catalog::SlotList;

namespace {

QByteArray sjisLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &l : lines)
        bytes += platform::toSjis(l) + "\r\n";
    return bytes;
}

QStringList numbered(int n, const QString &prefix = QStringLiteral("祝"))
{
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines << prefix + QString::number(i);
    return lines;
}

QStringList texts(const SlotList &list, int n)
{
    QStringList t;
    for (int i = 0; i < n; ++i)
        t << list.at(i);
    return t;
}

} // namespace

TEST(InscriptionLists, ReadAndWriteTheirFiles)
{
    QTemporaryDir dir;
    const QString omote = dir.filePath(InscriptionLists::kInscriptionFile);
    const QString buns = dir.filePath(InscriptionLists::kSentenceFile);

    // The built-in files: quotes removed, TABs become line breaks.
    ASSERT_TRUE(test::writeWholeFile(omote, catalog::defaultOmoteSdt()));
    ASSERT_TRUE(test::writeWholeFile(buns, catalog::defaultBunsSdt()));
    InscriptionLists lists;
    lists.load(dir.path());
    const SlotList &inscriptions = lists.list(InscriptionKind::Inscription);
    EXPECT_EQ(inscriptions.count(), 46);
    EXPECT_EQ(inscriptions.at(0), QStringLiteral("御 祝"));
    EXPECT_EQ(inscriptions.at(11), QStringLiteral("寿"));
    EXPECT_EQ(lists.list(InscriptionKind::Sentence).count(), 46);
    EXPECT_EQ(lists.list(InscriptionKind::Sentence).at(0),
        QStringLiteral("御結婚\r\n  おめでとう\r\n    ございます"));

    // Longer files are cut at the capacity; saving writes up to the last
    // slot that is not exactly empty, a line break as a TAB, blanks kept.
    ASSERT_TRUE(test::writeWholeFile(omote, sjisLines(numbered(1200))));
    ASSERT_TRUE(test::writeWholeFile(buns, sjisLines(numbered(30, QStringLiteral("文")))));
    lists.load(dir.path());
    EXPECT_EQ(lists.list(InscriptionKind::Inscription).count(), 1000);
    EXPECT_EQ(lists.list(InscriptionKind::Inscription).at(999), QStringLiteral("祝999"));
    SlotList &sentences = lists.list(InscriptionKind::Sentence);
    sentences.set(1, QStringLiteral("御祝\r\n御礼"));
    sentences.set(2, QStringLiteral("  "));
    for (int i = 3; i < 30; ++i)
        sentences.set(i, QString());
    ASSERT_TRUE(lists.save(dir.path()));
    EXPECT_EQ(test::crLfLines(test::readWholeFile(buns)),
        (QStringList {QStringLiteral("文0"), QStringLiteral("御祝\t御礼"), QStringLiteral("  ")}));
    EXPECT_EQ(test::crLfLines(test::readWholeFile(omote)).size(), 1000);

    // Missing files: empty lists, no message.
    QTemporaryDir empty;
    lists.load(empty.path());
    EXPECT_EQ(lists.list(InscriptionKind::Inscription).count(), 0);
    EXPECT_TRUE(lists.loaded());
}

TEST(SlotList, EditsOfTheListDialogs)
{
    SlotList list(100, 10);
    for (int i = 0; i < 5; ++i)
        list.set(i, QString(QChar(u'A' + i)));
    list.setCount(5);

    // Deleting slot 3 of five moves slot 4 up and empties the last.
    list.removeAt(3);
    EXPECT_EQ(texts(list, 5), (QStringList {"A", "B", "C", "E", ""}));
    EXPECT_EQ(list.at(99), QString());

    // Inserting empties the slot and moves the rest down; the last text is lost.
    list.set(99, QStringLiteral("Z"));
    list.insertAt(1);
    EXPECT_EQ(texts(list, 5), (QStringList {"A", "", "B", "C", "E"}));
    EXPECT_EQ(list.at(99), QString());

    // Registering without a slot: the first exactly empty slot below the
    // count, else the count; a blank slot is not empty for it.
    SlotList r(100, 10);
    r.set(0, QStringLiteral("A"));
    r.set(1, QStringLiteral(" "));
    r.set(2, QStringLiteral("C"));
    EXPECT_EQ(r.count(), 3);
    EXPECT_EQ(r.freeSlot(), 3);
    EXPECT_EQ(r.firstBlank(), 1);
    r.roundUpCount();
    EXPECT_EQ(r.count(), 10);
    r.set(9, QStringLiteral("J"));
    r.insertAt(0); // J moves to slot 10, past the rounded count
    EXPECT_EQ(r.count(), 11);
    EXPECT_EQ(r.freeSlot(), 0);
    r.set(0, QStringLiteral("new"));
    EXPECT_NE(r.freeSlot(), 10) << "a registration would overwrite the moved text";
    EXPECT_EQ(r.findFromEnd(QStringLiteral("J")), 10);

    // A full list takes nothing more.
    SlotList full(20, 20);
    for (int i = 0; i < 20; ++i)
        full.set(i, QStringLiteral("x"));
    EXPECT_EQ(full.freeSlot(), -1);
    EXPECT_EQ(full.firstBlank(), -1);
}

TEST(PhraseList, ReadsAndWritesCstrDic)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(catalog::PhraseList::kFileName);
    auto file = [](const QString &count, int lines) {
        QStringList l {QStringLiteral("CSTR DICTIONARY"), count};
        l << numbered(lines, QStringLiteral("語"));
        return sjisLines(l);
    };
    const struct {
        const char *name;
        QByteArray bytes;
        int read; // phrases read, -1: none (the old ones stay)
        QString message; // "" for none
    } cases[] = {
        {"count 30", file(QStringLiteral(" 30 "), 40), 30, QString()},
        {"count above 200", file(QStringLiteral(" 250 "), 250), 200,
            QStringLiteral("固定語句数が多すぎます。可能な範囲を読み込みます。")},
        {"file shorter than its count", file(QStringLiteral(" 200 "), 12), 12, QString()},
        {"wrong first line", sjisLines({QStringLiteral("CSTR"), QStringLiteral(" 1 "), "x"}), -1,
            QStringLiteral("固定語句辞書データファイル [CSTR.DIC] が壊れています。")},
        {"count no number", file(QStringLiteral("abc"), 3), -1,
            QStringLiteral("固定語句辞書データファイル [CSTR.DIC] が壊れています。")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(test::writeWholeFile(path, c.bytes));
        catalog::PhraseList phrases;
        phrases.set(0, QStringLiteral("old"));
        test::ScriptedMessages messages;
        phrases.load(path, messages);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.shown.empty());
        } else {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, c.message);
            EXPECT_EQ(messages.shown[0].title, QStringLiteral("ファイル異常"));
        }
        if (c.read < 0) {
            EXPECT_EQ(phrases.at(0), QStringLiteral("old"));
            continue;
        }
        EXPECT_EQ(phrases.at(c.read - 1), QStringLiteral("語%1").arg(c.read - 1));
        if (c.read < catalog::PhraseList::kPhrases)
            EXPECT_EQ(phrases.at(c.read), QString());
    }

    // Saving writes the header, 200 and all 200 phrases.
    catalog::PhraseList phrases;
    phrases.set(5, QStringLiteral("代表取締役"));
    ASSERT_TRUE(phrases.save(path));
    const QStringList lines = test::crLfLines(test::readWholeFile(path));
    ASSERT_EQ(lines.size(), 202);
    EXPECT_EQ(lines[0], QStringLiteral("CSTR DICTIONARY"));
    EXPECT_EQ(lines[1], QStringLiteral(" 200 "));
    EXPECT_EQ(lines[7], QStringLiteral("代表取締役"));
}
