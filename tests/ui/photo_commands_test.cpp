// The photograph's buttons through the window: a picture opened through the
// file dialog or scanned from SANE's test scanner is stored as a new JPEG in
// NPICT, placed, turned, moved by the held move buttons and taken off.

#include "support/sane_test_device.h"
#include "ui/modal_helper.h"
#include "ui/option_control.h"
#include "ui/window_fixture.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace yk;

namespace {

class PhotoCommandsTest : public test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        openWindow();
        click("lblPhoto");
    }
    // "開く", answering the file dialog with `path` (empty: cancelled).
    void openThroughDialog(const QString &path)
    {
        test::onNextModal([path](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("写真読み込み"));
            EXPECT_TRUE(dialog->nameFilters().join(u' ').contains(QStringLiteral("*.jpeg")));
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed into the file name box, as the operator would.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        click("cmdPicFile");
    }
    QString storedPhoto() const { return QDir(shop.paths.npict()).filePath(design().photoFile); }
};

TEST_F(PhotoCommandsTest, APictureFileIsStoredPlacedTurnedAndTakenOff)
{
    EXPECT_FALSE(find<QPushButton>("cmdScanPaste")->isEnabled());
    openThroughDialog(test::samplePhoto());
    ASSERT_FALSE(design().photoFile.isEmpty());
    const QString first = design().photoFile;
    EXPECT_TRUE(QFileInfo(storedPhoto()).isFile());
    EXPECT_EQ(QImage(storedPhoto()).size(), QImage(test::samplePhoto()).size());
    EXPECT_FALSE(design().photoOn()); // held, not yet on the sheet
    EXPECT_TRUE(find<QPushButton>("cmdScanPaste")->isEnabled());

    click("cmdScanPaste");
    EXPECT_TRUE(design().photoOn());
    EXPECT_GT(doc().elementRects().rect(render::SheetElement::Photo).width, 0);
    const QSize before = doc().photo().image().size();
    const int photoHeight = doc().pictureSizes().photoHeight;

    click("cmdRTRight");
    EXPECT_EQ(doc().photo().image().size(), before.transposed());
    EXPECT_NE(design().photoFile, first); // stored anew; the old one stays for the records
    EXPECT_EQ(QImage(storedPhoto()).size(), before.transposed());
    EXPECT_TRUE(QFileInfo::exists(QDir(shop.paths.npict()).filePath(first)));
    EXPECT_EQ(doc().pictureSizes().photoHeight, photoHeight);
    click("cmdRTLeft");
    EXPECT_EQ(doc().photo().image().size(), before);

    click("cmdScanRemove");
    EXPECT_FALSE(design().photoOn());
    EXPECT_EQ(doc().elementRects().rect(render::SheetElement::Photo).width, 0);
}

// A cancelled dialog and a file that is no picture leave the sheet as it
// was; the second says so.
TEST_F(PhotoCommandsTest, ACancelledOrUnreadablePictureLeavesThePhotographAsItWas)
{
    openThroughDialog(test::samplePhoto());
    click("cmdScanPaste");
    const design::SheetDesign placed = design();

    openThroughDialog(QString());
    EXPECT_EQ(design(), placed);
    EXPECT_FALSE(doc().photo().isEmpty());
    EXPECT_TRUE(shop.messages.shown.empty());

    const QString bad = shop.folder.filePath(QStringLiteral("bad.jpg"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    openThroughDialog(bad);
    EXPECT_EQ(design(), placed);
    EXPECT_FALSE(doc().photo().isEmpty());
    ASSERT_EQ(shop.messages.shown.size(), 1u);
    EXPECT_TRUE(shop.messages.shown[0].text.startsWith(
        QStringLiteral("ファイルの読み込みに失敗しました。\n")));
    EXPECT_EQ(shop.messages.shown[0].icon, core::MessageIcon::Error);
}

// Held with Shift, "→" moves ten preview pixels at once, again after 500 ms
// and then every 100 ms, and stops when released.
TEST_F(PhotoCommandsTest, AHeldMoveButtonRepeatsAfterHalfASecondThenEveryTenth)
{
    openThroughDialog(test::samplePhoto());
    click("cmdScanPaste");
    find<QTabWidget>("SSTabPhoto")->setCurrentIndex(2);
    auto *right = find<QPushButton>("cmdPFRight");
    const float s = float(doc().page().geometry.pageHeightDots)
        / float(window->preview()->sheetRect().height());
    const int x0 = design().photoX;
    auto after = [&](int steps) {
        int x = x0;
        for (int i = 0; i < steps; ++i)
            x = core::roundInt(x + double(s) * 10);
        return x;
    };

    QTest::mousePress(right, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(design().photoX, after(1));
    QTest::qWait(400);
    EXPECT_EQ(design().photoX, after(1));
    QTest::qWait(160); // 560 ms: the first repeat
    EXPECT_EQ(design().photoX, after(2));
    QTest::qWait(300); // 860 ms: three more at 100 ms
    EXPECT_GE(design().photoX, after(4));
    QTest::mouseRelease(right, Qt::LeftButton, Qt::ShiftModifier);
    const int stopped = design().photoX;
    QTest::qWait(250);
    EXPECT_EQ(design().photoX, stopped);

    // Without Shift one pixel, upwards.
    const int y0 = design().photoY;
    QTest::mouseClick(find<QPushButton>("cmdPFUp"), Qt::LeftButton);
    EXPECT_EQ(design().photoY, core::roundInt(y0 - double(s)));
}

TEST_F(PhotoCommandsTest, AScanFromTheScannerBecomesThePhotograph)
{
    test::SaneTestDevice device;
    EXPECT_FALSE(find<QPushButton>("cmdScan")->isEnabled());
    click("ctlDoptScan");
    ASSERT_TRUE(find<QPushButton>("cmdScan")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("cmdPicFile")->isEnabled());
    click("cmdScan");
    ASSERT_FALSE(design().photoFile.isEmpty()) << shop.messages.shown.size();
    EXPECT_NEAR(QImage(storedPhoto()).width(), 40 / 25.4 * 300, 2);
    click("cmdScanPaste");
    EXPECT_TRUE(design().photoOn());
    EXPECT_TRUE(shop.messages.shown.empty());
}

// A scanner fault is told in SANE's words; a cancel, or no scanner at all,
// is silent; none of them changes the photograph.
TEST_F(PhotoCommandsTest, ScannerFaultsAreToldAndCancelsAreNot)
{
    openThroughDialog(test::samplePhoto());
    const design::SheetDesign held = design();
    click("ctlDoptScan");
    {
        test::SaneTestDevice device({.readStatus = "SANE_STATUS_IO_ERROR"});
        click("cmdScan");
        ASSERT_EQ(shop.messages.shown.size(), 1u);
        EXPECT_TRUE(shop.messages.shown[0].text.startsWith(
            QStringLiteral("スキャナー取り込みに失敗しました。\n")));
        EXPECT_GT(shop.messages.shown[0].text.size(), 20);
    }
    {
        test::SaneTestDevice device({.devices = 0});
        click("cmdScan");
    }
    {
        test::SaneTestDevice device({.readDelayMicroseconds = 200000});
        test::onNextModal([](QWidget *progress) {
            EXPECT_EQ(progress->objectName(), QStringLiteral("frmScan"));
            QTest::keyClick(progress, Qt::Key_Escape);
        });
        click("cmdScan");
    }
    EXPECT_EQ(shop.messages.shown.size(), 1u);
    EXPECT_EQ(design(), held);
}

} // namespace
