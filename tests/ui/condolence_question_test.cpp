// "印刷" on a condolence inscription offers light ink; the answer picks the
// ink, "取消" prints nothing, and "メンテナンス" turns the question off.

#include "sheet/condolence_ink.h"
#include "ui/condolence_question.h"
#include "ui/modal_helper.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QPushButton>

using namespace yk;

namespace {

// Each test starts with the base fixture's setup and an open window.
class CondolenceQuestionTest : public test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        openWindow();
    }
    // Sets the inscription through recent slot 0, gives the sheet a name, and hands the result to
    // the window.
    void useInscription(const QString &text)
    {
        design::SheetDesign d = design();
        d.chooseRecentInscription(0, text);
        d.names[0] = QStringLiteral("山田太郎");
        useDesign(d);
    }
    // Counts only the light-ink questions, which are titled 薄墨印刷, among the shown messages.
    int questions() const
    {
        int n = 0;
        for (const test::ShownMessage &m : shop.messages.shown)
            n += m.title == QStringLiteral("薄墨印刷") ? 1 : 0;
        return n;
    }
    int pdfCount() const
    {
        return int(QDir(shop.pdfFolder.path()).entryList({QStringLiteral("*.pdf")}).size());
    }
};

TEST_F(CondolenceQuestionTest, TheAnswerChoosesTheInk)
{
    const struct {
        QString inscription;
        std::optional<core::MessageAnswer> answer; // none: no question
        std::optional<bool> lightInk;
    } cases[] = {
        {QStringLiteral("御霊前"), core::MessageAnswer::Yes, true},
        {QStringLiteral("御 霊 前"), core::MessageAnswer::No, false},
        {QStringLiteral("御　仏　前"), core::MessageAnswer::Cancel, std::nullopt},
        {QStringLiteral("御祝"), std::nullopt, false},
    };
    for (const auto &c : cases) {
        shop.messages.shown.clear();
        useInscription(c.inscription);
        // An answer is queued only where a question is expected.
        if (c.answer)
            shop.messages.answerNext(*c.answer);
        EXPECT_EQ(ui::chooseInkForPrint(doc(), *store), c.lightInk) << c.inscription.toStdString();
        EXPECT_EQ(questions(), c.answer ? 1 : 0) << c.inscription.toStdString();
    }
    // The list was written for the shop to edit.
    EXPECT_TRUE(QFile::exists(shop.paths.file(sheet::condolenceListFileName())));
}

TEST_F(CondolenceQuestionTest, PrintAsksAndCancelPrintsNothing)
{
    useInscription(QStringLiteral("御霊前"));
    shop.messages.answerNext(core::MessageAnswer::Cancel);
    // Cancelling the question prints nothing; the next print, answered Yes, asks again and gives
    // exactly one PDF.
    click(QStringLiteral("cmdPrint"));
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(pdfCount(), 0);

    shop.messages.answerNext(core::MessageAnswer::Yes);
    click(QStringLiteral("cmdPrint"));
    EXPECT_EQ(questions(), 2);
    EXPECT_EQ(pdfCount(), 1);

    // "薄墨印刷" is light ink already: no question.
    click(QStringLiteral("cmdUsu"));
    EXPECT_EQ(questions(), 2);
    EXPECT_EQ(pdfCount(), 2);
}

TEST_F(CondolenceQuestionTest, MaintenanceTurnsTheQuestionOff)
{
    test::ModalRescue rescue(20000);
    // A modal without chkAskUsu is hidden so it cannot block; on the maintenance dialog the tick
    // is cleared and confirmed with cmdOk.
    test::onNextModal([](QWidget *modal) {
        auto *ask = modal->findChild<QCheckBox *>(QStringLiteral("chkAskUsu"));
        if (!ask) {
            modal->hide();
            return;
        }
        EXPECT_TRUE(ask->isChecked());
        ask->setChecked(false);
        QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("cmdOk")), Qt::LeftButton);
    });
    click(QStringLiteral("cmdMent"));
    ASSERT_FALSE(rescue.rescued());
    // The switch is read back from the store, and afterwards a condolence inscription prints at
    // once with no question.
    EXPECT_FALSE(sheet::asksLightInkForCondolences(*store));

    useInscription(QStringLiteral("御霊前"));
    click(QStringLiteral("cmdPrint"));
    EXPECT_EQ(questions(), 0);
    EXPECT_EQ(pdfCount(), 1);
}

} // namespace
