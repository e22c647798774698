// The time text of countdowns: zero-padded two-digit fields, a day count in front from one day.
#pragma once

#include <string>

// Whether a time below one hour still shows its (zero) hour field.
enum class CountdownHours { Always, FromOneHour };

// From one day "%d天%02d:%02d:%02d" (days, hours, minutes, seconds); below a day
// "%02d:%02d:%02d", or "%02d:%02d" below an hour with `CountdownHours::FromOneHour`.
// A negative time reads as 0.
std::string countdownText(long long seconds, CountdownHours hours);
