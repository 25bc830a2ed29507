#pragma once
// "印刷" on a sheet whose inscription is a condolence one asks whether the
// sheet goes out in light ink instead of black.

#include <optional>

namespace yk::core {
class SettingsStore;
}
namespace yk::sheet {
class SheetDocument;
}

namespace yk::ui {

// The ink "印刷" prints in: true for light ink when the operator takes the
// offer ("はい", the default), false for black (no condolence inscription,
// the question turned off, or "いいえ"); nothing when the operator
// cancelled the print.
std::optional<bool> chooseInkForPrint(sheet::SheetDocument &doc, core::SettingsStore &settings);

} // namespace yk::ui
