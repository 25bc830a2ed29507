/*
 * Holds option controls in the order added and keeps at most one on: a control's toggled(true)
 * turns every other control off through setValue(false), which sends no chosen(), and a control's
 * chosen() is passed on with its position in the list.
 */
#include "ui/option_group.h"

#include "ui/option_control.h"

namespace yk::ui {

OptionGroup::OptionGroup(QObject *parent)
    : QObject(parent)
{
}

void OptionGroup::add(OptionControl *control)
{
    controls_.append(control);
    connect(control, &QAbstractButton::toggled, this, [this, control](bool on) {
        if (on)
            turnOthersOff(control);
    });
    connect(control, &OptionControl::chosen, this,
        [this, control] { emit chosen(static_cast<int>(controls_.indexOf(control))); });
    // A destroyed control drops out of the list, moving the indices of the controls after it down
    // by one.
    connect(control, &QObject::destroyed, this, [this, control] { controls_.removeAll(control); });
    if (control->value())
        turnOthersOff(control);
}

int OptionGroup::index() const
{
    for (qsizetype i = 0; i < controls_.size(); ++i)
        if (controls_[i]->value())
            return static_cast<int>(i);
    return -1;
}

void OptionGroup::setIndex(int index)
{
    if (index >= 0 && index < controls_.size()) {
        controls_[index]->setValue(true);
        return;
    }
    for (OptionControl *c : controls_)
        c->setValue(false);
}

void OptionGroup::turnOthersOff(OptionControl *on)
{
    for (OptionControl *c : controls_)
        if (c != on)
            c->setValue(false);
}

} // namespace yk::ui
