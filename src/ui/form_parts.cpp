/*
 * Factory helpers that build named, tool-tipped controls for the dialogs. Each sets the object
 * name the control is known by and, when a tooltip is given, uses the same text as the accessible
 * description. Buttons, checks and radios take their caption as accessible name, while text boxes
 * and number fields take the tooltip.
 */
#include "ui/form_parts.h"

#include "ui/number_field.h"
#include "ui/option_control.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace yk::ui {

namespace {

template <typename W> W *named(W *w, const QString &name, const QString &tooltip)
{
    w->setObjectName(name);
    // An empty tooltip leaves both the tool tip and the accessible description unset.
    if (!tooltip.isEmpty()) {
        w->setToolTip(tooltip);
        w->setAccessibleDescription(tooltip);
    }
    return w;
}

} // namespace

QPushButton *makeButton(
    QWidget *parent, const QString &name, const QString &caption, const QString &tooltip)
{
    auto *b = named(new QPushButton(caption, parent), name, tooltip);
    b->setAccessibleName(caption);
    // Not auto-default, so Enter presses only a button made default explicitly, such as the
    // dialogs' "決定".
    b->setAutoDefault(false);
    // As narrow as its caption allows (the style's usual minimum is wider),
    // so a column of controls fits beside the preview on a small screen.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(caption) + 24);
    return b;
}

OptionControl *makeOption(
    QWidget *parent, const QString &name, const QString &caption, const QString &tooltip)
{
    auto *o = named(new OptionControl(caption, parent), name, tooltip);
    o->setHighlight(OptionControl::Highlight::Hidden);
    // A short caption is never cut.
    o->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The minimum width is fixed from the size hint at creation; a caption changed later does not
    // update it.
    o->setMinimumWidth(o->sizeHint().width());
    return o;
}

OptionControl *makeToggle(QWidget *parent, const QString &name, const QString &tooltip)
{
    auto *o = named(new OptionControl(QString(), parent), name, tooltip);
    o->setLook(OptionControl::Look::Toggle);
    o->setHighlight(OptionControl::Highlight::Hidden);
    // Ignored width lets the layout give a captionless toggle whatever width its column has.
    o->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return o;
}

QCheckBox *makeCheck(
    QWidget *parent, const QString &name, const QString &caption, const QString &tooltip)
{
    auto *c = named(new QCheckBox(caption, parent), name, tooltip);
    c->setAccessibleName(caption);
    return c;
}

QRadioButton *makeRadio(
    QWidget *parent, const QString &name, const QString &caption, const QString &tooltip)
{
    auto *r = named(new QRadioButton(caption, parent), name, tooltip);
    r->setAccessibleName(caption);
    return r;
}

QLineEdit *makeTextBox(QWidget *parent, const QString &name, const QString &tooltip)
{
    auto *t = named(new QLineEdit(parent), name, tooltip);
    // A text box has no caption, so the tooltip names it and shows as placeholder while the box is
    // empty.
    t->setAccessibleName(tooltip);
    t->setPlaceholderText(tooltip);
    return t;
}

NumberField *makeNumber(QWidget *parent, const QString &labelName, const QString &arrowsName,
    int minimum, int maximum, const QString &tooltip)
{
    // The field starts at its minimum; callers set the real value afterwards.
    auto *n = new NumberField(minimum, maximum, minimum, parent);
    n->setObjectNames(labelName, arrowsName);
    if (!tooltip.isEmpty()) {
        n->setToolTip(tooltip);
        n->label()->setToolTip(tooltip);
        // The tooltip goes on the field, its label and its arrows, so it shows wherever the
        // pointer rests; both parts also take it as accessible name.
        n->arrows()->setToolTip(tooltip);
        n->label()->setAccessibleDescription(tooltip);
        n->label()->setAccessibleName(tooltip);
        n->arrows()->setAccessibleName(tooltip);
    }
    return n;
}

QLabel *makeCaption(QWidget *parent, const QString &text, QWidget *buddy)
{
    auto *l = new QLabel(text, parent);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

} // namespace yk::ui
