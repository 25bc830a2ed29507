/*
 * Tests ui::OptionControl, a captioned choice, together with ui::OptionGroup, which keeps at most
 * one control on and emits chosen() with the index the operator picks. The Group helper builds
 * three controls in a shown window and records every chosen index. The tests use it to require
 * that setIndex and setValue move the choice silently, while clicks, keys and accessibility
 * actions are reported. Other tests check caption shortening and its tooltip, the underline colour
 * and how caption size scales the font.
 */
#include "input_events.h"
#include "support/gui_application.h"
#include "ui/option_control.h"
#include "ui/option_group.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace yk;
using ui::OptionControl;

namespace {

// Three alternatives in a window, and every chosen() the group sends.
struct Group {
    QWidget window;
    ui::OptionGroup group;
    QList<OptionControl *> controls;
    QList<int> chosen;

    explicit Group(OptionControl::Look look = OptionControl::Look::Indicator)
    {
        auto *layout = new QHBoxLayout(&window);
        for (const char *caption : {"全体", "名前", "会社"}) {
            auto *c = new OptionControl(QString::fromUtf8(caption), &window);
            c->setLook(look);
            layout->addWidget(c);
            // Added in caption order, so a control's index in the group equals its place in
            // controls.
            group.add(c);
            controls << c;
        }
        QObject::connect(&group, &ui::OptionGroup::chosen, [this](int i) { chosen << i; });
        window.show();
    }
};

bool hasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

TEST(OptionControl, OnlyTheOperatorsChoiceIsChosenAndEveryTimeItIsMade)
{
    test::guiApplication();
    Group g;
    // The program shows a design: no chain may run.
    g.group.setIndex(1);
    g.controls[2]->setValue(true);
    EXPECT_EQ(g.group.index(), 2);
    EXPECT_FALSE(g.controls[1]->value());
    EXPECT_TRUE(g.chosen.isEmpty());

    test::mouseClick(g.controls[0]);
    EXPECT_EQ(g.group.index(), 0);
    EXPECT_FALSE(g.controls[2]->value());
    // Choosing the one already on runs its chain again.
    test::mouseClick(g.controls[0]);
    EXPECT_TRUE(g.controls[0]->value());
    test::keyClick(g.controls[1], Qt::Key_Space, " ");
    // Two clicks on the first control and Space on the second give 0, 0, 1.
    EXPECT_EQ(g.chosen, (QList<int> {0, 0, 1}));
    EXPECT_EQ(g.group.index(), 1);

    // A disabled control cannot be chosen; the program may clear the group.
    g.controls[2]->setEnabled(false);
    // The disabled control ignores the click, so the index stays 1.
    test::mouseClick(g.controls[2]);
    EXPECT_EQ(g.group.index(), 1);
    g.group.setIndex(-1);
    EXPECT_EQ(g.group.index(), -1);
    EXPECT_EQ(g.chosen, (QList<int> {0, 0, 1}));
}

TEST(OptionControl, AScreenReaderFindsItUnderItsFullCaptionAndCanChooseIt)
{
    test::guiApplication();
    Group g(OptionControl::Look::Toggle);
    const QString paper = QStringLiteral("ミラユ 金封のし 大判 紅白蝶結び 短冊");
    g.controls[1]->setCaption(paper);
    // At 240 pixels the long caption does not fit, so the shown caption is shortened while the
    // accessible name keeps the full text.
    g.window.resize(240, g.window.height());

    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(g.controls[1]);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(g.controls[1]->shownCaption(), paper);
    EXPECT_EQ(a->text(QAccessible::Name), paper);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_TRUE(a->state().checkable);
    EXPECT_FALSE(a->state().checked);
    ASSERT_NE(a->actionInterface(), nullptr);
    // pressAction checks the control and emits chosen(1), as a click would.
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(a->state().checked);
    EXPECT_EQ(g.chosen, QList<int> {1});

    g.controls[0]->setLook(OptionControl::Look::Indicator);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(g.controls[0])->role(), QAccessible::RadioButton);
}

TEST(OptionControl, ANarrowCaptionIsShortenedAndShownInFullAsTooltip)
{
    test::guiApplication();
    QWidget window;
    auto *c = new OptionControl(QStringLiteral("A&B 紙工房\r\n御祝 大判"), &window);
    c->setLook(OptionControl::Look::Toggle);
    c->resize(c->sizeHint());
    window.show();
    // The shop's "&" is shown, line breaks become spaces.
    EXPECT_EQ(c->shownCaption(), QStringLiteral("A&B 紙工房 御祝 大判"));

    c->resize(c->minimumSizeHint());
    // A shortened caption ends in an ellipsis; the tooltip event below then shows the full
    // caption().
    EXPECT_TRUE(c->shownCaption().endsWith(QChar(0x2026))) << c->shownCaption().toStdString();
    EXPECT_LT(c->minimumSizeHint().width(), c->sizeHint().width() / 2);
    QHelpEvent help(QEvent::ToolTip, c->rect().center(), c->mapToGlobal(c->rect().center()));
    QApplication::sendEvent(c, &help);
    EXPECT_EQ(QToolTip::text(), c->caption());
    QToolTip::hideText();

    // Far narrower than its minimum: still painted, nothing negative.
    c->resize(3, c->height());
    // Even at 3 pixels wide, grab() still yields an image and the shown caption drops to at most
    // one character.
    EXPECT_FALSE(c->grab().isNull());
    EXPECT_TRUE(c->shownCaption().size() <= 1);
}

TEST(OptionControl, TheLineUnderTheCaptionFollowsItsStyle)
{
    test::guiApplication();
    OptionControl c(QStringLiteral("自動"));
    c.resize(c.sizeHint());
    const QColor green(128, 255, 128);
    EXPECT_EQ(c.lineColor(), green);
    EXPECT_TRUE(hasColour(c.grab().toImage(), green));

    // Hidden: the line takes the background, also a background set later.
    c.setHighlight(OptionControl::Highlight::Hidden);
    c.setBackColor(QColor(255, 255, 128));
    // In Hidden style lineColor follows backColor, including a background set after the style, so
    // the green is no longer painted.
    EXPECT_EQ(c.lineColor(), c.backColor());
    EXPECT_FALSE(hasColour(c.grab().toImage(), green));

    c.setHighlight(OptionControl::Highlight::Coloured);
    c.setHighlightColor(QColor(200, 0, 0));
    EXPECT_TRUE(hasColour(c.grab().toImage(), QColor(200, 0, 0)));
    // An invalid QColor sets the background back to the palette's Button colour.
    c.setBackColor(QColor());
    EXPECT_EQ(c.backColor(), c.palette().color(QPalette::Button));
}

TEST(OptionControl, CaptionSizeScalesTheInterfaceFont)
{
    test::guiApplication();
    OptionControl small(QStringLiteral("手動")), normal(QStringLiteral("手動")),
        large(QStringLiteral("手動"));
    small.setCaptionSize(OptionControl::CaptionSize::Small);
    large.setCaptionSize(OptionControl::CaptionSize::Large);
    // Large is the interface font times 14/12, so a 12 pt font becomes 14 pt; Small makes the size
    // hint narrower and Large makes it taller.
    EXPECT_DOUBLE_EQ(large.captionFont().pointSizeF(), normal.font().pointSizeF() * 14 / 12);
    EXPECT_LT(small.sizeHint().width(), normal.sizeHint().width());
    EXPECT_GT(large.sizeHint().height(), normal.sizeHint().height());
}
