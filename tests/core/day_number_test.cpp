/*
 * Tests the day-number form of a date and time: whole days counted from 1899-12-30, plus the time
 * of day as a fraction. It covers the text form of that number, the conversion back, and the
 * last-exit time, which a settings store holds in that form and which falls back to a default when
 * it is missing or unreadable.
 */
#include "core/day_number.h"
#include "core/settings_keys.h"
#include "core/settings_store.h"

#include <gtest/gtest.h>

using namespace yk::core;

// Worked numbers: 1900-01-01 is two days after day zero, so 2; 18:00 is three quarters of a day,
// so 45122.75. The text form drops a zero fraction, writing "2" and not "2.0".
TEST(DayNumber, CountsDaysFromTheEndOf1899WithTheTimeAsFraction)
{
    struct Case {
        QDateTime time;
        double day;
        const char *text;
    } cases[] = {
        {{QDate(1899, 12, 30), QTime(0, 0)}, 0.0, "0"},
        {{QDate(1900, 1, 1), QTime(0, 0)}, 2.0, "2"},
        {{QDate(2023, 7, 15), QTime(18, 0)}, 45122.75, "45122.75"},
        {{QDate(2024, 2, 29), QTime(6, 0)}, 45351.25, "45351.25"},
        // Before day zero the date counts back, the time still forward.
        {{QDate(1899, 12, 29), QTime(6, 0)}, -1.25, "-1.25"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(toDayNumber(c.time), c.day);
        EXPECT_EQ(formatDayNumber(c.time), QString::fromLatin1(c.text));
        // fromDayNumber gives a result that tests as a bool and is dereferenced, and every case
        // here must convert back to exactly the same time.
        auto back = fromDayNumber(c.day);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, c.time);
    }
}

TEST(DayNumber, RoundTripsToTheMillisecondThroughText)
{
    const QDateTime times[] = {{QDate(2024, 12, 31), QTime(23, 59, 59, 999)},
        {QDate(2031, 1, 1), QTime(0, 0, 0, 1)}, {QDate(2025, 6, 1), QTime(12, 34, 56, 789)}};
    for (const QDateTime &t : times) {
        MemorySettingsStore s;
        writeLastExitTime(s, t);
        // The time passes through the store as text, so the written form must keep enough digits
        // to tell apart a single millisecond in years as late as 2031.
        EXPECT_EQ(readLastExitTime(s, QDateTime()), t)
            << s.value(keys::kSysspx, keys::kLastExit, {}).toStdString();
    }
    // A fraction a hair below a whole day is the next midnight, not 24:00.
    EXPECT_EQ(*fromDayNumber(45122.9999999999), QDateTime(QDate(2023, 7, 16), QTime(0, 0)));
}

TEST(DayNumber, MissingOrDamagedExitTimeIsOneDayBeforeNow)
{
    const QDateTime now(QDate(2024, 3, 1), QTime(10, 0));
    // An empty entry leaves the key unset, and the others are stored just as written; every one of
    // them must give now minus one day.
    for (const char *stored : {"", "yesterday", "1e400", "nan", "99999999999"}) {
        MemorySettingsStore s;
        if (*stored)
            s.setValue(keys::kSysspx, keys::kLastExit, QString::fromLatin1(stored));
        EXPECT_EQ(readLastExitTime(s, now), now.addDays(-1)) << stored;
    }
}
