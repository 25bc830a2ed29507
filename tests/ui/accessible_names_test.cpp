/*
 * Checks that nameControlsForAccessibility gives each control of a window an accessible name from
 * its caption, its buddy label or its tooltip, and the tooltip as description, while plain labels,
 * bare buttons and names already set get nothing new.
 */
#include "support/gui_application.h"
#include "ui/accessible_names.h"
#include "ui/number_field.h"
#include "ui/option_control.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace yk;

TEST(AccessibleNames, EveryControlIsNamedByItsCaptionOrItsTooltip)
{
    test::guiApplication();
    QWidget window;
    auto *form = new QFormLayout(&window);
    auto *print = new QPushButton(QStringLiteral("印刷(&P)"));
    print->setToolTip(QStringLiteral("印刷します (Ctrl+P)"));
    auto *address = new QLineEdit;
    address->setToolTip(QStringLiteral("住所を入力してください"));
    form->addRow(QStringLiteral("住所(&J)"), address); // the label is its buddy
    auto *company = new QLineEdit;
    company->setToolTip(QStringLiteral("<b>会社名</b>を入力してください"));
    auto *zoom = new QCheckBox(QStringLiteral("レイアウト固定"));
    auto *chosen = new QPushButton(QStringLiteral("選択"));
    chosen->setAccessibleName(QStringLiteral("用紙を選択"));
    // The number field's accessible texts are expected on its label() widget, not on the field
    // itself.
    auto *size = new ui::NumberField(1, 300, 24);
    size->setToolTip(QStringLiteral("表書の大きさ"));
    auto *paper = new ui::OptionControl(QStringLiteral("ミラユ 大判"));
    auto *bare = new QPushButton;
    auto *caption = new QLabel(QStringLiteral("用紙"));
    for (QWidget *w : {static_cast<QWidget *>(print), static_cast<QWidget *>(company),
             static_cast<QWidget *>(zoom), static_cast<QWidget *>(chosen),
             static_cast<QWidget *>(size), static_cast<QWidget *>(paper),
             static_cast<QWidget *>(bare), static_cast<QWidget *>(caption)})
        form->addRow(w);

    ui::nameControlsForAccessibility(&window);

    struct Expected {
        QWidget *w;
        const char *name;
        const char *description;
    };
    // Captions lose their mnemonic, so "印刷(&P)" gives "印刷" and the buddy label "住所(&J)" gives
    // "住所"; the tooltip's rich-text tags are stripped, and with no caption or label the plain
    // tooltip also becomes the name.
    const Expected expected[] = {
        {print, "印刷", "印刷します (Ctrl+P)"}, {address, "住所", "住所を入力してください"},
        {company, "会社名を入力してください", "会社名を入力してください"},
        {zoom, "レイアウト固定", ""}, {chosen, "用紙を選択", ""},
        {size->label(), "表書の大きさ", "表書の大きさ"}, {paper, "ミラユ 大判", ""}, {bare, "", ""},
        {caption, "", ""}, // a plain label is no control
    };
    for (const Expected &e : expected) {
        // The trace names the entry being checked, since the two checks alone don't say which
        // control failed.
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.w->accessibleName(), QString::fromUtf8(e.name));
        EXPECT_EQ(e.w->accessibleDescription(), QString::fromUtf8(e.description));
    }

    // Captions that change: the option control follows at once, other
    // controls when the helper runs again; names the window chose stay.
    paper->setCaption(QStringLiteral("紙工房 短冊"));
    EXPECT_EQ(paper->accessibleName(), "紙工房 短冊");
    print->setText(QStringLiteral("薄墨印刷"));
    chosen->setText(QStringLiteral("新規"));
    // The second run renames print from its new caption but keeps chosen's explicitly set name, so
    // the helper can be run again after captions change.
    ui::nameControlsForAccessibility(&window);
    EXPECT_EQ(print->accessibleName(), "薄墨印刷");
    EXPECT_EQ(chosen->accessibleName(), "用紙を選択");
}
