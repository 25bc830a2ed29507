// The window's commands on the sheet, driven through its widgets: clearing
// the texts and bringing them back, clearing everything, the paper change
// keeping the layout or starting it afresh, and the card program.

#include "sheet/sheet_clearing.h"
#include "ui/modal_helper.h"
#include "ui/number_field.h"
#include "ui/window_fixture.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QThread>

using namespace yk;

namespace {

class SheetCommandsTest : public test::WindowTest {
protected:
    void type(const QString &box, const QString &text)
    {
        auto *edit = find<QLineEdit>(box);
        edit->setFocus();
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(edit, &commit);
    }
};

TEST_F(SheetCommandsTest, ClearingTextsTakesASelectionThenEverythingAndUndoesOnce)
{
    openWindow();
    type("txtName_0", QStringLiteral("山田太郎"));
    type("txtKaisya", QStringLiteral("山田商店"));
    type("txtFree2_2", QStringLiteral("寿"));
    doc().editDesign().soeText = QStringLiteral("添書");
    doc().editDesign().namesOffsetY = 40;

    // A selection in the company box: only it goes, the caret where it began.
    auto *company = find<QLineEdit>("txtKaisya");
    company->setFocus();
    company->setSelection(2, 2);
    click("cmdDel");
    EXPECT_EQ(design().company, QStringLiteral("山田"));
    EXPECT_EQ(company->cursorPosition(), 2);
    EXPECT_EQ(design().names[0], QStringLiteral("山田太郎"));

    // Nothing selected: every text, the side inscription too; automatic
    // sizes, offsets back to 0, the names tab with the first box ready.
    window->setActivePanel(2);
    click("cmdDel");
    EXPECT_TRUE(sheet::designTexts(design()).join(QString()).isEmpty());
    EXPECT_TRUE(design().nameAutoSize && design().omoteAutoSize && design().soeAutoSize);
    EXPECT_EQ(design().namesOffsetY, 0);
    EXPECT_EQ(window->activePanel(), 0);
    EXPECT_TRUE(find<QLineEdit>("txtName_0")->hasFocus());
    EXPECT_TRUE(find<QLineEdit>("txtKaisya")->text().isEmpty());

    // On the empty sheet the same button brings the texts back.
    click("cmdDel");
    EXPECT_EQ(design().names[0], QStringLiteral("山田太郎"));
    EXPECT_EQ(design().company, QStringLiteral("山田"));
    EXPECT_EQ(design().free2Str[2], QStringLiteral("寿"));
    EXPECT_EQ(design().soeText, QStringLiteral("添書"));
    EXPECT_EQ(find<QLineEdit>("txtName_0")->text(), QStringLiteral("山田太郎"));

    // "全消去" keeps what "文字消去" kept: Ctrl+Z on the cleared sheet
    // brings back the texts of the last "文字消去".
    click("cmdDel");
    type("txtName_1", QStringLiteral("別人"));
    click("cmdPosInit");
    EXPECT_TRUE(design().names[1].isEmpty());
    QTest::keyClick(find<QLineEdit>("txtName_0"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(design().names[0], QStringLiteral("山田太郎"));
    EXPECT_TRUE(design().names[1].isEmpty());
    // With texts on the sheet Ctrl+Z brings nothing back.
    QTest::keyClick(find<QLineEdit>("txtName_0"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(design().names[0], QStringLiteral("山田太郎"));
}

TEST_F(SheetCommandsTest, ClearingEverythingStartsTheSheetAfresh)
{
    design::SheetDesign d = design();
    addSamplePhoto(d);
    d.applyTemplate(test::factoryPicture("OrgTemplate/円.emf"));
    d.musubiFile = test::factoryPicture("OrgMusubi/紅白蝶結び5本.emf");
    d.logoFile = test::factoryPicture("OrgLogo/サンプルロゴ.emf");
    d.names[0] = QStringLiteral("山田");
    d.nameSpacing = 3;
    d.centerMode = 2;
    d.style(design::TextElement::Names) = {QStringLiteral("@IPAmj明朝"), 3, 5};
    d.namesOffsetY = 25;
    useDesign(d);
    openWindow();
    find<QCheckBox>("chkNoBkg")->setChecked(true);
    window->setActivePanel(3);
    const int builds = window->preview()->backgroundBuilds();

    click("cmdPosInit");
    const core::AppSettings &settings = shop.data.settings;
    EXPECT_EQ(design().pictureFlags, 0);
    EXPECT_TRUE(design().photoFile.isEmpty() && design().musubiFile.isEmpty()
        && design().logoFile.isEmpty() && design().templateFile.isEmpty());
    EXPECT_TRUE(doc().photo().isEmpty());
    EXPECT_TRUE(design().names[0].isEmpty());
    EXPECT_FALSE(design().hasOmote);
    EXPECT_EQ(design().nameSpacing, 0);
    EXPECT_EQ(design().centerMode, settings.defaultCenterMode);
    EXPECT_EQ(design().itemSpacing, settings.defaultItemSpacing);
    EXPECT_EQ(design().namesOffsetY, 0);
    for (const design::TextStyle &style : design().styles)
        EXPECT_EQ(style, (design::TextStyle {settings.basicFont, settings.basicColorIndex, 0}));
    EXPECT_FALSE(find<QCheckBox>("chkNoBkg")->isChecked());
    EXPECT_EQ(window->activePanel(), 0);
    QCoreApplication::processEvents();
    EXPECT_GT(window->preview()->backgroundBuilds(), builds); // the mizuhiki is gone
}

// From a 100 mm high paper to a 150 mm one: "レイアウト固定" scales every size
// and offset by 1.5 (halves to even) and is unchecked after; without it the
// sheet starts afresh on the new paper.
TEST_F(SheetCommandsTest, PaperChangeKeepsTheLayoutInProportionOrStartsAfresh)
{
    catalog::PaperDef low = shop.data.recentPapers.at(0);
    low.name = QStringLiteral("百");
    low.width = 70;
    low.height = 100;
    catalog::PaperDef high = low;
    high.name = QStringLiteral("百五十");
    high.height = 150;
    shop.data.recentPapers.at(0) = low;
    shop.data.recentPapers.at(1) = high;
    doc().chooseRecentPaper(0, false);
    design::SheetDesign d = design();
    d.names[0] = QStringLiteral("山田");
    d.omoteText = QStringLiteral("御祝");
    d.nameAutoSize = false;
    d.nameSize = 31;
    d.omoteOffsetY = 101; // 151.5: to 152
    d.namesOffsetY = -7; // -10.5: to -10
    d.photoX = 200;
    d.logoY = -64;
    useDesign(d);
    openWindow();

    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "keeping the layout" : "afresh");
        click("ctlDoptPaper_1");
        click("ctlDoptPaper_0"); // from the 100 mm paper again
        doc().editDesign() = d;
        doc().editDesign().currentPaper = low;
        doc().layOutAll();
        find<QCheckBox>("chkZoom")->setChecked(keep);
        click("ctlDoptPaper_1");
        EXPECT_EQ(design().currentPaper.height, 150);
        EXPECT_FALSE(find<QCheckBox>("chkZoom")->isChecked());
        if (keep) {
            EXPECT_FALSE(design().nameAutoSize);
            EXPECT_EQ(design().nameSize, 46); // 46.5
            EXPECT_EQ(design().omoteOffsetY, 152);
            EXPECT_EQ(design().namesOffsetY, -10);
            EXPECT_EQ(design().photoX, 300);
            EXPECT_EQ(design().logoY, -96);
        } else {
            EXPECT_TRUE(design().nameAutoSize && design().omoteAutoSize);
            EXPECT_EQ(design().omoteOffsetY, 0);
            EXPECT_EQ(design().namesOffsetY, 0);
            EXPECT_NE(design().photoX, 200);
        }
        EXPECT_EQ(find<QLabel>("lblNamesz")->text().toInt(), design().nameSize);
    }
}

TEST_F(SheetCommandsTest, TheCardButtonStartsTheShopsCardProgram)
{
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    openWindow();
    EXPECT_FALSE(find<QPushButton>("cmdCardPrint")->isVisibleTo(window.get()));

    QDir(data.path()).mkpath(QStringLiteral("applications"));
    const QString marker = data.filePath(QStringLiteral("card"));
    QFile entry(data.filePath(QStringLiteral("applications/price.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write(
        "[Desktop Entry]\nType=Application\nName=カード\nExec=touch " + marker.toUtf8() + "\n");
    entry.close();
    window.reset();
    openWindow();
    ASSERT_TRUE(find<QPushButton>("cmdCardPrint")->isVisible());
    click("cmdCardPrint");
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(marker) && clock.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_TRUE(QFileInfo::exists(marker));
    qputenv("XDG_DATA_HOME", previous);
}

} // namespace
