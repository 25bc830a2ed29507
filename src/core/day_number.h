#pragma once
// Date-times as day numbers, the way the settings store keeps the last exit
// time: whole days since 30 December 1899, the time of day as the fraction
// (45122.75 is 15 July 2023, 18:00). Local time, as the shop's clock shows it.

#include <QDateTime>
#include <QString>

#include <optional>

namespace yk::core {

class SettingsStore;

double toDayNumber(const QDateTime &localTime);
// nullopt for a value outside the range of dates the program can hold.
std::optional<QDateTime> fromDayNumber(double dayNumber);

// The text stored under SYSSPX/LFR.
QString formatDayNumber(const QDateTime &localTime);

// The last exit time stored under SYSSPX/LFR; when missing or unreadable, one
// day before now (so the first start counts as a new day).
QDateTime readLastExitTime(const SettingsStore &settings, const QDateTime &now);
void writeLastExitTime(SettingsStore &settings, const QDateTime &exitTime);

} // namespace yk::core
