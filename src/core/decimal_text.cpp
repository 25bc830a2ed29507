/*
 * Converts doubles to and from the settings store's plain decimal text, using the C locale so the
 * decimal point is always ".".
 */
#include "core/decimal_text.h"

#include <QLocale>

#include <cmath>

namespace yk::core {

QString formatPlainDecimal(double value, int maxDecimals)
{
    QString s = QString::number(value, 'f', maxDecimals);
    // Zeros are trimmed only after a point, so 9000 keeps its zeros while 1234.5000000000 becomes
    // 1234.5.
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    // A tiny negative value prints as -0.0000000000 and trims to "-0", which is stored as "0".
    if (s == QStringLiteral("-0"))
        s = QStringLiteral("0");
    return s;
}

std::optional<double> parsePlainDecimal(const QString &text)
{
    bool ok = false;
    double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace yk::core
