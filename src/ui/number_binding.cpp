/*
 * Wires a NumberField so that steps apply the stepped action and a label click opens the keypad,
 * applying the typed number only when it differs from the field's current value.
 */
#include "ui/number_binding.h"

#include "ui/number_field.h"
#include "ui/number_pad.h"

namespace yk::ui {

void bindNumber(NumberField *field, core::SettingsStore *settings, std::function<void(int)> stepped,
    std::function<void(int)> typed)
{
    if (!typed)
        typed = stepped;
    QObject::connect(field, &NumberField::stepped, field, stepped);
    QObject::connect(field, &NumberField::labelClicked, field, [field, settings, typed] {
        if (!settings)
            return;
        const int v = askNumber(field->window(), field->value(), *settings);
        if (v != field->value())
            typed(v);
    });
}

} // namespace yk::ui
