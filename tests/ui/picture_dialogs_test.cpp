// The picture import dialog, the picture list, the picture and preview
// settings, and the main window's picture panels, driven through their
// widgets.

#include "core/settings_keys.h"
#include "core/settings_store.h"
#include "support/file_bytes.h"
#include "support/file_lines.h"
#include "support/gui_application.h"
#include "support/shop_folder.h"
#include "ui/dialog_driving.h"
#include "ui/main_window.h"
#include "ui/modal_helper.h"
#include "ui/picture_import_dialog.h"
#include "ui/picture_list_dialog.h"
#include "ui/picture_panels.h"
#include "ui/picture_settings_dialog.h"
#include "ui/preview_settings_dialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace yk;
using pictures::PictureKind;
using test::clickOn;
using test::enabled;

namespace {

// A small SVG whose square takes the given colour; the bytes differ per colour, so an overwritten
// copy can be told apart by content.
QByteArray svg(const char *colour)
{
    return QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>"
                      "<rect x='2' y='2' width='6' height='6' fill='")
        + colour + "'/></svg>";
}

// Dialogs are driven directly on a loaded shop with in-memory settings. `elsewhere` holds folders
// outside the shop.
class PictureDialogsTest : public ::testing::Test {
protected:
    test::ShopFolder shop;
    core::MemorySettingsStore store;
    // Declared after shop and store because it is built from them; the dialogs reach the data,
    // settings and messages through it.
    ui::ShopContext context {shop.data, store, shop.messages};
    QTemporaryDir elsewhere;

    void SetUp() override
    {
        test::guiApplication();
        ASSERT_TRUE(shop.load());
    }
    // The kind's own picture folder inside the shop.
    QString folder(PictureKind kind) const { return pictures::pictureFolder(shop.paths, kind); }
    // `count` pictures p000.svg ... in a new folder under elsewhere.
    QString pictureFolderOf(const QString &name, int count)
    {
        QDir dir(elsewhere.filePath(name));
        EXPECT_TRUE(dir.mkpath("."));
        for (int i = 0; i < count; ++i)
            EXPECT_TRUE(test::writeWholeFile(
                dir.filePath(QStringLiteral("p%1.svg").arg(i, 3, 10, QChar(u'0'))), svg("red")));
        return dir.path();
    }
    // A cell counts as shown only if its label exists, is visible and holds a pixmap; an
    // unreadable file leaves a blank cell.
    static bool pictureShown(const QWidget *dialog, int cell)
    {
        const QLabel *l = test::child<QLabel>(dialog, QStringLiteral("imgPic_%1").arg(cell));
        return l && l->isVisible() && !l->pixmap().isNull();
    }
    static void waitForPage(ui::PictureImportDialog &d)
    {
        // The spy is created before drawing() is checked, so a page finishing between the check
        // and the wait is not missed.
        QSignalSpy drawn(&d, &ui::PictureImportDialog::pageDrawn);
        if (d.drawing())
            ASSERT_TRUE(drawn.wait(10000));
    }
};

TEST_F(PictureDialogsTest, ImportListsAtMostThreeHundredPicturesTwentyAPage)
{
    const struct {
        int files;
        int listed;
        int lastPage;
        int cellsOnLastPage;
    } cases[] = {{301, 300, 14, 20}, {20, 20, 0, 20}, {23, 23, 1, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.files);
        ui::PictureImportDialog d(PictureKind::Logo, context);
        d.show();
        d.setFolder(pictureFolderOf(QStringLiteral("f%1").arg(c.files), c.files));
        EXPECT_EQ(d.files().size(), c.listed);
        EXPECT_EQ(enabled(&d, "cmdNext"), c.lastPage > 0);
        EXPECT_FALSE(enabled(&d, "cmdPrev"));
        // Pages past the end clamp to the last page.
        d.showPage(99);
        EXPECT_EQ(d.page(), c.lastPage);
        EXPECT_FALSE(enabled(&d, "cmdNext"));
        waitForPage(d);
        for (int i = 0; i < ui::PictureImportDialog::kCells; ++i)
            EXPECT_EQ(pictureShown(&d, i), i < c.cellsOnLastPage) << "cell " << i;
    }
}

