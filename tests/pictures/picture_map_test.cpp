// The picture map (NOSHIPIC.LST) as read, written and aligned with the
// picture folders.

#include "pictures/picture_map.h"
#include "platform/code_page.h"
#include "support/file_bytes.h"
#include "support/file_lines.h"
#include "support/scripted_messages.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yk;
using pictures::PictureKind;
using pictures::PictureMap;

namespace {

// Each test gets a fresh temporary folder as the application root, with every picture kind's
// folder made in SetUp, and ScriptedMessages records the messages that would be shown.
class PictureMapTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Built from dir, so dir must stay declared before it: members are constructed in declaration
    // order.
    core::AppPaths paths {dir.path()};
    test::ScriptedMessages messages;
    PictureMap map;

    void SetUp() override
    {
        for (PictureKind kind : pictures::allPictureKinds())
            QDir().mkpath(pictures::pictureFolder(paths, kind));
    }
    void touch(PictureKind kind, const QString &name)
    {
        ASSERT_TRUE(
            test::writeWholeFile(QDir(pictures::pictureFolder(paths, kind)).filePath(name), "x"));
    }
    void remove(PictureKind kind, const QString &name)
    {
        ASSERT_TRUE(QFile::remove(QDir(pictures::pictureFolder(paths, kind)).filePath(name)));
    }
    QString listPath() const { return paths.file(PictureMap::kFileName); }
    // A map file: the header, the count line, then the given lines.
    void writeList(const QString &count, const QStringList &lines)
    {
        // Lines end in CR LF, and the text goes through platform::toSjis before it is written.
        QString text = QStringLiteral("PICTURE MAP\r\n") + count + QStringLiteral("\r\n");
        for (const QString &l : lines)
            text += l + QStringLiteral("\r\n");
        ASSERT_TRUE(test::writeWholeFile(listPath(), platform::toSjis(text)));
    }
    PictureMap::List list(std::initializer_list<QString> names)
    {
        // Starts with every place empty; the given names fill places from the first, and the rest
        // stay empty.
        PictureMap::List l {};
        std::copy(names.begin(), names.end(), l.begin());
        return l;
    }
};

TEST_F(PictureMapTest, WrittenAsTheHeaderTheCountAndTwentyFourLinesPerKind)
{
    map.setList(PictureKind::Logo, list({QStringLiteral("梅.emf"), {}, QStringLiteral("松.svg")}));
    ASSERT_TRUE(map.save(listPath()));
    const QStringList lines = test::crLfLines(test::readWholeFile(listPath()));
    // Two header lines plus five kinds of 24 lines each: 2 + 5 × 24 = 122.
    ASSERT_EQ(lines.size(), 122);
    EXPECT_EQ(lines[0], "PICTURE MAP");
    // The count is written with a space on each side.
    EXPECT_EQ(lines[1], " 24 ");
    // Mizuhiki, template, background, then the logo list.
    EXPECT_EQ(lines[2 + 3 * 24], QStringLiteral("梅.emf"));
    EXPECT_EQ(lines[2 + 3 * 24 + 1], QString());
    EXPECT_EQ(lines[2 + 3 * 24 + 2], QStringLiteral("松.svg"));

    PictureMap again;
    again.read(listPath(), messages);
    EXPECT_EQ(again.list(PictureKind::Logo), map.list(PictureKind::Logo));
    // A well-formed file raises no message.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PictureMapTest, ACountAboveTwentyFourStillReadsTheListsInGroupsOfTwentyFour)
{
    QStringList lines;
    for (int kind = 0; kind < 5; ++kind)
        for (int i = 0; i < 24; ++i)
            lines << (i == 0 ? QStringLiteral("k%1.emf").arg(kind) : QString());
    writeList(QStringLiteral(" 30 "), lines);
    map.read(listPath(), messages);
    for (PictureKind kind : pictures::allPictureKinds())
        EXPECT_EQ(map.list(kind)[0], QStringLiteral("k%1.emf").arg(int(kind)));
}

TEST_F(PictureMapTest, ADamagedMapIsToldAndTheFoldersFillTheListsInNameOrder)
{
    touch(PictureKind::Mizuhiki, QStringLiteral("b.emf"));
    touch(PictureKind::Mizuhiki, QStringLiteral("a.svg"));
    // The header reads PICTURE LIST instead of PICTURE MAP, which counts as damage.
    ASSERT_TRUE(test::writeWholeFile(listPath(), "PICTURE LIST\r\n 24 \r\nb.emf\r\n"));
    pictures::loadPictureMap(map, paths, messages);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "画像関連データファイル [NOSHIPIC.LST] が壊れています。");
    EXPECT_EQ(messages.shown[0].title, "ファイル異常");
    // After the one message the lists come from the folders sorted by name, so a.svg takes place 0
    // ahead of b.emf.
    EXPECT_EQ(map.list(PictureKind::Mizuhiki), list({"a.svg", "b.emf"}));
}

