// The paper list and the paper editor driven as the operator drives them,
// and the paper they choose put on the sheet by the main window.

#include "catalog/paper_catalogue.h"
#include "cli/render_run.h"
#include "core/settings_store.h"
#include "support/gui_application.h"
#include "support/shop_folder.h"
#include "ui/dialog_driving.h"
#include "ui/main_window.h"
#include "ui/modal_helper.h"
#include "ui/paper_editor_dialog.h"
#include "ui/paper_list_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

using namespace yk;
using test::clickOn;
using test::enabled;

namespace {

// Each test gets its own shop folder, settings kept in memory, and the ShopContext the dialogs
// take; shop.messages answers message boxes as set with answerNext and records each one shown.
class PaperDialogsTest : public ::testing::Test {
protected:
    test::ShopFolder shop;
    core::MemorySettingsStore store;
    // Members are built in declaration order, so shop and store exist before context is built from
    // them.
    ui::ShopContext context {shop.data, store, shop.messages};

    void SetUp() override
    {
        test::guiApplication();
        // A fatal failure in SetUp skips the test body, so no test runs on data that did not load.
        ASSERT_TRUE(shop.load());
    }
    catalog::PaperCatalogue &papers() { return shop.data.papers; }
    // Loads the paper file from disk into a new catalogue, so checks see what was saved rather
    // than papers() in memory.
    catalog::PaperCatalogue fileAsWritten()
    {
        catalog::PaperCatalogue read;
        read.load(shop.paths.file(catalog::PaperCatalogue::kFileName), shop.messages);
        return read;
    }
    // Rows are numbered on the current page, 20 to a page: row 9 on page 0 is slot 9, and row 4 on
    // page 1 is slot 24.
    static void clickRow(QWidget *list, int row)
    {
        clickOn(list, QStringLiteral("lblPaper_%1").arg(row));
    }
    // Types the number on the keypad that a click on the label opens.
    static void enterOnKeypad(QWidget *editor, const QString &label, int value)
    {
        // Registered before the label click, which blocks in the keypad's loop until cmdEnter; for
        // example, 240 is typed as the digits 2, 4, 0.
        test::onNextModal([value](QWidget *pad) {
            for (QChar digit : QString::number(value))
                clickOn(pad, QStringLiteral("cmdNum_%1").arg(digit));
            clickOn(pad, "cmdEnter");
        });
        clickOn(editor, label);
    }
    QJsonObject renderLayout()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // CUPS_SERVER is pointed at a path inside the shop folder, so the render run does not use
        // the system's print server.
        env.insert("CUPS_SERVER", shop.folder.filePath("no-cups"));
        // yuikaza-render runs on the shop folder with --layout for at most 60 s, and its output is
        // parsed as one JSON object.
        const test::RenderRun run = test::runRender(
            {"--data-dir", shop.folder.path(), "--layout"}, QString(), 60000, env);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out).object();
    }
    static QString lastMessage(const test::ScriptedMessages &m)
    {
        return m.shown.empty() ? QString() : m.shown.back().text;
    }
};

TEST_F(PaperDialogsTest, APaperAddedCopiedMovedAndDeletedIsInTheFileEvenAfterCancel)
{
    // Covers the list and the editor and keypads nested below it; any still open after 20 s are
    // hidden, and rescued() then fails the test.
    test::ModalRescue rescue(20000);
    // Each callback registers the next modal's callback before the click that opens it, then acts
    // inside that modal's loop.
    test::onNextModal([&](QWidget *list) {
        clickRow(list, 9); // the empty slot between the built-in groups
        test::onNextModal([](QWidget *editor) {
            test::typeInto(editor, "txtName", QStringLiteral("特大判"));
            test::typeInto(editor, "txtMaker", QStringLiteral("自家製"));
            enterOnKeypad(editor, "lblTate", 400);
            enterOnKeypad(editor, "lblYoko", 560);
            test::child<QSlider>(editor, "SliderCOffset")->setValue(5);
            EXPECT_EQ(test::child<QLabel>(editor, "lblCOffset")->text(), "5");
            clickOn(editor, "cmdOK");
        });
        clickOn(list, "cmdNew");
        // The editor was closed by cmdOK inside its callback, so by now slot 9 holds the new
        // paper, with maker and name joined by two spaces.
        EXPECT_EQ(papers().displayText(9), QStringLiteral("自家製  特大判"));

        clickOn(list, "cmdCopy"); // into the first empty slot, 29, on page 2
        EXPECT_EQ(static_cast<ui::PaperListDialog *>(list)->page(), 1);
        clickOn(list, "cmdUp"); // 29 -> 28
        EXPECT_EQ(test::child<QLabel>(list, "lblPaper_8")->text(),
            QStringLiteral("自家製  特大判 のコピー"));

        static_cast<ui::PaperListDialog *>(list)->showPage(0);
        clickRow(list, 9);
        // Ok answers the question cmdDel asks; cmdCancel then closes the list and choosePaper
        // returns false, yet the addition, move and deletion are already in the file.
        shop.messages.answerNext(core::MessageAnswer::Ok);
        clickOn(list, "cmdDel");
        clickOn(list, "cmdCancel");
    });
    EXPECT_FALSE(ui::choosePaper(nullptr, context));
    EXPECT_FALSE(rescue.rescued());
    EXPECT_EQ(lastMessage(shop.messages), QStringLiteral("用紙「自家製  特大判」を削除します"));

    // Slot 9 went, so the copy and the paper it passed moved up one place.
    const catalog::PaperCatalogue file = fileAsWritten();
    EXPECT_EQ(file.count(), 44);
    EXPECT_EQ(file.at(9).name, QStringLiteral("豆判４号"));
    // The copy keeps every value typed in the editor, down to the slider's centre offset of 5.
    const catalog::PaperDef &copy = file.at(27);
    EXPECT_EQ(copy.name, QStringLiteral("特大判 のコピー"));
    EXPECT_EQ(copy.maker, QStringLiteral("自家製"));
    EXPECT_EQ(copy.height, 400);
    EXPECT_EQ(copy.width, 560);
    EXPECT_EQ(copy.centreOffset, 5);
    EXPECT_EQ(copy.guideType, 1);
    EXPECT_EQ(file.at(28).name, QStringLiteral("大反物判 "));
}

