// The wall clock, replaceable so tests and the host decide what time it is.
#pragma once

#include <cstdint>

namespace engine {

struct WallTime {
    int64_t seconds = 0;       // since 1970
    int64_t microseconds = 0;  // 0..999999
};

struct LocalTime {
    int year = 1970;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  // 0 Sunday .. 6 Saturday
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual WallTime now() const = 0;
    // Local time of a moment given in seconds since 1970.
    virtual LocalTime localTime(int64_t seconds) const = 0;
    // Told by the director at the start of every frame step that does work, with the step's
    // unscaled dt. Real clocks move by themselves, so the base does nothing.
    virtual void frameStepped(double dt) { (void)dt; }

    // The clock in force: the system clock unless one was installed.
    static Clock* current();
    // Installs a clock (not owned; null restores the system clock).
    static void install(Clock* clock);
};

// The real time, in the system's time zone.
class SystemClock : public Clock {
public:
    WallTime now() const override;
    LocalTime localTime(int64_t seconds) const override;
};

// A clock that moves only when told to; local time is a fixed offset from UTC.
class ManualClock : public Clock {
public:
    WallTime now() const override { return now_; }
    LocalTime localTime(int64_t seconds) const override;

    void set(int64_t seconds, int64_t microseconds = 0);
    void advance(double seconds);
    void setUtcOffset(int seconds) { utcOffset_ = seconds; }
    // When on, every director frame step also advances the clock by its unscaled dt. Off by default.
    void setFollowsFrames(bool follows) { followsFrames_ = follows; }
    bool followsFrames() const { return followsFrames_; }
    void frameStepped(double dt) override;

private:
    WallTime now_{1400000000, 0};
    int utcOffset_ = 0;
    bool followsFrames_ = false;
};

// The calendar fields of a moment in UTC (no time zone).
LocalTime utcCalendar(int64_t seconds);

}  // namespace engine
