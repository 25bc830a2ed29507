#pragma once
// A number field bound to what its number means: the arrows (and wheel)
// apply the stepped number, a click on the number opens the keypad and
// applies the typed one when it differs from the shown one.

#include <functional>

namespace yk::core {
class SettingsStore;
}

namespace yk::ui {

class NumberField;

// `typed` defaults to `stepped`. Without a settings store (the keypad keeps
// its placement there) the label opens nothing.
void bindNumber(NumberField *field, core::SettingsStore *settings, std::function<void(int)> stepped,
    std::function<void(int)> typed = {});

} // namespace yk::ui