TEST_F(PaperDialogsTest, TheListGuardsItsEdgesAndAsksBeforeLosingAPaper)
{
    ui::PaperListDialog list(context);
    list.show();

    // Nothing selected: nothing but paging.
    for (const char *name :
        {"cmdNew", "cmdReg", "cmdCopy", "cmdIns", "cmdDel", "cmdUp", "cmdDown", "cmdOk", "cmdRev"})
        EXPECT_FALSE(enabled(&list, name)) << name;

    // A double click on an empty row only selects it.
    test::doubleClickOn(&list, "lblPaper_9");
    // An empty slot cannot be chosen, so the list stays open with cmdOk off.
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.selection(), 9);
    EXPECT_TRUE(enabled(&list, "cmdNew"));
    EXPECT_FALSE(enabled(&list, "cmdOk"));
    // Deleting an empty slot asks nothing and closes the gap.
    clickOn(&list, "cmdDel");
    // No message was shown, and the paper after slot 9 moved into it.
    EXPECT_TRUE(shop.messages.shown.empty());
    EXPECT_EQ(papers().at(9).name, QStringLiteral("豆判４号"));

    list.select(0);
    EXPECT_FALSE(enabled(&list, "cmdUp"));
    list.select(299);
    EXPECT_EQ(list.page(), 0); // the selection does not turn the page
    EXPECT_TRUE(enabled(&list, "cmdUp"));
    // Slot 299 ends the table, so cmdDown is off, as cmdUp was for slot 0.
    EXPECT_FALSE(enabled(&list, "cmdDown"));

    // A full table: no copy, and inserting asks about the last paper.
    for (int i = 0; i < catalog::PaperCatalogue::kSlots; ++i)
        if (papers().isEmpty(i))
            papers().at(i).name = QStringLiteral("紙%1").arg(i);
    // With every slot filled, cmdCopy finds no free slot and reports that instead of copying.
    list.select(3);
    clickOn(&list, "cmdCopy");
    EXPECT_EQ(lastMessage(shop.messages), QStringLiteral("追加できません"));
    EXPECT_EQ(shop.messages.shown.back().title, QStringLiteral("新規追加"));

    const QByteArray before = papers().fileBytes();
    const catalog::PaperDef last = papers().at(299);
    // Inserting at 3 would push slot 299 off the end, so the list asks first: No leaves the file
    // bytes as they were, while Yes empties slot 3 and puts another paper in slot 299.
    shop.messages.answerNext(core::MessageAnswer::No);
    clickOn(&list, "cmdIns");
    EXPECT_EQ(lastMessage(shop.messages),
        QStringLiteral("用紙「%1」が消えてしまいます。実行しますか？")
            .arg(papers().displayText(299)));
    EXPECT_EQ(papers().fileBytes(), before);
    shop.messages.answerNext(core::MessageAnswer::Yes);
    clickOn(&list, "cmdIns");
    EXPECT_TRUE(papers().isEmpty(3));
    EXPECT_NE(papers().at(299), last);
    EXPECT_TRUE(list.changed());
}

