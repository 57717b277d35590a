/*
 * Reads the calling thread's processor time, its wait for a processor and its switch and fault
 * counts, and splits a stretch of wall time by them. Take Now() at both ends of the stretch on the
 * same thread, call Since() on the later reading with the earlier one, and pass the difference to
 * SplitTime. A source that cannot be read leaves its default in the reading.
 */
#include "engine/time/thread_usage.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <ctime>

namespace Mirrowen::Engine {

namespace {

// The thread's own schedule statistics ("running-ns waiting-ns slices"), opened once per thread and read again
// from the start each time; -1 where the kernel keeps none.
class ScheduleStats {
public:
    ScheduleStats() : fd_(::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC)) {}
    ~ScheduleStats() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    ScheduleStats(const ScheduleStats&) = delete;
    ScheduleStats& operator=(const ScheduleStats&) = delete;

    // Nanoseconds spent ready to run but waiting for a processor.
    std::int64_t Waited() const {
        if (fd_ < 0)
            return -1;
        char text[96];
        const ssize_t n = ::pread(fd_, text, sizeof text - 1, 0);
        if (n <= 0)
            return -1;
        const char* end = text + n;
        const char* p = std::find(static_cast<const char*>(text), end, ' ');
        std::int64_t waited = -1;
        // For "5000 1200 7", p stands on the first space and 1200 is parsed. The text has no
        // terminator, so end bounds both steps.
        if (p == end || std::from_chars(p + 1, end, waited).ec != std::errc())
            return -1;
        return waited;
    }

private:
    int fd_;
};

double Seconds(const timespec& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

} // namespace

ThreadUsage ThreadUsage::Now() {
    // One per thread, because thread-self resolves to the thread that opens it.
    thread_local const ScheduleStats stats;
    ThreadUsage usage;
    timespec cpu{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu) == 0)
        usage.ran = Seconds(cpu);
    if (const std::int64_t waited = stats.Waited(); waited >= 0)
        usage.waitedToRun = static_cast<double>(waited) * 1e-9;
    rusage r{};
    if (getrusage(RUSAGE_THREAD, &r) == 0) {
        usage.voluntarySwitches = r.ru_nvcsw;
        usage.involuntarySwitches = r.ru_nivcsw;
        usage.majorFaults = r.ru_majflt;
        usage.minorFaults = r.ru_minflt;
    }
    return usage;
}

ThreadUsage ThreadUsage::Since(const ThreadUsage& from) const {
    ThreadUsage d;
    d.ran = ran - from.ran;
    // Without the check, -1 minus -1 would give 0 and pass for a measured wait.
    d.waitedToRun = waitedToRun >= 0 && from.waitedToRun >= 0 ? waitedToRun - from.waitedToRun : -1;
    d.voluntarySwitches = voluntarySwitches - from.voluntarySwitches;
    d.involuntarySwitches = involuntarySwitches - from.involuntarySwitches;
    d.majorFaults = majorFaults - from.majorFaults;
    d.minorFaults = minorFaults - from.minorFaults;
    return d;
}

TimeSplit SplitTime(double wall, const ThreadUsage& spent) {
    TimeSplit split;
    split.ran = std::clamp(spent.ran, 0.0, wall);
    // Take 10 s of wall time, 4 s run and no kernel figure: without voluntary switches waited is
    // 10, clamped to 6 s descheduled; with some it is 0, and the 6 s count as blocked.
    const double waited = spent.waitedToRun >= 0 ? spent.waitedToRun : spent.voluntarySwitches == 0 ? wall : 0;
    split.descheduled = std::clamp(waited, 0.0, wall - split.ran);
    split.blocked = wall - split.ran - split.descheduled;
    return split;
}

} // namespace Mirrowen::Engine