TEST_F(PictureDialogsTest, TurningThePageTwiceWhileItDrawsDrawsOnlyTheLastPage)
{
    ui::PictureImportDialog d(PictureKind::Logo, context);
    d.show();
    // 60 pictures make three pages of twenty.
    d.setFolder(pictureFolderOf("sixty", 60));
    waitForPage(d);
    QSignalSpy drawn(&d, &ui::PictureImportDialog::pageDrawn);
    // The second click comes while page 1 is still drawing; only page 2 must finish drawing.
    clickOn(&d, "cmdNext");
    clickOn(&d, "cmdNext");
    ASSERT_TRUE(drawn.wait(10000));
    // Stray late signals get a chance to arrive before the count is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_EQ(drawn[0][0].toInt(), 2);
    // Page 2 starts at index 40, hence p040.
    EXPECT_EQ(test::child<QLabel>(&d, "lblName_0")->text(), "p040");
    EXPECT_TRUE(pictureShown(&d, 19));
}

TEST_F(PictureDialogsTest, ImportShowsEveryPictureFormatAndReadsTheChosenOne)
{
    const QString mixed = elsewhere.filePath("mixed");
    QDir().mkpath(mixed);
    QImage red(320, 240, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(mixed + "/a.jpg", "JPEG"));
    ASSERT_TRUE(red.save(mixed + "/b.PNG", "PNG"));
    ASSERT_TRUE(red.save(mixed + "/c.jpeg", "JPEG"));
    // Backgrounds list only raster files, with extensions matched without regard to case.
    ASSERT_TRUE(test::writeWholeFile(mixed + "/d.svg", svg("red"))); // not a background
    // A .jpg that is not an image is still listed.
    ASSERT_TRUE(test::writeWholeFile(mixed + "/e.jpg", "broken"));
    // The dialog starts from this setting, as the folder check inside shows, and the setting still
    // holds the folder after the read.
    store.setValue(core::keys::kDef, "FLST2", mixed);

    test::ModalRescue rescue(20000);
    test::onNextModal([&](QWidget *w) {
        auto *d = static_cast<ui::PictureImportDialog *>(w);
        EXPECT_EQ(d->folder(), mixed);
        EXPECT_EQ(d->files(), QStringList({"a.jpg", "b.PNG", "c.jpeg", "e.jpg"}));
        waitForPage(*d);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(pictureShown(d, i)) << i;
        EXPECT_FALSE(pictureShown(d, 3)); // the broken file leaves its cell blank
        // Read stays disabled until a cell is chosen.
        EXPECT_FALSE(enabled(d, "cmdRead"));
        clickOn(d, "imgPic_1");
        EXPECT_TRUE(enabled(d, "cmdRead"));
        clickOn(d, "cmdRead");
    });
    // The answer is the chosen file's full path.
    EXPECT_EQ(ui::askPictureToImport(nullptr, PictureKind::Background, context), mixed + "/b.PNG");
    EXPECT_FALSE(rescue.rescued());
    EXPECT_EQ(store.value(core::keys::kDef, "FLST2", {}), mixed);
}

TEST_F(PictureDialogsTest, TheKindsOwnFolderCannotBeChosen)
{
    ui::PictureImportDialog d(PictureKind::Logo, context);
    const QString other = pictureFolderOf("other", 2);
    QString answer;
    // The folder chooser is replaced, so the test supplies the answer without a system dialog.
    d.setFolderChooser([&answer](QWidget *, const QString &) { return answer; });
    d.setFolder(other);

    // A trailing "/." must still be seen as the kind's own folder.
    answer = folder(PictureKind::Logo) + "/.";
    clickOn(&d, "cmdDirRef");
    ASSERT_EQ(shop.messages.shown.size(), 1u);
    EXPECT_EQ(shop.messages.shown[0].text, "このフォルダは選択できません");
    EXPECT_EQ(shop.messages.shown[0].icon, core::MessageIcon::Error);
    EXPECT_EQ(d.folder(), other);

    // The Mizuhiki folder holds pictures in a new shop, so the list is not empty afterwards.
    answer = folder(PictureKind::Mizuhiki); // another kind's folder is any folder
    clickOn(&d, "cmdDirRef");
    EXPECT_EQ(d.folder(), folder(PictureKind::Mizuhiki));
    EXPECT_FALSE(d.files().isEmpty());
}

