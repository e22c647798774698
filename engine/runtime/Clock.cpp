/*
 * Supplies wall time and calendar fields, either from the system or from a clock moved by hand.
 * Callers go through Clock::current(), which prefers the installed clock; both kinds build their
 * calendar fields with fromTm.
 */
#include "engine/runtime/Clock.h"

#include <cmath>
#include <ctime>
#include <sys/time.h>

namespace engine {

namespace {
Clock* installed = nullptr;

LocalTime fromTm(const std::tm& tm)
{
    LocalTime t;
    // std::tm counts years from 1900 and months from 0.
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.weekday = tm.tm_wday;
    return t;
}
}  // namespace

Clock* Clock::current()
{
    static SystemClock system;
    return installed ? installed : &system;
}

void Clock::install(Clock* clock)
{
    installed = clock;
}

WallTime SystemClock::now() const
{
    timeval tv;
    gettimeofday(&tv, nullptr);
    return WallTime{tv.tv_sec, tv.tv_usec};
}

LocalTime SystemClock::localTime(int64_t seconds) const
{
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return fromTm(tm);
}

LocalTime utcCalendar(int64_t seconds)
{
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return fromTm(tm);
}

LocalTime ManualClock::localTime(int64_t seconds) const
{
    // Shifting first and then reading as UTC keeps the host's time zone out: with an offset of
    // 28800, second 0 is 08:00.
    return utcCalendar(seconds + utcOffset_);
}

void ManualClock::set(int64_t seconds, int64_t microseconds)
{
    now_.seconds = seconds + microseconds / 1000000;
    now_.microseconds = microseconds % 1000000;
}

void ManualClock::advance(double seconds)
{
    int64_t micros = static_cast<int64_t>(std::llround(seconds * 1e6));
    int64_t total = now_.microseconds + micros;
    // Rounds the carry down, so the microseconds stay in 0..999999 when time moves back: a total
    // of -150000 carries -1 and leaves 850000.
    int64_t carry = total >= 0 ? total / 1000000 : -((-total + 999999) / 1000000);
    now_.seconds += carry;
    now_.microseconds = total - carry * 1000000;
}

void ManualClock::frameStepped(double dt)
{
    if (followsFrames_) advance(dt);
}

}  // namespace engine
