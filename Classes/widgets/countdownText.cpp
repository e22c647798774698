/*
 * Turns a count of seconds into clock text, with the form chosen by its size and the hours option.
 */
#include "widgets/countdownText.h"

#include <cstdio>

std::string countdownText(long long seconds, CountdownHours hours)
{
    if (seconds < 0) seconds = 0;
    long long days = seconds / 86400;
    int hour = static_cast<int>(seconds % 86400 / 3600);
    int minute = static_cast<int>(seconds % 3600 / 60);
    int second = static_cast<int>(seconds % 60);
    char text[64];
    // Days are tested first so that a zero hour stays visible after them: 86405 gives "1天00:00:05"
    // under either option.
    if (days > 0) {
        std::snprintf(text, sizeof text, "%lld天%02d:%02d:%02d", days, hour, minute, second);
    } else if (hours == CountdownHours::FromOneHour && hour == 0) {
        std::snprintf(text, sizeof text, "%02d:%02d", minute, second);
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, second);
    }
    return text;
}
