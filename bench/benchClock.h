// The clock the benchmarks that time two things in one loop read: this thread's CPU time, so that
// on a shared machine the time spent waiting for a processor counts for neither side.
#pragma once

#include <chrono>
#include <ctime>

namespace benchsupport {

struct ThreadCpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadCpuClock>;
    static constexpr bool is_steady = true;

    static time_point now()
    {
        timespec spec{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spec);
        return time_point(duration(static_cast<rep>(spec.tv_sec) * 1000000000 + spec.tv_nsec));
    }
};

}  // namespace benchsupport
