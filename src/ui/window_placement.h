#pragma once
// Every window restores its placement when it loads and saves it when it
// unloads, under its own key of WINPOS in the settings store.

#include "core/settings_store.h"

#include <QString>

class QWidget;

namespace yk::ui {

// Writes the window's state and outer rectangle (in twips).
void saveWindowPlacement(core::SettingsStore &settings, const QString &key, const QWidget *window);

// Applies a stored placement: state 0 moves the window and sizes it when it
// is resizable, state 2 maximises it; nothing stored, state 1 or unreadable
// fields leave it as it is. Call before or after the window is first shown.
void restoreWindowPlacement(
    const core::SettingsStore &settings, const QString &key, QWidget *window);

// False for a window of fixed size (equal minimum and maximum size, a layout
// that fixes it, or a fixed-size dialog).
bool isResizable(const QWidget *window);

} // namespace yk::ui