TEST_F(PictureDialogsTest, AddingANameAlreadyListedMovesItToTheNewPlace)
{
    // All places are empty except place 5, which holds a.svg.
    pictures::PictureMap::List logos {};
    logos[5] = "a.svg";
    shop.data.pictureMap.setList(PictureKind::Logo, logos);
    ASSERT_TRUE(test::writeWholeFile(folder(PictureKind::Logo) + "/a.svg", svg("red")));
    // The shop's copy is made read-only too, yet it must still be overwritten.
    QFile::setPermissions(folder(PictureKind::Logo) + "/a.svg", QFile::ReadOwner);
    const QString source = pictureFolderOf("new", 0) + "/a.svg";
    ASSERT_TRUE(test::writeWholeFile(source, svg("blue")));
    QFile::setPermissions(source, QFile::ReadOwner); // read-only, as on a CD

    test::ModalRescue rescue(20000);
    test::onNextModal([&](QWidget *list) {
        // Place 9 is empty and becomes the target of "add".
        clickOn(list, "lblList_9");
        EXPECT_TRUE(enabled(list, "cmdAdd"));
        test::onNextModal([&](QWidget *w) {
            auto *import = static_cast<ui::PictureImportDialog *>(w);
            import->setFolder(QFileInfo(source).path());
            clickOn(import, "imgPic_0");
            clickOn(import, "cmdRead");
        });
        // Answers the question about overwriting a file of the same name.
        shop.messages.answerNext(core::MessageAnswer::Ok);
        clickOn(list, "cmdAdd");
        EXPECT_EQ(shop.messages.shown.back().text,
            "同名のファイルがすでに登録されています。\n上書きします。");
        // Once a file on disk has changed, cancel is no longer offered.
        EXPECT_FALSE(enabled(list, "cmdCancel"));
        clickOn(list, "cmdOk");
    });
    ui::editPictureList(nullptr, PictureKind::Logo, context);
    EXPECT_FALSE(rescue.rescued());

    const pictures::PictureMap::List &now = shop.data.pictureMap.list(PictureKind::Logo);
    EXPECT_EQ(now[9], "a.svg");
    EXPECT_TRUE(now[5].isEmpty());
    EXPECT_EQ(test::readWholeFile(folder(PictureKind::Logo) + "/a.svg"), svg("blue"));
    // The copy is writable even though both the source and the old copy were read-only.
    EXPECT_TRUE(QFileInfo(folder(PictureKind::Logo) + "/a.svg").isWritable());
    const QStringList file
        = test::crLfLines(test::readWholeFile(shop.paths.file(pictures::PictureMap::kFileName)));
    ASSERT_EQ(file.size(), 122);
    EXPECT_EQ(file[2 + 3 * 24 + 9], "a.svg");
}

