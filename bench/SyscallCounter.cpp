/*
 * Opens a kernel perf counter on system call entry and reads its running total. The constructor
 * finds the tracepoint's id and keeps the descriptor, which Read queries and the destructor
 * closes. If no id or descriptor can be had, the object is still built and the failure shows only
 * as -1 from Read.
 */
#include "SyscallCounter.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#ifdef __linux__
#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace brivane::bench {

namespace {

#ifdef __linux__
// The tracepoint's id, from whichever of the two usual places tracefs is mounted.
long TracepointId() {
    for (const char* path : {"/sys/kernel/tracing/events/raw_syscalls/sys_enter/id",
                             "/sys/kernel/debug/tracing/events/raw_syscalls/sys_enter/id"}) {
        if (FILE* f = std::fopen(path, "r")) {
            long id = -1;
            const int read = std::fscanf(f, "%ld", &id);
            std::fclose(f);
            if (read == 1)
                return id;
        }
    }
    return -1;
}
#endif

} // namespace

SyscallCounter::SyscallCounter(bool children) {
#ifdef __linux__
    const long id = TracepointId();
    if (id < 0)
        return;
    perf_event_attr attr;
    // Zeroing also leaves the disabled bit clear, so counting starts as soon as the event is
    // opened.
    std::memset(&attr, 0, sizeof attr);
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_TRACEPOINT;
    attr.config = static_cast<__u64>(id);
    attr.inherit = children ? 1 : 0;
    // A period of 0 counts without recording samples.
    attr.sample_period = 0;
    // Pid 0 with cpu -1 follows the calling thread on whichever CPU it runs.
    fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
#else
    (void)children;
#endif
}

SyscallCounter::~SyscallCounter() {
#ifdef __linux__
    if (fd_ >= 0)
        close(fd_);
#endif
}

std::int64_t SyscallCounter::Read() const {
#ifdef __linux__
    std::uint64_t value = 0;
    // With read_format left at 0 the kernel returns a single 64-bit count.
    if (fd_ >= 0 && read(fd_, &value, sizeof value) == static_cast<ssize_t>(sizeof value))
        return static_cast<std::int64_t>(value);
#endif
    return -1;
}

} // namespace brivane::bench
