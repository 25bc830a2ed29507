// The catalogue dialogs driven from the composing window as the operator
// drives them: the inscription list and direct entry behind "選択" and
// "新規", and the phrase dictionary behind "辞書".

#include "core/settings_store.h"
#include "platform/external_characters.h"
#include "sheet/design_files.h"
#include "support/file_bytes.h"
#include "support/file_lines.h"
#include "support/gui_application.h"
#include "support/shop_folder.h"
#include "ui/main_window.h"
#include "ui/modal_helper.h"
#include "ui/option_control.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace yk;
using core::MessageAnswer;

namespace {

// Japanese arrives as the input method commits it.
void commit(QWidget *box, const QString &text)
{
    // Focus is given first, then the whole text arrives in one commit event sent straight to the
    // box, instead of as separate key presses.
    box->setFocus();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(box, &commit);
}

// A missing widget records a failure that carries its object name, and null is returned.
template <typename T> T *child(QWidget *parent, const QString &name)
{
    T *w = parent->findChild<T *>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

void press(QWidget *parent, const QString &name)
{
    QTest::mouseClick(child<QWidget>(parent, name), Qt::LeftButton);
}

// Each test gets a fresh shop folder, an ini store in a temporary folder, and a main window shown
// and active; the wait for activation lets key clicks and focus checks reach the window.
class CatalogDialogsTest : public ::testing::Test {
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
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    const design::SheetDesign &design() const { return shop.doc->design(); }
    QStringList recent() const { return shop.data.recentInscriptions.entries(); }
    // This is the caption of the window's i-th inscription option, ctlDoptOmote_i.
    QString caption(int i) const
    {
        return child<ui::OptionControl>(window.get(), QStringLiteral("ctlDoptOmote_%1").arg(i))
            ->caption();
    }
    // Presses the window's button; `inDialog` acts in the modal dialog it opens.
    void run(const QString &button, std::function<void(QWidget *)> inDialog)
    {
        // The 10000 ms bound given to ModalRescue reports through rescued() a dialog that stayed
        // open, so that a missed closing button shows up as a failure.
        test::ModalRescue rescue(10000);
        bool opened = false;
        test::onNextModal([&](QWidget *dialog) {
            opened = true;
            inDialog(dialog);
        });
        press(window.get(), button);
        EXPECT_TRUE(opened) << button.toStdString();
        EXPECT_FALSE(rescue.rescued()) << "a dialog stayed open";
    }
    QStringList fileLines(const QString &name) const
    {
        // The file is split at CR LF; callers index the result by slot number.
        return test::crLfLines(test::readWholeFile(shop.paths.file(name)));
    }
};

} // namespace

TEST_F(CatalogDialogsTest, ChosenInscriptionsAndSentencesBecomeTheRecentFour)
{
    // A sentence keeps CR LF between its lines and its leading spaces; the caption check below
    // replaces each CR LF with one space.
    const QString sentence = QStringLiteral("御結婚\r\n  おめでとう\r\n    ございます");
    const struct {
        const char *what;
        std::function<void(QWidget *)> act;
        QString inscription;
        QStringList recent;
    } steps[] = {
        {"an inscription by 決定",
            [](QWidget *d) {
                press(d, "lblOmote_2");
                press(d, "cmdOk");
            },
            QStringLiteral("快気祝"),
            {QStringLiteral("快気祝"), QStringLiteral("内 祝"), QStringLiteral("御 祝"),
                QStringLiteral("御中元")}},
        {"a sentence by a double click",
            [](QWidget *d) {
                press(d, "cmdMode");
                press(d, "lblOmote_0"); // a double click's first press
                QTest::mouseDClick(child<QWidget>(d, "lblOmote_0"), Qt::LeftButton);
            },
            sentence,
            {sentence, QStringLiteral("快気祝"), QStringLiteral("内 祝"), QStringLiteral("御 祝")}},
        {"the last recent one comes to the front",
            [](QWidget *d) {
                press(d, "lblOmote_0");
                press(d, "cmdOk");
            },
            QStringLiteral("御 祝"),
            {QStringLiteral("御 祝"), sentence, QStringLiteral("快気祝"), QStringLiteral("内 祝")}},
        {"the keys: Down twice, then the next page",
            [](QWidget *d) {
                QTest::keyClick(d, Qt::Key_Down); // selects the first slot
                QTest::keyClick(d, Qt::Key_Down);
                QTest::keyClick(d, Qt::Key_PageDown);
                QTest::keyClick(d, Qt::Key_Return);
            },
            QStringLiteral("準優勝"),
            {QStringLiteral("準優勝"), QStringLiteral("御 祝"), sentence,
                QStringLiteral("快気祝")}},
    };
    // The steps share one window and one recent list, so each expectation builds on the step
    // before; a choice goes to the front, the list holds four, and a choice already in the list
    // moves forward instead of appearing twice, for example step three turns {sentence, 快気祝, 内 祝,
    // 御 祝} into {御 祝, sentence, 快気祝, 内 祝}.
    for (const auto &s : steps) {
        SCOPED_TRACE(s.what);
        run("cmdOmoteSel", s.act);
        EXPECT_EQ(design().omoteText, s.inscription);
        EXPECT_TRUE(design().hasOmote);
        EXPECT_EQ(recent(), s.recent);
        // For the sentence the caption is "御結婚", one space, then the two and four leading spaces
        // of the following lines.
        EXPECT_EQ(caption(0), QString(s.inscription).replace(QStringLiteral("\r\n"), " "));
        EXPECT_TRUE(child<ui::OptionControl>(window.get(), "ctlDoptOmote_0")->value());
    }
    // Cancelling, and 決定 without a choice, change nothing.
    run("cmdOmoteSel", [](QWidget *d) {
        press(d, "cmdOk");
        press(d, "cmdCancel");
    });
    EXPECT_EQ(design().omoteText, QStringLiteral("準優勝"));
    // Exactly one message over the whole test: none of the four steps showed any.
    ASSERT_EQ(shop.messages.shown.size(), 1u);
    EXPECT_EQ(shop.messages.shown[0].text, QStringLiteral("表書を選択してください。"));
    EXPECT_EQ(shop.messages.shown[0].title, QStringLiteral("表書選択"));
}

TEST_F(CatalogDialogsTest, TypedTextsAreUsedOrRegistered)
{
    // "新規" of the window: registered into the first free slot, saved at
    // once, and used.
    run("cmdOmoteEnt", [](QWidget *d) {
        commit(child<QWidget>(d, "txtOmoteEnt"), QStringLiteral("御年賀"));
        press(d, "cmdReg");
    });
    EXPECT_EQ(design().omoteText, QStringLiteral("御年賀"));
    EXPECT_EQ(recent().first(), QStringLiteral("御年賀"));
    // Index 46 of OMOTE.SDT is where this shop's first free slot lies, and the line is checked on
    // disk because registration saves at once.
    EXPECT_EQ(fileLines("OMOTE.SDT").value(46), QStringLiteral("御年賀"));

    // Only blanks: told, and the dialog stays until cancelled.
    run("cmdOmoteEnt", [](QWidget *d) {
        // A full-width space together with an ASCII space still counts as blank.
        commit(child<QWidget>(d, "txtOmoteEnt"), QStringLiteral("　 "));
        press(d, "cmdReg");
        press(d, "cmdCancel");
    });
    // Only the blank-text message: the registration before it showed none.
    ASSERT_EQ(shop.messages.shown.size(), 1u);
    EXPECT_EQ(shop.messages.shown[0].text, QStringLiteral("表書を入力してください。"));
    EXPECT_EQ(shop.messages.shown[0].title, QStringLiteral("表書入力"));
    EXPECT_EQ(design().omoteText, QStringLiteral("御年賀"));

    // A sentence of two lines registered into the selected empty slot of
    // the list, then chosen there.
    run("cmdOmoteSel", [](QWidget *d) {
        // cmdMode switches the list to sentences and lblOmote_8 selects an empty slot; the entry
        // handler is registered before 新規, which opens the entry dialog.
        press(d, "cmdMode");
        press(d, "lblOmote_8");
        test::onNextModal([](QWidget *entry) {
            EXPECT_EQ(entry->windowTitle(), QStringLiteral("文章入力"));
            auto *box = child<QPlainTextEdit>(entry, "txtOmoteEnt");
            commit(box, QStringLiteral("暑中"));
            // In the sentence entry Return breaks the line; in the inscription entry further down,
            // Return decides.
            QTest::keyClick(box, Qt::Key_Return); // a line break in a sentence
            commit(box, QStringLiteral("御見舞"));
            press(entry, "cmdReg");
        });
        press(d, "cmdNew");
        press(d, "cmdOk");
    });
    EXPECT_EQ(design().omoteText, QStringLiteral("暑中\r\n御見舞"));
    // The design keeps the line break as CR LF, while BUNS.SDT stores it as a tab, so each
    // sentence stays on one line of the file.
    EXPECT_EQ(fileLines("BUNS.SDT").value(8), QStringLiteral("暑中\t御見舞"));

    // A used slot selected on another page is not the target of 新規.
    run("cmdOmoteSel", [](QWidget *d) {
        press(d, "lblOmote_0"); // 御 祝
        press(d, "cmdNext");
        test::onNextModal([](QWidget *entry) {
            commit(child<QPlainTextEdit>(entry, "txtOmoteEnt"), QStringLiteral("御礼"));
            press(entry, "cmdReg");
        });
        press(d, "cmdNew");
        press(d, "cmdCancel");
    });
    // These lines are read after 取消, so registering is saved even when the list dialog is
    // cancelled.
    EXPECT_EQ(fileLines("OMOTE.SDT").value(0), QStringLiteral("御 祝"));
    EXPECT_EQ(fileLines("OMOTE.SDT").value(47), QStringLiteral("御礼"));

    // 表書 typed in the list dialog's 新規 and used without registering.
    run("cmdOmoteSel", [](QWidget *d) {
        test::onNextModal([](QWidget *entry) {
            auto *box = child<QPlainTextEdit>(entry, "txtOmoteEnt");
            commit(box, QStringLiteral("御餞別"));
            QTest::keyClick(box, Qt::Key_Return); // 決定
        });
        press(d, "cmdNew");
    });
    EXPECT_EQ(design().omoteText, QStringLiteral("御餞別"));
    // Used for the sheet, but never written to the inscription file.
    EXPECT_FALSE(fileLines("OMOTE.SDT").contains(QStringLiteral("御餞別")));
}

TEST_F(CatalogDialogsTest, DeletingAndInsertingAskAndAreSavedOnClosing)
{
    // Yes is queued for the deletion's confirmation, and it is the only question: insertion asks
    // nothing.
    shop.messages.answerNext(MessageAnswer::Yes);
    run("cmdOmoteSel", [](QWidget *d) {
        press(d, "lblOmote_3");
        press(d, "cmdDel"); // 志 goes, 満中陰志 moves up
        press(d, "lblOmote_0");
        press(d, "cmdIns"); // slot 0 empty, the rest one down
        press(d, "cmdCancel");
    });
    ASSERT_EQ(shop.messages.shown.size(), 1u);
    EXPECT_EQ(shop.messages.shown[0].text, QStringLiteral("表書「志」を削除します。"));
    EXPECT_EQ(shop.messages.shown[0].title, QStringLiteral("削除確認"));
    // Before the edits slots 0 to 4 held 御 祝, 内 祝, 快気祝, 志 and 満中陰志; deleting 3 and then inserting
    // at 0 gives an empty slot followed by 御 祝, 内 祝, 快気祝 and 満中陰志, written even though the dialog
    // was cancelled.
    const QStringList lines = fileLines("OMOTE.SDT");
    EXPECT_EQ(lines.mid(0, 5),
        (QStringList {QString(), QStringLiteral("御 祝"), QStringLiteral("内 祝"),
            QStringLiteral("快気祝"), QStringLiteral("満中陰志")}));
    EXPECT_EQ(lines.size(), 46);
}

TEST_F(CatalogDialogsTest, TheDictionaryPastesIntoTheFocusedBox)
{
    auto *name = child<QLineEdit>(window.get(), "txtName_0");
    commit(name, QStringLiteral("山田太郎様"));
    // Characters 2 and 3 are selected, and the phrase replaces them.
    name->setSelection(2, 2); // 太郎

    run("cmdDic", [](QWidget *d) {
        press(d, "lblTango_0");
        press(d, "cmdOk");
    });
    EXPECT_EQ(name->text(), QStringLiteral("山田代表取締役様"));
    EXPECT_EQ(design().names[0], QStringLiteral("山田代表取締役様"));
    // The cursor ends after the pasted phrase: 2 plus the 5 characters of 代表取締役 gives 7, and focus
    // goes back to the name box.
    EXPECT_EQ(name->cursorPosition(), 7);
    EXPECT_EQ(window->focusWidget(), name);

    // An external character of the shop's font, from its group.
    run("cmdDic", [](QWidget *d) {
        press(d, "cmdGaiji");
        QTest::mouseClick(
            child<QRadioButton>(d, "optGaijiGrp_3"), Qt::LeftButton, {}, QPoint(6, 6));
        press(d, "lblGaiji_0");
        // The cell's code F040 arrives in the name as U+E000, inserted at the cursor before 様, the
        // same pairing the sheets-file test checks as the bytes F0 40.
        EXPECT_TRUE(child<QLabel>(d, "lblCode")->text().startsWith("F040"));
        press(d, "cmdOk");
    });
    EXPECT_EQ(design().names[0], QStringLiteral("山田代表取締役") + QChar(0xE000) + "様");

    // A phrase registered and the dialog cancelled: nothing pasted, the
    // dictionary saved all the same.
    run("cmdDic", [](QWidget *d) {
        test::onNextModal([](QWidget *entry) {
            commit(child<QLineEdit>(entry, "txtTango"), QStringLiteral("代表理事"));
            press(entry, "cmdReg");
        });
        press(d, "cmdNew");
        press(d, "cmdCancel");
    });
    EXPECT_EQ(fileLines("CSTR.DIC").value(2 + 28), QStringLiteral("代表理事"));
    EXPECT_EQ(shop.data.phrases.at(28), QStringLiteral("代表理事"));
    // Still 9 characters: 山田代表取締役 (7), U+E000 and 様.
    EXPECT_EQ(design().names[0].size(), 9);

    // Another panel shown: a beep, no dialog.
    window->setActivePanel(1);
    test::ModalRescue rescue(1000);
    bool opened = false;
    test::onNextModal([&](QWidget *) { opened = true; }, 300);
    press(window.get(), "cmdDic");
    QTest::qWait(400);
    EXPECT_FALSE(opened);
}

TEST_F(CatalogDialogsTest, TheExternalCharacterViewPagesThroughAGroup)
{
    child<QLineEdit>(window.get(), "txtName_0")->setFocus();
    run("cmdDic", [](QWidget *d) {
        press(d, "cmdGaiji");
        EXPECT_FALSE(child<QWidget>(d, "FrameDic")->isVisible());
        // Group 0 starts at F740; cell 63 is F740 plus 63, which is F77F, and it is hidden because
        // 0x7F is not a Shift_JIS trail byte.
        EXPECT_TRUE(child<QRadioButton>(d, "optGaijiGrp_0")->isChecked()); // F740
        EXPECT_TRUE(child<QWidget>(d, "lblGaiji_0")->isVisible());
        EXPECT_FALSE(child<QWidget>(d, "lblGaiji_63")->isVisible()); // F77F
        press(d, "cmdNext");
        press(d, "cmdNext");
        // Three pages of 64 cells cover F740 to F7FF, so 次 is disabled on the third page.
        EXPECT_FALSE(child<QPushButton>(d, "cmdNext")->isEnabled());
        EXPECT_EQ(child<QLabel>(d, "lblPage")->text(), QStringLiteral("3頁"));
        // The third page starts at F7C0, so cell 60 is F7FC, the last trail byte; F7FD to F7FF are
        // hidden.
        for (int cell : {60, 61, 62, 63}) // F7FC shown, F7FD..F7FF hidden
            EXPECT_EQ(
                child<QWidget>(d, QStringLiteral("lblGaiji_%1").arg(cell))->isVisible(), cell == 60)
                << cell;
        press(d, "cmdGaiji");
        EXPECT_TRUE(child<QWidget>(d, "FrameDic")->isVisible());
        press(d, "cmdCancel");
    });
}

// 𠮷 typed through the input method is kept as the shop's external
// character: stored in NOSHI.DEF as its user-defined code, read back, and
// drawn with the external-character font's glyph.
TEST_F(CatalogDialogsTest, AnExternalCharacterSurvivesTheSheetsFile)
{
    // 𠮷 is two UTF-16 units, but the design stores it as the single unit U+E000 without any
    // status-bar warning.
    commit(child<QLineEdit>(window.get(), "txtName_0"), QString::fromUcs4(U"𠮷田"));
    const QString stored = QChar(0xE000) + QStringLiteral("田");
    EXPECT_EQ(design().names[0], stored);
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());

