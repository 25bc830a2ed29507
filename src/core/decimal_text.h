#pragma once
// Numbers stored as text in the settings store: plain decimal, a fraction only
// when the value has one, never an exponent, always "." as the decimal point
// whatever the user's locale says.

#include <QString>

#include <optional>

namespace yk::core {

// "9000", "1234.5", "45123.5432060185"; at most maxDecimals digits after the
// point, trailing zeros dropped.
QString formatPlainDecimal(double value, int maxDecimals);

// Reads a number written by formatPlainDecimal (blanks around it allowed);
// nullopt when the text is not a finite number.
std::optional<double> parsePlainDecimal(const QString &text);

} // namespace yk::core