TEST_F(PictureDialogsTest, ADeletedPictureCannotBeCancelledAndTheListIsKept)
{
    const pictures::PictureMap::List before = shop.data.pictureMap.list(PictureKind::Mizuhiki);
    ASSERT_FALSE(before[1].isEmpty());
    const QString deleted = folder(PictureKind::Mizuhiki) + "/" + before[1];

    test::ModalRescue rescue(20000);
    test::onNextModal([&](QWidget *list) {
        clickOn(list, "lblList_1");
        // Two answers for the two questions cmdDel asks, checked in order below.
        shop.messages.answerNext(core::MessageAnswer::Ok);
        shop.messages.answerNext(core::MessageAnswer::Ok);
        clickOn(list, "cmdDel");
        // The file goes at once, before the list is confirmed.
        EXPECT_FALSE(QFileInfo::exists(deleted));
        // Esc and the close box do nothing now; only "決定" closes.
        QTest::keyClick(list, Qt::Key_Escape);
        list->close();
        EXPECT_TRUE(list->isVisible());
        clickOn(list, "cmdOk");
    });
    ui::editPictureList(nullptr, PictureKind::Mizuhiki, context);
    EXPECT_FALSE(rescue.rescued());
    ASSERT_EQ(shop.messages.shown.size(), 2u);
    EXPECT_EQ(shop.messages.shown[0].text, "ファイル [" + before[1] + "] を削除します");
    EXPECT_EQ(
        shop.messages.shown[1].text, "削除すると取り消しはできません。削除してもよいですか？");
    const pictures::PictureMap::List &now = shop.data.pictureMap.list(PictureKind::Mizuhiki);
    EXPECT_EQ(now[0], before[0]);
    // Removing place 1 moves each later place up by one.
    EXPECT_EQ(now[1], before[2]); // the places closed up
}

TEST_F(PictureDialogsTest, APictureDraggedOntoAnEmptyPlaceMovesThere)
{
    ui::PictureListDialog list(PictureKind::Mizuhiki, ui::PictureListDialog::Mode::Edit, context);
    list.show();
    const QString first = list.workingList()[0];
    auto *from = test::child<QLabel>(&list, "lblList_0");
    auto *to = test::child<QLabel>(&list, "lblList_20");
    QTest::mousePress(from, Qt::LeftButton, {}, from->rect().center());
    // Press, move and release all go to the source label, so the target's centre is mapped into
    // the source's coordinates.
    QTest::mouseMove(from, from->mapFromGlobal(to->mapToGlobal(to->rect().center())));
    QTest::mouseRelease(
        from, Qt::LeftButton, {}, from->mapFromGlobal(to->mapToGlobal(to->rect().center())));
    // Dropping on an empty place moves the picture there, takes the selection with it and marks
    // the list changed.
    EXPECT_EQ(list.workingList()[20], first);
    EXPECT_TRUE(list.workingList()[0].isEmpty());
    EXPECT_EQ(list.selection(), 20);
    EXPECT_TRUE(list.changed());
}

TEST_F(PictureDialogsTest, SelectModeChoosesAPictureOrNoneAndCancelChangesNothing)
{
    const pictures::PictureMap::List &list = shop.data.pictureMap.list(PictureKind::Background);
    const struct {
        const char *action;
        // nullopt means cancelled; an empty string means "no picture" was chosen.
        std::optional<QString> result;
    } cases[] = {
        {"lblList_1", list[1]},
        {"cmdNoPic", QString()},
        {"cmdCancel", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.action);
        test::onNextModal([&](QWidget *d) {
            EXPECT_FALSE(test::child<QWidget>(d, "FrameEdit")->isVisible());
            // Opening with list[0] as the current file preselects place 0.
            EXPECT_EQ(static_cast<ui::PictureListDialog *>(d)->selection(), 0); // preselected
            clickOn(d, c.action);
            // Clicking a place may close the dialog by itself; otherwise OK confirms.
            if (d->isVisible())
                clickOn(d, "cmdOk");
        });
        EXPECT_EQ(
            ui::choosePictureFile(nullptr, PictureKind::Background, list[0], context), c.result);
    }
}