// The places of one kind's list after the folder changed.
TEST_F(PictureMapTest, ReconcilingKeepsThePlacesOfTheFilesThatAreStillThere)
{
    // In the first case b.emf's place 1 empties and d.emf fills it; in the third the path forms
    // and the repeated x.emf are dropped, leaving x.emf at place 1; in the fourth Knot.emf goes
    // and knot.emf takes the freed place 0.
    const struct {
        const char *what;
        PictureMap::List before;
        QStringList folder;
        PictureMap::List after;
    } cases[] = {
        {"a removed file leaves its place, a new one takes the first empty place",
            list({"a.emf", "b.emf", "c.emf"}), {"a.emf", "c.emf", "d.emf"},
            list({"a.emf", "d.emf", "c.emf"})},
        {"pictures of other kinds and other files stay out", list({}),
            {"KNOT.EMF", "notes.txt", "photo.jpg", "art.svg"}, list({"KNOT.EMF", "art.svg"})},
        {"a name that is no plain file name of the folder, or repeats, is dropped",
            list({"../Logo/x.emf", "x.emf", "x.emf", "sub/x.emf"}), {"x.emf"}, list({"", "x.emf"})},
        {"the same name in another case is another file", list({"Knot.emf"}), {"knot.emf"},
            list({"knot.emf"})},
    };
    // The Logo folder is emptied and refilled for each case, so files from earlier cases do not
    // leak in.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir folder(pictures::pictureFolder(paths, PictureKind::Logo));
        folder.removeRecursively();
        QDir().mkpath(folder.path());
        for (const QString &name : c.folder)
            touch(PictureKind::Logo, name);
        PictureMap::List l = c.before;
        // reconcileList edits the list in place and reports whether it changed; true is expected
        // exactly when the result differs from the starting list.
        const bool changed = pictures::reconcileList(l, folder.path(), PictureKind::Logo);
        EXPECT_EQ(l, c.after);
        EXPECT_EQ(changed, c.after != c.before);
    }
}

TEST_F(PictureMapTest, NeverMoreThanTwentyFourPicturesAKind)
{
    // Fills all 24 places with p00 to p23; p24.svg also exists in the folder but has no free
    // place.
    PictureMap::List full {};
    for (int i = 0; i < 25; ++i) {
        // Two-digit zero padding keeps the names in number order when sorted.
        const QString name = QStringLiteral("p%1.svg").arg(i, 2, 10, QChar(u'0'));
        touch(PictureKind::Frame, name);
        if (i < 24)
            full[size_t(i)] = name;
    }
    map.setList(PictureKind::Frame, full);
    // Nothing can change, so reconcile returns false and the list stays as it was.
    EXPECT_FALSE(map.reconcile(paths));
    EXPECT_EQ(map.list(PictureKind::Frame), full); // p24.svg finds no place

    // A place that becomes free takes it at the next reconciliation.
    remove(PictureKind::Frame, QStringLiteral("p03.svg"));
    // Removing p03.svg frees place 3, which the left-over p24.svg takes, and reconcile reports the
    // change.
    EXPECT_TRUE(map.reconcile(paths));
    EXPECT_EQ(map.list(PictureKind::Frame)[3], QStringLiteral("p24.svg"));
}

} // namespace
