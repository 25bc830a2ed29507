/*
 * Finds the first checked button of a group, skipping null entries, and reads Shift from the live
 * keyboard state rather than from the last event.
 */
#include "ui/widget_routines.h"

#include <QAbstractButton>
#include <QGuiApplication>

namespace yk::ui {

int selectedIndex(const QList<QAbstractButton *> &group)
{
    for (qsizetype i = 0; i < group.size(); ++i)
        if (group[i] && group[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

bool isShiftDown()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

} // namespace yk::ui