TEST_F(PictureDialogsTest, TheGridColourIsKeptAtOnceAndPutBackByCancel)
{
    core::AppSettings &settings = shop.data.settings;
    const int original = settings.gridColour;
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        test::onNextModal([&](QWidget *d) {
            test::onNextModal([](QWidget *colours) {
                static_cast<QColorDialog *>(colours)->setCurrentColor(QColor(10, 20, 30));
                static_cast<QColorDialog *>(colours)->accept();
            });
            clickOn(d, "lblGColor");
            // Stored packed as r + g × 256 + b × 65536: 10 + 5120 + 1966080 = 1971210. It is kept
            // as soon as the colour dialog is accepted, before OK or Cancel.
            EXPECT_EQ(settings.gridColour, 10 + 20 * 256 + 30 * 65536);
            test::child<QComboBox>(d, "cmbGrid")->setCurrentIndex(2);
            clickOn(d, confirm ? "cmdOk" : "cmdCancel");
        });
        const std::optional<ui::PreviewModes> modes
            = ui::askPreviewSettings(nullptr, ui::PreviewModes {1, 0}, settings, store);
        // The modes are returned only on OK, with the grid set from the combo index: {1, 0}
        // becomes {1, 2}.
        EXPECT_EQ(modes, confirm ? std::optional(ui::PreviewModes {1, 2}) : std::nullopt);
        EXPECT_EQ(settings.gridColour, confirm ? 10 + 20 * 256 + 30 * 65536 : original);
    }
    // The colour is also written to the settings store under kWinpos.
    EXPECT_FALSE(store.value(core::keys::kWinpos, "BGCOL", {}).isEmpty());
}

TEST_F(PictureDialogsTest, PictureSettingsOpenTheListsOfTheKindsItKeeps)
{
    ui::MainWindow window(shop.doc.get(), &store);
    QString opened;
    test::onNextModal([&](QWidget *conf) {
        // Templates and frames are not offered here; logos are.
        EXPECT_FALSE(enabled(conf, "cmdTemplate"));
        EXPECT_FALSE(enabled(conf, "cmdFrame"));
        test::onNextModal([&](QWidget *list) {
            opened = test::child<QLabel>(list, "lblKind")->text();
            clickOn(list, "cmdCancel");
        });
        clickOn(conf, "cmdLogo");
        clickOn(conf, "cmdClose");
    });
    ui::showPictureSettings(&window, *shop.doc, store);
    EXPECT_EQ(opened, "ロゴ");
}

TEST_F(PictureDialogsTest, ThePanelsShowTheListsPagesAndPutTheirPicturesOnTheSheet)
{
    ui::MainWindow window(shop.doc.get(), &store);
    window.show();
    // Panel 2 shows the knot pictures.
    window.setActivePanel(2);
    const pictures::PictureMap::List &knots = shop.data.pictureMap.list(PictureKind::Mizuhiki);
    auto *cell0 = test::child<QToolButton>(&window, "imgMusubi_0");
    EXPECT_EQ(cell0->toolTip(), pictures::pictureCaption(knots[0]));
    EXPECT_FALSE(cell0->icon().isNull());

    clickOn(&window, "imgMusubi_2");
    // A cell click puts its picture on the sheet as a full path and checks the cell;
    // cmdMusubiCancel takes it off and unchecks it.
    EXPECT_EQ(shop.doc->design().musubiFile, folder(PictureKind::Mizuhiki) + "/" + knots[2]);
    EXPECT_TRUE(test::child<QToolButton>(&window, "imgMusubi_2")->isChecked());
    clickOn(&window, "cmdMusubiCancel");
    EXPECT_TRUE(shop.doc->design().musubiFile.isEmpty());
    EXPECT_FALSE(test::child<QToolButton>(&window, "imgMusubi_2")->isChecked());

    // Page 2 holds places 6 to 11, all empty in a new shop.
    clickOn(&window, "optMizeSel_2");
    // An empty place leaves its cell disabled and without an icon.
    EXPECT_FALSE(cell0->isEnabled());
    EXPECT_TRUE(cell0->icon().isNull());

    // A template without a placed photo only marks its cell.
    window.setActivePanel(3);
    test::child<QTabWidget>(&window, "SSTabPhoto")->setCurrentIndex(1);
    clickOn(&window, "imgTemplate_0");
    EXPECT_TRUE(test::child<QToolButton>(&window, "imgTemplate_0")->isChecked());
    // Without a placed photo, no template file is set.
    EXPECT_TRUE(shop.doc->design().templateFile.isEmpty());
}

} // namespace
