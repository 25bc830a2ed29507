// The composing window driven as the operator drives it: each widget writes
// its field through the document's chain, and the window shows what the
// document composed.

#include "core/settings_store.h"
#include "support/gui_application.h"
#include "support/shop_folder.h"
#include "ui/main_window.h"
#include "ui/modal_helper.h"
#include "ui/number_field.h"
#include "ui/option_control.h"
#include "ui/preview_widget.h"

#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace yk;

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    test::ShopFolder shop;
    QTemporaryDir config;
    std::unique_ptr<core::IniSettingsStore> store;
    std::unique_ptr<ui::MainWindow> window;

    void SetUp() override
    {
        test::guiApplication();
        ASSERT_TRUE(shop.load());
        store = std::make_unique<core::IniSettingsStore>(config.filePath("yk.ini"));
        window = std::make_unique<ui::MainWindow>(shop.doc.get(), store.get());
        window->resize(1280, 800);
        window->show();
        QCoreApplication::processEvents();
    }

    const design::SheetDesign &design() const { return shop.doc->design(); }
    template <typename T> T *find(const QString &name) const
    {
        T *w = window->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Japanese text arrives as the input method commits it.
    void type(const QString &box, const QString &text)
    {
        auto *edit = find<QLineEdit>(box);
        edit->setFocus();
        QInputMethodEvent preedit(text, {});
        QCoreApplication::sendEvent(edit, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(edit, &commit);
    }
    // At the left end, where a radio button's mark and caption are.
    void click(const QString &name)
    {
        QAbstractButton *b = find<QAbstractButton>(name);
        QTest::mouseClick(
            b, Qt::LeftButton, {}, QPoint(std::min(8, b->width() / 2), b->height() / 2));
    }
    void step(const QString &arrowsName, int times)
    {
        auto *field = find<QWidget>(arrowsName)->parentWidget();
        auto *n = qobject_cast<ui::NumberField *>(field);
        ASSERT_NE(n, nullptr) << arrowsName.toStdString();
        for (int i = 0; i < std::abs(times); ++i)
            n->stepBy(times > 0 ? 1 : -1);
    }
    int shown(const QString &labelName) const { return find<QLabel>(labelName)->text().toInt(); }
};

// Each widget's field and the chain behind it, in one table.
TEST_F(MainWindowTest, WidgetsWriteTheirFieldsAndLayOutTheSheet)
{
    click("ctlDoptNmSzA");
    ASSERT_TRUE(design().nameAutoSize);
    const int autoSize = design().nameSize;

    type("txtName_0", QStringLiteral("山田太郎"));
    EXPECT_EQ(design().names[0], QStringLiteral("山田太郎"));
    EXPECT_NE(design().nameSize, autoSize); // the whole block was fitted again
    EXPECT_EQ(shown("lblNamesz"), design().nameSize);
    EXPECT_GT(shop.doc->elementRects().rect(render::SheetElement::Names).width, 0);

    type("txtJuusyo", QStringLiteral("東京都中央区"));
    type("txtKaisya", QStringLiteral("山田商店"));
    type("txtYaku", QStringLiteral("店主"));
    EXPECT_EQ(design().address, QStringLiteral("東京都中央区"));
    EXPECT_EQ(design().company, QStringLiteral("山田商店"));
    EXPECT_EQ(design().title, QStringLiteral("店主"));

    // An arrow step is the operator's own size: "手動", the rest kept.
    const int address = design().addressSize;
    step("UpDown1", 2);
    EXPECT_FALSE(design().nameAutoSize);
    EXPECT_TRUE(find<ui::OptionControl>("ctlDoptNmSzM")->value());
    EXPECT_EQ(shown("lblNamesz"), design().nameSize);
    const int manual = design().nameSize;
    type("txtName_1", QStringLiteral("花子"));
    EXPECT_EQ(design().nameSize, manual);
    EXPECT_EQ(design().addressSize, address);

    // Free texts and "フリー２" lines.
    type("txtFree_0", QStringLiteral("寿"));
    type("txtFree2_3", QStringLiteral("四行目"));
    EXPECT_EQ(design().textFree[0], QStringLiteral("寿"));
    EXPECT_EQ(design().free2Str[3], QStringLiteral("四行目"));
    find<QTabWidget>("SSTabName")->setCurrentIndex(3);
    click("optFree2_1");
    EXPECT_EQ(design().free2Dir, 1);
    find<QTabWidget>("SSTabName")->setCurrentIndex(2);
    click("optFree0_1");
    EXPECT_EQ(design().freeDir[0], 1);

    // Options of the names block.
    click("ctlDoptCenterMode_2");
    EXPECT_EQ(design().centerMode, 2);
    click("ctlDoptPosV");
    EXPECT_FALSE(design().titleBeside);
    step("UpDownBBdif", 3);
    EXPECT_EQ(design().itemSpacing, 3);
    step("UpDown6", 4);
    EXPECT_EQ(design().copies, 5);
}

TEST_F(MainWindowTest, NameSpacingAndItsCheckBoxFollowEachOther)
{
    auto *check = find<QCheckBox>("chkOvl");
    step("UpDownNP", 2);
    EXPECT_EQ(design().nameSpacing, 2);
    EXPECT_TRUE(check->isChecked());
    step("UpDownNP", -2);
    EXPECT_FALSE(check->isChecked());
    step("UpDownNP", -3);
    EXPECT_TRUE(check->isChecked());
    click("chkOvl");
    EXPECT_EQ(design().nameSpacing, 0);
    EXPECT_EQ(shown("lblNP"), 0);
}

TEST_F(MainWindowTest, InscriptionButtonsChooseTheRecentTextOrNone)
{
    click("ctlDoptOmote_1");
    EXPECT_TRUE(design().hasOmote);
    EXPECT_EQ(design().omoteText, shop.data.recentInscriptions.at(1));
    EXPECT_GT(shop.doc->elementRects().rect(render::SheetElement::Omote).width, 0);
    click("ctlDoptNoOmote");
    EXPECT_FALSE(design().hasOmote);
    EXPECT_TRUE(design().omoteText.isEmpty());

    // A size typed on the keypad outside 1..300 shows the size rule's 151.
    click("ctlDoptOmote_0");
    test::onNextModal([](QWidget *pad) {
        QTest::keyClicks(pad, QStringLiteral("0"));
        QTest::keyClick(pad, Qt::Key_Return);
    });
    QTest::mouseClick(find<QLabel>("lblOms"), Qt::LeftButton);
    EXPECT_EQ(design().omoteSize, 151);
    EXPECT_FALSE(design().omoteAutoSize);
    EXPECT_EQ(shown("lblOms"), 151);
    EXPECT_TRUE(find<ui::OptionControl>("ctlDoptOmoSzM")->value());
    click("ctlDoptOmoSzA");
    EXPECT_TRUE(design().omoteAutoSize);
    EXPECT_NE(design().omoteSize, 151);
}

TEST_F(MainWindowTest, FuriganaTabOpensOnlyForTheNamesThereAre)
{
    auto *tabs = find<QTabWidget>("SSTabName");
    tabs->setCurrentIndex(1); // no name yet: back to the names
    EXPECT_EQ(tabs->currentIndex(), 0);

    type("txtName_0", QStringLiteral("一郎"));
    type("txtName_2", QStringLiteral("三郎"));
    tabs->setCurrentIndex(1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(
            find<QLineEdit>(QStringLiteral("txtFuri_%1").arg(i))->isEnabled(), i == 0 || i == 2)
            << i;
    type("txtFuri_2", QStringLiteral("さぶろう"));
    EXPECT_EQ(design().furigana[2], QStringLiteral("さぶろう"));
}

TEST_F(MainWindowTest, PaperButtonsChangeThePaperAndThePage)
{
    const int before = shop.doc->page().geometry.pageHeightDots;
    click("ctlDoptPaper_3");
    EXPECT_EQ(design().paperSlot, 3);
    EXPECT_EQ(design().currentPaper.name, shop.data.recentPapers.at(3).name);
    EXPECT_NE(shop.doc->page().geometry.pageHeightDots, before);
    // "レイアウト固定" serves one paper change and is cleared after it.
    auto *keep = find<QCheckBox>("chkZoom");
    keep->setChecked(true);
    click("ctlDoptPaper_0");
    EXPECT_FALSE(keep->isChecked());
}

TEST_F(MainWindowTest, ThePreviewRepaintsWhatTheDocumentComposed)
{
    auto *preview = window->preview();
    const QImage before = preview->grabSheet();
    type("txtName_0", QStringLiteral("鈴木"));
    const QImage after = preview->grabSheet();
    EXPECT_EQ(before.size(), after.size());
    EXPECT_NE(before, after);
    // The paper keeps its aspect inside the preview.
    const sheet::PrinterPage &page = shop.doc->page();
    const double paper = double(page.geometry.pageWidthDots) / page.geometry.pageHeightDots;
    const double shownAspect = double(preview->sheetRect().width()) / preview->sheetRect().height();
    EXPECT_NEAR(shownAspect, paper, 0.02);
}

// A character the shop's files cannot hold is kept and drawn as typed; the
// status line says it will not be saved.
TEST_F(MainWindowTest, ACharacterOutsideTheCodePageIsKeptAndTold)
{
    // (頰 is not among the shop's external characters, which are kept.)
    type("txtName_0", QStringLiteral("頰田"));
    EXPECT_EQ(design().names[0], QStringLiteral("頰田"));
    EXPECT_TRUE(window->statusBar()->currentMessage().contains(QStringLiteral("頰")));
    type("txtName_0", QString());
    find<QLineEdit>("txtName_0")->clear();
    window->showDesign();
}

// A size set by hand is kept even when the text then runs off the paper;
// the status line says so, and says no more once it fits again.
TEST_F(MainWindowTest, TextOffThePaperIsToldOnTheStatusLine)
{
    type("txtJuusyo", QStringLiteral("東京都千代田区丸の内一丁目一番一号丸の内ビルディング"));
    step("UpDown2", 120);
    EXPECT_FALSE(design().nameAutoSize);
    EXPECT_TRUE(window->statusBar()->currentMessage().contains(QStringLiteral("はみ出して")));
    click("ctlDoptNmSzA");
    EXPECT_FALSE(window->statusBar()->currentMessage().contains(QStringLiteral("はみ出して")));
}

TEST_F(MainWindowTest, PanelTabsShowTheirPanels)
{
    click("lblMizu");
    EXPECT_EQ(window->activePanel(), 2);
    EXPECT_TRUE(find<QWidget>("FrameMizu")->isVisible());
    EXPECT_FALSE(find<QWidget>("FrameMain")->isVisible());
    click("lblMain");
    EXPECT_EQ(window->activePanel(), 0);
    EXPECT_EQ(find<QTabWidget>("SSTabName")->currentIndex(), 0);
}

TEST_F(MainWindowTest, EveryControlHasAnAccessibleName)
{
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window.get()) && !w->isVisible())
            continue;
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)
            || qobject_cast<ui::NumberLabel *>(w))
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
    EXPECT_EQ(window->preview()->accessibleName(), QStringLiteral("プレビュー"));
}

} // namespace
