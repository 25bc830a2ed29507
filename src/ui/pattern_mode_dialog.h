#pragma once
// The pattern settings (frmSetPatternMode, "パターン設定"), opened from the
// system settings: the basic mode lists patterns only, the extended mode
// also writes and reads pattern files. The new mode applies from the next
// opening of the pattern list.

#include "core/app_settings.h"

class QWidget;

namespace yk::ui {

// Shows the dialog modally over parent. "決定" stores the chosen mode in
// settings.patternMode (saved with the other settings by the caller) and
// returns true; "取消" or closing changes nothing.
bool choosePatternMode(QWidget *parent, core::AppSettings &settings);

} // namespace yk::ui