    // Running the exit steps writes NOSHI.DEF, where U+E000 appears as F0 40 followed by the
    // Shift_JIS bytes of 田.
    core::runExitSteps(shop.steps.writeOnUnload);
    const QByteArray def = test::readWholeFile(shop.paths.file("NOSHI.DEF"));
    EXPECT_TRUE(def.contains(QByteArray("\xF0\x40") + platform::toSjis(QStringLiteral("田"))));

    EXPECT_EQ(sheet::readLastDesign(shop.data, shop.messages).names[0], stored);

    // The preview shows the glyph: without the font the name's box lacks
    // the ink of its first character.
    auto picture = [this] {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        render::BackgroundBuffer background;
        render::PhotoLayer photo;
        QPainter p(&image);
        shop.doc->drawPreview(p, image.size(), background, photo);
        return image;
    };
    // The preview is drawn with the external-character font, then without it, then with it
    // restored; the images must differ, and the last must equal the first, so restoring the font
    // undoes the change completely.
    const QImage with = picture();
    const platform::ExternalCharacterFont font = platform::externalCharacterFont();
    platform::useExternalCharacterFont({});
    const QImage without = picture();
    platform::useExternalCharacterFont(font);
    EXPECT_NE(with, without);
    EXPECT_EQ(picture(), with);
}
