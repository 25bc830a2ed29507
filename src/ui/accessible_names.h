#pragma once
// Names for screen readers and UI automation. A window calls
// nameControlsForAccessibility() once its widgets are built, so that every
// control is found under the words the operator sees: its caption, or its
// tooltip where it shows none.

#include <QString>

class QWidget;

namespace yk::ui {

// Gives every control under root (root included) that has no accessible name
// its caption, or its tooltip where it has no caption, and every control that
// has no accessible description its tooltip. Names set by the window are
// kept. A name given here is renewed when the function runs again after a
// caption changed; an OptionControl renews its own at once.
// Controls are buttons, checkable group boxes and every widget that takes
// the keyboard focus (text boxes, lists, number labels ...).
void nameControlsForAccessibility(QWidget *root);

// The caption a control shows, without the "&" of keyboard shortcuts (and
// without a Japanese-style "(&P)" suffix); for a text box or a number label,
// the text of the label whose buddy it is. "" when it shows none.
QString controlCaption(const QWidget *control);

// For a control whose caption changes while the window is open: when its
// accessible name is still the one nameControlsForAccessibility() gave it
// from its caption, the new caption replaces it.
void renewGivenAccessibleName(QWidget *control, const QString &caption);

} // namespace yk::ui
