/*
 * Tests ui::NumberField, a number shown in a label with up and down arrows, under mouse, wheel,
 * keyboard, program and accessibility use. The Field helper puts one field in a shown window and
 * records every stepped, valueChanged and labelClicked signal in order. The tests rely on this
 * record to require that operator actions emit both stepped and valueChanged, while setValue and
 * setRange emit valueChanged only.
 */
#include "input_events.h"
#include "support/gui_application.h"
#include "ui/number_field.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace yk;
using ui::NumberField;

namespace {

// A field in a window, and what it told.
struct Field {
    QWidget window;
    NumberField *field;
    QList<int> stepped, changed;
    int clicks = 0;

    Field(int minimum, int maximum, int value)
    {
        field = new NumberField(minimum, maximum, value, &window);
        (new QVBoxLayout(&window))->addWidget(field);
        field->setObjectNames(QStringLiteral("lblOms"), QStringLiteral("UpDownOms"));
        QObject::connect(field, &NumberField::stepped, [this](int v) { stepped << v; });
        QObject::connect(field, &NumberField::valueChanged, [this](int v) { changed << v; });
        QObject::connect(field, &NumberField::labelClicked, [this] { ++clicks; });
        window.show();
    }
    QLabel *label() { return window.findChild<QLabel *>(QStringLiteral("lblOms")); }
    QToolButton *up() { return field->arrows()->upButton(); }
    QToolButton *down() { return field->arrows()->downButton(); }
};

} // namespace

TEST(NumberField, ArrowsWheelAndKeysStepWithinTheRangeAndSayTheOperatorDidIt)
{
    test::guiApplication();
    Field f(1, 300, 298);
    ASSERT_NE(f.label(), nullptr);
    ASSERT_EQ(f.window.findChild<QWidget *>(QStringLiteral("UpDownOms")), f.field->arrows());

    // From 298 the up click gives 299, and a full 120 notch on the label gives 300, the maximum,
    // which disables the up arrow.
    test::mouseClick(f.up());
    test::wheel(f.label(), 120);
    EXPECT_EQ(f.label()->text(), "300");
    EXPECT_FALSE(f.up()->isEnabled());
    // At the top nothing moves and nothing is told.
    test::wheel(f.up(), 240);
    f.field->stepBy(1);
    test::keyClick(f.label(), Qt::Key_Down);
    test::wheel(f.down(), -60); // half a notch waits for the other half
    test::wheel(f.label(), -60);
    // Traced: up 299, wheel 300, nothing from the wheel or stepBy at the top, Down 299, then the
    // two half notches together give 298.
    EXPECT_EQ(f.stepped, (QList<int> {299, 300, 299, 298}));
    EXPECT_EQ(f.changed, f.stepped);
    EXPECT_EQ(f.clicks, 0);

    // The program's settings: into the range, told as a change only.
    f.field->setValue(0);
    f.field->setValue(5000);
    f.field->setValue(300);
    EXPECT_EQ(f.label()->text(), "300");
    // The first four entries are the steps; setValue(0) clamps to 1, 5000 clamps to 300, and the
    // repeated 300 adds nothing.
    EXPECT_EQ(f.changed.mid(4), (QList<int> {1, 300}));
    EXPECT_EQ(f.stepped.size(), 4);
    EXPECT_FALSE(f.up()->isEnabled());
    EXPECT_TRUE(f.down()->isEnabled());

    // A narrower range takes the number along; negative numbers show too.
    f.field->setRange(-10, 30);
    // Narrowing to -10..30 pulls 300 down to 30, and -12 is clamped to -10; neither is counted as
    // a step.
    EXPECT_EQ(f.field->value(), 30);
    f.field->setValue(-12);
    EXPECT_EQ(f.label()->text(), "-10");
    EXPECT_EQ(f.stepped.size(), 4);
}

TEST(NumberField, AClickOnTheLabelAsksForANumber)
{
    test::guiApplication();
    Field f(1, 99, 3);
    test::mouseClick(f.label());
    test::keyClick(f.label(), Qt::Key_Return);
    test::keyClick(f.label(), Qt::Key_Space, " ");
    // A mouse click, Return and Space each count as one labelClicked.
    EXPECT_EQ(f.clicks, 3);

    // Released outside the label, the click is withdrawn.
    test::mousePress(f.label(), f.label()->rect().center());
    test::mouseRelease(f.label(), QPoint(-5, -5));
    // Disabled, the field takes nothing.
    f.field->setEnabled(false);
    test::mouseClick(f.label());
    test::mouseClick(f.up());
    test::wheel(f.label(), 120);
    EXPECT_EQ(f.clicks, 3);
    EXPECT_TRUE(f.stepped.isEmpty());
    EXPECT_EQ(f.field->value(), 3);
}

TEST(NumberField, AScreenReaderReadsTheNumberUnderTheFieldsTooltip)
{
    test::guiApplication();
    Field f(1, 300, 24);
    f.field->setToolTip(QStringLiteral("表書の大きさ"));
    // The field passes its tooltip on to the label and to the arrow buttons.
    EXPECT_EQ(f.label()->toolTip(), "表書の大きさ");
    EXPECT_EQ(f.up()->toolTip(), "表書の大きさ");

    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(f.label());
    ASSERT_NE(a, nullptr);
    // The label's accessible interface presents the whole field as a spin box, with the tooltip as
    // its name and the number as its value.
    EXPECT_EQ(a->role(), QAccessible::SpinBox);
    EXPECT_EQ(a->text(QAccessible::Name), "表書の大きさ");
    EXPECT_EQ(a->text(QAccessible::Value), "24");
    QAccessibleValueInterface *value = a->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), 300);

    f.field->setValue(30);
    EXPECT_EQ(value->currentValue().toInt(), 30);
    // Its actions are the operator's.
    a->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // increaseAction steps 30 to 31 as an arrow click would, and pressAction counts as a label
    // click.
    EXPECT_EQ(f.stepped, QList<int> {31});
    EXPECT_EQ(f.clicks, 1);

    // A name the window gives wins over the tooltip.
    f.label()->setAccessibleName(QStringLiteral("表書 大きさ"));
    EXPECT_EQ(a->text(QAccessible::Name), "表書 大きさ");
    EXPECT_EQ(a->text(QAccessible::Description), "表書の大きさ");
}