TEST_F(PaperDialogsTest, TheEditorKeepsWhatTheFileCanHold)
{
    catalog::PaperDef paper = papers().at(19);
    paper.printerName = QStringLiteral("もう無いプリンタ");
    paper.flags = 1 | 8; // bit 3 is not the editor's and passes through

    ui::PaperEditorDialog editor(paper, false, context);
    // A printer this machine does not have shows as the none entry, and paper() then returns an
    // empty printerName.
    EXPECT_EQ(test::child<QComboBox>(&editor, "cboPrinter")->currentText(), "(指定なし)");
    EXPECT_TRUE(test::child<QCheckBox>(&editor, "CheckOffset")->isChecked());
    EXPECT_EQ(test::child<QLabel>(&editor, "lblMizuFile")->text(), "(なし)");
    test::typeInto(&editor, "txtName", QStringLiteral("大杉判\"特\""));
    clickOn(&editor, "chkMname");
    const catalog::PaperDef edited = editor.paper();
    // ASCII double quotes typed into the name come back full-width in paper().
    EXPECT_EQ(edited.name, QStringLiteral("大杉判＂特＂"));
    EXPECT_TRUE(edited.printerName.isEmpty());
    // chkMname adds bit 1 while bits 0 and 3 pass through, so flags go from 9 to 11.
    EXPECT_EQ(edited.flags, 1 | 2 | 8);
    EXPECT_EQ(edited.height, paper.height);

    // Confirmed without a name, the slot stays empty.
    test::typeInto(&editor, "txtName", QString());
    // With the name cleared, paper() equals a default PaperDef, whatever else was edited.
    EXPECT_EQ(editor.paper(), catalog::PaperDef {});
}

TEST_F(PaperDialogsTest, AnEditedPaperChosenInTheWindowIsWhatYuikazaRenderLaysOut)
{
    ui::MainWindow window(shop.doc.get(), &store);
    window.show();
    // Checked so the test can see that choosing a paper unchecks it.
    test::child<QCheckBox>(&window, "chkZoom")->setChecked(true);
    const int slot = 24; // 東京製品 切手判
    test::ModalRescue rescue(20000);
    test::onNextModal([&](QWidget *list) {
        static_cast<ui::PaperListDialog *>(list)->showPage(1);
        clickRow(list, slot - 20);
        test::onNextModal([](QWidget *editor) {
            enterOnKeypad(editor, "lblTate", 240);
            enterOnKeypad(editor, "lblYoko", 330);
            test::child<QSlider>(editor, "SliderCOffset")->setValue(-7);
            clickOn(editor, "cmdOK");
        });
        // cmdReg opens the editor on the selected paper; cmdOk then takes that paper and closes
        // the list.
        clickOn(list, "cmdReg");
        clickOn(list, "cmdOk");
    });
    clickOn(&window, "cmdSelPaper");
    ASSERT_FALSE(rescue.rescued());

    const design::SheetDesign &d = shop.doc->design();
    EXPECT_EQ(d.currentPaper, papers().at(slot));
    EXPECT_EQ(d.currentPaper.height, 240);
    EXPECT_EQ(shop.data.recentPapers.at(0), d.currentPaper);
    EXPECT_EQ(d.paperSlot, 0);
    EXPECT_FALSE(shop.doc->paperChangeBusy());
    EXPECT_FALSE(test::child<QCheckBox>(&window, "chkZoom")->isChecked());
    // Page height is 240 mm times the vertical dpi over 25.4; at 600 dpi that is 5669.29, rounded
    // to 5669.
    EXPECT_EQ(shop.doc->page().geometry.pageHeightDots,
        core::roundInt(240 * shop.doc->page().geometry.dotsPerInchY / 25.4));

    // The shop's files as the program leaves them at exit, laid out by
    // yuikaza-render; then once more with the paper's centre offset at 0.
    core::runExitSteps(shop.steps.writeOnUnload);
    const QJsonObject layout = renderLayout();
    const QJsonObject g = layout["printGeometry"].toObject();
    // Width uses the horizontal dpi: 330 mm at 600 dpi is 7795.28, rounded to 7795.
    EXPECT_EQ(g["pageWidthDots"].toInt(), core::roundInt(330 * g["dotsPerInchX"].toInt() / 25.4));
    EXPECT_EQ(g["pageHeightDots"].toInt(), core::roundInt(240 * g["dotsPerInchY"].toInt() / 25.4));

    catalog::PaperCatalogue file = fileAsWritten();
    // Only the centre offset changes and is saved, so the two layouts differ by that offset alone.
    file.at(slot).centreOffset = 0;
    ASSERT_TRUE(file.save(shop.paths.file(catalog::PaperCatalogue::kFileName)));
    const int centred = renderLayout()["printOrigin"].toObject()["xDots"].toInt();
    // 7 mm to the left, give or take the rounding of each.
    EXPECT_NEAR(layout["printOrigin"].toObject()["xDots"].toInt() - centred,
        -7 * g["dotsPerInchX"].toInt() / 25.4, 1.0);
}

} // namespace
