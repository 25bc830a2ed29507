#include "core/settings_keys.h"
#include "input_events.h"
#include "modal_helper.h"
#include "support/gui_application.h"
#include "ui/number_pad.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace yk;

namespace {

// The operator's work on the keypad, one character a step: a digit, "<"
// the last digit off, "C" clear, "=" confirm, "x" cancel.
struct PadCase {
    int start;
    const char *steps;
    int result;
    const char *shownBeforeConfirming;
};

const PadCase kCases[] = {
    {25, "3=", 3, "3"}, // the first digit starts a new number
    {25, "<3=", 23, "23"}, // "←" first: the digits extend the number
    {12, "x", 12, "12"}, // cancelled: the caller keeps its number
    {12, "45x", 12, "45"}, // typed, then cancelled
    {40, "56789=", 5678, "5678"}, // the fifth digit is ignored
    {0, "9999=", 9999, "9999"}, // from 999 a fourth digit still goes in
    {7, "<=", 0, "0"}, // "←" on one digit shows 0
    {42, "=", 42, "42"}, // confirmed at once: the number unchanged
    {300, "C7=", 7, "7"}, // clear, then a new number
    {300, "<C7=", 7, "7"}, {-15, "<5=", -15, "-15"}, // a negative number grows away from 0
};

void press(QWidget *pad, char step, bool byKeys)
{
    auto button = [pad](const char *name) {
        auto *b = pad->findChild<QPushButton *>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    };
    if (step >= '0' && step <= '9') {
        if (byKeys)
            test::keyClick(pad, Qt::Key_0 + (step - '0'), QString(QChar(step)));
        else
            button(QStringLiteral("cmdNum_%1").arg(step).toLatin1())->click();
        return;
    }
    switch (step) {
    case '<':
        byKeys ? test::keyClick(pad, Qt::Key_Backspace) : button("cmdBS")->click();
        break;
    case 'C':
        byKeys ? test::keyClick(pad, Qt::Key_C, "c") : button("cmdClr")->click();
        break;
    case '=':
        byKeys ? test::keyClick(pad, Qt::Key_Return) : button("cmdEnter")->click();
        break;
    case 'x':
        byKeys ? test::keyClick(pad, Qt::Key_Escape) : button("cmdCancel")->click();
        break;
    }
}

} // namespace

TEST(NumberPad, DigitsBackspaceClearConfirmAndCancelByButtonsAndByKeys)
{
    test::guiApplication();
    core::MemorySettingsStore settings;
    for (bool byKeys : {false, true}) {
        for (const PadCase &c : kCases) {
            SCOPED_TRACE(testing::Message() << c.start << " " << c.steps << " keys " << byKeys);
            QString shown;
            test::ModalRescue rescue(5000);
            test::onNextModal([&](QWidget *pad) {
                const QString steps = QString::fromLatin1(c.steps);
                for (QChar step : steps) {
                    if (step == u'=' || step == u'x')
                        shown = pad->findChild<QLabel *>(QStringLiteral("lblAns"))->text();
                    press(pad, step.toLatin1(), byKeys);
                }
            });
            EXPECT_EQ(ui::askNumber(nullptr, c.start, settings), c.result);
            EXPECT_EQ(shown, QString::fromLatin1(c.shownBeforeConfirming));
            EXPECT_FALSE(rescue.rescued());
        }
    }
}

TEST(NumberPad, EnterConfirmsAfterAClickAndOtherWaysOutCancel)
{
    test::guiApplication();
    core::MemorySettingsStore settings;
    // A digit clicked with the mouse, then Enter on the keyboard.
    test::onNextModal([](QWidget *pad) {
        pad->findChild<QPushButton *>(QStringLiteral("cmdNum_8"))->click();
        test::keyClick(pad, Qt::Key_Enter, QString(), Qt::KeypadModifier);
    });
    EXPECT_EQ(ui::askNumber(nullptr, 20, settings), 8);
    EXPECT_FALSE(settings.value(core::keys::kWinpos, QStringLiteral("CALC"), {}).isEmpty());

    // Letters and the window's close box change nothing.
    test::onNextModal([](QWidget *pad) {
        test::keyClick(pad, Qt::Key_A, "a");
        test::keyClick(pad, Qt::Key_5, "5", Qt::ControlModifier);
        EXPECT_EQ(pad->findChild<QLabel *>(QStringLiteral("lblAns"))->text(), "20");
        pad->close();
    });
    EXPECT_EQ(ui::askNumber(nullptr, 20, settings), 20);
}
