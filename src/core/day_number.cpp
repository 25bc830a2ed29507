#include "core/day_number.h"

#include "core/decimal_text.h"
#include "core/settings_keys.h"
#include "core/settings_store.h"

#include <cmath>

namespace yk::core {

namespace {
const QDate kDayZero(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;
// Ten decimals of a day are below a millisecond.
constexpr int kDecimals = 10;
} // namespace

// Before day zero the whole part counts days back while the fraction still
// counts forward into the day (-1.25 is 29 December 1899, 06:00), so the
// date and the time are kept apart rather than folded into one signed value.
double toDayNumber(const QDateTime &localTime)
{
    const QDateTime t = localTime.toLocalTime();
    const double days = static_cast<double>(kDayZero.daysTo(t.date()));
    const double fraction = t.time().msecsSinceStartOfDay() / kMsPerDay;
    return days < 0 ? days - fraction : days + fraction;
}

std::optional<QDateTime> fromDayNumber(double dayNumber)
{
    // Far enough for any real exit time, small enough to stay exact.
    if (!std::isfinite(dayNumber) || std::fabs(dayNumber) > 3.0e6)
        return std::nullopt;
    double whole = std::trunc(dayNumber);
    double fraction = std::fabs(dayNumber - whole);
    auto ms = static_cast<long long>(std::llround(fraction * kMsPerDay));
    QDate date = kDayZero.addDays(static_cast<qint64>(whole));
    if (ms >= static_cast<long long>(kMsPerDay)) {
        // A fraction that rounds up to a whole day is midnight of the next
        // one (the time runs forward on both sides of day zero).
        ms = 0;
        date = date.addDays(1);
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QString formatDayNumber(const QDateTime &localTime)
{
    return formatPlainDecimal(toDayNumber(localTime), kDecimals);
}

QDateTime readLastExitTime(const SettingsStore &settings, const QDateTime &now)
{
    if (auto v = parsePlainDecimal(settings.value(keys::kSysspx, keys::kLastExit)))
        if (auto t = fromDayNumber(*v))
            return *t;
    return now.addDays(-1);
}

void writeLastExitTime(SettingsStore &settings, const QDateTime &exitTime)
{
    settings.setValue(keys::kSysspx, keys::kLastExit, formatDayNumber(exitTime));
}

} // namespace yk::core
