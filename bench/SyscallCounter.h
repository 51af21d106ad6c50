#pragma once

#include <cstdint>

namespace brivane::bench {

/// Counts the system calls made by the calling thread from now on (and, with `children`,
/// by the processes and threads it starts later, once they have ended), through the kernel's
/// raw_syscalls:sys_enter tracepoint. Needs the permission to read kernel tracepoints (root,
/// or perf_event_paranoid at most 1); without it Read() gives -1.
class SyscallCounter {
public:
    explicit SyscallCounter(bool children = false);
    ~SyscallCounter();
    SyscallCounter(const SyscallCounter&) = delete;
    SyscallCounter& operator=(const SyscallCounter&) = delete;

    /// System calls counted so far, or -1 when counting is not possible here.
    std::int64_t Read() const;

private:
    int fd_ = -1;
};

} // namespace brivane::bench
