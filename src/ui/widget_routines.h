#pragma once
// Small queries on widgets and the keyboard that many windows share.

#include <QList>

class QAbstractButton;

namespace yk::ui {

// The index of the first checked button of an option group, -1 when none is.
int selectedIndex(const QList<QAbstractButton *> &group);

// True while a Shift key is held down.
bool isShiftDown();

} // namespace yk::ui
