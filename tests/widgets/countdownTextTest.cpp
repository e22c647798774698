/*
 * Runs countdownText over a table of second counts and hour modes and compares each result with a
 * literal text. Every table row becomes a test of its own, named after the row, so a new case
 * needs only a new line in the table. The rows sit around the points where the format changes:
 * zero and below, one minute, one hour and one day.
 */
#include "widgets/countdownText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct CountdownCase {
    // Becomes part of the gtest name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    long long seconds;
    CountdownHours hours;
    const char* text;
};

void PrintTo(const CountdownCase& c, std::ostream* os)
{
    *os << c.name;
}

// 90061 is 86400 + 3600 + 60 + 1, hence one day and 01:01:01. 86405 shows that a day in front
// brings the hour field back even with FromOneHour.
const CountdownCase kCountdownCases[] = {
    {"ZeroWithHours", 0, CountdownHours::Always, "00:00:00"},
    {"ZeroWithoutHours", 0, CountdownHours::FromOneHour, "00:00"},
    {"OneSecond", 1, CountdownHours::Always, "00:00:01"},
    {"MinutesAndSeconds", 65, CountdownHours::Always, "00:01:05"},
    {"MinutesAndSecondsWithoutHours", 65, CountdownHours::FromOneHour, "01:05"},
    {"LastSecondBeforeAnHour", 3599, CountdownHours::FromOneHour, "59:59"},
    {"AnHourShowsItsHourField", 3600, CountdownHours::FromOneHour, "01:00:00"},
    {"HoursAreNeverDropped", 3725, CountdownHours::FromOneHour, "01:02:05"},
    {"HoursMinutesSeconds", 3723, CountdownHours::Always, "01:02:03"},
    {"LastSecondBeforeADay", 86399, CountdownHours::Always, "23:59:59"},
    {"ADayCountsInFront", 86400, CountdownHours::Always, "1天00:00:00"},
    {"DaysHoursMinutesSeconds", 90061, CountdownHours::Always, "1天01:01:01"},
    {"DaysKeepTheirZeroHourWithoutHours", 86405, CountdownHours::FromOneHour, "1天00:00:05"},
    {"ManyDaysAreNotPadded", 12 * 86400 + 5, CountdownHours::Always, "12天00:00:05"},
    {"NegativeReadsAsZero", -30, CountdownHours::FromOneHour, "00:00"},
};

class CountdownTextTest : public testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownTextTest, SecondsBecomeZeroPaddedFields)
{
    EXPECT_EQ(countdownText(GetParam().seconds, GetParam().hours), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Times, CountdownTextTest, testing::ValuesIn(kCountdownCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
