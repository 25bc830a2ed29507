/*
 * Drives ui::QtMessages through real modal QMessageBox windows: test::onNextModal polls for the
 * active modal widget and runs the test's callback inside that box's event loop, where it reads
 * the box or presses a button; the test then checks what show() returned. The fixture clears
 * SystemCloseRequest's pending flag before and after each test, because the flag is process-wide
 * and a SIGTERM left pending would make later modals close at once.
 */
#include "modal_helper.h"
#include "support/gui_application.h"
#include "ui/close_request.h"
#include "ui/qt_messages.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <csignal>

using namespace yk;
using core::MessageAnswer;
using core::MessageButtons;
using core::MessageIcon;

namespace {

class QtMessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::guiApplication();
        ui::SystemCloseRequest::clearPending();
    }
    void TearDown() override { ui::SystemCloseRequest::clearPending(); }
};

} // namespace

TEST_F(QtMessagesTest, ShowsTheBoxAndReturnsTheButtonPressed)
{
    ui::QtMessages messages;
    QString title, text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Registered before show(), which blocks in the box's own loop until the No button pressed
    // here ends it.
    test::onNextModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        test::findChildWithText<QPushButton>(box, "いいえ(&N)")->click();
    });
    EXPECT_EQ(messages.show("前回正常終了していません。", QString(), MessageIcon::Question,
                  MessageButtons::YesNo),
        MessageAnswer::No);
    EXPECT_EQ(title, core::applicationTitle());
    EXPECT_EQ(text, "前回正常終了していません。");
    EXPECT_EQ(icon, QMessageBox::Question);
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList {"いいえ(&N)", "はい(&Y)"}));
}

TEST_F(QtMessagesTest, SigtermCancelsTheOpenBoxAndEveryLaterModal)
{
    // Without these handlers the raised SIGTERM would take its default action and end the process.
    ASSERT_TRUE(ui::SystemCloseRequest::installSignalHandlers());
    ui::SystemCloseRequest closeRequest;
    ui::QtMessages messages;
    bool sawBox = false;
    // Any modal still open after 3 s is hidden, so a close request that fails ends the test
    // instead of hanging it.
    test::ModalRescue rescue(3000);
    test::onNextModal([&](QWidget *) {
        sawBox = true;
        std::raise(SIGTERM);
    });
    EXPECT_EQ(messages.show("データのバックアップをします。", QString(), MessageIcon::None,
                  MessageButtons::OkCancel),
        MessageAnswer::Cancel);
    EXPECT_TRUE(sawBox);
    EXPECT_TRUE(ui::SystemCloseRequest::pending());

    // Later boxes answer at once; a dialog is cancelled as soon as it shows.
    EXPECT_EQ(messages.show("?", QString(), MessageIcon::Question, MessageButtons::YesNo),
        MessageAnswer::No);
    QDialog dialog;
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_FALSE(rescue.rescued());
}
